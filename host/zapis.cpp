#include "zapis.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base64.h"
#include "deskriptor.h"

namespace qln {
namespace {

constexpr std::size_t KUS_POROVNANIA = 65'536;

// Decodes one UTF-8 character at i (input is valid UTF-8: it came through JSON).
char32_t znak_na(std::string_view t, std::size_t i, std::size_t& dlzka) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c < 0x80) { dlzka = 1; return c; }
    if (c < 0xE0) { dlzka = 2; }
    else if (c < 0xF0) { dlzka = 3; }
    else { dlzka = 4; }
    if (i + dlzka > t.size()) { dlzka = 1; return 0xFFFD; }
    char32_t z = c & (0xFF >> (dlzka + 1));
    for (std::size_t j = 1; j < dlzka; ++j) z = (z << 6) | (static_cast<unsigned char>(t[i + j]) & 0x3F);
    return z;
}

// Unicode White_Space.
bool je_medzera(char32_t z) {
    return (z >= 0x09 && z <= 0x0D) || z == 0x20 || z == 0x85 || z == 0xA0 || z == 0x1680 ||
           (z >= 0x2000 && z <= 0x200A) || z == 0x2028 || z == 0x2029 || z == 0x202F || z == 0x205F ||
           z == 0x3000;
}

std::string_view orez(std::string_view t) {
    std::size_t od = 0;
    while (od < t.size()) {
        std::size_t d = 0;
        if (!je_medzera(znak_na(t, od, d))) break;
        od += d;
    }
    // From the end: step back to each character's first byte.
    std::size_t po = t.size();
    while (po > od) {
        std::size_t z = po - 1;
        while (z > od && (static_cast<unsigned char>(t[z]) & 0xC0) == 0x80) --z;
        std::size_t d = 0;
        if (!je_medzera(znak_na(t, z, d))) break;
        po = z;
    }
    return t.substr(od, po - od);
}

bool je_zakazany(unsigned char c) {
    return c < 0x20 || c == '"' || c == '*' || c == ':' || c == '<' || c == '>' || c == '?' || c == '|';
}

std::string rodic(const std::string& cesta) {
    std::size_t koniec = cesta.size();
    while (koniec > 1 && cesta[koniec - 1] == '/') --koniec;
    const auto lomka = cesta.rfind('/', koniec - 1);
    if (lomka == std::string::npos) return {};
    std::size_t po = lomka;
    while (po > 0 && cesta[po - 1] == '/') --po;
    return po == 0 ? std::string("/") : cesta.substr(0, po);
}

