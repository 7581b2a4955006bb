/*
 * Carries out the desktop requests behind the page's shell commands: showing a path in the file
 * manager, opening an address or a file's bytes in the default application, and printing the web
 * view. ukaz_cestu checks that the path exists, then asks the session bus whether a FileManager1
 * service runs now or can be activated. If so, it sends an asynchronous ShowItems or ShowFolders
 * call, and a failed call falls back to opening the containing folder. Without such a service it
 * opens that folder directly. otvor_v_aplikacii writes bytes into one private folder shared by the
 * process, created on first use and emptied and removed by its static owner at normal exit.
 */
#include "shell.h"

#include <cstdlib>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include <gio/gio.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "cesty.h"
#include "tlac_do_suboru.h"
#include "zaklad/glib_ptr.h"

namespace qln {
namespace {

// Bus name, object path and interface of the file-manager service; the interface name is the same
// text as the bus name.
constexpr const char* SPRAVCA = "org.freedesktop.FileManager1";
constexpr const char* SPRAVCA_OBJEKT = "/org/freedesktop/FileManager1";
// Each of the two synchronous bus queries in ma_spravcu waits at most 2000 ms, so the check can
// hold the caller for up to about 4 s.
constexpr int LIMIT_ZBERNICE_MS = 2000;

// Whether a file manager answers on the session bus now or can be started by it.
bool ma_spravcu(GDBusConnection* zbernica) {
    // A failed NameHasOwner call is not final: its error is dropped and the activatable list is
    // asked next.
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
    // Reached when no process owns the name now; a name listed as activatable means the bus would
    // start the service on the first call.
    GVariantPtr mena(g_dbus_connection_call_sync(zbernica, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                 "org.freedesktop.DBus", "ListActivatableNames", nullptr,
                                                 G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, LIMIT_ZBERNICE_MS,
                                                 nullptr, chyba2.out()));
    if (!mena) return false;
    GVariantPtr zoznam(g_variant_get_child_value(mena.get(), 0));
    gsize pocet = 0;
    // Only the array of pointers is freed with g_free; the strings themselves stay owned by the
    // variant, which outlives the loop.
    GPtr<const gchar*, g_free> pole(g_variant_get_strv(zoznam.get(), &pocet));
    for (gsize i = 0; i < pocet; ++i) {
        if (std::string_view(pole.get()[i]) == SPRAVCA) return true;
    }
    return false;
}

// When the file manager refuses after all, open the folder the ordinary way.
void po_ukazani(GObject* zdroj, GAsyncResult* vysledok, gpointer data) {
    // Takes back ownership of the folder URI released by ukaz_cestu, so it is freed on every
    // outcome of the call.
    std::unique_ptr<std::string> priecinok(static_cast<std::string*>(data));
    GChybaOut chyba;
    GVariantPtr odpoved(g_dbus_connection_call_finish(G_DBUS_CONNECTION(zdroj), vysledok, chyba.out()));
    // Only a failed reply triggers the fallback; the fallback's own launch error is discarded
    // because the command has already answered the page.
    if (chyba) {
        GChybaOut ignorovana;
        g_app_info_launch_default_for_uri(priecinok->c_str(), nullptr, ignorovana.out());
    }
}

// The folder of files handed to other programs; created on first use, removed with its files at exit.
class DocasnyPriecinok {
public:
    // Only the folder's direct entries are unlinked before rmdir, and neither result is checked.
    ~DocasnyPriecinok() {
        if (cesta_.empty()) return;
        if (GPtr<GDir, g_dir_close> d(g_dir_open(cesta_.c_str(), 0, nullptr)); d) {
            while (const gchar* meno = g_dir_read_name(d.get())) {
                GText subor(g_build_filename(cesta_.c_str(), meno, nullptr));
                ::unlink(subor.get());
            }
        }
        ::rmdir(cesta_.c_str());
    }

