/*
 * Turns raw Linux path bytes into text the page can carry and back, and adds small path helpers.
 * text_cesty replaces each ill-formed UTF-8 sequence with U+FFFD. cesta_pre_stranku uses it to
 * decide whether the bytes need a NUL and a Base64 tail, and cesta_zo_stranky accepts such a tail
 * only when it reproduces the display part exactly. stat_cesty refuses any text with a NUL left
 * over. The remaining functions split and join paths, describe errno values and compare ASCII
 * letters without case.
 */
#include "cesty.h"

#include <cerrno>
#include <system_error>

#include "base64.h"

#include <sys/stat.h>

namespace qln {

std::string text_cesty(std::string_view b) {
    std::string von;
    von.reserve(b.size());
    constexpr std::string_view nahrada = "\xEF\xBF\xBD";
    std::size_t i = 0;
    while (i < b.size()) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c < 0x80) {
            von.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // Length and the allowed range of the second byte, as in Unicode's table of well-formed sequences.
        std::size_t dlzka = 0;
        // od and po bound only the second byte; the third and fourth must always be 0x80..0xBF. E0
        // needs at least A0 (no overlong forms), ED at most 9F (no surrogates) and F4 at most 8F
        // (nothing past U+10FFFF).
        unsigned char od = 0x80, po = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) dlzka = 2;
        else if (c == 0xE0) { dlzka = 3; od = 0xA0; }
        else if (c >= 0xE1 && c <= 0xEC) dlzka = 3;
        else if (c == 0xED) { dlzka = 3; po = 0x9F; }
        else if (c >= 0xEE && c <= 0xEF) dlzka = 3;
        else if (c == 0xF0) { dlzka = 4; od = 0x90; }
        else if (c >= 0xF1 && c <= 0xF3) dlzka = 4;
        else if (c == 0xF4) { dlzka = 4; po = 0x8F; }
        // Bytes 0x80..0xC1 and 0xF5..0xFF start no sequence, so each one becomes its own U+FFFD.
        if (dlzka == 0) {
            von += nahrada;
            ++i;
            continue;
        }
        // Consume the longest valid prefix; an incomplete one becomes a single replacement character.
        std::size_t j = 1;
        while (j < dlzka && i + j < b.size()) {
            const auto d = static_cast<unsigned char>(b[i + j]);
            const unsigned char dolna = j == 1 ? od : 0x80;
            const unsigned char horna = j == 1 ? po : 0xBF;
            if (d < dolna || d > horna) break;
            ++j;
        }
        // For example, "E2 82 41" stops with j = 2: one U+FFFD stands for E2 82, and 0x41 is read
        // next as "A". j is at least 1, so i always advances.
        if (j == dlzka) von.append(b.substr(i, dlzka));
        else von += nahrada;
        i += j;
    }
    return von;
}

std::string cesta_pre_stranku(std::string_view bajty) {
    std::string text = text_cesty(bajty);
    // No replacement happened, so the bytes are valid UTF-8 and travel as they are.
    if (text == bajty) return text;
    text.push_back('\0');
    text += base64_zakoduj(bajty);
    return text;
}

std::string cesta_zo_stranky(std::string_view text) {
    const auto nula = text.find('\0');
    if (nula == std::string_view::npos) return std::string(text);
    // The split is at the first NUL, and the display part is everything before it.
    auto bajty = base64_dekoduj(text.substr(nula + 1));
    // The display part must match too: a form put together by hand never names another file.
    if (!bajty || text_cesty(*bajty) != text.substr(0, nula) || bajty->find('\0') != std::string::npos) {
        return std::string(text);
    }
    // Reached only when the Base64 decodes, rebuilds the display text and holds no NUL byte.
    return std::move(*bajty.hodnota);
}

// Trace for "/a/b/.": the trailing "." is dropped, then the trailing "/", and "b" is answered. An
// empty path gives none, and "a" gives "a".
std::optional<std::string_view> posledna_zlozka(std::string_view cesta) {
    // Separators repeat freely and "." parts carry no name, so skip both from the end.
    std::size_t koniec = cesta.size();
    while (koniec > 0) {
        while (koniec > 0 && cesta[koniec - 1] == '/') --koniec;
        if (koniec == 0) return std::nullopt;
        const std::size_t zaciatok = cesta.rfind('/', koniec - 1);
        const std::size_t od = zaciatok == std::string_view::npos ? 0 : zaciatok + 1;
        const std::string_view cast = cesta.substr(od, koniec - od);
        if (cast == ".") {
            koniec = od;
            continue;
        }
        if (cast == "..") return std::nullopt;
        return cast;
    }
    return std::nullopt;
}

std::string spoj_cestu(std::string_view priecinok, std::string_view cast) {
    std::string von(priecinok);
    // An empty folder leaves the part as it is, and a folder that already ends in "/" gets no
    // second one.
    if (!von.empty() && von.back() != '/') von.push_back('/');
    von.append(cast);
    return von;
}

int stat_cesty(const std::string& cesta, struct stat* st) {
    // A std::string can hold a NUL that c_str() would end at.
    if (cesta.find('\0') != std::string::npos) {
        errno = EINVAL;
        return -1;
    }
    return ::stat(cesta.c_str(), st);
}

std::string popis_chyby(int cislo) { return std::generic_category().message(cislo); }

bool rovnake_bez_velkosti(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        // Only A-Z are shifted by 32; bytes from 0x80 up are compared as they are, so non-ASCII
        // letters in different cases differ.
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

}  // namespace qln
