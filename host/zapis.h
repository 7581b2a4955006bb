// Turning proposed relative names into safe paths under a chosen folder, and writing and copying
// files there without ever overwriting one that exists. No GTK here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cesty.h"

namespace qln {

inline constexpr std::array<std::string_view, 22> REZERVOVANE_MENA = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
inline constexpr int MAX_POKUSOV = 9'999;
inline constexpr std::string_view NAHRADNE_MENO = "subor";

struct SuborNaZapis {
    std::string_view relativna;
    std::string_view data_b64;
};

struct PolozkaKopie {
    std::string zdroj;  // the source's bytes
    std::string_view relativna;
};

struct VysledokZapisu {
    std::uint64_t zapisane = 0;
    std::uint64_t preskocene = 0;
    std::vector<std::string> chyby;
};

struct VysledokKopie {
    std::uint64_t skopirovane = 0;
    std::uint64_t preskocene = 0;
    std::vector<std::string> chyby;
};

// The cleaned components joined by "/", or the refusal text. A backslash separates components
// too, as in member paths of archives made on Windows, unless the text names files on disk
// (spatna_lomka_oddeluje = false): on Linux a backslash is part of a file's name.
Alebo<std::string> bezpecna_relativna(std::string_view text, bool spatna_lomka_oddeluje = true);

// Creates the absolute target folder with its parents.
Alebo<std::string> priprav_ciel(std::string_view text);

// "a.xml" → "a (2).xml"; n = 1 is the path itself. The stem is shortened so that a numbered name
// stays within NAME_MAX bytes.
std::string cesta_s_poradim(std::string_view cesta, int n);

// Creates the folder and its missing parents; 0 or the errno of the failure.
int vytvor_priecinky(const std::string& cesta);

// With `preskoc_rovnake` a file whose bytes already sit under its name or one of its numbered
// names is skipped (a second sorted copy), as copies of files on disk always are; otherwise it
// gets the first free numbered name (exports).
VysledokZapisu zapis_subory_do(std::string_view ciel, const std::vector<SuborNaZapis>& subory,
                               bool preskoc_rovnake = false);
// Both write each file under a temporary name in its folder and move it to its final name only
// whole, never replacing a file; leftovers of a killed run in a folder are removed when a later
// call writes there.
VysledokKopie kopiruj_subory_do(std::string_view ciel, const std::vector<PolozkaKopie>& polozky);

// The name the save dialog proposes: the cleaned last component of the proposal, else "subor".
std::string navrh_mena(std::string_view navrh_nazvu);

// Creates or truncates the file the user chose and writes the bytes; on error "path: description".
// A file that did not exist before is removed again when writing fails.
Alebo<std::string> uloz_na_cestu(const std::string& cesta, std::string_view bajty);

}  // namespace qln
