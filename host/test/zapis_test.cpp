// Safe relative paths, writing and copying on real temporary folders.
#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>

#include "base64.h"
#include "dialogy.h"
#include "docasny_priecinok.h"
#include "prikazy_suborov.h"
#include "zapis.h"

namespace qln {
namespace {

using test::DocasnyPriecinok;
using test::precitaj;
using test::zapis;
namespace fs = std::filesystem;

// Lists every file and folder under the folder, including the intermediate folders such as "2024"
// and "2024/01", as paths relative to it. Collecting them into a std::set makes the result sorted,
// so assertions do not depend on the order the directory iterator yields entries.
std::vector<std::string> mena_v(const fs::path& priecinok) {
    std::set<std::string> m;
    for (const auto& e : fs::recursive_directory_iterator(priecinok)) m.insert(fs::relative(e.path(), priecinok).string());
    return {m.begin(), m.end()};
}

// Returns the modification time with nanoseconds. A failing stat is reported through EXPECT
// without stopping the test, and the zero-initialised time is returned.
struct timespec cas_zmeny(const std::string& cesta) {
    struct stat st {};
    EXPECT_EQ(::stat(cesta.c_str(), &st), 0);
    return st.st_mtim;
}

// Each row is fed to bezpecna_relativna. On success, characters not allowed in names become "_",
// including the colon in "Ť:x", which is not read as a drive. Whitespace, including no-break and
// ideographic spaces, is trimmed from every segment. "." and empty segments vanish. A backslash
// splits segments. Reserved device names get a "_" prefix, with or without extensions, but "COM10"
// does not. Trailing dots and spaces go, so "..." leaves "_". Errors come from "..", leading "/",
// "\\" or drive prefixes (even after spaces), blank text, and "./." where no segment is left.
TEST(BezpecnaRelativna, Tabulka) {
    struct Pripad {
        std::string vstup;
        std::string cesta;  // expected path, or empty when an error is expected
        std::string chyba;
    };
    const std::vector<Pripad> pripady = {
        {"2024/01/Faktúra: 12*3?.xml", "2024/01/Faktúra_ 12_3_.xml", ""},
        {" a / . / b.xml ", "a/b.xml", ""},
        {"a//b.xml", "a/b.xml", ""},
        {"a\\b\\c.xml", "a/b/c.xml", ""},
        {"<x>|\"y\".xml", "_x___y_.xml", ""},
        {"a\tb\x01.xml", "a_b_.xml", ""},
        {"\u00A0\u3000a.xml\u2003", "a.xml", ""},
        {"Ť:x", "Ť_x", ""},
        {"nul.txt", "_nul.txt", ""},
        {"aux", "_aux", ""},
        {"Com1.pdf", "_Com1.pdf", ""},
        {"con.tar.gz", "_con.tar.gz", ""},
        {"d/LPT1", "d/_LPT1", ""},
        {"COM10", "COM10", ""},
        {"x. . .", "x", ""},
        {"...", "_", ""},
        {"../x.xml", "", "cesta nesmie obsahovať „..“: ../x.xml"},
        {"a/../x.xml", "", "cesta nesmie obsahovať „..“: a/../x.xml"},
        {"a/ .. /x.xml", "", "cesta nesmie obsahovať „..“: a/ .. /x.xml"},
        {"/x.xml", "", "absolútna cesta nie je povolená: /x.xml"},
        {"\\x.xml", "", "absolútna cesta nie je povolená: \\x.xml"},
        {"C:x.xml", "", "absolútna cesta nie je povolená: C:x.xml"},
        {"  /x.xml", "", "absolútna cesta nie je povolená:   /x.xml"},
        {"", "", "prázdna cesta"},
        {"   ", "", "prázdna cesta"},
        {"\u00A0\n", "", "prázdna cesta"},
        {"./.", "", "neplatná cesta: ./."},
        {" / ", "", "absolútna cesta nie je povolená:  / "},
    };
    // SCOPED_TRACE attaches the input text to any failure inside this iteration, so a failing row
    // can be identified.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.vstup);
        const auto v = bezpecna_relativna(p.vstup);
        // An empty expected error marks a row that must succeed; the actual error is streamed so
        // an unexpected refusal shows its reason.
        if (p.chyba.empty()) {
            ASSERT_TRUE(v) << v.chyba;
            EXPECT_EQ(*v, p.cesta);
        } else {
            EXPECT_FALSE(v);
            EXPECT_EQ(v.chyba, p.chyba);
        }
    }
}

// The number goes before the last extension of the file name only. A dot in a folder name or a
// leading dot does not count as one, and n = 1 leaves the path unchanged. Worked example: 251 "a"
// plus ".xml" is 255 bytes; " (2)" adds 4, so the stem drops to 247 to stay at 255. With 125 "č"
// plus "a", 247 bytes would split a two-byte "č", so the stem falls to 246 bytes, that is 123
// whole characters.
TEST(CestaSPoradim, Tabulka) {
    std::string dlhe_c;
    // Each "č" is two bytes in UTF-8, so this stem is 250 bytes.
    for (int i = 0; i < 125; ++i) dlhe_c += "č";
    const std::vector<std::tuple<std::string, int, std::string>> pripady = {
        {"/d/a.xml", 1, "/d/a.xml"},
        {"/d/a.xml", 2, "/d/a (2).xml"},
        {"/d/archiv.tar.gz", 3, "/d/archiv.tar (3).gz"},
        {"/d/README", 2, "/d/README (2)"},
        {"/d/.profil", 2, "/d/.profil (2)"},
        {"/d.x/README", 9999, "/d.x/README (9999)"},
        // At NAME_MAX the stem gives way, by whole characters.
        {"/d/" + std::string(251, 'a') + ".xml", 2, "/d/" + std::string(247, 'a') + " (2).xml"},
        {"/d/" + std::string(251, 'a') + ".xml", 1, "/d/" + std::string(251, 'a') + ".xml"},
        {"/d/" + dlhe_c + "a.xml", 2, "/d/" + dlhe_c.substr(0, 246) + " (2).xml"},
    };
    for (const auto& [cesta, n, ocakavana] : pripady) EXPECT_EQ(cesta_s_poradim(cesta, n), ocakavana);
}

// priprav_ciel rejects relative and empty targets before touching the disk. A file in the way
// reports EEXIST, and a path beneath a file reports ENOTDIR, both with the system message
// appended. Otherwise every missing level of the folder is created.
TEST(PripravCiel, ChybyAVytvorenie) {
    DocasnyPriecinok t;
    EXPECT_EQ(priprav_ciel("faktury").chyba, "cieľový priečinok musí byť absolútna cesta");
    EXPECT_EQ(priprav_ciel("").chyba, "cieľový priečinok musí byť absolútna cesta");
    zapis(t.cesta() / "subor", "x");
    EXPECT_EQ(priprav_ciel(t / "subor").chyba, "cieľový priečinok sa nedá vytvoriť: File exists");
    EXPECT_EQ(priprav_ciel(t / "subor/pod").chyba, "cieľový priečinok sa nedá vytvoriť: Not a directory");
    const auto v = priprav_ciel(t / "a/b/c");
    ASSERT_TRUE(v);
    EXPECT_TRUE(fs::is_directory(t / "a/b/c"));
}

TEST(ZapisSuborov, PoradieMienAChyby) {
    DocasnyPriecinok t;
    const std::string ciel = t / "vystup";
    // Trace of this call: the first "a.xml" takes the plain name, and the next two distinct ones
    // take " (2)" and " (3)". "../zle.xml" is refused by the path check. "MQ=" fails because its
    // length 3 is not a multiple of 4. Empty data still writes an empty file, creating its nested
    // folders. That gives 4 written and 2 errors, in input order.
    const auto v = zapis_subory_do(ciel, {{"a.xml", "MQ=="},
                                          {"a.xml", "Mg=="},
                                          {"../zle.xml", "MQ=="},
                                          {"a.xml", "Mw=="},
                                          {"b.xml", "MQ="},
                                          {"2024/01/Faktúra: 12*3?.xml", ""}});
    EXPECT_EQ(v.zapisane, 4u);
    EXPECT_EQ(v.chyby, (std::vector<std::string>{"cesta nesmie obsahovať „..“: ../zle.xml",
                                                 "b.xml: neplatné dáta (base64): dĺžka 3 nie je násobkom 4"}));
    EXPECT_EQ(mena_v(ciel), (std::vector<std::string>{"2024", "2024/01", "2024/01/Faktúra_ 12_3_.xml", "a (2).xml",
                                                      "a (3).xml", "a.xml"}));
    EXPECT_EQ(precitaj(t / "vystup/a.xml"), "1");
    EXPECT_EQ(precitaj(t / "vystup/a (2).xml"), "2");
    EXPECT_EQ(precitaj(t / "vystup/a (3).xml"), "3");
    EXPECT_EQ(precitaj(t / "vystup/2024/01/Faktúra_ 12_3_.xml"), "");
}

// A second sorted copy of members written from their bytes finds them already there; an export
// written twice keeps both runs under numbered names.
TEST(ZapisSuborov, RovnakeBajtyPreskociLenKopiaNieExport) {
    // Expected counts for the first and second call, and the sorted names left on disk afterwards,
    // for one setting of skipping.
    struct Pripad {
        bool preskoc_rovnake;
        std::uint64_t zapisane_prvykrat, preskocene_prvykrat, zapisane_druhykrat, preskocene_druhykrat;
        std::vector<std::string> mena;
    };
    // With skipping, run one writes "1", "2" and b, and finds the second b identical, giving 3
    // written and 1 skipped. Run two finds all four again (4 skipped); only "3", the same size but
    // other bytes, is written as "a (3).xml". Without skipping, every member gets a new number: 4
    // writes, then 5 more. That is why "a (3).xml" then holds "1".
    const std::vector<Pripad> pripady = {
        {true, 3, 1, 1, 4, {"a (2).xml", "a (3).xml", "a.xml", "sub", "sub/b.xml"}},
        {false, 4, 0, 5, 0, {"a (2).xml", "a (3).xml", "a (4).xml", "a (5).xml", "a.xml", "sub", "sub/b (2).xml",
                             "sub/b (3).xml", "sub/b (4).xml", "sub/b.xml"}},
    };
    for (const auto& p : pripady) {
        DocasnyPriecinok t;
        const std::string ciel = t / "kopia";
        // Two different files of one name, and the same member twice in one call.
        const std::vector<SuborNaZapis> prvy_beh = {{"a.xml", "MQ=="}, {"a.xml", "Mg=="}, {"sub/b.xml", "Yg=="},
                                                    {"sub/b.xml", "Yg=="}};
        // The third argument switches skipping of identical bytes on; when false every member is
        // written.
        const auto prva = zapis_subory_do(ciel, prvy_beh, p.preskoc_rovnake);
        EXPECT_EQ(prva.zapisane, p.zapisane_prvykrat) << p.preskoc_rovnake;
        EXPECT_EQ(prva.preskocene, p.preskocene_prvykrat) << p.preskoc_rovnake;
        // Again, plus a third file of that name with the same size but other bytes.
        auto druhy_beh = prvy_beh;
        druhy_beh.push_back({"a.xml", "Mw=="});
        const auto druha = zapis_subory_do(ciel, druhy_beh, p.preskoc_rovnake);
        EXPECT_EQ(druha.zapisane, p.zapisane_druhykrat) << p.preskoc_rovnake;
        EXPECT_EQ(druha.preskocene, p.preskocene_druhykrat) << p.preskoc_rovnake;
        EXPECT_TRUE(druha.chyby.empty());
        EXPECT_EQ(mena_v(ciel), p.mena) << p.preskoc_rovnake;
        EXPECT_EQ(precitaj(t / "kopia/a.xml"), "1");
        EXPECT_EQ(precitaj(t / "kopia/a (2).xml"), "2");
        EXPECT_EQ(precitaj(t / "kopia/a (3).xml"), p.preskoc_rovnake ? "3" : "1");
    }

    // The command takes it as an optional member; without it nothing is skipped.
    DocasnyPriecinok t;
    // The command form uses "ciel" and "subory"; each member carries "relativna" and its data
    // under "data_b64".
    const Json raz = {{"ciel", t.cesta().string()}, {"subory", Json::array({{{"relativna", "a.xml"}, {"data_b64", "MQ=="}}})}};
    // This first call creates "a.xml", so the later calls meet an existing file of the same bytes.
    ASSERT_TRUE(zapis_subory(raz, {}));
    Json kopia = raz;
    kopia["preskocRovnake"] = true;
    EXPECT_EQ(zapis_subory(kopia, {})->dump(), R"({"zapisane":0,"preskocene":1,"chyby":[]})");
    // Without "preskocRovnake" the same bytes are written again under the next number, "a
    // (2).xml".
    EXPECT_EQ(zapis_subory(raz, {})->dump(), R"({"zapisane":1,"preskocene":0,"chyby":[]})");
    EXPECT_EQ(mena_v(t.cesta()), (std::vector<std::string>{"a (2).xml", "a.xml"}));
}

TEST(ZapisSuborov, CielNeabsolutnyAleboZlyRodic) {
    DocasnyPriecinok t;
    // A relative target yields a single error and nothing is written.
    const auto v = zapis_subory_do("faktury", {{"a.xml", "MQ=="}});
    EXPECT_EQ(v.zapisane, 0u);
    EXPECT_EQ(v.chyby, std::vector<std::string>{"cieľový priečinok musí byť absolútna cesta"});
    // A file named "a" sits where the member needs a folder. The error names that blocking path
    // with the system message, and the file keeps its content.
    zapis(t.cesta() / "a", "subor, nie priecinok");
    const auto w = zapis_subory_do(t.cesta().string(), {{"a/b.xml", "MQ=="}});
    EXPECT_EQ(w.chyby, std::vector<std::string>{t / "a" + ": File exists"});
    EXPECT_EQ(precitaj(t / "a"), "subor, nie priecinok");
}

// Four threads each write 25 members, all named "a.xml", into one folder. Each call must report
// exactly one written file. 100 distinct contents afterwards prove no writer replaced another's
// file, and "a (100).xml" shows every number up to 100 was used.
TEST(ZapisSuborov, SubezniZapisovateliaNeprepisuju) {
    DocasnyPriecinok t;
    const std::string ciel = t.cesta().string();
    constexpr int VLAKNA = 4;
    constexpr int KAZDY = 25;
    std::vector<std::string> data;
    // Every write gets unique content, so any overwrite would lower the count of distinct contents
    // read back.
    for (int i = 0; i < VLAKNA * KAZDY; ++i) data.push_back(base64_zakoduj("obsah " + std::to_string(i)));
    {
        // std::jthread joins in its destructor, so leaving this block waits for every writer
        // before the folder is inspected.
        std::vector<std::jthread> vlakna;
        for (int v = 0; v < VLAKNA; ++v) {
            vlakna.emplace_back([&, v] {
                for (int i = 0; i < KAZDY; ++i) {
                    const auto r = zapis_subory_do(ciel, {{"a.xml", data[static_cast<std::size_t>(v * KAZDY + i)]}});
                    EXPECT_EQ(r.zapisane, 1u);
                }
            });
        }
    }
    std::set<std::string> obsahy;
    for (const auto& e : fs::directory_iterator(t.cesta())) obsahy.insert(precitaj(e.path()));
    EXPECT_EQ(obsahy.size(), static_cast<std::size_t>(VLAKNA * KAZDY));
    EXPECT_TRUE(fs::exists(t / "a (100).xml"));
}

TEST(ZapisSuborov, VsetkyMenaObsadene) {
    DocasnyPriecinok t;
    fs::create_directories(t.cesta() / "ciel");
    // Every name from 1 to MAX_POKUSOV is taken by an empty file. Its bytes differ from both
    // sources, so neither call may treat it as an existing copy.
    for (int n = 1; n <= MAX_POKUSOV; ++n) {
        // The temporary ofstream only creates the empty file and closes it at once.
        std::ofstream(cesta_s_poradim(t / "ciel/a.xml", n));
    }
    zapis(t.cesta() / "zdroj.xml", "iny obsah");
    const auto z = zapis_subory_do(t / "ciel", {{"a.xml", "MQ=="}});
    EXPECT_EQ(z.zapisane, 0u);
    EXPECT_EQ(z.chyby, std::vector<std::string>{t / "ciel/a.xml" + ": príliš veľa súborov s rovnakým menom"});
    // Copying gives up the same way as writing, with the same message, and counts nothing as
    // copied or skipped.
    const auto k = kopiruj_subory_do(t / "ciel", {{t / "zdroj.xml", "a.xml"}});
    EXPECT_EQ(k.skopirovane + k.preskocene, 0u);
    EXPECT_EQ(k.chyby, std::vector<std::string>{t / "ciel/a.xml" + ": príliš veľa súborov s rovnakým menom"});
}

// The process file-size limit makes the disk "full" after a few bytes: write() fails half-way.
class MalyDisk {
public:
    // SIGXFSZ is ignored so that writing past the limit makes write() fail with EFBIG ("File too
    // large") instead of terminating the process. Only the soft limit is lowered; the hard limit
    // is left as it was.
    explicit MalyDisk(rlim_t limit) {
        povodny_signal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &povodny_);
        struct rlimit novy = povodny_;
        novy.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &novy);
    }
    // The old limit is restored before the old signal handler, so no write can exceed the small
    // limit while SIGXFSZ would again be delivered.
    ~MalyDisk() {
        ::setrlimit(RLIMIT_FSIZE, &povodny_);
        std::signal(SIGXFSZ, povodny_signal_);
    }
    // Copying is deleted so the saved limit and handler are restored exactly once.
    MalyDisk(const MalyDisk&) = delete;
    MalyDisk& operator=(const MalyDisk&) = delete;

