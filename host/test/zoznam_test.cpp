// Listing and reading on real temporary folders.
#include <gtest/gtest.h>

#include <map>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "base64.h"
#include "cesty.h"
#include "json_text.h"
#include "docasny_priecinok.h"
#include "prikazy_suborov.h"
#include "zoznam.h"

namespace qln {
namespace {

using test::DocasnyPriecinok;
using test::precitaj;
using test::zapis;
namespace fs = std::filesystem;

// Keeps only the relative names, in list order, so a whole listing can be compared with one
// vector.
std::vector<std::string> relativne(const std::vector<PolozkaZoznamu>& p) {
    std::vector<std::string> von;
    for (const auto& x : p) von.push_back(x.relativna);
    return von;
}

// Sets access and modification time to whole seconds; the ASSERT returns only from this helper on
// failure.
void nastav_cas(const std::string& cesta, time_t sekundy) {
    const struct timeval casy[2] = {{sekundy, 0}, {sekundy, 0}};
    ASSERT_EQ(::utimes(cesta.c_str(), casy), 0);
}

// The example folder: candidates, clutter, hidden names and folders that must not be walked.
void vytvor_faktury(const DocasnyPriecinok& t) {
    for (const char* m : {"a.XML", "b.isdoc", "b2.ISDOCX", "c.pdf", "d.zip", "index.JSON", "e.txt", "noextension", ".skryta.xml",
                          "Thumbs.db", "sub/f.xml", ".git/g.xml", "__MACOSX/h.xml"}) {
        // Each file's content is its own name, so its size equals the name's length: "sub/f.xml"
        // is 9 bytes.
        zapis(t.cesta() / "Faktury" / m, m);
    }
}

// Only the xml, isdoc, isdocx, pdf, zip and json extensions are listed, in any case. Hidden names,
// "Thumbs.db", "e.txt", names without extension and files inside ".git" and "__MACOSX" are left
// out. Relative names begin with the given folder's own name. The non-recursive listing omits
// "sub/f.xml".
TEST(Zoznam, PriecinokFakturyRekurzivneAjNie) {
    DocasnyPriecinok t;
    vytvor_faktury(t);
    const std::string faktury = t / "Faktury";
    EXPECT_EQ(relativne(zostav_zoznam({faktury}, true)),
              (std::vector<std::string>{"Faktury/a.XML", "Faktury/b.isdoc", "Faktury/b2.ISDOCX", "Faktury/c.pdf", "Faktury/d.zip",
                                        "Faktury/index.JSON", "Faktury/sub/f.xml"}));
    EXPECT_EQ(relativne(zostav_zoznam({faktury}, false)),
              (std::vector<std::string>{"Faktury/a.XML", "Faktury/b.isdoc", "Faktury/b2.ISDOCX", "Faktury/c.pdf", "Faktury/d.zip",
                                        "Faktury/index.JSON"}));
    // "Faktury/sub/f.xml" sorts last, so back() picks the file found in the subfolder.
    const auto sub = zostav_zoznam({faktury}, true).back();
    EXPECT_EQ(sub.cesta, faktury + "/sub/f.xml");
    EXPECT_EQ(sub.nazov, "f.xml");
    EXPECT_EQ(sub.velkost, 9u);
}

TEST(Zoznam, PriamoZadanySuborSaBerieVzdy) {
    DocasnyPriecinok t;
    zapis(t.cesta() / ".skryta.txt", "x");
    zapis(t.cesta() / "Thumbs.db", "x");
    // Files given directly are kept whatever their name or extension, with their bare name as
    // relative name. A missing path is dropped without an entry.
    const auto z = zostav_zoznam({t / ".skryta.txt", t / "Thumbs.db", t / "neexistuje.xml"}, true);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].relativna, ".skryta.txt");
    EXPECT_EQ(z[0].nazov, ".skryta.txt");
    EXPECT_EQ(z[0].cesta, t / ".skryta.txt");
    EXPECT_EQ(z[1].relativna, "Thumbs.db");
}

