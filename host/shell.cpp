#include "shell.h"

#include <memory>

#include <sys/stat.h>

#include <gio/gio.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "cesty.h"
#include "lib/glib_ptr.h"

namespace qln {
namespace {

constexpr const char* SPRAVCA = "org.freedesktop.FileManager1";
constexpr const char* SPRAVCA_OBJEKT = "/org/freedesktop/FileManager1";
constexpr int LIMIT_ZBERNICE_MS = 2000;

// Whether a file manager answers on the session bus now or can be started by it.
bool ma_spravcu(GDBusConnection* zbernica) {
    GChybaOut chyba;
    GVariantPtr vlastnik(g_dbus_connection_call_sync(zbernica, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                     "org.freedesktop.DBus", "NameHasOwner",
                                                     g_variant_new("(s)", SPRAVCA), G_VARIANT_TYPE("(b)"),
                                                     G_DBUS_CALL_FLAGS_NONE, LIMIT_ZBERNICE_MS, nullptr, chyba.out()));
    if (vlastnik) {
        gboolean ma = FALSE;
        g_variant_get(vlastnik.get(), "(b)", &ma);
        if (ma) return true;
    }
    GChybaOut chyba2;
    GVariantPtr mena(g_dbus_connection_call_sync(zbernica, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                 "org.freedesktop.DBus", "ListActivatableNames", nullptr,
                                                 G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, LIMIT_ZBERNICE_MS,
                                                 nullptr, chyba2.out()));
    if (!mena) return false;
    GVariantPtr zoznam(g_variant_get_child_value(mena.get(), 0));
    gsize pocet = 0;
    std::unique_ptr<const gchar*, GFreeUvolni> pole(g_variant_get_strv(zoznam.get(), &pocet));
    for (gsize i = 0; i < pocet; ++i) {
        if (std::string_view(pole.get()[i]) == SPRAVCA) return true;
    }
    return false;
}

// When the file manager refuses after all, open the folder the ordinary way.
void po_ukazani(GObject* zdroj, GAsyncResult* vysledok, gpointer data) {
    std::unique_ptr<std::string> priecinok(static_cast<std::string*>(data));
    GChybaOut chyba;
    GVariantPtr odpoved(g_dbus_connection_call_finish(G_DBUS_CONNECTION(zdroj), vysledok, chyba.out()));
    if (chyba) {
        GChybaOut ignorovana;
        g_app_info_launch_default_for_uri(priecinok->c_str(), nullptr, ignorovana.out());
    }
}

}  // namespace

std::string_view adresa_webu(std::string_view jazyk) { return jazyk == "en" ? WEB_MEDZINARODNY : WEB_SLOVENSKY; }

std::optional<std::string> over_existenciu(const std::string& cesta) {
    struct stat st {};
    if (stat_cesty(cesta, &st) != 0) return cesta + ": neexistuje";
    return std::nullopt;
}

std::optional<std::string> ukaz_cestu(const std::string& cesta, GDBusConnection* zbernica) {
    if (auto chyba = over_existenciu(cesta)) return chyba;
    struct stat vlastne {};
    const bool priecinok = lstat(cesta.c_str(), &vlastne) == 0 && S_ISDIR(vlastne.st_mode);

    GText absolutna(g_canonicalize_filename(cesta.c_str(), nullptr));
    GText nadradeny(g_path_get_dirname(absolutna.get()));
    GChybaOut chyba;
    GText uri_polozky(g_filename_to_uri(absolutna.get(), nullptr, chyba.out()));
    if (!uri_polozky) return std::string(chyba.sprava());
    GText uri_priecinka(priecinok ? g_strdup(uri_polozky.get())
                                  : g_filename_to_uri(nadradeny.get(), nullptr, chyba.out()));
    if (!uri_priecinka) return std::string(chyba.sprava());

    if (zbernica && ma_spravcu(zbernica)) {
        GVariantBuilder uris;
        g_variant_builder_init(&uris, G_VARIANT_TYPE("as"));
        g_variant_builder_add(&uris, "s", uri_polozky.get());
        auto zalozny = std::make_unique<std::string>(uri_priecinka.get());
        g_dbus_connection_call(zbernica, SPRAVCA, SPRAVCA_OBJEKT, SPRAVCA,
                               priecinok ? "ShowFolders" : "ShowItems", g_variant_new("(ass)", &uris, ""), nullptr,
                               G_DBUS_CALL_FLAGS_NONE, -1, nullptr, po_ukazani, zalozny.release());
        return std::nullopt;
    }
    GChybaOut spustenie;
    if (!g_app_info_launch_default_for_uri(uri_priecinka.get(), nullptr, spustenie.out())) {
        return std::string(spustenie.sprava());
    }
    return std::nullopt;
}

std::optional<std::string> otvor_adresu(const std::string& adresa) {
    GChybaOut chyba;
    if (!g_app_info_launch_default_for_uri(adresa.c_str(), nullptr, chyba.out())) return std::string(chyba.sprava());
    return std::nullopt;
}

std::optional<std::string> vytlac(const Prostredie& prostredie) {
    if (!prostredie.web || !prostredie.okno ||
        gtk_widget_get_toplevel(GTK_WIDGET(prostredie.web)) != GTK_WIDGET(prostredie.okno)) {
        return std::string(CHYBA_TLACE_MIMO_OKNA);
    }
    // Exactly what the page's own call would do, after this command has answered.
    webkit_web_view_evaluate_javascript(prostredie.web, "setTimeout(() => window.print(), 0)", -1, nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
    return std::nullopt;
}

}  // namespace qln