int zapis_vsetko(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Fills the buffer from the offset unless the file ends first; answers the byte count or -1.
ssize_t citaj_plne(int fd, char* buf, std::size_t kolko, off_t od) {
    std::size_t mam = 0;
    while (mam < kolko) {
        const ssize_t n = ::pread(fd, buf + mam, kolko - mam, od + static_cast<off_t>(mam));
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        mam += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(mam);
}

// Opens a file to read without ever waiting: a path swapped for a pipe since it was looked at
// opens at once and is refused by the type of what was opened. 0 or errno; ENODEV for no regular file.
int otvor_na_citanie(const std::string& cesta, Deskriptor& fd, struct stat& st, int priznaky = 0) {
    if (cesta.find('\0') != std::string::npos) return EINVAL;
    fd = Deskriptor(::open(cesta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | priznaky));
    if (!fd) return errno;
    if (::fstat(fd.fd(), &st) != 0) return errno;
    return S_ISREG(st.st_mode) ? 0 : ENODEV;
}

// A fingerprint of the whole content, block by block as citaj_plne reads it.
std::uint64_t pridaj_do_odtlacku(std::uint64_t odtlacok, std::string_view blok) {
    return (odtlacok ^ std::hash<std::string_view>{}(blok)) * 0x100000001B3ULL + blok.size();
}

// The same fingerprint of bytes held in memory.
std::uint64_t odtlacok_bajtov(std::string_view bajty) {
    std::uint64_t h = 0;
    for (std::size_t od = 0; od < bajty.size(); od += KUS_POROVNANIA) h = pridaj_do_odtlacku(h, bajty.substr(od, KUS_POROVNANIA));
    return h;
}

std::optional<std::uint64_t> odtlacok(int fd) {
    auto buf = std::make_unique_for_overwrite<char[]>(KUS_POROVNANIA);
    std::uint64_t h = 0;
    for (off_t od = 0;;) {
        const ssize_t n = citaj_plne(fd, buf.get(), KUS_POROVNANIA, od);
        if (n < 0) return std::nullopt;
        if (n == 0) return h;
        h = pridaj_do_odtlacku(h, std::string_view(buf.get(), static_cast<std::size_t>(n)));
        od += n;
    }
}

bool rovnake_bajty(int a, int b) {
    auto ba = std::make_unique_for_overwrite<char[]>(KUS_POROVNANIA);
    auto bb = std::make_unique_for_overwrite<char[]>(KUS_POROVNANIA);
    for (off_t od = 0;;) {
        const ssize_t na = citaj_plne(a, ba.get(), KUS_POROVNANIA, od);
        const ssize_t nb = citaj_plne(b, bb.get(), KUS_POROVNANIA, od);
        if (na < 0 || nb < 0 || na != nb) return false;
        if (na == 0) return true;
        if (std::memcmp(ba.get(), bb.get(), static_cast<std::size_t>(na)) != 0) return false;
        od += na;
    }
}

// Copies land under a temporary name in their own folder first and move to the final name only
// whole, so a run killed halfway leaves no partial file under a final name. The writer holds a lock
// on its temporary file; a later run removes those nobody holds.
constexpr std::string_view PREDPONA_DOCASNEHO = ".quillon-";
constexpr std::string_view PRIPONA_DOCASNEHO = ".part";

bool je_docasny(std::string_view meno) {
    return meno.starts_with(PREDPONA_DOCASNEHO) && meno.ends_with(PRIPONA_DOCASNEHO);
}

void odstran_zvysky(const std::string& priecinok) {
    std::unique_ptr<DIR, ZavriPriecinok> d(opendir(priecinok.c_str()));
    if (!d) return;
    while (const dirent* e = readdir(d.get())) {
        if (!je_docasny(e->d_name)) continue;
        const std::string cesta = spoj_cestu(priecinok, e->d_name);
        Deskriptor fd;
        struct stat st {};
        if (otvor_na_citanie(cesta, fd, st, O_NOFOLLOW) != 0) continue;
        if (::flock(fd.fd(), LOCK_EX | LOCK_NB) != 0) continue;
        // Still the same file: the name is not unlinked from under a writer that just made it.
        struct stat teraz {};
        if (::lstat(cesta.c_str(), &teraz) == 0 && teraz.st_dev == st.st_dev && teraz.st_ino == st.st_ino) {
            ::unlink(cesta.c_str());
        }
    }
}

class DocasnySubor {
public:
    // 0 or errno.
    int vytvor(const std::string& priecinok) {
        static std::atomic<std::uint64_t> poradie{0};
        thread_local std::mt19937_64 nahoda{std::random_device{}()};
        for (int pokus = 0; pokus < 100; ++pokus) {
            char meno[64];
            std::snprintf(meno, sizeof meno, "%.*s%d-%llx%llx%.*s", static_cast<int>(PREDPONA_DOCASNEHO.size()),
                          PREDPONA_DOCASNEHO.data(), static_cast<int>(::getpid()),
                          static_cast<unsigned long long>(poradie++), static_cast<unsigned long long>(nahoda() >> 16),
                          static_cast<int>(PRIPONA_DOCASNEHO.size()), PRIPONA_DOCASNEHO.data());
            cesta_ = spoj_cestu(priecinok, meno);
            fd_ = Deskriptor(::open(cesta_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
            if (!fd_) {
                if (errno == EEXIST) continue;
                cesta_.clear();
                return errno;
            }
            while (::flock(fd_.fd(), LOCK_EX) != 0) {
                if (errno != EINTR) return errno;
            }
            // A cleaner may have taken the name before the lock: then start again under another.
            struct stat moj {}, na_ceste {};
            if (::fstat(fd_.fd(), &moj) == 0 && ::lstat(cesta_.c_str(), &na_ceste) == 0 && moj.st_ino == na_ceste.st_ino &&
                moj.st_dev == na_ceste.st_dev) {
                return 0;
            }
            fd_.zavri();
        }
        cesta_.clear();
        return EEXIST;
    }

    int fd() const { return fd_.fd(); }

    // Moves the whole file to the name without replacing anything: 0, EEXIST when taken, or errno.
    int presun(const std::string& na) {
        if (::fsync(fd_.fd()) != 0) return errno;
        if (::renameat2(AT_FDCWD, cesta_.c_str(), AT_FDCWD, na.c_str(), RENAME_NOREPLACE) == 0) {
            cesta_.clear();
            return 0;
        }
        const int e = errno;
        if (e != EINVAL && e != ENOSYS && e != ENOTSUP) return e;
        // A file system without that flag: a hard link never replaces either.
        if (::link(cesta_.c_str(), na.c_str()) != 0) return errno;
        ::unlink(cesta_.c_str());
        cesta_.clear();
        return 0;
    }

    // Closes the file; 0 or close()'s error (a late write error on some file systems).
    int zavri() { return fd_.zavri() != 0 ? errno : 0; }

    ~DocasnySubor() {
        if (!cesta_.empty()) ::unlink(cesta_.c_str());
    }

private:
    Deskriptor fd_;
    std::string cesta_;
};

// Streams the opened source into the temporary file and fingerprints it; 0 or errno.
int skopiruj_obsah(int zdroj, int ciel, std::uint64_t& velkost, std::uint64_t& h) {
    auto buf = std::make_unique_for_overwrite<char[]>(KUS_POROVNANIA);
    velkost = 0;
    h = 0;
    for (;;) {
        const ssize_t n = citaj_plne(zdroj, buf.get(), KUS_POROVNANIA, static_cast<off_t>(velkost));
        if (n < 0) return errno;
        if (n == 0) return 0;
        const std::string_view blok(buf.get(), static_cast<std::size_t>(n));
        if (int e = zapis_vsetko(ciel, blok)) return e;
        h = pridaj_do_odtlacku(h, blok);
        velkost += static_cast<std::uint64_t>(n);
    }
}

// What one call knows of the names under one final path: the next number worth trying, and the
// files met so far with their sizes (fingerprints as soon as one was needed). Same-named files of
// one call then probe each number once and read each existing file at most once.
struct ZnamySubor {
    std::string cesta;
    std::uint64_t velkost = 0;
    bool riadny = false;
    std::optional<std::uint64_t> odtlacok;
};

struct StavMena {
    int dalsie = 1;
    std::vector<ZnamySubor> zname;
};

// Whether the opened source equals a file already under one of the names. Files of another size or
// fingerprint are passed over without opening them.
bool je_uz_tam(StavMena& m, int zdroj, std::uint64_t velkost, std::optional<std::uint64_t>& odtlacok_zdroja) {
    for (auto& z : m.zname) {
        if (!z.riadny || z.velkost != velkost) continue;
        if (!odtlacok_zdroja) odtlacok_zdroja = odtlacok(zdroj);
        if (!odtlacok_zdroja) return false;
        if (z.odtlacok && *z.odtlacok != *odtlacok_zdroja) continue;
        Deskriptor k;
        struct stat st {};
        if (otvor_na_citanie(z.cesta, k, st, O_NOFOLLOW) != 0 || static_cast<std::uint64_t>(st.st_size) != velkost) continue;
        if (!z.odtlacok) {
            z.odtlacok = odtlacok(k.fd());
            if (z.odtlacok != odtlacok_zdroja) continue;
        }
        if (rovnake_bajty(k.fd(), zdroj)) return true;
    }
    return false;
}

// Notes a name found taken; false when looking at it failed otherwise.
int zaznamenaj(StavMena& m, const std::string& kandidat) {
    struct stat st {};
    if (::lstat(kandidat.c_str(), &st) != 0) return errno;
    m.zname.push_back({kandidat, static_cast<std::uint64_t>(st.st_size), S_ISREG(st.st_mode), std::nullopt});
    return 0;
}

// Where a whole temporary file ended up.
struct Umiestnenie {
    int chyba = 0;             // errno of the failed move; EEXIST when no number was left
    bool preskocene = false;   // the same bytes were already under one of the names
    std::string cesta;         // the name it went to, or the one the failure names
};

// Moves the temporary file under the first free "name (n)" of the target, never replacing a file.
// With `porovnaj` (an open descriptor of the same bytes, or -1), each name found taken is noted
// and compared, and the same bytes already there end it as skipped. `m` keeps the numbers of one
// call, so same-named files of a call probe each number once.
Umiestnenie umiestni(DocasnySubor& docasny, const std::string& cielova, StavMena& m, int porovnaj,
                     std::uint64_t velkost, std::uint64_t odtlacok_obsahu) {
    Umiestnenie u;
    for (; m.dalsie <= MAX_POKUSOV; ++m.dalsie) {
        u.cesta = cesta_s_poradim(cielova, m.dalsie);
        u.chyba = docasny.presun(u.cesta);
        if (u.chyba == 0) {
            m.zname.push_back({u.cesta, velkost, true, odtlacok_obsahu});
            ++m.dalsie;
            return u;
        }
        if (u.chyba != EEXIST) return u;
        if (porovnaj < 0) continue;
        // Another writer may take a name meanwhile: the file that appeared is noted and compared too.
        zaznamenaj(m, u.cesta);
        std::optional<std::uint64_t> odtlacok_zdroja = odtlacok_obsahu;
        if (je_uz_tam(m, porovnaj, velkost, odtlacok_zdroja)) {
            ++m.dalsie;
            u.chyba = 0;
            u.preskocene = true;
            return u;
        }
    }
    u.chyba = EEXIST;
    u.cesta = cielova;
    return u;
}

std::string prilis_vela(const std::string& ciel) {
    return text_cesty(ciel) + ": príliš veľa súborov s rovnakým menom";
}

std::string so_systemom(const std::string& cesta, int e) { return text_cesty(cesta) + ": " + popis_chyby(e); }

// The page names a copy by the source's display name; a source name that is not UTF-8 keeps its
// own bytes in the copy instead of the replacement characters.
std::string s_menom_zdroja(const PolozkaKopie& p) {
    std::string relativna(p.relativna);
    const auto meno = posledna_zlozka(p.zdroj);
    if (!meno) return relativna;
    const std::string zobrazene = text_cesty(*meno);
    if (zobrazene == *meno || !relativna.ends_with(zobrazene)) return relativna;
    const std::size_t od = relativna.size() - zobrazene.size();
    if (od > 0 && relativna[od - 1] != '/') return relativna;
    relativna.replace(od, zobrazene.size(), *meno);
    return relativna;
}

}  // namespace

Alebo<std::string> bezpecna_relativna(std::string_view text, bool spatna_lomka_oddeluje) {
    const std::string_view t = orez(text);
    if (t.empty()) return Alebo<std::string>::zle("prázdna cesta");
    const bool pismeno = t.size() >= 2 && ((t[0] >= 'A' && t[0] <= 'Z') || (t[0] >= 'a' && t[0] <= 'z'));
    const std::string_view oddelovace = spatna_lomka_oddeluje ? "/\\" : "/";
    if (t[0] == '/' || (spatna_lomka_oddeluje && t[0] == '\\') || (pismeno && t[1] == ':')) {
        return Alebo<std::string>::zle("absolútna cesta nie je povolená: " + std::string(text));
    }
    std::string von;
    std::size_t od = 0;
    while (od <= t.size()) {
        std::size_t po = t.find_first_of(oddelovace, od);
        if (po == std::string_view::npos) po = t.size();
        const std::string_view cast = orez(t.substr(od, po - od));
        od = po + 1;
        if (cast.empty() || cast == ".") continue;
        if (cast == "..") return Alebo<std::string>::zle("cesta nesmie obsahovať „..“: " + std::string(text));
        std::string meno(cast);
        for (auto& c : meno) {
            if (je_zakazany(static_cast<unsigned char>(c))) c = '_';
        }
        while (!meno.empty() && (meno.back() == '.' || meno.back() == ' ')) meno.pop_back();
        if (meno.empty()) meno.push_back('_');
        std::string kmen = meno.substr(0, meno.find('.'));
        for (auto& c : kmen) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        }
        if (std::find(REZERVOVANE_MENA.begin(), REZERVOVANE_MENA.end(), kmen) != REZERVOVANE_MENA.end()) {
            meno = "_" + meno;
        }
        if (!von.empty()) von.push_back('/');
        von += meno;
    }
    if (von.empty()) return Alebo<std::string>::zle("neplatná cesta: " + std::string(text));
    return Alebo<std::string>::ok(std::move(von));
}

int vytvor_priecinky(const std::string& cesta) {
    struct stat st {};
    if (cesta.empty() || (stat(cesta.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) return 0;
    if (::mkdir(cesta.c_str(), 0777) == 0) return 0;
    int e = errno;
    if (e == ENOENT) {
        const std::string vyssi = rodic(cesta);
        if (!vyssi.empty() && vyssi != cesta) {
            if (int r = vytvor_priecinky(vyssi)) return r;
        }
        if (::mkdir(cesta.c_str(), 0777) == 0) return 0;
        e = errno;
    }
    // Someone else may have made it meanwhile.
    if (stat(cesta.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return 0;
    return e;
}

Alebo<std::string> priprav_ciel(std::string_view text) {
    if (text.empty() || text.front() != '/') {
        return Alebo<std::string>::zle("cieľový priečinok musí byť absolútna cesta");
    }
    const std::string cesta(text);
    if (cesta.find('\0') != std::string::npos) {
        return Alebo<std::string>::zle("cieľový priečinok sa nedá vytvoriť: " + popis_chyby(EINVAL));
    }
    if (int e = vytvor_priecinky(cesta)) {
        return Alebo<std::string>::zle("cieľový priečinok sa nedá vytvoriť: " + popis_chyby(e));
    }
    struct stat st {};
    if (stat(cesta.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return Alebo<std::string>::zle("cieľ nie je priečinok");
    return Alebo<std::string>::ok(cesta);
}

std::string cesta_s_poradim(std::string_view cesta, int n) {
    if (n <= 1) return std::string(cesta);
    const auto lomka = cesta.rfind('/');
    const std::size_t od = lomka == std::string_view::npos ? 0 : lomka + 1;
    const std::string_view meno = cesta.substr(od);
    const auto bodka = meno.rfind('.');
    std::string von(cesta.substr(0, od));
    const std::string poradie = " (" + std::to_string(n) + ")";
    const bool s_priponou = bodka != std::string_view::npos && bodka != 0;
    std::string_view kmen = s_priponou ? meno.substr(0, bodka) : meno;
    const std::string_view pripona = s_priponou ? meno.substr(bodka) : std::string_view();
    // A long name stays within the system's limit for one name: the stem gives way, never in the
    // middle of a character.
    const std::size_t ostatok = poradie.size() + pripona.size();
    if (kmen.size() + ostatok > NAME_MAX && ostatok < NAME_MAX) {
        std::size_t dlzka = NAME_MAX - ostatok;
        while (dlzka > 0 && (static_cast<unsigned char>(kmen[dlzka]) & 0xC0) == 0x80) --dlzka;
        kmen = kmen.substr(0, dlzka);
    }
    von.append(kmen).append(poradie).append(pripona);
    return von;
}

namespace {

// Leftovers of killed runs go once per folder and call, before the first file lands there.
struct Priecinky {
    std::unordered_set<std::string> upratane;

    int priprav(const std::string& priecinok) {
        if (int e = vytvor_priecinky(priecinok)) return e;
        if (upratane.insert(priecinok).second) odstran_zvysky(priecinok);
        return 0;
    }
};

// One call's target: the folder, its sub-folders prepared once, and what the call knows of the
// names under each final path.
struct Ciel {
    std::string priecinok;
    Priecinky priecinky;
    std::unordered_map<std::string, StavMena> mena;
};

// The target folder made ready, or nothing with the reason added to `chyby`.
std::optional<Ciel> otvor_ciel(std::string_view text, std::vector<std::string>& chyby) {
    auto priecinok = priprav_ciel(text);
    if (!priecinok) {
        chyby.push_back(priecinok.chyba);
        return std::nullopt;
    }
    return Ciel{std::move(*priecinok), {}, {}};
}

}  // namespace

VysledokZapisu zapis_subory_do(std::string_view ciel, const std::vector<SuborNaZapis>& subory,
                               bool preskoc_rovnake) {
    VysledokZapisu v;
    // Names this call took stay taken, so ten thousand files under one name probe each number
    // once instead of from 1 every time.
    auto c = otvor_ciel(ciel, v.chyby);
    if (!c) return v;
    for (const auto& s : subory) {
        const auto relativna = bezpecna_relativna(s.relativna);
        if (!relativna) {
            v.chyby.push_back(relativna.chyba);
            continue;
        }
        const auto data = base64_dekoduj(s.data_b64);
        if (!data) {
            v.chyby.push_back(std::string(s.relativna) + ": neplatné dáta (base64): " + data.chyba);
            continue;
        }
        const std::string cielova = spoj_cestu(c->priecinok, *relativna);
        const std::string nadradeny = rodic(cielova);
        if (int e = c->priecinky.priprav(nadradeny)) {
            v.chyby.push_back(so_systemom(nadradeny, e));
            continue;
        }
        StavMena& m = c->mena[cielova];
        if (m.dalsie > MAX_POKUSOV) {
            v.chyby.push_back(prilis_vela(cielova));
            continue;
        }
        DocasnySubor docasny;
        int e = docasny.vytvor(nadradeny);
        if (e == 0) e = zapis_vsetko(docasny.fd(), *data);
        if (e != 0) {
            v.chyby.push_back(so_systemom(cielova, e));
            continue;
        }
        // The written temporary file is what a taken name is compared with, first the names this
        // call already met (the same bytes twice in one call), then each name found taken.
        const std::uint64_t h = odtlacok_bajtov(*data);
        std::optional<std::uint64_t> odtlacok_zdroja = h;
        if (preskoc_rovnake && je_uz_tam(m, docasny.fd(), data->size(), odtlacok_zdroja)) {
            ++v.preskocene;
            continue;
        }
        const Umiestnenie u = umiestni(docasny, cielova, m, preskoc_rovnake ? docasny.fd() : -1, data->size(), h);
        if (u.chyba == EEXIST) v.chyby.push_back(prilis_vela(cielova));
        else if (u.chyba != 0) v.chyby.push_back(so_systemom(u.cesta, u.chyba));
        else if (u.preskocene) ++v.preskocene;
        else ++v.zapisane;
    }
    return v;
}

VysledokKopie kopiruj_subory_do(std::string_view ciel, const std::vector<PolozkaKopie>& polozky) {
    VysledokKopie v;
    auto c = otvor_ciel(ciel, v.chyby);
    if (!c) return v;
    for (const auto& p : polozky) {
        // The copied names are names of files on disk: a backslash there is part of the name.
        const auto relativna = bezpecna_relativna(s_menom_zdroja(p), false);
        if (!relativna) {
            v.chyby.push_back(relativna.chyba);
            continue;
        }
        const std::string& zdroj = p.zdroj;
        const std::string cielova = spoj_cestu(c->priecinok, *relativna);
        Deskriptor z;
        struct stat sz {};
        if (int e = otvor_na_citanie(zdroj, z, sz)) {
            v.chyby.push_back(e == ENODEV ? text_cesty(zdroj) + ": nie je súbor" : so_systemom(zdroj, e));
            continue;
        }
        // Copying a file onto itself leaves it as it is.
        struct stat sc {};
        if (::stat(cielova.c_str(), &sc) == 0 && sc.st_dev == sz.st_dev && sc.st_ino == sz.st_ino) {
            ++v.preskocene;
            continue;
        }
        const std::string nadradeny = rodic(cielova);
        if (int e = c->priecinky.priprav(nadradeny)) {
            v.chyby.push_back(so_systemom(nadradeny, e));
            continue;
        }
        StavMena& m = c->mena[cielova];
        // Names taken so far are noted once; a free one ends the probing.
        int e = 0;
        for (; m.dalsie <= MAX_POKUSOV; ++m.dalsie) {
            const std::string kandidat = cesta_s_poradim(cielova, m.dalsie);
            e = zaznamenaj(m, kandidat);
            if (e != 0) break;
        }
        if (e != ENOENT && e != 0) {
            v.chyby.push_back(so_systemom(cesta_s_poradim(cielova, m.dalsie), e));
            continue;
        }
        std::optional<std::uint64_t> odtlacok_zdroja;
        if (je_uz_tam(m, z.fd(), static_cast<std::uint64_t>(sz.st_size), odtlacok_zdroja)) {
            ++v.preskocene;
            continue;
        }
        if (m.dalsie > MAX_POKUSOV) {
            v.chyby.push_back(prilis_vela(cielova));
            continue;
        }
        DocasnySubor docasny;
        std::uint64_t velkost = 0, h = 0;
        e = docasny.vytvor(nadradeny);
        if (e == 0) e = skopiruj_obsah(z.fd(), docasny.fd(), velkost, h);
        if (e != 0) {
            v.chyby.push_back(text_cesty(zdroj) + " → " + so_systemom(cielova, e));
            continue;
        }
        const struct timespec casy[2] = {{0, UTIME_OMIT}, sz.st_mtim};
        (void)::futimens(docasny.fd(), casy);
        const Umiestnenie u = umiestni(docasny, cielova, m, z.fd(), velkost, h);
        if (u.chyba == EEXIST) v.chyby.push_back(prilis_vela(cielova));
        else if (u.chyba != 0) v.chyby.push_back(text_cesty(zdroj) + " → " + so_systemom(u.cesta, u.chyba));
        else if (u.preskocene) ++v.preskocene;
        else ++v.skopirovane;
    }
    return v;
}

std::string navrh_mena(std::string_view navrh_nazvu) {
    const auto relativna = bezpecna_relativna(navrh_nazvu);
    if (!relativna) return std::string(NAHRADNE_MENO);
    const auto lomka = relativna->rfind('/');
    return lomka == std::string::npos ? *relativna : relativna->substr(lomka + 1);
}

Alebo<std::string> uloz_na_cestu(const std::string& cesta, std::string_view bajty) {
    bool nova = true;
    Deskriptor fd(::open(cesta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
    if (!fd && errno == EEXIST) {
        // The user chose an existing file in the dialog: replacing it is their decision.
        nova = false;
        fd = Deskriptor(::open(cesta.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY));
    }
    if (!fd) return Alebo<std::string>::zle(so_systemom(cesta, errno));
    int e = zapis_vsetko(fd.fd(), bajty);
    if (e == 0 && ::fsync(fd.fd()) != 0) e = errno;
    if (e == 0 && fd.zavri() != 0) e = errno;
    if (e != 0) {
        fd.zavri();
        if (nova) ::unlink(cesta.c_str());
        return Alebo<std::string>::zle(so_systemom(cesta, e));
    }
    return Alebo<std::string>::ok(text_cesty(cesta));
}

}  // namespace qln