TEST(Zoznam, DuplikatMaPrvuPoziciuAjRelativnu) {
    DocasnyPriecinok t;
    zapis(t.cesta() / "F" / "a.xml", "1");
    zapis(t.cesta() / "F" / "b.xml", "2");
    // "b.xml" keeps its first, direct position and bare relative name when the folder lists it
    // again. "a.xml" keeps the folder's entry, and its later direct mention is dropped.
    const auto z = zostav_zoznam({t / "F/b.xml", t / "F", t / "F/a.xml"}, false);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].relativna, "b.xml");
    EXPECT_EQ(z[1].relativna, "F/a.xml");
}

TEST(Zoznam, TriedenieMalymiPismenamiABajtmi) {
    DocasnyPriecinok t;
    for (const char* m : {"B.xml", "a/x.xml", "a.xml", "č.xml", "Č.xml", "c.xml", "A.xml"}) {
        zapis(t.cesta() / "Faktury" / m, m);
    }
    // Lower case first ("a.xml" and "A.xml" tie), then the unchanged text decides; "." sorts before "/".
    EXPECT_EQ(relativne(zostav_zoznam({t / "Faktury"}, true)),
              (std::vector<std::string>{"Faktury/A.xml", "Faktury/a.xml", "Faktury/a/x.xml", "Faktury/B.xml",
                                        "Faktury/c.xml", "Faktury/Č.xml", "Faktury/č.xml"}));
}

TEST(Zoznam, PriecinkyZadanychCiestSaNemiesaju) {
    DocasnyPriecinok t;
    zapis(t.cesta() / "Z" / "a.xml", "1");
    zapis(t.cesta() / "A" / "b.xml", "2");
    // Each given path's files stay together in argument order, Z before A. "A/" and "A" name one
    // folder, so the second adds nothing.
    EXPECT_EQ(relativne(zostav_zoznam({t / "Z", t / "A/", t / "A"}, false)),
              (std::vector<std::string>{"Z/a.xml", "A/b.xml"}));
}

TEST(Zoznam, OdkazyVPriecinku) {
    DocasnyPriecinok t;
    zapis(t.cesta() / "ine" / "cudzi.xml", "cudzi");
    zapis(t.cesta() / "ciel.bin", "12345");
    nastav_cas(t / "ciel.bin", 1'700'000'000);
    fs::create_directories(t.cesta() / "F");
    fs::create_directory_symlink(t.cesta() / "ine", t.cesta() / "F" / "odkaz_priecinok");
    fs::create_symlink(t.cesta() / "ciel.bin", t.cesta() / "F" / "odkaz.xml");
    fs::create_symlink(t.cesta() / "ine", t.cesta() / "F" / "priecinok.xml");
    fs::create_symlink(t.cesta() / "nic", t.cesta() / "F" / "mrtvy.xml");
    // Inside a folder, a link to a folder is not walked and a dangling link is dropped. A link
    // named ".xml" that points to a folder is dropped too. The one kept link reports its target's
    // 5 bytes and time.
    const auto z = zostav_zoznam({t / "F"}, true);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].relativna, "F/odkaz.xml");
    EXPECT_EQ(z[0].velkost, 5u);
    // 1,700,000,000 seconds become milliseconds.
    EXPECT_EQ(z[0].zmenene_ms, 1'700'000'000'000u);
    // A link to a folder given directly is that folder.
    EXPECT_EQ(relativne(zostav_zoznam({t / "F/odkaz_priecinok"}, true)),
              std::vector<std::string>{"odkaz_priecinok/cudzi.xml"});
}

