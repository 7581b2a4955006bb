// Start-up logic that needs no window: path hand-over, the queue, the command table, served documents.
#include <chrono>
#include <filesystem>
#include <fstream>

#include <glib.h>
#include <gtest/gtest.h>

#include "cesty.h"
#include "lib/prikazy.h"
#include "lib/stav_appky.h"
#include "lib/volby.h"
#include "lib/zdroje_ui.h"

namespace fs = std::filesystem;
using namespace qln;

namespace {

// A file-local helper; its remove_all uses the throwing overload.
struct DocasnyPriecinok {
    fs::path cesta;
    DocasnyPriecinok() {
        std::string vzor = (fs::temp_directory_path() / "qln-test-XXXXXX").string();
        cesta = mkdtemp(vzor.data());
    }
    ~DocasnyPriecinok() { fs::remove_all(cesta); }
};

}  // namespace

TEST(CestyZArgumentov, KeepsExistingPathsInOrderAndSkipsOptions) {
    DocasnyPriecinok tmp;
    std::ofstream(tmp.cesta / "a.xml") << "<a/>";
    fs::create_directory(tmp.cesta / "priecinok");
    // Relative names are resolved against the given working directory; "-x" is skipped as an
    // option and "chyba.xml" because it does not exist, while the absolute path repeating a.xml is
    // kept, so order and duplicates survive.
    const auto cesty = cesty_z_argumentov({"quillon", "a.xml", "-x", "priecinok", "chyba.xml",
                                           (tmp.cesta / "a.xml").string()},
                                          tmp.cesta.string());
    ASSERT_EQ(cesty.size(), 3u);
    EXPECT_EQ(cesty[0], (tmp.cesta / "a.xml").string());
    EXPECT_EQ(cesty[1], (tmp.cesta / "priecinok").string());
    EXPECT_EQ(cesty[2], (tmp.cesta / "a.xml").string());
}

TEST(CestyZArgumentov, NamesThatAreNotUtf8TravelInThePagesForm) {
    DocasnyPriecinok tmp;
    // Byte 0xFA makes the name invalid UTF-8, so it must come back in the page's form and decode
    // to the exact bytes.
    const fs::path latin = tmp.cesta / "fakt\xFAra.xml";
    std::ofstream(latin) << "<a/>";
    const auto cesty = cesty_z_argumentov({"quillon", "fakt\xFAra.xml"}, tmp.cesta.string());
    ASSERT_EQ(cesty.size(), 1u);
    EXPECT_EQ(cesty[0], cesta_pre_stranku(latin.string()));
    EXPECT_EQ(cesta_zo_stranky(cesty[0]), latin.string());
}

TEST(CestyZArgumentov, UnknownWorkingDirectoryLeavesRelativePathsRelative) {
    // "." exists everywhere, so the relative text survives the existence check unchanged.
    EXPECT_EQ(cesty_z_argumentov({"quillon", "."}, ""), std::vector<std::string>{"."});
}

TEST(StavAppky, RecoveryReopensFinishedIntakesAndNamesRunningOnes) {
    using namespace std::chrono_literals;
    // Reading the queue marks the page ready first, so the hand-over after the crash can be seen
    // queuing again.
    StavAppky stav;
    stav.cakajuce_subory();
    stav.prijem_zacaty({"/a", "/b"});
    stav.prijem_skonceny({"/a", "/b"}, true);
    stav.prijem_zacaty({"/zly"});
    stav.prijem_skonceny({"/zly"}, false);  // failed: nothing to reopen
    stav.prijem_zacaty({"/c"});
    stav.prijem_zacaty({"/b", "/d"});  // /b is open already and comes back anyway
    // No crash has happened yet, so there is nothing to recover.
    EXPECT_FALSE(stav.vezmi_obnovu());

    const auto t0 = std::chrono::steady_clock::time_point{} + 1h;
    stav.strana_spadla(t0);
    // Until the new page asks, a hand-over waits in the queue again.
    EXPECT_TRUE(stav.prijmi({"/e"}).empty());
    // Recovery reopens /a and /b once each; /b is left out of the unfinished list because it
    // already finished, and the failed /zly appears in neither.
    auto obnova = stav.vezmi_obnovu();
    ASSERT_TRUE(obnova);
    EXPECT_EQ(obnova->pad, 1);
    EXPECT_EQ(obnova->znovu, (std::vector<std::string>{"/a", "/b"}));
    EXPECT_EQ(obnova->nedokoncene, (std::vector<std::string>{"/c", "/d"}));
    // Taking the recovery consumes it, and the path handed over after the crash is still waiting.
    EXPECT_FALSE(stav.vezmi_obnovu());
    EXPECT_EQ(stav.cakajuce_subory(), (std::vector<std::string>{"/e"}));

    // Within a minute of the last death the page offers the reopening instead of doing it;
    // an untaken recovery keeps naming its unfinished paths.
    stav.prijem_zacaty({"/g"});
    // The crash at 59 s is within a minute of the first, and the one at 80 s within a minute of
    // that, so the count reaches 2 and /g stays listed across both.
    stav.strana_spadla(t0 + 59s);
    stav.strana_spadla(t0 + 80s);
    obnova = stav.vezmi_obnovu();
    ASSERT_TRUE(obnova);
    EXPECT_EQ(obnova->pad, 2);
    EXPECT_EQ(obnova->znovu, (std::vector<std::string>{"/a", "/b"}));
    EXPECT_EQ(obnova->nedokoncene, (std::vector<std::string>{"/g"}));
    stav.prijem_zacaty({"/f"});
    // 61 s after the previous crash the count starts again at 1, and only /f, started since the
    // last recovery was taken, is unfinished.
    stav.strana_spadla(t0 + 80s + 61s);
    obnova = stav.vezmi_obnovu();
    EXPECT_EQ(obnova->pad, 1);
    EXPECT_EQ(obnova->nedokoncene, (std::vector<std::string>{"/f"}));

    // After the session is cleared a crash still yields a recovery, but with both lists empty.
    stav.vycisti_relaciu();
    stav.strana_spadla(t0 + 10min);
    obnova = stav.vezmi_obnovu();
    EXPECT_TRUE(obnova->znovu.empty());
    EXPECT_TRUE(obnova->nedokoncene.empty());
}

