// The fast JSON text must equal the general serializer's text for every kind of value.
#include <gtest/gtest.h>

#include "json_text.h"

namespace qln {
namespace {

TEST(JsonText, RovnakyAkoDump) {
    Json o = Json::object();
    o["cesta"] = "/a/Faktúra \"1\"\\x.xml";
    o["data_b64"] = std::string(100'000, 'A') + "==";
    o["riadiace"] = std::string("a\x01\tb\n", 5);
    o["dlhy_s_uvodzovkou"] = std::string(70'000, 'B') + "\"" + std::string(30'000, 'C');
    o["zle_utf8"] = std::string("zl\xFF\xFE.xml");
    o["velkost"] = 52'428'800u;
    o["zaporne"] = -3;
    o["desatinne"] = 0.1;
    o["chyba"] = nullptr;
    o["ano"] = true;
    o["prazdne"] = Json::array();
    o["prazdny"] = Json::object();
    const Json hodnoty = Json::array({o, Json::array({1, "x", nullptr, Json::array({false})}), "", nullptr});
    for (const auto& h : {hodnoty, Json("len text"), Json(nullptr), Json(42), o}) {
        EXPECT_EQ(json_text(h), h.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

TEST(JsonText, KazdyZnakNaKazdejPozicii) {
    // Bytes that need escaping (or are kept as they are) at every offset of a word-sized scan.
    for (const std::string vlozene : {"\"", "\\", "\x1f", "\x01", "\x7f", " ", "\xC3\xA1", "\xFF", "~"}) {
        for (std::size_t pozicia = 0; pozicia < 40; ++pozicia) {
            std::string s(40, 'Q');
            s.replace(pozicia, 1, vlozene);
            const Json h = Json::array({s});
            EXPECT_EQ(json_text(h), h.dump(-1, ' ', false, Json::error_handler_t::replace)) << pozicia;
        }
    }
}

}  // namespace
}  // namespace qln