private:
    struct rlimit povodny_ {};
    void (*povodny_signal_)(int) = nullptr;
};

TEST(ZapisSuborov, PlnyDiskNenechaCastocnySubor) {
    DocasnyPriecinok t;
    const std::string velke = base64_zakoduj(std::string(300'000, 'x'));
    zapis(t.cesta() / "zdroj.pdf", std::string(300'000, 'y'));
    // The results live outside the limited block, so the assertions and their output run after the
    // file-size limit is lifted.
    VysledokZapisu z;
    VysledokKopie k;
    {
        // 100,000 bytes lets the small member through but stops both 300,000-byte files part-way.
        MalyDisk disk(100'000);
        z = zapis_subory_do(t / "ciel", {{"velky.pdf", velke}, {"maly.xml", "MQ=="}});
        k = kopiruj_subory_do(t / "ciel", {{t / "zdroj.pdf", "kopia.pdf"}});
    }
    EXPECT_EQ(z.zapisane, 1u);
    EXPECT_EQ(z.chyby, std::vector<std::string>{t / "ciel/velky.pdf" + ": File too large"});
    EXPECT_EQ(k.skopirovane, 0u);
    EXPECT_EQ(k.chyby, std::vector<std::string>{t / "zdroj.pdf" + " → " + t / "ciel/kopia.pdf" + ": File too large"});
    // Neither failed target is left on disk, partial or empty; only the small member exists. The
    // copy error names both source and target joined by an arrow.
    EXPECT_EQ(mena_v(t / "ciel"), std::vector<std::string>{"maly.xml"});
}

TEST(KopiaSuborov, DvakratInySuborASebaSama) {
    DocasnyPriecinok t;
    zapis(t.cesta() / "zdroj" / "a.xml", "prvy");
    zapis(t.cesta() / "zdroj" / "ina" / "a.xml", "druhy");
    // utimes sets access and modification time to the same second with 123,456 microseconds.
    const struct timeval stary[2] = {{1'600'000'000, 123'456}, {1'600'000'000, 123'456}};
    ASSERT_EQ(::utimes((t / "zdroj/a.xml").c_str(), stary), 0);
    const std::string ciel = t / "ciel";

    const auto prva = kopiruj_subory_do(ciel, {{t / "zdroj/a.xml", "x/a.xml"}});
    EXPECT_EQ(prva.skopirovane, 1u);
    EXPECT_EQ(prva.preskocene, 0u);
    EXPECT_TRUE(prva.chyby.empty());
    const auto cas = cas_zmeny(t / "ciel/x/a.xml");
    EXPECT_EQ(cas.tv_sec, 1'600'000'000);
    // The copy keeps the source's modification time to the microsecond: 123,456 µs read back as
    // 123,456,000 ns.
    EXPECT_EQ(cas.tv_nsec, 123'456'000);

    // The same source with the same bytes is found at "x/a.xml" and skipped. The other file of
    // that name gets "x/a (2).xml".
    const auto druha = kopiruj_subory_do(ciel, {{t / "zdroj/a.xml", "x/a.xml"}, {t / "zdroj/ina/a.xml", "x/a.xml"}});
    EXPECT_EQ(druha.skopirovane, 1u);
    EXPECT_EQ(druha.preskocene, 1u);
    EXPECT_EQ(precitaj(t / "ciel/x/a (2).xml"), "druhy");
    EXPECT_EQ(precitaj(t / "ciel/x/a.xml"), "prvy");

    // The second, different file is found again under its numbered name.
    const auto tretia = kopiruj_subory_do(ciel, {{t / "zdroj/ina/a.xml", "x/a.xml"}});
    EXPECT_EQ(tretia.preskocene, 1u);
    EXPECT_EQ(tretia.skopirovane, 0u);

    // Copying a file onto itself counts as skipped, creates no numbered copy and leaves its
    // modification time alone.
    const auto sama = kopiruj_subory_do(t / "zdroj", {{t / "zdroj/a.xml", "a.xml"}});
    EXPECT_EQ(sama.preskocene, 1u);
    EXPECT_EQ(sama.skopirovane, 0u);
    EXPECT_EQ(mena_v(t / "zdroj"), (std::vector<std::string>{"a.xml", "ina", "ina/a.xml"}));
    EXPECT_EQ(cas_zmeny(t / "zdroj/a.xml").tv_sec, 1'600'000'000);
}

TEST(KopiaSuborov, RovnakaVelkostInyObsahAjOdkaz) {
    DocasnyPriecinok t;
    zapis(t.cesta() / "zdroj.xml", "AAAA");
    zapis(t.cesta() / "ciel" / "a.xml", "AAAB");
    // "a (2).xml" is a symbolic link to the source. "a.xml" has the same 4-byte size but other
    // bytes, so size alone cannot decide a match.
    fs::create_symlink(t.cesta() / "zdroj.xml", t.cesta() / "ciel" / "a (2).xml");
    const auto v = kopiruj_subory_do(t / "ciel", {{t / "zdroj.xml", "a.xml"}});
    // Neither the different bytes nor a link to the very source count as an existing copy.
    EXPECT_EQ(v.skopirovane, 1u);
    EXPECT_EQ(precitaj(t / "ciel/a (3).xml"), "AAAA");
    EXPECT_EQ(precitaj(t / "ciel/a.xml"), "AAAB");
}

TEST(KopiaSuborov, ZlyZdroj) {
    DocasnyPriecinok t;
    fs::create_directories(t.cesta() / "priecinok");
    // Items are handled independently and their errors keep input order. The third item fails on
    // its relative name before its missing source would be reported.
    const auto v = kopiruj_subory_do(t / "ciel", {{t / "priecinok", "a.xml"},
                                                  {t / "nie.xml", "b.xml"},
                                                  {t / "nie.xml", "C:b.xml"}});
    EXPECT_EQ(v.chyby, (std::vector<std::string>{t / "priecinok" + ": nie je súbor",
                                                 t / "nie.xml" + ": No such file or directory",
                                                 "absolútna cesta nie je povolená: C:b.xml"}));
    // recursive_directory_iterator throws on a missing folder, so this also shows the target
    // folder was created even though nothing landed in it.
    EXPECT_TRUE(mena_v(t / "ciel").empty());
    const auto w = kopiruj_subory_do("relativny", {{t / "nie.xml", "b.xml"}});
    EXPECT_EQ(w.chyby, std::vector<std::string>{"cieľový priečinok musí byť absolútna cesta"});
}

// Names of files on disk: a backslash is a character of the name, and a numbered name of a
// 255-byte name fits by a shorter stem. Written files still split member paths at backslashes.
TEST(KopiaSuborov, MenaSoSpatnouLomkouADlhe) {
    DocasnyPriecinok t;
    const std::string dlhe = std::string(251, 'd') + ".xml";
    // On disk the backslash is an ordinary character of this file name.
    zapis(t.cesta() / "zdroj" / "back\\slash.xml", "lomka");
    zapis(t.cesta() / "zdroj" / dlhe, "novy");
    // A different file of the same 255-byte name already exists, so the copy needs a numbered name
    // with the stem cut to 247 bytes.
    zapis(t.cesta() / "ciel" / "2024" / dlhe, "stary");
    const auto k = kopiruj_subory_do(t / "ciel", {{t / "zdroj/back\\slash.xml", "2024/back\\slash.xml"},
                                                  {t / ("zdroj/" + dlhe), "2024/" + dlhe}});
    // gtest evaluates the streamed message only on failure, so front() is reached only when there
    // is an error.
    EXPECT_TRUE(k.chyby.empty()) << k.chyby.front();
    EXPECT_EQ(k.skopirovane, 2u);
    // A written member's backslash splits segments, unlike a copy's name, so this yields
    // "zip/clen.xml".
    const auto z = zapis_subory_do(t / "ciel", {{"zip\\clen.xml", base64_zakoduj("clen")}});
    EXPECT_EQ(z.zapisane, 1u);
    EXPECT_EQ(mena_v(t / "ciel"), (std::vector<std::string>{"2024", "2024/back\\slash.xml",
                                                           "2024/" + std::string(247, 'd') + " (2).xml", "2024/" + dlhe, "zip", "zip/clen.xml"}));
    EXPECT_EQ(precitaj(t / ("ciel/2024/" + std::string(247, 'd') + " (2).xml")), "novy");
    EXPECT_EQ(precitaj(t / "ciel/2024/back\\slash.xml"), "lomka");
}

// A NUL in a path text would cut the path short at the system call: such a path names nothing.
TEST(CestaSNulou, NicNeotvoriNicNevytvori) {
    DocasnyPriecinok t;
    zapis(t.cesta() / "a", "obsah");
    // The text continues past the NUL as if "a" were a folder; the system call would see only the
    // existing file "a".
    const std::string s_nulou = t / "a" + std::string(1, '\0') + "/b";
    // The embedded NUL is refused with EINVAL instead of being cut short at the file "a".
    EXPECT_EQ(priprav_ciel(s_nulou).chyba, "cieľový priečinok sa nedá vytvoriť: Invalid argument");
    const auto k = kopiruj_subory_do(t / "ciel", {{t / "a" + std::string(1, '\0') + ".xml", "a"}});
    EXPECT_EQ(k.chyby, std::vector<std::string>{t / "a" + std::string(1, '\0') + ".xml: Invalid argument"});
    EXPECT_EQ(k.skopirovane + k.preskocene, 0u);
    EXPECT_TRUE(mena_v(t / "ciel").empty());
}

// uloz_na_cestu returns the written path. Replacing "dlhsi obsah" with "kratsi" must leave no old
// bytes at the end.
TEST(UlozNaCestu, NovyNahradenyAZlyhanie) {
    DocasnyPriecinok t;
    ASSERT_TRUE(uloz_na_cestu(t / "a.pdf", "dlhsi obsah"));
    const auto v = uloz_na_cestu(t / "a.pdf", "kratsi");
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, t / "a.pdf");
    EXPECT_EQ(precitaj(t / "a.pdf"), "kratsi");
    // A missing parent folder is not created; the system error is returned with the path.
    EXPECT_EQ(uloz_na_cestu(t / "nie/a.pdf", "x").chyba, t / "nie/a.pdf" + ": No such file or directory");
    {
        MalyDisk disk(4);
        // Under a 4-byte limit the 14-byte content fails, and the following check shows no file is
        // left at that path.
        EXPECT_EQ(uloz_na_cestu(t / "b.pdf", "viac ako styri").chyba, t / "b.pdf" + ": File too large");
    }
    EXPECT_FALSE(fs::exists(t / "b.pdf"));
}

TEST(NavrhUlozenia, MenoAFilter) {
    // navrh_mena keeps the last segment after the same cleaning as relative paths. With nothing
    // usable left it falls back to "subor", and reserved device names gain the "_" prefix.
    EXPECT_EQ(navrh_mena("2024/jan/faktura.pdf"), "faktura.pdf");
    EXPECT_EQ(navrh_mena("README"), "README");
    EXPECT_EQ(navrh_mena("../"), "subor");
    EXPECT_EQ(navrh_mena("   "), "subor");
    EXPECT_EQ(navrh_mena("a/con.xml"), "_con.xml");
    // filter_ulozenia names the filter after the extension in upper case and keeps the extension's
    // own case as the pattern. A name without an extension gives no filter.
    const auto pdf = filter_ulozenia("faktura.pdf");
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->nazov, "PDF");
    EXPECT_EQ(pdf->vzory, std::vector<std::string>{"pdf"});
    EXPECT_EQ(filter_ulozenia("export.Xlsx")->nazov, "XLSX");
    EXPECT_EQ(filter_ulozenia("export.Xlsx")->vzory, std::vector<std::string>{"Xlsx"});
    EXPECT_FALSE(filter_ulozenia("README"));
    EXPECT_FALSE(filter_ulozenia("subor"));
}

TEST(PrikazyZapisu, ArgumentyAOdpovede) {
    DocasnyPriecinok t;
    // Both "dataB64" and "data_b64" are accepted. A member with bad base64 becomes an entry in
    // "chyby" while the command itself still succeeds.
    const Json zapis_ok = {{"ciel", t.cesta().string()},
                           {"subory", Json::array({{{"relativna", "a.xml"}, {"dataB64", "MQ=="}},
                                                   {{"relativna", "b.xml"}, {"data_b64", "!!!!"}}})}};
    const auto z = zapis_subory(zapis_ok, {});
    ASSERT_TRUE(z);
    EXPECT_EQ(z->dump(),
              R"({"zapisane":1,"preskocene":0,"chyby":["b.xml: neplatné dáta (base64): neplatný znak „!“ na pozícii 0"]})");

    // A member without any data fails the whole command with an argument error naming "subory",
    // and nothing is written.
    const Json bez_dat = {{"ciel", t.cesta().string()}, {"subory", Json::array({{{"relativna", "c.xml"}}})}};
    const auto zle = zapis_subory(bez_dat, {});
    EXPECT_FALSE(zle);
    EXPECT_EQ(zle.chyba, chyba_argumentu("zapis_subory", "subory"));
    EXPECT_FALSE(fs::exists(t / "c.xml"));

    // A number where "relativna" needs text fails the copy command with an argument error naming
    // "polozky".
    const Json zly_typ = {{"ciel", t.cesta().string()},
                          {"polozky", Json::array({{{"zdroj", t / "a.xml"}, {"relativna", 5}}})}};
    EXPECT_EQ(kopiruj_subory(zly_typ, {}).chyba, chyba_argumentu("kopiruj_subory", "polozky"));

    // The source is the "a.xml" written by the first command above, copied into the new folder
    // "k".
    const Json kopia = {{"ciel", t / "k"}, {"polozky", Json::array({{{"zdroj", t / "a.xml"}, {"relativna", "a.xml"}}})}};
    EXPECT_EQ(kopiruj_subory(kopia, {})->dump(), R"({"skopirovane":1,"preskocene":0,"chyby":[]})");

    // Broken data is refused before any dialog could be shown (no display is needed here).
    const auto uloz = uloz_subor({{"navrhNazvu", "a.pdf"}, {"dataB64", "QU=D"}}, {});
    EXPECT_FALSE(uloz);
    EXPECT_EQ(uloz.chyba, "neplatné dáta (base64): znak „=“ na pozícii 2 pred koncom");
}

}  // namespace
}  // namespace qln