TEST(CestyZArgumentov, AfterDoubleDashEveryArgumentIsAPath) {
    DocasnyPriecinok tmp;
    std::ofstream(tmp.cesta / "-x.xml") << "<a/>";
    std::ofstream(tmp.cesta / "--").put('x');
    // The first "-x.xml" comes before "--" and is skipped as an option; after it, "-x.xml" and the
    // second "--" are existing files, while "--help" is dropped because no such file exists.
    const auto cesty = cesty_z_argumentov({"quillon", "-x.xml", "--", "-x.xml", "--", "--help"}, tmp.cesta.string());
    // Only the first "--" ends the options; a second one is a file name like any other.
    EXPECT_EQ(cesty, (std::vector<std::string>{(tmp.cesta / "-x.xml").string(), (tmp.cesta / "--").string()}));
}

TEST(Volby, OptionsBeforeDoubleDashOnly) {
    struct Pripad {
        std::vector<std::string> argumenty;
        bool pomoc, verzia, automatizacia;
        std::vector<std::string> nezname;
    };
    // The first argument is the program's path and never an option; "-" alone counts as unknown,
    // and nothing after "--" is an option.
    const std::vector<Pripad> pripady = {
        {{"quillon", "a.xml", "--help"}, true, false, false, {}},
        {{"quillon", "-h"}, true, false, false, {}},
        {{"quillon", "--version", "-x", "--helpx", "-"}, false, true, false, {"-x", "--helpx", "-"}},
        {{"quillon", "--automation", "--", "--help", "-x.xml", "--version"}, false, false, true, {}},
        // The program's own path is never an option, whatever it looks like.
        {{"--help", "b"}, false, false, false, {}},
    };
    for (const auto& p : pripady) {
        const Volby v = rozober_volby(p.argumenty);
        EXPECT_EQ(v.pomoc, p.pomoc) << p.argumenty.back();
        EXPECT_EQ(v.verzia, p.verzia) << p.argumenty.back();
        EXPECT_EQ(v.automatizacia, p.automatizacia) << p.argumenty.back();
        EXPECT_EQ(v.nezname, p.nezname) << p.argumenty.back();
    }
    // Without unknown options there is no warning; with false as the second argument the warning
    // is in English and lists the options in their order.
    EXPECT_EQ(varovanie_o_volbach({}, false), "");
    EXPECT_EQ(varovanie_o_volbach({"-x", "--y"}, false), "quillon: ignoring unknown options: -x --y (try quillon --help)\n");
}

TEST(Volby, LanguageOfTheHelpFollowsTheLocale) {
    const std::vector<std::pair<const char*, bool>> pripady = {
        {"sk_SK.UTF-8", true}, {"cs_CZ.UTF-8", true}, {"sk", true}, {"en_US.UTF-8", false},
        {"de_DE.UTF-8", false}, {"C", false}, {"skx_XX", false}};
    for (const auto& [jazyk, slovensky] : pripady) {
        // LANGUAGE is emptied so only LC_ALL decides; Czech counts as Slovak, and "skx_XX" shows
        // that the language code is matched whole, not by prefix.
        g_setenv("LANGUAGE", "", TRUE);
        g_setenv("LC_ALL", jazyk, TRUE);
        EXPECT_EQ(slovenske_prostredie(), slovensky) << jazyk;
    }
    g_unsetenv("LC_ALL");
}

TEST(TextCesty, InvalidBytesBecomeReplacementCharacter) {
    EXPECT_EQ(text_cesty("/tmp/a\xff" "b"), "/tmp/a\xef\xbf\xbd" "b");
    EXPECT_EQ(text_cesty("/tmp/čšž"), "/tmp/čšž");
}

