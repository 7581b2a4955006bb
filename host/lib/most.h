// The page bridge: `__HOST__.core.invoke` reaches the command table, events go back to the page.
#pragma once

#include <string>

#include <webkit2/webkit2.h>

#include "tabulka_prikazov.h"

namespace qln {

class Most {
public:
    // Installs the bridge script and the message handler on the given content manager.
    Most(WebKitUserContentManager* spravca, const TabulkaPrikazov& tabulka);
    ~Most();
    Most(const Most&) = delete;
    Most& operator=(const Most&) = delete;

    // The window a command may use; set once the window exists.
    void nastav_prostredie(Prostredie prostredie) { prostredie_ = prostredie; }

    // Delivers `{payload}` to the page's listeners of the event; main thread only.
    void posli_udalost(const std::string& nazov, const Json& payload);

    // The script injected at document start, before the page's own script.
    static std::string skript();

private:
    struct Uloha;
    // An answer ready to send: JSON text, or the rejection text.
    struct Text {
        bool ok = true;
        std::string obsah;
    };
    static Text ako_text(const Vysledok& vysledok);
    static gboolean prijata_sprava(WebKitUserContentManager*, JSCValue*, WebKitScriptMessageReply*, gpointer);
    static void vykonaj_ulohu(gpointer uloha, gpointer most);
    static void odpovedz(Uloha& uloha, const Text& text);

    const TabulkaPrikazov& tabulka_;
    Prostredie prostredie_;
    GThreadPool* pracovnici_ = nullptr;
};

}  // namespace qln
