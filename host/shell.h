// The desktop around the window: revealing a path in the file manager, opening the product's
// web page in the default browser, and printing the page. All on the main thread, none waits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/prikaz.h"

namespace qln {

// The product page; the only place these addresses live.
inline constexpr std::string_view WEB_SLOVENSKY = "https://www.quillon.sk/quillon";
inline constexpr std::string_view WEB_MEDZINARODNY = "https://www.quillon.com/quillon";

inline constexpr std::string_view CHYBA_TLACE_MIMO_OKNA = "tlač je dostupná len v hlavnom okne";

std::string_view adresa_webu(std::string_view jazyk);

// Each answers an error text, or nothing when the request was handed to the desktop.
std::optional<std::string> ukaz_cestu(const std::string& cesta);
std::optional<std::string> otvor_adresu(const std::string& adresa);
std::optional<std::string> vytlac(const Prostredie& prostredie);

}  // namespace qln