TEST(Zoznam, CasyPred1970SuNula) {
    DocasnyPriecinok t;
    zapis(t.cesta() / "stary.xml", "x");
    // 200 days before 1970.
    nastav_cas(t / "stary.xml", -86'400 * 200);
    EXPECT_EQ(zostav_zoznam({t / "stary.xml"}, false).at(0).zmenene_ms, 0u);
    EXPECT_EQ(cas_ms(-1, 500'000'000), 0u);
    EXPECT_EQ(cas_ms(0, 0), 0u);
    // cas_ms adds truncated milliseconds to seconds times 1000, so 1 s and 999,999,999 ns give
    // 1999. Any negative total is clamped to 0.
    EXPECT_EQ(cas_ms(1, 999'999'999), 1999u);
}

TEST(Zoznam, NeplatneUtf8VMeneJeNahradene) {
    DocasnyPriecinok t;
    // Two bytes that are not valid UTF-8; each is shown as one U+FFFD in the listing's texts.
    zapis(t.cesta() / "F" / "zl\xFF\xFE.xml", "x");
    const auto z = zostav_zoznam({t / "F"}, false);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].nazov, "zl\uFFFD\uFFFD.xml");
    EXPECT_EQ(z[0].relativna, "F/zl\uFFFD\uFFFD.xml");
}

// Names that are not UTF-8, and one whose replacement text is its real name: every file is listed,
// read and copied by its own bytes through the commands, as the page sends the paths back.
TEST(PrikazyCitania, MenaMimoUtf8PodlaBajtov) {
    DocasnyPriecinok t;
    const std::vector<std::pair<std::string, std::string>> subory = {
        {"fakt\xFAra-1.xml", "<a>latin</a>"},
        {"z\xE1loha.xml", "<a>1</a>"},
        {"z\xE9loha.xml", "<a>22</a>"},
        {"z\xEF\xBF\xBDloha.xml", "<a>333</a>"},
    };
    for (const auto& [meno, obsah] : subory) zapis(t.cesta() / "F\xFF" / meno, obsah);
    // Turns a command result into the exact JSON text the page would get and parses it back.
    const auto odpoved = [](const Vysledok& v) { return Json::parse(json_text(*v)); };

    const auto zoznam = odpoved(zoznam_ciest({{"cesty", {cesta_pre_stranku(t / "F\xFF")}}, {"rekurzivne", true}}, {}));
    ASSERT_EQ(zoznam.size(), subory.size());
    Json cesty = Json::array();
    std::map<std::string, std::string> obsah_podla_mena(subory.begin(), subory.end());
    for (const auto& p : zoznam) {
        // cesta_zo_stranky turns the page form back into the original bytes, which must name one
        // of the files written.
        const std::string bajty = cesta_zo_stranky(p["cesta"].get<std::string>());
        const std::string meno = fs::path(bajty).filename().string();
        ASSERT_TRUE(obsah_podla_mena.contains(meno)) << p["cesta"];
        EXPECT_EQ(p["nazov"], text_cesty(meno));
        EXPECT_EQ(p["relativna"], "F\uFFFD/" + text_cesty(meno));
        EXPECT_EQ(p["velkost"], obsah_podla_mena[meno].size());
        cesty.push_back(p["cesta"]);
    }

    // The page sends back the "cesta" texts it received; each must read its own file's bytes.
    const auto citanie = odpoved(nacitaj_subory({{"cesty", cesty}}, {}));
    ASSERT_EQ(citanie.size(), subory.size());
    for (std::size_t i = 0; i < citanie.size(); ++i) {
        const auto& s = citanie[i];
        EXPECT_EQ(s["cesta"], cesty[i]);
        ASSERT_TRUE(s["chyba"].is_null()) << s["chyba"];
        const std::string meno = fs::path(cesta_zo_stranky(cesty[i].get<std::string>())).filename().string();
        EXPECT_EQ(*base64_dekoduj(s["data_b64"].get<std::string>()), obsah_podla_mena[meno]);
    }

    // The page names each copy by the display name; the copies keep the sources' own names and bytes.
    Json polozky = Json::array();
    for (const auto& p : zoznam) polozky.push_back({{"zdroj", p["cesta"]}, {"relativna", "2024/" + p["nazov"].get<std::string>()}});
    // Display names collide here, yet all four copies succeed without numbering and keep the
    // sources' byte names.
    const auto kopia = odpoved(kopiruj_subory({{"ciel", cesta_pre_stranku(t / "ciel\xFF")}, {"polozky", polozky}}, {}));
    EXPECT_EQ(kopia.dump(), R"({"skopirovane":4,"preskocene":0,"chyby":[]})");
    for (const auto& [meno, obsah] : subory) EXPECT_EQ(precitaj(t.cesta() / "ciel\xFF" / "2024" / meno), obsah);
}

