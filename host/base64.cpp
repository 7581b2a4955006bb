/*
 * Encodes bytes as standard Base64 and decodes it strictly, with two compile-time tables built
 * from one alphabet. Encoding fills a buffer sized in advance (four characters per started group
 * of three bytes), first through a wide loop that turns six bytes into eight characters, then
 * three bytes at a time, then a padded tail. Decoding checks the length, counts the trailing "=",
 * adds six bits per character and emits a byte whenever eight are ready. It rejects unknown
 * characters, an early "=" and non-zero leftover bits with a Slovak message.
 */
#include "base64.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace qln {
namespace {

constexpr std::string_view ABECEDA = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Two output characters per 12 input bits halves the table look-ups of the hot loop.
struct DvojZnaky {
    // Entry i (a 12-bit value) holds the characters for its high and low six bits at z[2i] and
    // z[2i+1]; for example i = 65 (000001 000001) gives "BB".
    std::array<char, 2 * 4096> z{};
    constexpr DvojZnaky() {
        for (std::size_t i = 0; i < 4096; ++i) {
            z[2 * i] = ABECEDA[i >> 6];
            z[2 * i + 1] = ABECEDA[i & 63];
        }
    }
};
constexpr DvojZnaky DVOJ{};

struct Hodnoty {
    // Six-bit value of each byte, or -1 for any byte outside the alphabet, "=" included.
    std::array<std::int8_t, 256> h{};
    constexpr Hodnoty() {
        for (auto& x : h) x = -1;
        for (std::size_t i = 0; i < ABECEDA.size(); ++i) h[static_cast<unsigned char>(ABECEDA[i])] = static_cast<std::int8_t>(i);
    }
};
constexpr Hodnoty HODNOTY{};

// Only printable ASCII from 0x21 to 0x7E is shown quoted; a space or any other byte is given by
// its decimal code.
std::string popis_znaku(unsigned char c, std::size_t pozicia) {
    std::string znak;
    if (c >= 0x21 && c < 0x7F) znak = std::string("„") + static_cast<char>(c) + "“";
    else znak = "s kódom " + std::to_string(c);
    return "neplatný znak " + znak + " na pozícii " + std::to_string(pozicia);
}

}  // namespace

std::string base64_zakoduj(std::string_view b) {
    // For example, 5 bytes give (5 + 2) / 3 * 4 = 8 characters, the last one being padding.
    std::string von((b.size() + 2) / 3 * 4, '\0');
    const auto* in = reinterpret_cast<const unsigned char*>(b.data());
    char* out = von.data();
    std::size_t i = 0;
    // Six bytes per step from one 8-byte load: the bulk of a 5 MB file goes through here.
    for (; i + 8 <= b.size(); i += 6, out += 8) {
        std::uint64_t v;
        std::memcpy(&v, in + i, 8);
        v = __builtin_bswap64(v);
        std::memcpy(out, &DVOJ.z[2 * ((v >> 52) & 0xFFF)], 2);
        std::memcpy(out + 2, &DVOJ.z[2 * ((v >> 40) & 0xFFF)], 2);
        std::memcpy(out + 4, &DVOJ.z[2 * ((v >> 28) & 0xFFF)], 2);
        std::memcpy(out + 6, &DVOJ.z[2 * ((v >> 16) & 0xFFF)], 2);
    }
    // The wide loop leaves i at a multiple of 3 no greater than cele; for example, with size 10 it
    // stops at i = 6, this loop encodes bytes 6..8, and one byte is left over.
    const std::size_t cele = b.size() - b.size() % 3;
    for (; i < cele; i += 3, out += 4) {
        const std::uint32_t v = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
        const char* a = &DVOJ.z[2 * (v >> 12)];
        const char* c = &DVOJ.z[2 * (v & 0xFFF)];
        out[0] = a[0];
        out[1] = a[1];
        out[2] = c[0];
        out[3] = c[1];
    }
    const std::size_t zvysok = b.size() - i;
    if (zvysok == 1) {
        const std::uint32_t v = std::uint32_t{in[i]} << 16;
        out[0] = ABECEDA[v >> 18];
        out[1] = ABECEDA[(v >> 12) & 63];
        out[2] = '=';
        out[3] = '=';
    } else if (zvysok == 2) {
        const std::uint32_t v = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8);
        out[0] = ABECEDA[v >> 18];
        out[1] = ABECEDA[(v >> 12) & 63];
        out[2] = ABECEDA[(v >> 6) & 63];
        out[3] = '=';
    }
    return von;
}

Alebo<std::string> base64_dekoduj(std::string_view t) {
    if (t.size() % 4 != 0) {
        return Alebo<std::string>::zle("dĺžka " + std::to_string(t.size()) + " nie je násobkom 4");
    }
    std::size_t doplnok = 0;
    // Only the last two characters are looked at here; an "=" further in is caught in the loop as
    // a character before the end.
    if (!t.empty() && t.back() == '=') doplnok = t[t.size() - 2] == '=' ? 2 : 1;
    std::string von;
    von.reserve(t.size() / 4 * 3);
    const std::size_t data = t.size() - doplnok;
    std::uint32_t akumulator = 0;
    int bity = 0;
    for (std::size_t i = 0; i < data; ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        const int h = HODNOTY.h[c];
        if (h < 0) {
            if (c == '=') return Alebo<std::string>::zle("znak „=“ na pozícii " + std::to_string(i) + " pred koncom");
            return Alebo<std::string>::zle(popis_znaku(c, i));
        }
        // Older bits shifted out of the 32-bit accumulator are already written, and the & 0xFF
        // below keeps only the eight bits due.
        akumulator = (akumulator << 6) | static_cast<std::uint32_t>(h);
        bity += 6;
        if (bity >= 8) {
            bity -= 8;
            von.push_back(static_cast<char>((akumulator >> bity) & 0xFF));
        }
    }
    // Leftover bits under the padding must be zero, or two texts would decode to the same bytes.
    if (bity > 0 && (akumulator & ((1u << bity) - 1)) != 0) {
        return Alebo<std::string>::zle("nenulové bity v poslednom znaku na pozícii " + std::to_string(data - 1));
    }
    return Alebo<std::string>::ok(std::move(von));
}

}  // namespace qln
