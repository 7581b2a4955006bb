#include "okno.h"

#include <stdexcept>

#include <gio/gio.h>

#include "zaklad/glib_ptr.h"
#include "zdroje_ui.h"

namespace qln {

// Only one entry exists; vytvor_hlavne_okno looks it up by the label "main". The view's minimum is
// 800 by 560 and the window opens at 1280 by 840.
const std::vector<NastaveniaOkna>& nastavenia_okien() {
    static const std::vector<NastaveniaOkna> okna = {{"main", "Quillon", 1280, 840, 800, 560}};
    return okna;
}

// Reads /proc/self/exe, so the real executable's directory is found even through a symlink. Gives
// empty text when the link cannot be read or no "data" directory lies beside it, and spravca_dat
// then falls back.
std::string priecinok_dat_pri_programe() {
    GText program(g_file_read_link("/proc/self/exe", nullptr));
    if (!program) return {};
    GText priecinok(g_path_get_dirname(program.get()));
    GText data(g_build_filename(priecinok.get(), "data", nullptr));
    return g_file_test(data.get(), G_FILE_TEST_IS_DIR) ? std::string(data.get()) : std::string();
}

namespace {

// Exceptions from zdroj_ui become a failed request instead of crossing WebKit's C callback; an
// unknown path ends with NOT_FOUND.
void obsluz_schemu(WebKitURISchemeRequest* poziadavka, gpointer) {
    const gchar* cesta = webkit_uri_scheme_request_get_path(poziadavka);
    std::optional<ZdrojUi> zdroj;
    try {
        zdroj = zdroj_ui(cesta ? cesta : "");
    } catch (const std::exception& e) {
        GChyba chyba(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, e.what()));
        webkit_uri_scheme_request_finish_error(poziadavka, chyba.get());
        return;
    }
    if (!zdroj) {
        GChyba chyba(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "nenájdené"));
        webkit_uri_scheme_request_finish_error(poziadavka, chyba.get());
        return;
    }
    // g_bytes_new copies the body, so the stream stays valid after zdroj goes out of scope at
    // return.
    GBytesPtr bajty(g_bytes_new(zdroj->telo.data(), zdroj->telo.size()));
    GObjPtr<GInputStream> prud(g_memory_input_stream_new_from_bytes(bajty.get()));
    GObjPtr<WebKitURISchemeResponse> odpoved(
        webkit_uri_scheme_response_new(prud.get(), static_cast<gint64>(zdroj->telo.size())));
    webkit_uri_scheme_response_set_status(odpoved.get(), 200, "OK");
    webkit_uri_scheme_response_set_content_type(odpoved.get(), zdroj->typ.c_str());
    SoupMessageHeaders* hlavicky = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(hlavicky, "Content-Security-Policy", politika_obsahu().c_str());
    soup_message_headers_append(hlavicky, "Content-Type", zdroj->typ.c_str());
    webkit_uri_scheme_response_set_http_headers(odpoved.get(), hlavicky);  // takes ownership
    webkit_uri_scheme_request_finish_with_response(poziadavka, odpoved.get());
}

// A null address is never the app's own.
bool vlastna_adresa(const gchar* uri) {
    return uri && (g_str_has_prefix(uri, "qln://app/") || g_strcmp0(uri, "about:blank") == 0);
}

// The view shows the app's own documents only: a dropped file or a link never replaces it.
// A frame inside the page may load what the page's own policy lets it (an attachment preview
// from a blob: or data: address); a response for the main view from anywhere else is refused,
// so such an address can never take the window's place.
gboolean rozhodni(WebKitWebView*, WebKitPolicyDecision* rozhodnutie, WebKitPolicyDecisionType typ, gpointer) {
    // For a subresource or a frame, FALSE leaves WebKit's default handling. Only the main frame's
    // main resource from a foreign address is ignored, for example a data: response meant to
    // replace the whole page.
    if (typ == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        auto* odpoved = WEBKIT_RESPONSE_POLICY_DECISION(rozhodnutie);
        if (!webkit_response_policy_decision_is_main_frame_main_resource(odpoved)) return FALSE;
        if (vlastna_adresa(webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(odpoved)))) {
            return FALSE;
        }
        webkit_policy_decision_ignore(rozhodnutie);
        return TRUE;
    }
    // Every other decision, new-window requests included, ends here. Only a navigation action
    // passes: blob: addresses only from the app's origin, data: from anywhere. New windows are
    // always ignored.
    auto* navigacia = WEBKIT_NAVIGATION_POLICY_DECISION(rozhodnutie);
    WebKitNavigationAction* akcia = webkit_navigation_policy_decision_get_navigation_action(navigacia);
    WebKitURIRequest* poziadavka = webkit_navigation_action_get_request(akcia);
    const gchar* uri = webkit_uri_request_get_uri(poziadavka);
    const bool vlozena = uri && (g_str_has_prefix(uri, "blob:qln://app/") || g_str_has_prefix(uri, "data:"));
    if (typ == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && (vlastna_adresa(uri) || vlozena)) {
        webkit_policy_decision_use(rozhodnutie);
    } else {
        webkit_policy_decision_ignore(rozhodnutie);
    }
    return TRUE;
}

