// The UI documents compiled into the executable, Brotli-compressed, and the policy they are sent with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qln {

struct ZdrojUi {
    std::string typ;    // media type with charset
    std::string telo;   // decompressed bytes
};

// The document at "/index.html" or "/quillon.html", decompressed now; nothing for any other path.
std::optional<ZdrojUi> zdroj_ui(std::string_view cesta);

// The content security policy every served document carries (directives in a fixed order).
std::string politika_obsahu();

// Address of the bridge's command endpoint, admitted by connect-src.
inline constexpr const char* ADRESA_MOSTA = "qln://ipc";

// Brotli (RFC 7932) of a whole buffer; throws std::runtime_error on corrupt input.
std::string rozbal_brotli(std::string_view zbalene);

}  // namespace qln