TEST(Nacitanie, HranicaVelkosti) {
    DocasnyPriecinok t;
    {
        // Each temporary ofstream creates an empty file and closes at once; resize_file then sets
        // the exact sizes.
        std::ofstream(t / "presne.xml", std::ios::binary);
        std::ofstream(t / "viac.xml", std::ios::binary);
    }
    fs::resize_file(t / "presne.xml", MAX_NACITANIE);
    fs::resize_file(t / "viac.xml", MAX_NACITANIE + 1);
    const auto presne = nacitaj_subor(t / "presne.xml");
    EXPECT_FALSE(presne.chyba.has_value());
    EXPECT_EQ(presne.velkost, MAX_NACITANIE);
    // Base64 of n bytes is ceil(n / 3) * 4 characters, written as (n + 2) / 3 * 4.
    EXPECT_EQ(presne.data_b64.size(), (MAX_NACITANIE + 2) / 3 * 4);
    const auto viac = nacitaj_subor(t / "viac.xml");
    // One byte over the limit is refused, but the real size is still reported and no data is
    // returned.
    EXPECT_EQ(viac.chyba, "súbor je príliš veľký");
    EXPECT_EQ(viac.velkost, MAX_NACITANIE + 1);
    EXPECT_EQ(viac.data_b64, "");
}

TEST(Nacitanie, PriecinokChybajuciAPrazdny) {
    DocasnyPriecinok t;
    zapis(t.cesta() / "prazdny.xml", "");
    fs::create_directories(t.cesta() / "priecinok");
    const auto prazdny = nacitaj_subor(t / "prazdny.xml");
    EXPECT_FALSE(prazdny.chyba.has_value());
    EXPECT_EQ(prazdny.velkost, 0u);
    EXPECT_EQ(prazdny.data_b64, "");
    const auto priecinok = nacitaj_subor(t / "priecinok");
    EXPECT_EQ(priecinok.chyba, "nie je súbor");
    EXPECT_EQ(priecinok.nazov, "priecinok");
    const auto chyba = nacitaj_subor(t / "nie/je.xml");
    EXPECT_EQ(chyba.chyba, "súbor sa nedá otvoriť: No such file or directory");
    EXPECT_EQ(chyba.velkost, 0u);
    EXPECT_EQ(chyba.nazov, "je.xml");
    // A path with no file name part reports itself whole as its name.
    EXPECT_EQ(nacitaj_subor("/").nazov, "/");
    EXPECT_EQ(nacitaj_subor("/").chyba, "nie je súbor");
}

TEST(Nacitanie, CestaSNulouNeukazujeInde) {
    DocasnyPriecinok t;
    zapis(t.cesta() / "a.xml", "<a/>");
    const std::string s_nulou = t / "a.xml" + std::string(1, '\0') + "x";
    // The NUL is refused with EINVAL instead of opening "a.xml". The listing drops both paths that
    // carry a NUL.
    EXPECT_EQ(nacitaj_subor(s_nulou).chyba, "súbor sa nedá otvoriť: Invalid argument");
    EXPECT_TRUE(zostav_zoznam({s_nulou, t.cesta().string() + std::string(1, '\0')}, true).empty());
}

TEST(Nacitanie, RuraNeblokuje) {
    DocasnyPriecinok t;
    // Opening a FIFO for reading with no writer would block; the check must refuse it as not a
    // file first.
    ASSERT_EQ(::mkfifo((t / "rura.xml").c_str(), 0600), 0);
    EXPECT_EQ(nacitaj_subor(t / "rura.xml").chyba, "nie je súbor");
}

