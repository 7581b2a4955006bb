// The file, dialog and shell commands: JSON in and out around the plain logic of the units.
#include "prikazy_suborov.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>

#include <gio/gio.h>

#include "base64.h"
#include "cesty.h"
#include "dialogy.h"
#include "zaklad/glib_ptr.h"
#include "shell.h"
#include "zapis.h"
#include "zoznam.h"

namespace qln {
namespace {

// The table has already checked the elements as strings, so get does not throw for a declared
// argument.
std::vector<std::string> texty(const Json& pole) {
    std::vector<std::string> von;
    von.reserve(pole.size());
    for (const auto& t : pole) von.push_back(t.get<std::string>());
    return von;
}

// The bytes of the paths the page sends back in its own form.
std::vector<std::string> cesty_zo_stranky(const std::vector<std::string>& texty) {
    std::vector<std::string> von;
    von.reserve(texty.size());
    for (const auto& t : texty) von.push_back(cesta_zo_stranky(t));
    return von;
}

// Null when the member is absent or not a string. The pointer refers into objekt and is valid only
// as long as objekt is.
const std::string* text_clena(const Json& objekt, const char* meno) {
    const auto it = objekt.find(meno);
    if (it == objekt.end() || !it->is_string()) return nullptr;
    return it->get_ptr<const std::string*>();
}

// The optional folder a chooser opens in; absent or not text means the chooser's own start.
std::string zaciatok_dialogu(const Json& argumenty) {
    // The chooser commands declare no arguments, so any value can arrive here; a value that is not
    // an object gives the default start.
    const std::string* p = argumenty.is_object() ? text_clena(argumenty, "priecinok") : nullptr;
    // An empty string means the chooser picks its own start folder.
    return p ? cesta_zo_stranky(*p) : std::string();
}

Json pole_textov(const std::vector<std::string>& t) {
    Json von = Json::array();
    for (const auto& x : t) von.push_back(x);
    return von;
}

// The files listed for the page, by number; the same path keeps its number.
class Povolene {
public:
    // try_emplace inserts only a new path, numbered by the current count; a known path gets its
    // old number back. Example: adding "a", "b", "a" gives 0, 1, 0.
    std::uint64_t pridaj(const std::string& cesta) {
        std::lock_guard zamok(m_);
        const auto [it, nova] = cisla_.try_emplace(cesta, cesty_.size());
        if (nova) cesty_.push_back(cesta);
        return it->second;
    }
    // A number never handed out gives nothing. Nothing is ever removed, so every number handed out
    // stays valid for the life of the process.
    std::optional<std::string> cesta(std::uint64_t cislo) {
        std::lock_guard zamok(m_);
        if (cislo >= cesty_.size()) return std::nullopt;
        return cesty_[cislo];
    }

private:
    std::mutex m_;
    std::vector<std::string> cesty_;
    std::unordered_map<std::string, std::uint64_t> cisla_;
};

// One registry for the whole process, created on first use; C++ makes this local static
// initialisation thread-safe.
Povolene& povolene() {
    static Povolene p;
    return p;
}

}  // namespace

// Answers one binary value: the header length in 4 bytes, least significant first, then the JSON
// header, then the readable files' contents back to back in request order. The header holds one
// object per number. Example: a 40-byte header and files of 10 and 20 bytes give 4 + 40 + 30 = 74
// bytes; the tail is split using the velkost members.
Vysledok citaj_zo_zoznamu(const Json& argumenty, const Prostredie&) {
    const auto& cisla = argumenty.at("cisla");
    std::vector<std::string> cesty;
    std::vector<bool> znama;
    cesty.reserve(cisla.size());
    for (const auto& c : cisla) {
        // The table admits only unsigned integers, so get does not throw.
        auto cesta = povolene().cesta(c.get<std::uint64_t>());
        znama.push_back(cesta.has_value());
        // An unknown number keeps its slot with an empty path, so positions in cesty and znama
        // match the request.
        cesty.push_back(cesta ? std::move(*cesta) : std::string());
    }
    auto subory = nacitaj_subory_surove(cesty);
    Json hlavicka = Json::array();
    std::size_t bajtov = 0;
    for (std::size_t i = 0; i < subory.size(); ++i) {
        Json o = Json::object();
        if (!znama[i]) {
            o["velkost"] = 0;
            o["chyba"] = "súbor nie je v zozname";
        } else if (subory[i].chyba) {
            o["velkost"] = 0;
            o["chyba"] = *subory[i].chyba;
        } else {
            o["velkost"] = subory[i].data.size();
            bajtov += subory[i].data.size();
        }
        hlavicka.push_back(std::move(o));
    }
    // Invalid UTF-8 in an error text is replaced instead of making dump throw.
    const std::string text = hlavicka.dump(-1, ' ', false, Json::error_handler_t::replace);
    Json::binary_t von;
    von.reserve(4 + text.size() + bajtov);
    const auto dlzka = static_cast<std::uint32_t>(text.size());
    // Example: a length of 300 gives the bytes 0x2C 0x01 0x00 0x00.
    for (int i = 0; i < 4; ++i) von.push_back(static_cast<std::uint8_t>((dlzka >> (8 * i)) & 0xff));
    von.insert(von.end(), text.begin(), text.end());
    for (std::size_t i = 0; i < subory.size(); ++i) {
        if (!znama[i] || subory[i].chyba) continue;
        von.insert(von.end(), subory[i].data.begin(), subory[i].data.end());
        // Each file's buffer is freed as soon as it is copied, so its data is not held twice for
        // long.
        std::string().swap(subory[i].data);
    }
    return Vysledok::ok(Json::binary(std::move(von)));
}

Vysledok zoznam_ciest(const Json& argumenty, const Prostredie&) {
    // The listed paths go into the registry, and their numbers go to the page for
    // citaj_zo_zoznamu.
    const auto polozky =
        zostav_zoznam(cesty_zo_stranky(texty(argumenty.at("cesty"))), argumenty.at("rekurzivne").get<bool>());
    Json von = Json::array();
    for (const auto& p : polozky) {
        Json o = Json::object();
        o["cesta"] = p.cesta;
        o["nazov"] = p.nazov;
        o["relativna"] = p.relativna;
        o["velkost"] = p.velkost;
        o["zmenene_ms"] = p.zmenene_ms;
        // Registered under the decoded path, so the number later reads exactly the listed file.
        o["cislo"] = povolene().pridaj(cesta_zo_stranky(p.cesta));
        von.push_back(std::move(o));
    }
    return Vysledok::ok(std::move(von));
}

Vysledok nacitaj_subory(const Json& argumenty, const Prostredie&) {
    auto ziadane = texty(argumenty.at("cesty"));
    auto subory = nacitaj_subory_paralelne(cesty_zo_stranky(ziadane));
    Json von = Json::array();
    for (std::size_t i = 0; i < subory.size(); ++i) {
        auto& s = subory[i];
        Json o = Json::object();
        // The page finds the answer by the text it sent.
        o["cesta"] = std::move(ziadane[i]);
        o["nazov"] = std::move(s.nazov);
        o["velkost"] = s.velkost;
        o["data_b64"] = std::move(s.data_b64);
        // chyba is always present and is null on success.
        if (s.chyba) o["chyba"] = std::move(*s.chyba);
        else o["chyba"] = nullptr;
        von.push_back(std::move(o));
    }
    return Vysledok::ok(std::move(von));
}

Vysledok uloz_subor(const Json& argumenty, const Prostredie& prostredie) {
    const auto& navrh = argumenty.at("navrhNazvu").get_ref<const std::string&>();
    const auto data = base64_dekoduj(argumenty.at("dataB64").get_ref<const std::string&>());
    if (!data) return Vysledok::zle("neplatné dáta (base64): " + data.chyba);
    // Folders of the proposal are dropped: the dialog decides where the file goes.
    const std::string meno = navrh_mena(navrh);
    const auto cesta = dialog_uloz(prostredie.okno, TITULOK_ULOZIT, meno, filter_ulozenia(meno), zaciatok_dialogu(argumenty));
    // A cancelled dialog answers null, not a rejection.
    if (!cesta) return Vysledok::ok(nullptr);
    const auto ulozene = uloz_na_cestu(*cesta, *data);
    if (!ulozene) return Vysledok::zle(ulozene.chyba);
    return Vysledok::ok(*ulozene);
}

Vysledok zapis_subory(const Json& argumenty, const Prostredie&) {
    std::vector<SuborNaZapis> subory;
    // Each element needs text relativna and a data text, with data_b64 preferred over dataB64. One
    // bad element rejects the whole command before anything is written.
    for (const auto& s : argumenty.at("subory")) {
        const std::string* relativna = text_clena(s, "relativna");
        const std::string* data = text_clena(s, "data_b64");
        if (!data) data = text_clena(s, "dataB64");
        if (!relativna || !data) return Vysledok::zle(chyba_argumentu("zapis_subory", "subory"));
        subory.push_back({*relativna, *data});
    }
    // Optional: only the sorted copy skips what is already there; exports number their names.
    const auto preskoc = argumenty.find("preskocRovnake");
    // An absent or non-boolean preskocRovnake counts as false.
    const bool preskoc_rovnake = preskoc != argumenty.end() && preskoc->is_boolean() && preskoc->get<bool>();
    const auto v = zapis_subory_do(cesta_zo_stranky(argumenty.at("ciel").get_ref<const std::string&>()), subory,
                                   preskoc_rovnake);
    Json von = Json::object();
    von["zapisane"] = v.zapisane;
    von["preskocene"] = v.preskocene;
    von["chyby"] = pole_textov(v.chyby);
    return Vysledok::ok(std::move(von));
}

Vysledok kopiruj_subory(const Json& argumenty, const Prostredie&) {
    std::vector<PolozkaKopie> polozky;
    for (const auto& p : argumenty.at("polozky")) {
        const std::string* zdroj = text_clena(p, "zdroj");
        const std::string* relativna = text_clena(p, "relativna");
        // One bad element rejects the whole list before anything is copied.
        if (!zdroj || !relativna) return Vysledok::zle(chyba_argumentu("kopiruj_subory", "polozky"));
        // Only the source is converted from the page's form; the relative name is passed on as
        // sent.
        polozky.push_back({cesta_zo_stranky(*zdroj), *relativna});
    }
    const auto v = kopiruj_subory_do(cesta_zo_stranky(argumenty.at("ciel").get_ref<const std::string&>()), polozky);
    Json von = Json::object();
    von["skopirovane"] = v.skopirovane;
    von["preskocene"] = v.preskocene;
    von["chyby"] = pole_textov(v.chyby);
    return Vysledok::ok(std::move(von));
}

Vysledok vyber_subory(const Json& argumenty, const Prostredie& prostredie) {
    const auto cesty =
        dialog_otvor_subory(prostredie.okno, TITULOK_OTVORIT, filtre_otvorenia(), zaciatok_dialogu(argumenty));
    Json von = Json::array();
    if (cesty) {
        // A cancelled dialog gives an empty array.
        for (const auto& c : *cesty) von.push_back(cesta_pre_stranku(c));
    }
    return Vysledok::ok(std::move(von));
}

Vysledok vyber_priecinok(const Json& argumenty, const Prostredie& prostredie) {
    // The page names what the folder is for, in its own language; without a name it is for opening.
    const std::string* titulok = argumenty.is_object() ? text_clena(argumenty, "titulok") : nullptr;
    // An empty title or one over 200 bytes falls back to the default; size counts bytes, not
    // characters.
    const bool ma_titulok = titulok && !titulok->empty() && titulok->size() <= 200;
    const auto cesta = dialog_vyber_priecinok(prostredie.okno, ma_titulok ? std::string_view(*titulok) : TITULOK_PRIECINOK,
                                              zaciatok_dialogu(argumenty));
    if (!cesta) return Vysledok::ok(nullptr);
    return Vysledok::ok(cesta_pre_stranku(*cesta));
}

Vysledok druhy_ciest(const Json& argumenty, const Prostredie&) {
    Json von = Json::array();
    for (const auto& c : argumenty.at("cesty")) {
        const auto cesta = cesta_zo_stranky(c.get_ref<const std::string&>());
        struct stat st {};
        // Gives null when stat fails, "priecinok" for a directory, and "subor" for anything else.
        if (stat_cesty(cesta, &st) != 0) von.push_back(nullptr);
        else von.push_back(S_ISDIR(st.st_mode) ? "priecinok" : "subor");
    }
    return Vysledok::ok(std::move(von));
}

Vysledok ukaz_v_systeme(const Json& argumenty, const Prostredie&) {
    const auto cesta = cesta_zo_stranky(argumenty.at("cesta").get_ref<const std::string&>());
    // A missing path is refused before the session bus is even looked up.
    if (auto existuje = over_existenciu(cesta); !existuje) return Vysledok::zle(existuje.chyba);
    GChybaOut bez_zbernice;
    // When the bus lookup fails, zbernica stays null, and ukaz_cestu is called with null while the
    // error stays in bez_zbernice.
    GObjPtr<GDBusConnection> zbernica(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, bez_zbernice.out()));
    return ako_odpoved(ukaz_cestu(cesta, zbernica.get()));
}

Vysledok otvor_web(const Json& argumenty, const Prostredie&) {
    const std::string adresa(adresa_webu(argumenty.at("jazyk").get_ref<const std::string&>()));
    return ako_odpoved(otvor_adresu(adresa));
}

Vysledok tlacit(const Json&, const Prostredie& prostredie) {
    return ako_odpoved(vytlac(prostredie));
}

}  // namespace qln
