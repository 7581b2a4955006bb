// Paths that root never meets: unreadable files and folders, read-only targets and a full disk.
// Run by test/nastroje/ako_pouzivatel.sh as nobody, with QLN_MALY_DISK naming a fresh 1 MiB tmpfs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include <sys/stat.h>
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

// The test's own folder on the small disk, emptied again afterwards.
class NaMalomDisku : public ::testing::Test {
protected:
    void SetUp() override {
        const char* disk = std::getenv("QLN_MALY_DISK");
        ASSERT_TRUE(disk) << "run through test/nastroje/ako_pouzivatel.sh";
        ASSERT_NE(::geteuid(), 0u) << "root passes every permission check";
        koren_ = fs::path(disk) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(koren_);
    }
    void TearDown() override {
        std::error_code e;
        for (const auto& p : fs::recursive_directory_iterator(koren_, e)) {
            fs::permissions(p.path(), fs::perms::owner_all, fs::perm_options::add, e);
        }
        fs::permissions(koren_, fs::perms::owner_all, fs::perm_options::add, e);
        fs::remove_all(koren_, e);
    }

public:
    std::string operator/(const std::string& relativna) const { return (koren_ / relativna).string(); }

private:
    fs::path koren_;
};

std::set<std::string> mena_v(const fs::path& priecinok) {
    std::set<std::string> m;
    for (const auto& e : fs::recursive_directory_iterator(priecinok)) m.insert(fs::relative(e.path(), priecinok).string());
    return m;
}

using ObycajnyPouzivatel = NaMalomDisku;

TEST_F(ObycajnyPouzivatel, NecitatelneZdrojeAPriecinkyLenZaZapis) {
    const NaMalomDisku& d = *this;
    zapis(d / "zdroj/citatelny.xml", "<a/>");
    zapis(d / "zdroj/necitatelny.xml", "<b/>");
    zapis(d / "zdroj/zamknuty/c.xml", "<c/>");
    fs::create_directories(d / "len_citanie");
    ::chmod((d / "zdroj/necitatelny.xml").c_str(), 0);
    ::chmod((d / "zdroj/zamknuty").c_str(), 0);
    ::chmod((d / "len_citanie").c_str(), 0555);

    // The listing keeps what it can see; the unreadable file fails on its own when read.
    const auto zoznam = zostav_zoznam({d / "zdroj"}, true);
    ASSERT_EQ(zoznam.size(), 2u);
    EXPECT_EQ(zoznam[0].relativna, "zdroj/citatelny.xml");
    EXPECT_EQ(nacitaj_subor(d / "zdroj/necitatelny.xml").chyba, "súbor sa nedá prečítať: Permission denied");
    EXPECT_FALSE(nacitaj_subor(d / "zdroj/citatelny.xml").chyba.has_value());

    const auto k = kopiruj_subory_do(d / "ciel", {{d / "zdroj/necitatelny.xml", "a.xml"}, {d / "zdroj/citatelny.xml", "b.xml"}});
    EXPECT_EQ(k.skopirovane, 1u);
    EXPECT_EQ(k.chyby, std::vector<std::string>{d / "zdroj/necitatelny.xml" + ": Permission denied"});
    EXPECT_EQ(mena_v(d / "ciel"), std::set<std::string>{"b.xml"});

    // Into a read-only folder nothing lands, not even a temporary file, and each item says why.
    const auto kr = kopiruj_subory_do(d / "len_citanie", {{d / "zdroj/citatelny.xml", "a.xml"},
                                                          {d / "zdroj/citatelny.xml", "sub/b.xml"}});
    EXPECT_EQ(kr.chyby, (std::vector<std::string>{d / "zdroj/citatelny.xml" + " → " + d / "len_citanie/a.xml" + ": Permission denied",
                                                  d / "len_citanie/sub" + ": Permission denied"}));
    const auto zr = zapis_subory_do(d / "len_citanie", {{"a.xml", base64_zakoduj("x")}});
    EXPECT_EQ(zr.chyby, std::vector<std::string>{d / "len_citanie/a.xml" + ": Permission denied"});
    EXPECT_TRUE(mena_v(d / "len_citanie").empty());
    EXPECT_EQ(priprav_ciel(d / "len_citanie/novy/ciel").chyba, "cieľový priečinok sa nedá vytvoriť: Permission denied");
}

TEST_F(ObycajnyPouzivatel, PlnyDiskNenechaNicPolovicne) {
    const NaMalomDisku& d = *this;
    // The source lives off the small disk; the copies must fit on it.
    DocasnyPriecinok mimo;
    const std::string velky(1'500'000, 'v');
    zapis(mimo.cesta() / "velky.pdf", velky);
    zapis(mimo.cesta() / "maly.xml", "<m/>");

    const auto k = kopiruj_subory_do(d / "ciel", {{mimo / "velky.pdf", "velky.pdf"}, {mimo / "maly.xml", "maly.xml"}});
    EXPECT_EQ(k.skopirovane, 1u);
    EXPECT_EQ(k.chyby, std::vector<std::string>{mimo / "velky.pdf" + " → " + d / "ciel/velky.pdf" + ": No space left on device"});
    const auto z = zapis_subory_do(d / "ciel", {{"velky2.pdf", base64_zakoduj(velky)}, {"maly2.xml", base64_zakoduj("<n/>")}});
    EXPECT_EQ(z.zapisane, 1u);
    EXPECT_EQ(z.chyby, std::vector<std::string>{d / "ciel/velky2.pdf" + ": No space left on device"});
    EXPECT_EQ(mena_v(d / "ciel"), (std::set<std::string>{"maly.xml", "maly2.xml"}));

    // The space of the failed files is free again: a file of most of the disk still fits.
    const auto znova = zapis_subory_do(d / "ciel", {{"stredny.pdf", base64_zakoduj(std::string(700'000, 's'))}});
    EXPECT_EQ(znova.zapisane, 1u);
    EXPECT_EQ(precitaj(d / "ciel/stredny.pdf").size(), 700'000u);
}

}  // namespace
}  // namespace qln
