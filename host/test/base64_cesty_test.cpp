// Base64 both ways and path texts: what crosses the page bridge must be exact and valid UTF-8.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "base64.h"
#include "cesty.h"

namespace qln {
namespace {

// Each pair is checked in both directions; the last one covers the two non-alphanumeric characters
// '+' and '/'.
TEST(Base64, VektoryZRfc) {
    const std::vector<std::pair<std::string, std::string>> vektory = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"}};
    for (const auto& [bajty, text] : vektory) {
        EXPECT_EQ(base64_zakoduj(bajty), text);
        const auto d = base64_dekoduj(text);
        ASSERT_TRUE(d) << text;
        EXPECT_EQ(*d, bajty);
    }
}

TEST(Base64, NahodneBajtyTamASpat) {
    // A fixed seed gives the same bytes on every run; the lengths cover each remainder modulo 3 as
    // well as larger inputs.
    std::mt19937 gen(7);
    for (std::size_t dlzka : {1u, 2u, 3u, 4u, 5u, 1000u, 65537u}) {
        std::string b(dlzka, '\0');
        for (auto& c : b) c = static_cast<char>(gen());
        const auto t = base64_zakoduj(b);
        // Every started group of three bytes becomes four characters, e.g. 1000 bytes give (1002 /
        // 3) * 4 = 1336.
        EXPECT_EQ(t.size(), (dlzka + 2) / 3 * 4);
        EXPECT_EQ(*base64_dekoduj(t), b);
    }
}

// Decoding refuses rather than skips: positions count from 0, and the length is checked before the
// characters, which is why the text with a newline fails on its length 9 while "Zm 9" fails on its
// space.
TEST(Base64, PrisneDekodovanie) {
    const std::vector<std::pair<std::string, std::string>> zle = {
        {"Zg", "dĺžka 2 nie je násobkom 4"},
        {"Zm9vY", "dĺžka 5 nie je násobkom 4"},
        {"Zm 9", "neplatný znak s kódom 32 na pozícii 2"},
        {"Zm9v\nZg==", "dĺžka 9 nie je násobkom 4"},
        {"Zm9-", "neplatný znak „-“ na pozícii 3"},
        {"Zm9_", "neplatný znak „_“ na pozícii 3"},
        {"Z===", "znak „=“ na pozícii 1 pred koncom"},
        {"====", "znak „=“ na pozícii 0 pred koncom"},
        {"Zg==Zg==", "znak „=“ na pozícii 2 pred koncom"},
        {"Zh==", "nenulové bity v poslednom znaku na pozícii 1"},
        {"Zm9=", "nenulové bity v poslednom znaku na pozícii 2"},
        {"Zm\xC3\xA1", "neplatný znak s kódom 195 na pozícii 2"},
    };
    for (const auto& [text, popis] : zle) {
        SCOPED_TRACE(text);
        // "Zh==" fails because 'h' carries bits that no output byte uses; a non-ASCII byte is
        // reported by its code and byte position.
        const auto d = base64_dekoduj(text);
        EXPECT_FALSE(d);
        EXPECT_EQ(d.chyba, popis);
    }
}

// An incomplete sequence gets one replacement character, while an overlong form, a surrogate or a
// value above U+10FFFF gets one per byte.
TEST(TextCesty, NeplatneSekvencieSuNahradene) {
    const std::string N = "\uFFFD";
    const std::vector<std::pair<std::string, std::string>> pripady = {
        {"/a/Faktúra €.xml", "/a/Faktúra €.xml"},
        {"a\xFF" "b", "a" + N + "b"},
        {"\xC3", N},                       // cut short at the end
        {"\xE2\x82", N},                   // one replacement for the whole incomplete sequence
        {"\xE2\x82" "a", N + "a"},
        {"\xC0\xAF", N + N},               // overlong form
        {"\xED\xA0\x80", N + N + N},       // surrogate
        {"\xF4\x90\x80\x80", N + N + N + N},  // above U+10FFFF
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& [bajty, text] : pripady) EXPECT_EQ(text_cesty(bajty), text);
}

// A path the page carries comes back as the same bytes; only a path that is not UTF-8 changes form,
// and its display part keeps the replacement characters.
TEST(CestaPreStranku, TamASpatPodlaBajtov) {
    const std::string N = "\uFFFD";
    const std::vector<std::pair<std::string, std::string>> pripady = {
        {"/a/Faktúra €.xml", "/a/Faktúra €.xml"},
        {"/a/z\xEF\xBF\xBDloha.xml", "/a/z" + N + "loha.xml"},
        {"/a/z\xE1loha.xml", "/a/z" + N + "loha.xml"},
        {"/a/z\xE9loha.xml", "/a/z" + N + "loha.xml"},
        {"/\xFF/fakt\xFAra-1.xml", "/" + N + "/fakt" + N + "ra-1.xml"},
    };
    std::set<std::string> formy;
    for (const auto& [bajty, zobrazene] : pripady) {
        SCOPED_TRACE(text_cesty(bajty));
        // The form must itself be valid UTF-8, its part before the first NUL is the text shown,
        // and it must decode back to the original bytes.
        const std::string forma = cesta_pre_stranku(bajty);
        EXPECT_EQ(text_cesty(forma), forma);
        EXPECT_EQ(forma.substr(0, forma.find('\0')), zobrazene);
        EXPECT_EQ(cesta_zo_stranky(forma), bajty);
        formy.insert(forma);
    }
    // The three byte paths that display the same still get three different forms, so no two paths
    // share one.
    EXPECT_EQ(formy.size(), pripady.size());
    // Forms put together by hand stay as they are, and no file function accepts a text with a NUL.
    const std::string zla_cast = "/a/x" + std::string(1, '\0') + base64_zakoduj("/etc/passwd");
    // This text has a Base64 part after its NUL and still comes back unchanged, as does the next
    // one, whose part after the NUL is not Base64.
    EXPECT_EQ(cesta_zo_stranky(zla_cast), zla_cast);
    const std::string zly_base64 = "/a/" + N + std::string(1, '\0') + "!!";
    EXPECT_EQ(cesta_zo_stranky(zly_base64), zly_base64);
}

// Trailing slashes and a trailing "." are skipped and doubled slashes collapse; the root, empty
// text, ".", "./" and a path ending in ".." have no last component.
TEST(PoslednaZlozka, Tabulka) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> pripady = {
        {"/a/b.xml", "b.xml"}, {"/a/b/", "b"}, {"/a/b/.", "b"}, {"/a//b//", "b"}, {"b", "b"},
        {"/", std::nullopt},   {"", std::nullopt}, {".", std::nullopt}, {"/a/..", std::nullopt}, {"./", std::nullopt},
    };
    for (const auto& [cesta, zlozka] : pripady) {
        SCOPED_TRACE(cesta);
        const auto z = posledna_zlozka(cesta);
        EXPECT_EQ(z ? std::optional<std::string>(std::string(*z)) : std::nullopt, zlozka);
    }
}

}  // namespace
}  // namespace qln
