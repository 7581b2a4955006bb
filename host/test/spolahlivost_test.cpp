// File-system faults under the file commands: races between writers and copiers, sources that
// vanish or turn into folders mid-way, link loops, and ten thousand files fighting for one name.
// Whatever happens, no existing file changes, no partial file stays, and every item is answered.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base64.h"
#include "docasny_priecinok.h"
#include "zapis.h"
#include "zoznam.h"

namespace qln {
namespace {

using test::DocasnyPriecinok;
using test::precitaj;
using test::zapis;
namespace fs = std::filesystem;

std::map<std::string, std::string> obsahy_v(const fs::path& priecinok) {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::recursive_directory_iterator(priecinok)) {
        if (e.is_regular_file()) m[fs::relative(e.path(), priecinok).string()] = precitaj(e.path());
    }
    return m;
}

TEST(SpolahlivostZapisu, ZapisAKopiaSubezneNeprepisujuExistujuci) {
    DocasnyPriecinok t;
    const std::string ciel = t / "ciel";
    zapis(t.cesta() / "ciel" / "a.xml", "povodny");
    constexpr int KOLA = 40;
    for (int i = 0; i < KOLA; ++i) zapis(t.cesta() / "zdroj" / (std::to_string(i) + ".xml"), "kopia " + std::to_string(i));
    std::atomic<std::uint64_t> zapisane{0}, skopirovane{0}, chyb{0};
    {
        std::vector<std::jthread> vlakna;
        for (int v = 0; v < 2; ++v) {
            vlakna.emplace_back([&, v] {
                for (int i = 0; i < KOLA; ++i) {
                    const auto r = zapis_subory_do(ciel, {{"a.xml", base64_zakoduj("zapis " + std::to_string(v) + "-" + std::to_string(i))}});
                    zapisane += r.zapisane;
                    chyb += r.chyby.size();
                }
            });
        }
        vlakna.emplace_back([&] {
            for (int i = 0; i < KOLA; ++i) {
                const auto r = kopiruj_subory_do(ciel, {{t / ("zdroj/" + std::to_string(i) + ".xml"), "a.xml"}});
                skopirovane += r.skopirovane;
                chyb += r.chyby.size();
            }
        });
    }
    EXPECT_EQ(chyb.load(), 0u);
    EXPECT_EQ(zapisane.load(), 2u * KOLA);
    EXPECT_EQ(skopirovane.load(), static_cast<std::uint64_t>(KOLA));
    const auto m = obsahy_v(ciel);
    EXPECT_EQ(m.at("a.xml"), "povodny");
    // Every write and every copy landed whole under a name of its own.
    std::multiset<std::string> videne;
    for (const auto& [meno, obsah] : m) videne.insert(obsah);
    EXPECT_EQ(m.size(), 1u + 3u * KOLA);
    for (int i = 0; i < KOLA; ++i) EXPECT_EQ(videne.count("kopia " + std::to_string(i)), 1u);
    for (int v = 0; v < 2; ++v)
        for (int i = 0; i < KOLA; ++i) EXPECT_EQ(videne.count("zapis " + std::to_string(v) + "-" + std::to_string(i)), 1u);
}

TEST(SpolahlivostZapisu, DesatTisicRovnakychMienVJednomVolani) {
    DocasnyPriecinok t;
    zapis(t.cesta() / "ciel" / "a.xml", "povodny");
    std::vector<std::string> data;
    std::vector<SuborNaZapis> subory;
    data.reserve(10'000);
    for (int i = 0; i < 10'000; ++i) data.push_back(base64_zakoduj(std::to_string(i)));
    for (const auto& d : data) subory.push_back({"a.xml", d});
    const auto r = zapis_subory_do(t / "ciel", subory);
    // The original keeps its name; the numbered names run out after 9,998 more: each
    // further file is answered with an error of its own.
    EXPECT_EQ(r.zapisane, static_cast<std::uint64_t>(MAX_POKUSOV - 1));
    EXPECT_EQ(r.zapisane + r.chyby.size(), 10'000u);
    for (const auto& c : r.chyby) EXPECT_EQ(c, t / "ciel/a.xml" + ": príliš veľa súborov s rovnakým menom");
    EXPECT_EQ(precitaj(t / "ciel/a.xml"), "povodny");
    EXPECT_EQ(obsahy_v(t / "ciel").size(), static_cast<std::size_t>(MAX_POKUSOV));
}

TEST(SpolahlivostKopie, ZdrojeMiznuPocasKopie) {
    DocasnyPriecinok t;
    constexpr int N = 400;
    std::vector<std::string> zdroje;
    for (int i = 0; i < N; ++i) {
        zdroje.push_back(t / ("zdroj/" + std::to_string(i) + ".xml"));
        zapis(zdroje.back(), std::string(4096, static_cast<char>('a' + i % 26)));
    }
    std::vector<std::string> mena;
    for (const auto& z : zdroje) mena.push_back(fs::path(z).filename().string());
    std::vector<PolozkaKopie> polozky;
    for (std::size_t i = 0; i < zdroje.size(); ++i) polozky.push_back({zdroje[i], mena[i]});
    std::atomic<bool> koniec{false};
    VysledokKopie r;
    {
        // Removes and re-creates sources as folders while the copy runs.
        std::jthread rusic([&] {
            for (int i = N - 1; i >= 0 && !koniec; i -= 2) {
                std::error_code e;
                fs::remove(zdroje[static_cast<std::size_t>(i)], e);
                if (i % 4 == 1) fs::create_directory(zdroje[static_cast<std::size_t>(i)], e);
            }
        });
        r = kopiruj_subory_do(t / "ciel", polozky);
        koniec = true;
    }
    EXPECT_EQ(r.skopirovane + r.preskocene + r.chyby.size(), static_cast<std::uint64_t>(N));
    // What was copied is whole; nothing half-written stays behind.
    const auto m = obsahy_v(t / "ciel");
    EXPECT_EQ(m.size(), r.skopirovane);
    for (const auto& [meno, obsah] : m) {
        const int i = std::stoi(meno);
        EXPECT_EQ(obsah, std::string(4096, static_cast<char>('a' + i % 26))) << meno;
    }
}

// A run killed half-way through a file (here by the file-size limit, the moment the file reaches
// 1 MB) leaves no partial file under the final name; the next run removes what it left and
// writes the file whole under that name.
TEST(SpolahlivostKopie, PrerusenyBehNenechaCastocnySubor) {
    const std::string obsah(3'000'000, 'q');
    const std::vector<std::pair<std::string, std::function<std::uint64_t(const std::string&, const std::string&)>>> prikazy = {
        {"kopiruj_subory_do", [](const std::string& ciel, const std::string& zdroj) {
             return kopiruj_subory_do(ciel, {{zdroj, "f10.xml"}}).skopirovane;
         }},
        {"zapis_subory_do", [&](const std::string& ciel, const std::string&) {
             const std::string data = base64_zakoduj(obsah);
             return zapis_subory_do(ciel, {{"f10.xml", data}}).zapisane;
         }},
    };
    for (const auto& [nazov, prikaz] : prikazy) {
        SCOPED_TRACE(nazov);
        DocasnyPriecinok t;
        zapis(t.cesta() / "zdroj.xml", obsah);
        fs::create_directories(t.cesta() / "ciel");
        const pid_t dieta = ::fork();
        ASSERT_GE(dieta, 0);
        if (dieta == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            const struct rlimit limit = {1'000'000, 1'000'000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            prikaz(t / "ciel", t / "zdroj.xml");
            ::_exit(0);
        }
        int stav = 0;
        ASSERT_EQ(::waitpid(dieta, &stav, 0), dieta);
        ASSERT_TRUE(WIFSIGNALED(stav) && WTERMSIG(stav) == SIGXFSZ) << stav;
        for (const auto& [meno, obsah_suboru] : obsahy_v(t / "ciel")) {
            EXPECT_TRUE(meno.starts_with(".")) << meno << " holds " << obsah_suboru.size() << " bytes";
        }
        EXPECT_EQ(prikaz(t / "ciel", t / "zdroj.xml"), 1u);
        const auto po = obsahy_v(t / "ciel");
        EXPECT_EQ(po.size(), 1u);
        EXPECT_TRUE(po.contains("f10.xml") && po.at("f10.xml") == obsah);
    }
}

// The source turns into a pipe and back while the copy runs, also between looking at it and
// comparing it with a file of equal size: no step waits for a writer, and no copy is counted
// unless it holds the file's bytes.
TEST(SpolahlivostKopie, ZdrojVymenenyZaRuru) {
    DocasnyPriecinok t;
    constexpr int N = 300;
    const std::string obsah(4096, 'x');
    const std::string zdroj = t / "zdroj.xml";
    zapis(zdroj, obsah);
    std::vector<PolozkaKopie> polozky;
    for (int i = 0; i < N; ++i) {
        const std::string meno = std::to_string(i) + ".xml";
        // An existing file of the same size makes every item compare with the source.
        zapis(t.cesta() / "ciel" / meno, std::string(4096, 'y'));
        polozky.push_back({zdroj, meno});
    }
    std::atomic<bool> koniec{false};
    std::jthread menic([&] {
        const std::string rura = t / "rura", riadny = t / "riadny";
        while (!koniec) {
            ::mkfifo(rura.c_str(), 0600);
            ::rename(rura.c_str(), zdroj.c_str());
            zapis(riadny, obsah);
            ::rename(riadny.c_str(), zdroj.c_str());
        }
    });
    auto kopia = std::async(std::launch::async, [&] { return kopiruj_subory_do(t / "ciel", polozky); });
    const bool dobehla = kopia.wait_for(std::chrono::seconds(120)) == std::future_status::ready;
    koniec = true;
    menic.join();
    if (!dobehla) {
        // Free a reader stuck in open() so that the test can end.
        while (kopia.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
            ::close(::open(zdroj.c_str(), O_WRONLY | O_NONBLOCK));
        }
    }
    ASSERT_TRUE(dobehla) << "the copy waited on a pipe";
    const auto r = kopia.get();
    EXPECT_EQ(r.skopirovane + r.preskocene + r.chyby.size(), static_cast<std::uint64_t>(N));
    for (const auto& c : r.chyby) EXPECT_EQ(c, zdroj + ": nie je súbor");
    const auto m = obsahy_v(t / "ciel");
    EXPECT_EQ(m.size(), N + r.skopirovane);
    for (const auto& [meno, o] : m) {
        if (meno.find(" (2)") != std::string::npos) {
            EXPECT_EQ(o, obsah) << meno;
        }
    }
}

TEST(SpolahlivostCitania, SuborNahradenyPriecinkomAOdkazySlucky) {
    DocasnyPriecinok t;
    zapis(t.cesta() / "F" / "a.xml", "a");
    zapis(t.cesta() / "F" / "b.xml", "b");
    fs::create_symlink("slucka.xml", t.cesta() / "F" / "slucka.xml");
    fs::create_symlink("y.xml", t.cesta() / "F" / "x.xml");
    fs::create_symlink("x.xml", t.cesta() / "F" / "y.xml");
    fs::create_directory_symlink(t.cesta() / "F", t.cesta() / "F" / "hore");
    const auto z = zostav_zoznam({t / "F"}, true);
    std::vector<std::string> relativne;
    for (const auto& p : z) relativne.push_back(p.relativna);
    EXPECT_EQ(relativne, (std::vector<std::string>{"F/a.xml", "F/b.xml"}));

    // Between listing and reading, a.xml becomes a folder and b.xml disappears.
    fs::remove(t.cesta() / "F" / "a.xml");
    fs::create_directory(t.cesta() / "F" / "a.xml");
    fs::remove(t.cesta() / "F" / "b.xml");
    const auto n = nacitaj_subory_paralelne({t / "F/a.xml", t / "F/b.xml", t / "F/slucka.xml"});
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].chyba, std::optional<std::string>("nie je súbor"));
    EXPECT_TRUE(n[1].chyba && n[1].chyba->starts_with("súbor sa nedá otvoriť: ")) << n[1].chyba.value_or("");
    EXPECT_TRUE(n[2].chyba && n[2].chyba->find("symbolic links") != std::string::npos) << n[2].chyba.value_or("");
    for (const auto& s : n) EXPECT_TRUE(s.data_b64.empty());
}

}  // namespace
}  // namespace qln