TEST(StavAppky, QueuesWithoutDuplicatesUntilReadyThenPassesEverythingOn) {
    StavAppky stav;
    // Before the page is ready nothing passes on; the queue keeps first-seen order and drops
    // repeats, even across hand-overs.
    EXPECT_TRUE(stav.prijmi({"/a", "/b", "/a"}).empty());
    EXPECT_TRUE(stav.prijmi({"/b", "/c"}).empty());
    EXPECT_EQ(stav.cakajuce_subory(), (std::vector<std::string>{"/a", "/b", "/c"}));
    // Reading the queue empties it and marks the page ready.
    EXPECT_TRUE(stav.cakajuce_subory().empty());
    // Once ready, a hand-over goes straight on, duplicates included.
    EXPECT_EQ(stav.prijmi({"/d", "/d"}), (std::vector<std::string>{"/d", "/d"}));
    EXPECT_TRUE(stav.cakajuce_subory().empty());
}

TEST(TabulkaPrikazov, RejectsUnknownCommandsAndBadArgumentsWithoutRunningTheBody) {
    StavAppky stav;
    stav.prijmi({"/x"});
    // The table is built over this state, so "cakajuce_subory" below returns the queued /x.
    const auto tabulka = tabulka_prikazov(stav);
    Prostredie prostredie;

    // An unknown command fails, and its error text names the command.
    auto neznamy = tabulka.vykonaj("zmaz_vsetko", Json::object(), prostredie);
    EXPECT_FALSE(neznamy);
    EXPECT_NE(neznamy.chyba.find("zmaz_vsetko"), std::string::npos);

    struct Pripad { const char* prikaz; Json argumenty; const char* argument; };
    // Each case lacks one argument or gives it the wrong type: rekurzivne missing, cesty a string
    // or an array holding a number, navrhNazvu a number, subory holding a string, jazyk missing
    // from a null value.
    const Pripad pripady[] = {
        {"zoznam_ciest", Json{{"cesty", Json::array({"/a"})}}, "rekurzivne"},
        {"zoznam_ciest", Json{{"cesty", "/a"}, {"rekurzivne", true}}, "cesty"},
        {"nacitaj_subory", Json{{"cesty", Json::array({1})}}, "cesty"},
        {"uloz_subor", Json{{"navrhNazvu", 3}, {"dataB64", ""}}, "navrhNazvu"},
        {"zapis_subory", Json{{"ciel", "/t"}, {"subory", Json::array({"x"})}}, "subory"},
        {"otvor_web", Json(), "jazyk"},
    };
    for (const auto& p : pripady) {
        auto v = tabulka.vykonaj(p.prikaz, p.argumenty, prostredie);
        EXPECT_FALSE(v) << p.prikaz;
        // The error text is exactly what chyba_argumentu builds for that command and argument.
        EXPECT_EQ(v.chyba, chyba_argumentu(p.prikaz, p.argument)) << p.prikaz;
    }

    auto cakajuce = tabulka.vykonaj("cakajuce_subory", Json(), prostredie);
    ASSERT_TRUE(cakajuce);
    EXPECT_EQ(*cakajuce, Json::array({"/x"}));
}

TEST(ZdrojeUi, ServesBothDocumentsDecompressedAndNothingElse) {
    // Both documents come decompressed as UTF-8 HTML; only the standalone one carries its policy
    // in a meta element, and any other path gives nothing.
    auto index = zdroj_ui("/index.html");
    auto samostatny = zdroj_ui("/quillon.html");
    ASSERT_TRUE(index && samostatny);
    EXPECT_EQ(index->typ, "text/html; charset=utf-8");
    EXPECT_NE(index->telo.find("<div id=\"app\">"), std::string::npos);
    EXPECT_EQ(index->telo.find("Content-Security-Policy"), std::string::npos);
    EXPECT_NE(samostatny->telo.find("http-equiv=\"Content-Security-Policy\""), std::string::npos);
    EXPECT_FALSE(zdroj_ui("/../etc/passwd"));
    // Input that is not Brotli data throws rather than giving back partial text.
    EXPECT_THROW(rozbal_brotli("not brotli at all"), std::runtime_error);
}

TEST(PolitikaObsahu, DirectivesInOrderWithTheScriptHash) {
    const std::string p = politika_obsahu();
    const char* poradie[] = {"base-uri 'none'", "connect-src 'self' ipc:", "default-src 'self'",
                             "font-src 'self' data:", "form-action 'none'", "frame-src 'self' data: blob:",
                             "img-src 'self' data: blob:", "media-src 'self' data: blob:", "object-src 'none'",
                             "script-src 'self' 'sha256-", "style-src 'self' 'unsafe-inline'; ",
                             "worker-src 'self' blob:"};
    size_t od = 0;
    // Each directive is searched from where the previous one was found, so the test fails when
    // they are out of this order; "style-src" must end in "; " and "script-src" must carry a
    // sha256 source.
    for (const char* d : poradie) {
        size_t kde = p.find(d, od);
        ASSERT_NE(kde, std::string::npos) << d;
        od = kde;
    }
}
