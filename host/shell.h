// The desktop around the window: revealing a path in the file manager, opening the product's
// web page in the default browser, and printing the page. All on the main thread, none waits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zaklad/prikaz.h"

typedef struct _GDBusConnection GDBusConnection;

namespace qln {

// The product page; the only place these addresses live.
inline constexpr std::string_view WEB_SLOVENSKY = "https://www.quillon.sk/quillon";
inline constexpr std::string_view WEB_MEDZINARODNY = "https://www.quillon.com/quillon";

inline constexpr std::string_view CHYBA_TLACE_MIMO_OKNA = "tlač je dostupná len v hlavnom okne";

std::string_view adresa_webu(std::string_view jazyk);

// "…: neexistuje" when nothing is at the path (links followed).
Alebo<void> over_existenciu(const std::string& cesta);

// Each fails with an error text, or succeeds once the request was handed to the desktop.
// `zbernica` is the session bus, or null when there is none (then the folder opens the ordinary way).
Alebo<void> ukaz_cestu(const std::string& cesta, GDBusConnection* zbernica);
Alebo<void> otvor_adresu(const std::string& adresa);
Alebo<void> vytlac(const Prostredie& prostredie);

// Opens bytes the window cannot show in the desktop's default application for their type: written
// to a private folder under the program's cache folder, which goes away when the program ends.
// `nazov` is only the file's name (a path is cut to its last part).
Alebo<void> otvor_v_aplikacii(const std::string& nazov, const std::string& bajty);

}  // namespace qln