    // mkdtemp makes the folder readable by its owner only.
    const std::string& cesta() {
        // When creation fails the empty string is returned and cesta_ stays empty, so the next
        // call tries again.
        if (cesta_.empty()) {
            GText koren(g_build_filename(g_get_user_cache_dir(), "sk.quillon", nullptr));
            if (g_mkdir_with_parents(koren.get(), 0700) != 0) return cesta_;
            GText vzor(g_build_filename(koren.get(), "otvorene-XXXXXX", nullptr));
            if (g_mkdtemp(vzor.get())) cesta_ = vzor.get();
        }
        return cesta_;
    }

private:
    std::string cesta_;
};

// A function-local static: built on first call and destroyed at normal program exit, which runs
// the cleanup in the destructor.
DocasnyPriecinok& docasny_priecinok() {
    static DocasnyPriecinok priecinok;
    return priecinok;
}

}  // namespace

Alebo<void> otvor_v_aplikacii(const std::string& nazov, const std::string& bajty) {
    GText meno(g_path_get_basename(nazov.c_str()));
    const std::string_view m(meno.get());
    // Only the last part of the name is used, e.g. "/x/faktura.pdf" becomes "faktura.pdf"; an
    // empty name yields "." and "/" stays "/", so both are refused, as is any name holding a NUL.
    if (m.empty() || m == "." || m == ".." || m == "/" || nazov.find('\0') != std::string::npos) {
        return Alebo<void>::zle("neplatný názov súboru: " + nazov);
    }
    // The type is guessed from the name and the content bytes together.
    GText typ(g_content_type_guess(meno.get(), reinterpret_cast<const guchar*>(bajty.data()), bajty.size(), nullptr));
    GObjPtr<GAppInfo> aplikacia(g_app_info_get_default_for_type(typ.get(), FALSE));
    if (!aplikacia) {
        GText popis(g_content_type_get_description(typ.get()));
        return Alebo<void>::zle(std::string("pre typ „") + popis.get() + "“ nie je v systéme nastavená žiadna aplikácia");
    }
    const std::string& priecinok = docasny_priecinok().cesta();
    if (priecinok.empty()) return Alebo<void>::zle(std::string("dočasný priečinok sa nedá vytvoriť"));
    // All files share one folder, so opening a second file with the same name replaces the earlier
    // one.
    GText cesta(g_build_filename(priecinok.c_str(), meno.get(), nullptr));
    GChybaOut chyba;
    // CONSISTENT writes through a temporary file and a rename, so the application never sees a
    // half-written file; mode 0600 limits it to the owner.
    if (!g_file_set_contents_full(cesta.get(), bajty.data(), static_cast<gssize>(bajty.size()),
                                  G_FILE_SET_CONTENTS_CONSISTENT, 0600, chyba.out())) {
        return Alebo<void>::zle(std::string(chyba.sprava()));
    }
    GText uri(g_filename_to_uri(cesta.get(), nullptr, chyba.out()));
    if (!uri) return Alebo<void>::zle(std::string(chyba.sprava()));
    // A single-node GList on the stack, so nothing has to be freed after the launch.
    GList zoznam{uri.get(), nullptr, nullptr};
    if (!g_app_info_launch_uris(aplikacia.get(), &zoznam, nullptr, chyba.out())) return Alebo<void>::zle(std::string(chyba.sprava()));
    return Alebo<void>::ok();
}

// Only "en" selects the international page; every other code, an empty one included, gets the
// Slovak page.
std::string_view adresa_webu(std::string_view jazyk) { return jazyk == "en" ? WEB_MEDZINARODNY : WEB_SLOVENSKY; }

Alebo<void> over_existenciu(const std::string& cesta) {
    struct stat st {};
    // Any nonzero result of stat_cesty, whatever the cause, is reported as nonexistence.
    if (stat_cesty(cesta, &st) != 0) return Alebo<void>::zle(cesta + ": neexistuje");
    return Alebo<void>::ok();
}

Alebo<void> ukaz_cestu(const std::string& cesta, GDBusConnection* zbernica) {
    if (auto existuje = over_existenciu(cesta); !existuje) return existuje;
    struct stat vlastne {};
    // lstat does not follow links, so a symbolic link to a folder counts as an item and is shown
    // inside its parent folder.
    const bool priecinok = lstat(cesta.c_str(), &vlastne) == 0 && S_ISDIR(vlastne.st_mode);

    GText absolutna(g_canonicalize_filename(cesta.c_str(), nullptr));
    GText nadradeny(g_path_get_dirname(absolutna.get()));
    GChybaOut chyba;
    GText uri_polozky(g_filename_to_uri(absolutna.get(), nullptr, chyba.out()));
    if (!uri_polozky) return Alebo<void>::zle(std::string(chyba.sprava()));
    GText uri_priecinka(priecinok ? g_strdup(uri_polozky.get())
                                  : g_filename_to_uri(nadradeny.get(), nullptr, chyba.out()));
    if (!uri_priecinka) return Alebo<void>::zle(std::string(chyba.sprava()));

    if (zbernica && ma_spravcu(zbernica)) {
        GVariantBuilder uris;
        g_variant_builder_init(&uris, G_VARIANT_TYPE("as"));
        g_variant_builder_add(&uris, "s", uri_polozky.get());
        auto zalozny = std::make_unique<std::string>(uri_priecinka.get());
        // Asynchronous with the default timeout: the command succeeds as soon as the call is sent,
        // and po_ukazani gets the folder URI to fall back on.
        g_dbus_connection_call(zbernica, SPRAVCA, SPRAVCA_OBJEKT, SPRAVCA,
                               priecinok ? "ShowFolders" : "ShowItems", g_variant_new("(ass)", &uris, ""), nullptr,
                               G_DBUS_CALL_FLAGS_NONE, -1, nullptr, po_ukazani, zalozny.release());
        return Alebo<void>::ok();
    }
    GChybaOut spustenie;
    if (!g_app_info_launch_default_for_uri(uri_priecinka.get(), nullptr, spustenie.out())) {
        return Alebo<void>::zle(std::string(spustenie.sprava()));
    }
    return Alebo<void>::ok();
}

Alebo<void> otvor_adresu(const std::string& adresa) {
    GChybaOut chyba;
    if (!g_app_info_launch_default_for_uri(adresa.c_str(), nullptr, chyba.out())) return Alebo<void>::zle(std::string(chyba.sprava()));
    return Alebo<void>::ok();
}

Alebo<void> vytlac(const Prostredie& prostredie) {
    // Refuses when the web view or the window is missing, or when the web view sits in another
    // top-level window.
    if (!prostredie.web || !prostredie.okno ||
        gtk_widget_get_toplevel(GTK_WIDGET(prostredie.web)) != GTK_WIDGET(prostredie.okno)) {
        return Alebo<void>::zle(std::string(CHYBA_TLACE_MIMO_OKNA));
    }
    // When this returns true the command succeeds without asking the page to print.
    if (tlac_do_pdf_pre_testy(prostredie.web)) return Alebo<void>::ok();
    // Exactly what the page's own call would do, after this command has answered.
    webkit_web_view_evaluate_javascript(prostredie.web, "setTimeout(() => window.print(), 0)", -1, nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
    return Alebo<void>::ok();
}

}  // namespace qln