// With a data directory beside the program, data and cache share it; otherwise each goes to
// "sk.quillon" under the user's data and cache directories. The texts are copied into std::string
// before the GText handles free them.
WebKitWebsiteDataManager* spravca_dat() {
    std::string data = priecinok_dat_pri_programe();
    std::string vyrovnavacia = data;
    if (data.empty()) {
        GText d(g_build_filename(g_get_user_data_dir(), "sk.quillon", nullptr));
        GText c(g_build_filename(g_get_user_cache_dir(), "sk.quillon", nullptr));
        data = d.get();
        vyrovnavacia = c.get();
    }
    return webkit_website_data_manager_new("base-data-directory", data.c_str(), "base-cache-directory",
                                           vyrovnavacia.c_str(), nullptr);
}

// An automation session asking for a view gets the existing one, so no second window is made.
WebKitWebView* na_automatizaciu(WebKitAutomationSession*, gpointer web) { return WEBKIT_WEB_VIEW(web); }

void automatizacia_zacala(WebKitWebContext*, WebKitAutomationSession* relacia, gpointer web) {
    GPtr<WebKitApplicationInfo, webkit_application_info_unref> info(webkit_application_info_new());
    webkit_application_info_set_name(info.get(), "Quillon");
    webkit_application_info_set_version(info.get(), 0, 2, 0);
    webkit_automation_session_set_application_info(relacia, info.get());
    g_signal_connect(relacia, "create-web-view", G_CALLBACK(na_automatizaciu), web);
}

}  // namespace

Okno vytvor_hlavne_okno(bool automatizacia) {
    const NastaveniaOkna* nastavenia = nullptr;
    for (const auto& n : nastavenia_okien()) {
        if (g_strcmp0(n.oznacenie, "main") == 0) nastavenia = &n;
    }
    // The caller in start-up reports this and exits with status 1.
    if (!nastavenia) throw std::runtime_error("chýba konfigurácia okna main");

    GObjPtr<WebKitWebsiteDataManager> data(spravca_dat());
    GObjPtr<WebKitWebContext> kontext(
        WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data.get(), nullptr)));
    // The scheme is registered before any view loads from it. Marking it secure and CORS-enabled
    // lets the page's requests to it pass the checks that web addresses get.
    webkit_web_context_register_uri_scheme(kontext.get(), SCHEMA, obsluz_schemu, nullptr, nullptr);
    WebKitSecurityManager* bezpecnost = webkit_web_context_get_security_manager(kontext.get());
    webkit_security_manager_register_uri_scheme_as_secure(bezpecnost, SCHEMA);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(bezpecnost, SCHEMA);

    Okno okno;
    // The view holds its own reference; ours goes at the end of this scope.
    GObjPtr<WebKitUserContentManager> obsah(webkit_user_content_manager_new());
    okno.obsah = obsah.get();
    okno.web = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", kontext.get(),
                                            "user-content-manager", okno.obsah, "is-controlled-by-automation",
                                            automatizacia ? TRUE : FALSE, nullptr));
    // The page is lists, forms and sheets: painting it on the processor is cheap, while GL
    // compositing falls back to a slow software renderer where no GPU is usable (virtual
    // machines, remote sessions), where it cost more than reading the files themselves.
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(okno.web),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    if (automatizacia) {
        webkit_web_context_set_automation_allowed(kontext.get(), TRUE);
        g_signal_connect(kontext.get(), "automation-started", G_CALLBACK(automatizacia_zacala), okno.web);
    }
    g_signal_connect(okno.web, "decide-policy", G_CALLBACK(rozhodni), nullptr);

    okno.okno = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(okno.okno), nastavenia->titulok);
    gtk_window_set_default_size(GTK_WINDOW(okno.okno), nastavenia->sirka, nastavenia->vyska);
    // The minimum is set on the view, which also keeps the window from shrinking below it.
    gtk_widget_set_size_request(GTK_WIDGET(okno.web), nastavenia->min_sirka, nastavenia->min_vyska);
    gtk_window_set_position(GTK_WINDOW(okno.okno), GTK_WIN_POS_CENTER);
    gtk_container_add(GTK_CONTAINER(okno.okno), GTK_WIDGET(okno.web));
    // Closing the view from a script or the automation closes the window.
    g_signal_connect_swapped(okno.web, "close", G_CALLBACK(gtk_widget_destroy), okno.okno);
    return okno;
}

// Deiconifying first restores a minimized window before it is presented.
void prines_dopredu(GtkWidget* okno) {
    gtk_window_deiconify(GTK_WINDOW(okno));
    gtk_window_present(GTK_WINDOW(okno));
}

}  // namespace qln
