#include "aplikacia.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include "glib_ptr.h"
#include "jedina_instancia.h"
#include "most.h"
#include "okno.h"
#include "pretiahnutie.h"
#include "prikazy.h"
#include "stav_appky.h"

namespace qln {
namespace {

std::string pracovny_priecinok() {
    GText priecinok(g_get_current_dir());
    return priecinok ? std::string(priecinok.get()) : std::string();
}

bool ma_prepinac(const std::vector<std::string>& argumenty, const char* prepinac) {
    for (size_t i = 1; i < argumenty.size(); ++i) {
        if (argumenty[i] == prepinac) return true;
    }
    return false;
}

// Hand the paths to the page now, or queue them until it asks.
void odovzdaj_cesty(StavAppky& stav, Most& most, GtkWidget* okno, const std::vector<std::string>& cesty) {
    if (cesty.empty()) return;
    auto hned = stav.prijmi(cesty);
    if (hned.empty()) return;
    most.posli_udalost("otvorit-subory", Json(hned));
    if (okno) prines_dopredu(okno);
}

int bez(int argc, char** argv) {
    std::vector<std::string> argumenty(argv, argv + argc);
    const std::string priecinok = pracovny_priecinok();

    JedinaInstancia instancia;
    if (instancia.zaber_alebo_odovzdaj(argumenty, priecinok) == JedinaInstancia::Stav::odovzdane) return 0;

    if (!gtk_init_check(&argc, &argv)) {
        throw std::runtime_error("nedá sa otvoriť displej (spustite v grafickom prostredí alebo cez xvfb-run)");
    }
    StavAppky stav;
    auto tabulka = tabulka_prikazov(stav);
    const auto vlastne = cesty_z_argumentov(argumenty, priecinok);
    stav.prijmi(vlastne);  // the page does not exist yet: always queued

    Okno okno = vytvor_hlavne_okno(ma_prepinac(argumenty, "--automation"));
    Most most(okno.obsah, tabulka);
    most.nastav_prostredie({GTK_WINDOW(okno.okno), okno.web});

    instancia.nastav_prijemcu([&](std::vector<std::string> cudzie, std::string cudzi_priecinok) {
        auto cesty = cesty_z_argumentov(cudzie, cudzi_priecinok);
        if (cesty.empty()) {
            prines_dopredu(okno.okno);
        } else {
            odovzdaj_cesty(stav, most, okno.okno, cesty);
        }
    });
    zachytavaj_pretiahnutie(GTK_WIDGET(okno.web), [&](std::vector<std::string> cesty) {
        Json payload;
        payload["paths"] = cesty;
        most.posli_udalost("host://drag-drop", payload);
    });

    g_signal_connect(okno.okno, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    webkit_web_view_load_uri(okno.web, ADRESA_UI);
    gtk_widget_show_all(okno.okno);
    gtk_window_present(GTK_WINDOW(okno.okno));
    gtk_main();
    most.nastav_prostredie({});
    return 0;
}

}  // namespace

int spusti(int argc, char** argv) {
    try {
        return bez(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "chyba pri spúšťaní appky: %s\n", e.what());
        return 1;
    }
}

}  // namespace qln
