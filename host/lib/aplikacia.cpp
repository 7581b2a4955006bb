#include "aplikacia.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_WAYLAND
#include <gdk/gdkwayland.h>
#endif

#include "zaklad/glib_ptr.h"
#include "jedina_instancia.h"
#include "most.h"
#include "okno.h"
#include "pretiahnutie.h"
#include "prikazy.h"
#include "stav_appky.h"
#include "volby.h"

namespace qln {
namespace {

std::string pracovny_priecinok() {
    GText priecinok(g_get_current_dir());
    return priecinok ? std::string(priecinok.get()) : std::string();
}

// Hand the paths to the page now, or queue them until it asks.
void odovzdaj_cesty(StavAppky& stav, Most& most, GtkWidget* okno, const std::vector<std::string>& cesty) {
    if (cesty.empty()) return;
    auto hned = stav.prijmi(cesty);
    if (hned.empty()) return;
    most.posli_udalost("otvorit-subory", Json(hned));
    if (okno) prines_dopredu(okno);
}

// A dead page process would leave the window frozen: load the page again, which asks for
// the session's paths back (`obnova`).
void po_pade_stranky(WebKitWebView* web, WebKitWebProcessTerminationReason dovod, gpointer data) {
    std::fprintf(stderr, "quillon: proces zobrazenia skončil (%s), obnovujem\n",
                 dovod == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "nedostatok pamäte" : "pád");
    static_cast<StavAppky*>(data)->strana_spadla(std::chrono::steady_clock::now());
    webkit_web_view_load_uri(web, ADRESA_UI);
}

// Under Wayland the desktop entry is found by the application id, which is the entry's name.
void nastav_id_aplikacie(GtkWidget* okno, gpointer) {
#ifdef GDK_WINDOWING_WAYLAND
    GdkWindow* okno_gdk = gtk_widget_get_window(okno);
    if (GDK_IS_WAYLAND_WINDOW(okno_gdk)) gdk_wayland_window_set_application_id(okno_gdk, "sk.quillon");
#else
    (void)okno;
#endif
}

int bez(int argc, char** argv) {
    std::vector<std::string> argumenty(argv, argv + argc);
    const Volby volby = rozober_volby(argumenty);
    if (volby.pomoc || volby.verzia) {
        // Answered before any bus or display is touched.
        const std::string text = volby.pomoc ? text_pomoci(slovenske_prostredie()) : text_verzie();
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    std::fputs(varovanie_o_volbach(volby.nezname, slovenske_prostredie()).c_str(), stderr);
    const std::string priecinok = pracovny_priecinok();

    JedinaInstancia instancia;
    if (instancia.zaber_alebo_odovzdaj(argumenty, priecinok) == JedinaInstancia::Stav::odovzdane) return 0;

    // The window class (X11: "quillon", "Quillon", the desktop entry's StartupWMClass), whatever
    // the executable is called.
    g_set_prgname("quillon");
    if (!gtk_init_check(&argc, &argv)) {
        throw std::runtime_error("nedá sa otvoriť displej (spustite v grafickom prostredí alebo cez xvfb-run)");
    }
    gtk_window_set_default_icon_name("sk.quillon");
    StavAppky stav;
    auto tabulka = tabulka_prikazov(stav);
    const auto vlastne = cesty_z_argumentov(argumenty, priecinok);
    stav.prijmi(vlastne);  // the page does not exist yet: always queued

    Okno okno = vytvor_hlavne_okno(volby.automatizacia);
    Most most(okno.obsah, tabulka, {GTK_WINDOW(okno.okno), okno.web});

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

    g_signal_connect(okno.okno, "realize", G_CALLBACK(nastav_id_aplikacie), nullptr);
    g_signal_connect(okno.web, "web-process-terminated", G_CALLBACK(po_pade_stranky), &stav);
    g_signal_connect(okno.okno, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    webkit_web_view_load_uri(okno.web, ADRESA_UI);
    gtk_widget_show_all(okno.okno);
    gtk_window_present(GTK_WINDOW(okno.okno));
    gtk_main();
    // Before the table and the state go: commands still running use them.
    most.zastav();
    return 0;
}

}  // namespace

int spusti(int argc, char** argv) {
    // JavaScriptCore's top tier (FTL) costs more to compile than it gains here: each intake worker
    // compiles the reader and the validation anew for a few thousand documents. Without it the
    // 10,000-file workspace's validation took 60-75 % less compiler time, about a quarter less
    // processor time in all (bench/RESULTS.md, 14 December). Set before any thread starts, since the
    // web process inherits the environment; a value the user set is kept.
    g_setenv("JSC_useFTLJIT", "false", FALSE);
    // Functions larger than this stay in the baseline tier: the large rule functions were compiled
    // again and again, as each new kind of document took a branch the optimized code had not seen.
    // Compiler time halved again on the bench workspace, processor time in all 10-20 % lower in the
    // engine alone and not higher in the window; the 100,000-line invoice is not slower.
    g_setenv("JSC_maximumOptimizationCandidateBytecodeCost", "5000", FALSE);
    // WebKit's own allocator hands freed memory back to the system within a fraction of a second and
    // takes it again moments later: during an intake its scavenger thread spent seconds in madvise,
    // each call flushing every core's address cache, and the other threads as long faulting the pages
    // back in. With the C library's allocator the 10,000-file workspace took about half the web
    // process's processor time for the list and for the validation, for a quarter more peak memory.
    g_setenv("Malloc", "1", FALSE);
    try {
        return bez(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "chyba pri spúšťaní appky: %s\n", e.what());
        return 1;
    }
}

}  // namespace qln
