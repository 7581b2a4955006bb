// The page bridge: `__HOST__.core.invoke` reaches the command table, events go back to the page.
#pragma once

#include <chrono>
#include <string>

#include <webkit2/webkit2.h>

#include "pracovnici.h"
#include "tabulka_prikazov.h"

namespace qln {

// How long closing waits for running commands before the process ends without them.
inline constexpr std::chrono::milliseconds LIMIT_ZASTAVENIA{5000};

class Most {
public:
    // Installs the bridge script and the message handler on the given content manager. The table
    // must outlive the bridge; the window a command may use is fixed for the bridge's whole life.
    Most(WebKitUserContentManager* spravca, const TabulkaPrikazov& tabulka, Prostredie prostredie);
    // Stops as zastav() does.
    ~Most();
    Most(const Most&) = delete;
    Most& operator=(const Most&) = delete;

    // Delivers `{payload}` to the page's listeners of the event; main thread only.
    void posli_udalost(const std::string& nazov, const Json& payload);

    // Closing, on the main thread once its loop is over: no further commands; the running ones
    // get LIMIT_ZASTAVENIA to finish. Past it the process ends at once (status 0, one line on
    // standard error): a hung command still uses the table and the window, which must not be
    // destroyed under it.
    void zastav();

    // The script injected at document start, before the page's own script.
    static std::string skript();

private:
    struct Uloha;
    struct Odpoved;
    static gboolean prijata_sprava(WebKitUserContentManager*, JSCValue*, WebKitScriptMessageReply*, gpointer);
    static void odpovedz(Uloha& uloha, const Odpoved& odpoved);

    const TabulkaPrikazov& tabulka_;
    const Prostredie prostredie_;
    Pracovnici pracovnici_;
    bool zastaveny_ = false;
};

}  // namespace qln