TEST(Nacitanie, DvestoCiestVPoradiPoziadavky) {
    DocasnyPriecinok t;
    std::vector<std::string> cesty;
    for (int i = 0; i < 200; ++i) {
        const std::string meno = "s" + std::to_string(i) + ".xml";
        // Every seventh path is missing; sizes differ so that reads finish out of order.
        if (i % 7 != 3) zapis(t.cesta() / meno, std::string(static_cast<std::size_t>((i * 7919) % 70'000), char('a' + i % 26)));
        cesty.push_back(t / meno);
    }
    // The 201st path repeats the sixth; it must be read again with identical data, not merged
    // away.
    cesty.push_back(cesty[5]);
    // Results must match the request order whatever order the parallel reads finish in.
    const auto v = nacitaj_subory_paralelne(cesty);
    ASSERT_EQ(v.size(), 201u);
    for (std::size_t i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v[i].cesta, cesty[i]);
        if (i % 7 == 3) {
            EXPECT_TRUE(v[i].chyba.has_value());
        } else {
            const std::size_t dlzka = (i * 7919) % 70'000;
            ASSERT_FALSE(v[i].chyba.has_value());
            EXPECT_EQ(v[i].velkost, dlzka);
            EXPECT_EQ(*base64_dekoduj(v[i].data_b64), std::string(dlzka, char('a' + i % 26)));
        }
    }
    EXPECT_EQ(v[200].data_b64, v[5].data_b64);
}

// Answers as the page receives them: members in their documented order.
TEST(PrikazyCitania, JsonOdpovedeBajtPoBajte) {
    DocasnyPriecinok t;
    zapis(t.cesta() / "F" / "a.xml", "<a/>");
    nastav_cas(t / "F/a.xml", 1'700'000'000);
    const Json z = Json::parse(R"({"cesty":[")" + t / "F" + R"("],"rekurzivne":false})");
    const auto zoznam = zoznam_ciest(z, {});
    ASSERT_TRUE(zoznam);
    // The number depends on what this process listed before; later reads name the file by it.
    const std::string cislo = std::to_string(zoznam->at(0).at("cislo").get<std::uint64_t>());
    EXPECT_EQ(zoznam->dump(), R"([{"cesta":")" + t / "F/a.xml" +
                                         R"(","nazov":"a.xml","relativna":"F/a.xml","velkost":4,"zmenene_ms":1700000000000,"cislo":)" +
                                         cislo + "}]");
    const Json n = Json::parse(R"({"cesty":[")" + t / "F/a.xml" + R"(",")" + t / "F" + R"("]})");
    const auto citanie = nacitaj_subory(n, {});
    ASSERT_TRUE(citanie);
    EXPECT_EQ(citanie->dump(),
              R"([{"cesta":")" + t / "F/a.xml" + R"(","nazov":"a.xml","velkost":4,"data_b64":"PGEvPg==","chyba":null},)" +
                  R"({"cesta":")" + t / "F" + R"(","nazov":"F","velkost":0,"data_b64":"","chyba":"nie je súbor"}])");
    // A link to a folder counts as a folder; a dangling link and a missing path as gone.
    std::filesystem::create_directory_symlink(t.cesta() / "F", t.cesta() / "odkaz");
    std::filesystem::create_symlink(t.cesta() / "nie", t.cesta() / "mrtvy");
    // druhy_ciest answers per path in order: "subor", "priecinok", or null for a dangling link or
    // a missing path. A link to a folder counts as "priecinok".
    const Json d = Json{{"cesty", {t / "F/a.xml", t / "F", t / "odkaz", t / "mrtvy", t / "nie.xml"}}};
    const auto druhy = druhy_ciest(d, {});
    ASSERT_TRUE(druhy);
    EXPECT_EQ(druhy->dump(), R"(["subor","priecinok","priecinok",null,null])");
}

}  // namespace
}  // namespace qln
