// Listing the candidate files behind given paths, and reading files as Base64, without any GTK.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qln {

inline constexpr std::array<std::string_view, 5> PRIPONY_ZOZNAMU = {"xml", "isdoc", "isdocx", "pdf", "zip"};
inline constexpr std::string_view MENO_INDEXU = "index.json";
inline constexpr std::uint64_t MAX_NACITANIE = 52'428'800;

struct PolozkaZoznamu {
    std::string cesta;  // in the page's form (cesta_pre_stranku); the other texts are for display
    std::string nazov;
    std::string relativna;
    std::uint64_t velkost = 0;
    std::uint64_t zmenene_ms = 0;
};

struct NacitanySubor {
    std::string cesta;  // the bytes as asked for
    std::string nazov;
    std::uint64_t velkost = 0;
    std::string data_b64;
    std::optional<std::string> chyba;
};

// Linux has no hidden or system flag: a leading dot is the convention, so a name alone decides and no
// attribute is ever read.
bool je_skryte(std::string_view nazov);

// Whether a name found inside a folder is a candidate at all (decided from the name alone).
bool ma_priponu_zoznamu(std::string_view nazov);

// Modification time in ms since 1970; times before 1970 give 0.
std::uint64_t cas_ms(std::int64_t sekundy, std::int64_t nanosekundy);

std::vector<PolozkaZoznamu> zostav_zoznam(const std::vector<std::string>& cesty, bool rekurzivne);

NacitanySubor nacitaj_subor(const std::string& cesta);
// The same with a caller's buffer for the raw bytes: a reader thread reuses it from file to file,
// so memory already mapped is filled again instead of fresh pages for every file.
NacitanySubor nacitaj_subor(const std::string& cesta, std::string& bajty);

// Reads on a small pool of threads; the answer keeps the order of `cesty`.
std::vector<NacitanySubor> nacitaj_subory_paralelne(const std::vector<std::string>& cesty);

// A file's bytes as they are, or the fault that stopped reading it (the same faults as above).
struct SurovySubor {
    std::string data;
    std::optional<std::string> chyba;
};

// The same reading without Base64, on the same pool of threads, in the order of `cesty`.
std::vector<SurovySubor> nacitaj_subory_surove(const std::vector<std::string>& cesty);

}  // namespace qln
