// libFuzzer target for the host's two gatekeepers of outside input: bezpecna_relativna (a name
// proposed by the page becomes a path under the chosen folder) and the strict Base64 decoder.
// Properties checked beside "no crash": an accepted relative path is never absolute, has no
// "." or ".." part and no empty part; decoding then encoding gives the text back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base64.h"
#include "zapis.h"

namespace {
void over(bool podmienka) {
    if (!podmienka) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velkost) {
    const std::string_view text(reinterpret_cast<const char*>(data), velkost);

    const auto r = qln::bezpecna_relativna(text);
    if (r) {
        const std::string& c = *r;
        over(!c.empty() && c.front() != '/' && c.back() != '/');
        over(c.find('\0') == std::string::npos && c.find('\\') == std::string::npos);
        std::size_t od = 0;
        for (;;) {
            const std::size_t k = c.find('/', od);
            const std::string_view cast(c.data() + od, (k == std::string::npos ? c.size() : k) - od);
            over(!cast.empty() && cast != "." && cast != "..");
            if (k == std::string::npos) break;
            od = k + 1;
        }
    } else {
        over(!r.chyba.empty());
    }

    const auto d = qln::base64_dekoduj(text);
    if (d) over(qln::base64_zakoduj(*d) == text);
    // Every byte string survives the round trip.
    const auto spat = qln::base64_dekoduj(qln::base64_zakoduj(text));
    over(spat && *spat == text);
    return 0;
}
