/*
 * Serializes a Json value to compact text by walking objects and arrays itself and copying strings
 * straight into the output when they need no escaping. Each string is checked in 32 KB pieces by
 * bez_uprav, which tests 16 bytes at a time with SSE2, then 8-byte words, then single bytes. If
 * any piece fails, what was written for that string is discarded and the library's dump with the
 * replace handler writes it instead. odhad reserves a rough output size first, so that appending
 * seldom reallocates.
 */
#include "json_text.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qln {
namespace {

constexpr std::size_t KUS = 32'768;
constexpr std::uint64_t JEDNOTKY = 0x0101010101010101ull;
constexpr std::uint64_t VRCHNE = 0x8080808080808080ull;

// Nonzero exactly when some byte of x is zero; XOR with a repeated byte turns matches of that byte
// into zeros.
constexpr std::uint64_t ma_nulu(std::uint64_t x) { return (x - JEDNOTKY) & ~x & VRCHNE; }

bool bez_uprav(std::string_view s) {
    // Eight bytes at a time: any byte with the top bit, below 0x20, a quote or a backslash needs the slow path.
    std::size_t i = 0;
#ifdef __SSE2__
    const __m128i uvodzovka = _mm_set1_epi8('"');
    const __m128i lomka = _mm_set1_epi8('\\');
    const __m128i medzera = _mm_set1_epi8(0x20);
    for (; i + 16 <= s.size(); i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i));
        // Signed compare: bytes from 0x80 up are negative, so "below 0x20" also catches them.
        const __m128i zle = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, uvodzovka), _mm_cmpeq_epi8(x, lomka)),
                                         _mm_cmpgt_epi8(medzera, x));
        if (_mm_movemask_epi8(zle) != 0) return false;
    }
#endif
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t x;
        std::memcpy(&x, s.data() + i, 8);
        // x itself flags bytes from 0x80 up. The subtraction with & ~x flags bytes below 0x20, and
        // a borrow into the next byte arises only from a byte already flagged, so the verdict for
        // the word stays exact.
        const std::uint64_t zle = x | ((x - JEDNOTKY * 0x20) & ~x) | ma_nulu(x ^ (JEDNOTKY * '"')) |
                                  ma_nulu(x ^ (JEDNOTKY * '\\'));
        if (zle & VRCHNE) return false;
    }
    // The last 0..7 bytes, or the whole text when it is shorter than one word.
    for (const char c : s.substr(i)) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x80 || u == '"' || u == '\\') return false;
    }
    return true;
}

void pripis(const Json& h, std::string& von) {
    switch (h.type()) {
    case Json::value_t::object: {
        von.push_back('{');
        bool prvy = true;
        for (const auto& [kluc, hodnota] : h.items()) {
            if (!prvy) von.push_back(',');
            prvy = false;
            // Keys go through the same string path, so their escaping matches the library's.
            pripis(Json(kluc), von);
            von.push_back(':');
            pripis(hodnota, von);
        }
        von.push_back('}');
        break;
    }
    case Json::value_t::array: {
        von.push_back('[');
        bool prvy = true;
        for (const auto& prvok : h) {
            if (!prvy) von.push_back(',');
            prvy = false;
            pripis(prvok, von);
        }
        von.push_back(']');
        break;
    }
    case Json::value_t::string: {
        // Checked and copied piece by piece, so a long text is read from memory once.
        const std::string_view s = h.get_ref<const std::string&>();
        const std::size_t zaciatok = von.size();
        von.push_back('"');
        for (std::size_t od = 0; od < s.size(); od += KUS) {
            const std::string_view kus = s.substr(od, KUS);
            if (!bez_uprav(kus)) {
                // Rewinds to just before the opening quote, so the fallback writes the whole
                // string with its quotes; pieces already appended are dropped.
                von.resize(zaciatok);
                // With the replace handler, invalid UTF-8 becomes U+FFFD instead of throwing.
                von += h.dump(-1, ' ', false, Json::error_handler_t::replace);
                return;
            }
            von.append(kus);
        }
        von.push_back('"');
        break;
    }
    default:
        // Numbers, booleans and null use the library's own formatting, so the text matches dump()
        // exactly.
        von += h.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

// Strings count their size plus two quotes, scalars 16, each key adds its size plus 4 for quotes,
// colon and comma, and each array item adds 1 for its comma.
std::size_t odhad(const Json& h) {
    if (h.is_string()) return h.get_ref<const std::string&>().size() + 2;
    if (!h.is_structured()) return 16;
    std::size_t n = 2;
    if (h.is_object()) {
        for (const auto& [kluc, hodnota] : h.items()) n += kluc.size() + 4 + odhad(hodnota);
    } else {
        for (const auto& prvok : h) n += 1 + odhad(prvok);
    }
    return n;
}

}  // namespace

std::string json_text(const Json& hodnota) {
    std::string von;
    von.reserve(odhad(hodnota));
    pripis(hodnota, von);
    return von;
}

}  // namespace qln
