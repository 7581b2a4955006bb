#include "zapis.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base64.h"
#include "deskriptor.h"

namespace qln {
namespace {

constexpr std::size_t KUS_POROVNANIA = 65'536;
constexpr std::size_t KUS_KOPIE = 262'144;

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

// Fills the buffer unless the file ends first; answers the byte count or -1.
ssize_t citaj_plne(int fd, char* buf, std::size_t kolko) {
    std::size_t mam = 0;
    while (mam < kolko) {
        const ssize_t n = ::read(fd, buf + mam, kolko - mam);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        mam += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(mam);
}

// An existing candidate counts as the same copy only when it is a regular file with equal bytes.
bool rovnaky_obsah(const std::string& kandidat, const std::string& zdroj, off_t velkost_zdroja) {
    struct stat st {};
    if (lstat(kandidat.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != velkost_zdroja) return false;
    Deskriptor a(::open(kandidat.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    Deskriptor b(::open(zdroj.c_str(), O_RDONLY | O_CLOEXEC));
    if (!a || !b) return false;
    auto ba = std::make_unique_for_overwrite<char[]>(KUS_POROVNANIA);
    auto bb = std::make_unique_for_overwrite<char[]>(KUS_POROVNANIA);
    for (;;) {
        const ssize_t na = citaj_plne(a.fd(), ba.get(), KUS_POROVNANIA);
        const ssize_t nb = citaj_plne(b.fd(), bb.get(), KUS_POROVNANIA);
        if (na < 0 || nb < 0 || na != nb) return false;
        if (na == 0) return true;
        if (std::memcmp(ba.get(), bb.get(), static_cast<std::size_t>(na)) != 0) return false;
    }
}

// Streams the source into the open candidate and flushes it; 0 or errno.
int skopiruj_obsah(const std::string& zdroj, int ciel) {
    Deskriptor z(::open(zdroj.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!z) return errno;
    auto buf = std::make_unique_for_overwrite<char[]>(KUS_KOPIE);
    for (;;) {
        const ssize_t n = ::read(z.fd(), buf.get(), KUS_KOPIE);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) break;
        if (int e = zapis_vsetko(ciel, std::string_view(buf.get(), static_cast<std::size_t>(n)))) return e;
    }
    if (::fsync(ciel) != 0) return errno;
    return 0;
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

Alebo<std::string> bezpecna_relativna(std::string_view text) {
    const std::string_view t = orez(text);
    if (t.empty()) return Alebo<std::string>::zle("prázdna cesta");
    const bool pismeno = t.size() >= 2 && ((t[0] >= 'A' && t[0] <= 'Z') || (t[0] >= 'a' && t[0] <= 'z'));
    if (t[0] == '/' || t[0] == '\\' || (pismeno && t[1] == ':')) {
        return Alebo<std::string>::zle("absolútna cesta nie je povolená: " + std::string(text));
    }
    std::string von;
    std::size_t od = 0;
    while (od <= t.size()) {
        std::size_t po = t.find_first_of("/\\", od);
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
    if (bodka == std::string_view::npos || bodka == 0) {
        von.append(meno).append(poradie);
    } else {
        von.append(meno.substr(0, bodka)).append(poradie).append(meno.substr(bodka));
    }
    return von;
}

VysledokZapisu zapis_subory_do(std::string_view ciel, const std::vector<SuborNaZapis>& subory) {
    VysledokZapisu v;
    const auto priecinok = priprav_ciel(ciel);
    if (!priecinok) {
        v.chyby.push_back(priecinok.chyba);
        return v;
    }
    // First number worth trying per target: names this call took stay taken, so ten thousand
    // files under one name probe each number once instead of from 1 every time.
    std::unordered_map<std::string, int> dalsie_cislo;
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
        const std::string cielova = spoj_cestu(*priecinok, *relativna);
        const std::string nadradeny = rodic(cielova);
        if (int e = vytvor_priecinky(nadradeny)) {
            v.chyby.push_back(so_systemom(nadradeny, e));
            continue;
        }
        bool hotovo = false;
        int& prve = dalsie_cislo.try_emplace(cielova, 1).first->second;
        for (int n = prve; n <= MAX_POKUSOV && !hotovo; ++n) {
            const std::string kandidat = cesta_s_poradim(cielova, n);
            // O_EXCL: a name that exists, also one a concurrent writer just made, is never opened.
            Deskriptor fd(::open(kandidat.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
            if (!fd) {
                if (errno == EEXIST) {
                    prve = n + 1;
                    continue;
                }
                v.chyby.push_back(so_systemom(kandidat, errno));
                hotovo = true;
                break;
            }
            int e = zapis_vsetko(fd.fd(), *data);
            if (e == 0 && ::fsync(fd.fd()) != 0) e = errno;
            if (e == 0 && fd.zavri() != 0) e = errno;
            if (e != 0) {
                fd.zavri();
                ::unlink(kandidat.c_str());
                v.chyby.push_back(so_systemom(kandidat, e));
            } else {
                ++v.zapisane;
                prve = n + 1;
            }
            hotovo = true;
        }
        if (!hotovo) v.chyby.push_back(prilis_vela(cielova));
    }
    return v;
}

VysledokKopie kopiruj_subory_do(std::string_view ciel, const std::vector<PolozkaKopie>& polozky) {
    VysledokKopie v;
    const auto priecinok = priprav_ciel(ciel);
    if (!priecinok) {
        v.chyby.push_back(priecinok.chyba);
        return v;
    }
    for (const auto& p : polozky) {
        const auto relativna = bezpecna_relativna(s_menom_zdroja(p));
        if (!relativna) {
            v.chyby.push_back(relativna.chyba);
            continue;
        }
        const std::string& zdroj = p.zdroj;
        const std::string cielova = spoj_cestu(*priecinok, *relativna);
        {
            char kz[PATH_MAX];
            char kc[PATH_MAX];
            if (zdroj.find('\0') == std::string::npos && ::realpath(zdroj.c_str(), kz) && ::realpath(cielova.c_str(), kc) && std::strcmp(kz, kc) == 0) {
                ++v.preskocene;
                continue;
            }
        }
        struct stat sz {};
        if (stat_cesty(zdroj, &sz) != 0) {
            v.chyby.push_back(so_systemom(zdroj, errno));
            continue;
        }
        if (!S_ISREG(sz.st_mode)) {
            v.chyby.push_back(text_cesty(zdroj) + ": nie je súbor");
            continue;
        }
        const std::string nadradeny = rodic(cielova);
        if (int e = vytvor_priecinky(nadradeny)) {
            v.chyby.push_back(so_systemom(nadradeny, e));
            continue;
        }
        bool hotovo = false;
        for (int n = 1; n <= MAX_POKUSOV && !hotovo; ++n) {
            const std::string kandidat = cesta_s_poradim(cielova, n);
            struct stat sk {};
            if (stat(kandidat.c_str(), &sk) == 0) {
                if (rovnaky_obsah(kandidat, zdroj, sz.st_size)) {
                    ++v.preskocene;
                    hotovo = true;
                }
                continue;
            }
            Deskriptor fd(::open(kandidat.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
            if (!fd) {
                if (errno == EEXIST) continue;
                v.chyby.push_back(so_systemom(kandidat, errno));
                hotovo = true;
                break;
            }
            hotovo = true;
            if (int e = skopiruj_obsah(zdroj, fd.fd())) {
                fd.zavri();
                ::unlink(kandidat.c_str());
                v.chyby.push_back(text_cesty(zdroj) + " → " + so_systemom(kandidat, e));
                continue;
            }
            const struct timespec casy[2] = {{0, UTIME_OMIT}, sz.st_mtim};
            (void)::futimens(fd.fd(), casy);
            if (fd.zavri() != 0) {
                const int e = errno;
                ::unlink(kandidat.c_str());
                v.chyby.push_back(text_cesty(zdroj) + " → " + so_systemom(kandidat, e));
                continue;
            }
            ++v.skopirovane;
        }
        if (!hotovo) v.chyby.push_back(prilis_vela(cielova));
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
