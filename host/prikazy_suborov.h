// The file, dialog and shell commands behind the page bridge.
// Arguments arrive already checked for presence and top-level JSON type by the command table.
#pragma once

#include "zaklad/prikaz.h"

namespace qln {


// Listing and reading.
Vysledok zoznam_ciest(const Json& argumenty, const Prostredie& prostredie);
Vysledok nacitaj_subory(const Json& argumenty, const Prostredie& prostredie);
// Files of earlier listings by the numbers the listing gave them, never by a path the page names;
// the answer is bytes (the bridge hands them over as an ArrayBuffer): a 32-bit little-endian
// length, that many bytes of a JSON array with each file's size or fault, then the bytes of the
// files read, one after another. No Base64 and no JSON text around a batch of invoices.
Vysledok citaj_zo_zoznamu(const Json& argumenty, const Prostredie& prostredie);
// For each path: "subor", "priecinok", or null when it cannot be reached.
Vysledok druhy_ciest(const Json& argumenty, const Prostredie& prostredie);

// Writing and copying.
Vysledok uloz_subor(const Json& argumenty, const Prostredie& prostredie);
Vysledok zapis_subory(const Json& argumenty, const Prostredie& prostredie);
Vysledok kopiruj_subory(const Json& argumenty, const Prostredie& prostredie);

// Dialogs and shell. The dialog commands run on a worker thread and wait for the main thread.
Vysledok vyber_subory(const Json& argumenty, const Prostredie& prostredie);
Vysledok vyber_priecinok(const Json& argumenty, const Prostredie& prostredie);
Vysledok ukaz_v_systeme(const Json& argumenty, const Prostredie& prostredie);
Vysledok otvor_web(const Json& argumenty, const Prostredie& prostredie);
Vysledok tlacit(const Json& argumenty, const Prostredie& prostredie);

}  // namespace qln
