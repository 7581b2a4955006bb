/*
 * Builds the list of candidate files behind given paths and reads files whole, up to MAX_NACITANIE
 * bytes, either as Base64 or raw. A path to a regular file is taken as it is. A folder is walked,
 * recursively if asked, then sorted ignoring case. Entries are deduplicated by their page form.
 * Reading goes through precitaj: it checks with stat, opens the file, then checks again with fstat
 * on the descriptor, and citaj_vsetko grows one buffer to the end. The parallel readers run
 * precitaj on a thread pool, and each result lands in the slot of its index, so the output order
 * matches `cesty`.
 */
#include "zoznam.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <new>
#include <unordered_set>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <glib.h>

#include "base64.h"
#include "cesty.h"
#include "deskriptor.h"
#include "zaklad/glib_ptr.h"

namespace qln {
namespace {

// st_mtim gives seconds and nanoseconds; cas_ms folds them into milliseconds.
std::uint64_t zmenene(const struct stat& st) {
    return cas_ms(static_cast<std::int64_t>(st.st_mtim.tv_sec), static_cast<std::int64_t>(st.st_mtim.tv_nsec));
}

struct Zaznam {
    std::string meno;
    bool priecinok;  // a real folder, never a link to one
};

// One folder's entries are taken in full before anything below is opened, so a deep tree
// holds one open folder at a time.
std::vector<Zaznam> precitaj_priecinok(const std::string& priecinok) {
    std::vector<Zaznam> von;
    std::unique_ptr<DIR, ZavriPriecinok> d(opendir(priecinok.c_str()));
    // A folder that cannot be opened yields no entries, so it adds nothing to the list and reports
    // no error.
    if (!d) return von;
    while (const dirent* e = readdir(d.get())) {
        const std::string_view meno = e->d_name;
        if (meno == "." || meno == "..") continue;
        // A symbolic link reports DT_LNK, not DT_DIR, so a link to a folder is never descended
        // into.
        bool je_priecinok = e->d_type == DT_DIR;
        // Some file systems leave d_type unknown. lstat rather than stat keeps a link to a folder
        // from counting as a folder, and an entry lstat cannot describe is dropped.
        if (e->d_type == DT_UNKNOWN) {
            struct stat st {};
            if (lstat(spoj_cestu(priecinok, meno).c_str(), &st) != 0) continue;
            je_priecinok = S_ISDIR(st.st_mode);
        }
        von.push_back({std::string(meno), je_priecinok});
    }
    return von;
}

void prejdi(const std::string& zaklad, const std::string& priecinok, const std::string& predpona, bool rekurzivne,
            std::vector<PolozkaZoznamu>& von) {
    for (const auto& z : precitaj_priecinok(priecinok)) {
        const std::string plna = spoj_cestu(priecinok, z.meno);
        if (!z.priecinok) {
            // The name filter runs first, so stat is only paid for candidate names.
            if (!ma_priponu_zoznamu(z.meno)) continue;
            struct stat st {};
            // stat follows links, so a link to a regular file is listed. A broken link or a link
            // to anything else is skipped.
            if (stat(plna.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            if (je_skryte(z.meno)) continue;
            std::string nazov = text_cesty(z.meno);
            // For example, zaklad "faktury", predpona "jan/" and nazov "a.xml" give
            // "faktury/jan/a.xml".
            std::string relativna = zaklad + "/" + predpona + nazov;
            von.push_back({cesta_pre_stranku(plna), std::move(nazov), std::move(relativna),
                           static_cast<std::uint64_t>(st.st_size), zmenene(st)});
        } else if (rekurzivne && !je_skryte(z.meno)) {
            prejdi(zaklad, plna, predpona + text_cesty(z.meno) + "/", rekurzivne, von);
        }
    }
}

std::string male_pismena(const std::string& text) {
    GText male(g_utf8_strdown(text.data(), static_cast<gssize>(text.size())));
    // If g_utf8_strdown gives null, the original text serves as the sort key.
    return male ? std::string(male.get()) : text;
}

void zorad(std::vector<PolozkaZoznamu>& polozky) {
    std::vector<std::pair<std::string, std::size_t>> kluce;
    kluce.reserve(polozky.size());
    // Each key carries its item's index, so every item is moved exactly once after sorting.
    for (std::size_t i = 0; i < polozky.size(); ++i) kluce.emplace_back(male_pismena(polozky[i].relativna), i);
    // std::string compares as unsigned bytes, which is UTF-8 code point order.
    std::stable_sort(kluce.begin(), kluce.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        // Names equal apart from case are ordered by their raw bytes, so "A.xml" (0x41) comes
        // before "a.xml" (0x61) and the order is deterministic.
        return polozky[a.second].relativna < polozky[b.second].relativna;
    });
    std::vector<PolozkaZoznamu> zoradene;
    zoradene.reserve(polozky.size());
    for (const auto& k : kluce) zoradene.push_back(std::move(polozky[k.second]));
    polozky = std::move(zoradene);
}

std::string nazov_suboru(const std::string& cesta) {
    const auto posledna = posledna_zlozka(cesta);
    // A path with no last component is named after the whole text.
    return text_cesty(posledna ? *posledna : std::string_view(cesta));
}

// Reads to the end, starting from the size the file has now; stops one byte past the limit.
bool citaj_vsetko(int fd, std::size_t odhad, std::string& data, int& chyba) {
    // The cap is one past the limit, so a file longer than the limit shows up as more than
    // MAX_NACITANIE bytes read.
    const std::size_t strop = static_cast<std::size_t>(MAX_NACITANIE) + 1;
    // One spare byte lets the final read see the end without growing the buffer.
    data.resize(std::min(odhad + 1, strop));
    std::size_t mam = 0;
    for (;;) {
        if (mam == data.size()) {
            if (mam >= strop) break;
            // The buffer grows by doubling, but by at least 64 KiB. With an estimate of 0 the
            // buffer starts at 1 byte, then grows to 65537.
            data.resize(std::min(strop, std::max<std::size_t>(mam * 2, mam + 65536)));
        }
        const ssize_t n = ::read(fd, data.data() + mam, data.size() - mam);
        if (n < 0) {
            // A read interrupted by a signal is simply retried.
            if (errno == EINTR) continue;
            chyba = errno;
            return false;
        }
        if (n == 0) break;
        mam += static_cast<std::size_t>(n);
    }
    // Trims the spare capacity, so the size is exactly the bytes read.
    data.resize(mam);
    return true;
}

}  // namespace

bool je_skryte(std::string_view nazov) {
    if (!nazov.empty() && nazov.front() == '.') return true;
    if (nazov == "__MACOSX") return true;
    return rovnake_bez_velkosti(nazov, "Thumbs.db");
}

bool ma_priponu_zoznamu(std::string_view nazov) {
    // index.json is accepted in any case, whatever PRIPONY_ZOZNAMU holds.
    if (rovnake_bez_velkosti(nazov, MENO_INDEXU)) return true;
    const auto bodka = nazov.rfind('.');
    // A name without a dot has no extension. A trailing dot gives an empty extension, which
    // matches nothing.
    if (bodka == std::string_view::npos) return false;
    const auto pripona = nazov.substr(bodka + 1);
    return std::any_of(PRIPONY_ZOZNAMU.begin(), PRIPONY_ZOZNAMU.end(),
                       [&](std::string_view p) { return rovnake_bez_velkosti(pripona, p); });
}

std::uint64_t cas_ms(std::int64_t sekundy, std::int64_t nanosekundy) {
    // Seconds and nanoseconds: 1 s and 500000000 ns give 1500 ms.
    if (sekundy < 0) return 0;
    return static_cast<std::uint64_t>(sekundy) * 1000 + static_cast<std::uint64_t>(nanosekundy) / 1'000'000;
}

std::vector<PolozkaZoznamu> zostav_zoznam(const std::vector<std::string>& cesty, bool rekurzivne) {
    std::vector<PolozkaZoznamu> von;
    // Keyed by the page's form, which is one to one with the bytes.
    std::unordered_set<std::string> uz;
    for (const auto& cesta : cesty) {
        struct stat st {};
        // A path that cannot be described is left out silently.
        if (stat_cesty(cesta, &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            const auto posledna = posledna_zlozka(cesta);
            const std::string zaklad = text_cesty(posledna ? *posledna : std::string_view(cesta));
            std::vector<PolozkaZoznamu> polozky;
            prejdi(zaklad, cesta, "", rekurzivne, polozky);
            // Sorting is per folder; the order across inputs follows `cesty`.
            zorad(polozky);
            for (auto& p : polozky) {
                if (uz.insert(p.cesta).second) von.push_back(std::move(p));
            }
        } else if (S_ISREG(st.st_mode)) {
            PolozkaZoznamu p;
            p.cesta = cesta_pre_stranku(cesta);
            const auto posledna = posledna_zlozka(cesta);
            p.nazov = text_cesty(posledna ? *posledna : std::string_view(cesta));
            p.relativna = p.nazov;
            p.velkost = static_cast<std::uint64_t>(st.st_size);
            p.zmenene_ms = zmenene(st);
            if (uz.insert(p.cesta).second) von.push_back(std::move(p));
        }
    }
    return von;
}

NacitanySubor nacitaj_subor(const std::string& cesta) {
    std::string bajty;
    // The buffer is local and thrown away; only the Base64 form is kept.
    return nacitaj_subor(cesta, bajty);
}

namespace {

// Reads into `data`; on success the answer has no fault and `data` holds the file's bytes.
NacitanySubor precitaj(const std::string& cesta, std::string& data) {
    NacitanySubor s;
    s.cesta = cesta;
    s.nazov = nazov_suboru(cesta);
    struct stat st {};
    if (stat_cesty(cesta, &st) != 0) {
        s.chyba = "súbor sa nedá otvoriť: " + popis_chyby(errno);
        return s;
    }
    // Only regular files: a folder, a pipe or a device would never end or never be a document.
    if (!S_ISREG(st.st_mode)) {
        s.chyba = "nie je súbor";
        return s;
    }
    const auto velkost = static_cast<std::uint64_t>(st.st_size);
    // A file already over the limit is refused before any byte is read.
    if (velkost > MAX_NACITANIE) {
        s.chyba = "súbor je príliš veľký";
        s.velkost = velkost;
        return s;
    }
    // O_NONBLOCK: if the path was swapped for a pipe since stat, opening must not hang.
    Deskriptor fd(::open(cesta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    int chyba = 0;
    struct stat otvoreny {};
    if (fd.fd() < 0) chyba = errno;
    else if (fstat(fd.fd(), &otvoreny) != 0) chyba = errno;
    else if (!S_ISREG(otvoreny.st_mode)) {
        s.chyba = "nie je súbor";
        return s;
    }
    // The current size is only an estimate: a growing file is still read to its end or to one byte
    // past the limit.
    if (chyba == 0) citaj_vsetko(fd.fd(), static_cast<std::size_t>(otvoreny.st_size), data, chyba);
    if (chyba != 0) {
        s.chyba = "súbor sa nedá prečítať: " + popis_chyby(chyba);
        s.velkost = velkost;
        return s;
    }
    s.velkost = data.size();
    // The file grew past the limit after stat. The reported size is then limit+1, and the fault
    // suppresses the Base64 and the raw data.
    if (data.size() > MAX_NACITANIE) s.chyba = "súbor je príliš veľký";
    return s;
}

NacitanySubor bez_pamate(const std::string& cesta) {
    NacitanySubor s;
    s.cesta = cesta;
    s.nazov = nazov_suboru(cesta);
    s.chyba = "súbor sa nedá prečítať: " + popis_chyby(ENOMEM);
    return s;
}

// Calls `citaj(i, buffer)` for every i below n on a small pool of threads, one per core; each
// thread reuses its buffer from file to file, so memory already mapped is filled again.
template <class F>
void paralelne(std::size_t n, F citaj) {
    std::atomic<std::size_t> dalsi{0};
    auto citac = [&] {
        std::string bajty;
        for (std::size_t i = dalsi++; i < n; i = dalsi++) citaj(i, bajty);
    };
    const std::size_t jadra = std::max(1u, std::thread::hardware_concurrency());
    // There are never more threads than files. With n = 0 no thread starts, and the caller's own
    // pass exits at once.
    const std::size_t pocet = std::min(jadra, n);
    std::vector<std::jthread> citace;
    for (std::size_t i = 1; i < pocet; ++i) citace.emplace_back(citac);
    // The calling thread works too. The jthreads join when `citace` is destroyed, so the function
    // returns only after every index is done.
    citac();
}

}  // namespace

NacitanySubor nacitaj_subor(const std::string& cesta, std::string& data) {
    NacitanySubor s = precitaj(cesta, data);
    if (!s.chyba) s.data_b64 = base64_zakoduj(data);
    return s;
}

std::vector<NacitanySubor> nacitaj_subory_paralelne(const std::vector<std::string>& cesty) {
    std::vector<NacitanySubor> von(cesty.size());
    paralelne(cesty.size(), [&](std::size_t i, std::string& bajty) {
        try {
            // Each thread writes only slot i of the pre-sized vector, so no lock is needed.
            von[i] = nacitaj_subor(cesty[i], bajty);
        } catch (const std::bad_alloc&) {
            // Running out of memory fails only this file, not the whole batch.
            von[i] = bez_pamate(cesty[i]);
        }
    });
    return von;
}

std::vector<SurovySubor> nacitaj_subory_surove(const std::vector<std::string>& cesty) {
    std::vector<SurovySubor> von(cesty.size());
    paralelne(cesty.size(), [&](std::size_t i, std::string&) {
        try {
            // Reads straight into the result slot; the thread's shared buffer is not used here.
            auto s = precitaj(cesty[i], von[i].data);
            if (s.chyba) {
                von[i].chyba = std::move(s.chyba);
                // A failed file keeps only its fault, never partial bytes.
                von[i].data.clear();
            }
        } catch (const std::bad_alloc&) {
            von[i].chyba = bez_pamate(cesty[i]).chyba;
            von[i].data = std::string();
        }
    });
    return von;
}

}  // namespace qln
