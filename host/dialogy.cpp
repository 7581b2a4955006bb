/*
 * Shows GTK native file choosers from any thread and answers the chosen local paths. On the thread
 * that owns the default main context, the dialog runs modally in place. From another thread, ukaz
 * packs the dialog builder and a promise into a Ziadost, queues zobraz on the main loop, and
 * blocks on the future. zobraz builds and shows the dialog and hands a Cakanie to the "response"
 * handler, which fulfils the promise once and frees that state from an idle callback. The three
 * public choosers differ only in the action and options their builder lambdas set.
 */
#include "dialogy.h"

#include <functional>
#include <future>
#include <memory>
#include <utility>

#include <gtk/gtk.h>

#include "zaklad/glib_ptr.h"

namespace qln {
namespace {

// prijate is false on cancel or any other non-accept response; cesty can be empty even when
// accepted if no chosen file has a local path.
struct Odpoved {
    bool prijate = false;
    std::vector<std::string> cesty;
};

using Tvorca = std::function<GtkFileChooserNative*()>;

// Handed from the worker to the main loop; if the loop never runs it, the promise breaks and the
// worker reads that as a cancel.
struct Ziadost {
    // Called only on the main thread, inside zobraz or in ukaz's direct branch.
    Tvorca vytvor;
    std::promise<Odpoved> slub;
};

// Lives on the main thread from showing the dialog until its answer.
struct Cakanie {
    std::promise<Odpoved> slub;
    GObjPtr<GtkFileChooserNative> dialog;
    // A second response must not reach set_value again, which would throw for an already satisfied
    // promise.
    bool zodpovedane = false;
};

// Only GTK_RESPONSE_ACCEPT counts; any other response answers a default Odpoved that is not
// accepted.
Odpoved zober(GtkFileChooser* chooser, gint odpoved) {
    Odpoved o;
    if (odpoved != GTK_RESPONSE_ACCEPT) return o;
    o.prijate = true;
    // The list and each file in it are ours.
    GPtr<GSList, g_slist_free> subory(gtk_file_chooser_get_files(chooser));
    for (GSList* s = subory.get(); s; s = s->next) {
        // Each GFile reference from the list is taken over and released at the end of its turn;
        // g_file_get_path gives null for a file with no local path, and that file is skipped.
        GObjPtr<GFile> subor(G_FILE(s->data));
        GText cesta(g_file_get_path(subor.get()));
        if (cesta) o.cesty.emplace_back(cesta.get());
    }
    return o;
}

void pri_odpovedi(GtkNativeDialog* dialog, gint odpoved, gpointer data) {
    auto* c = static_cast<Cakanie*>(data);
    if (c->zodpovedane) return;
    c->zodpovedane = true;
    c->slub.set_value(zober(GTK_FILE_CHOOSER(dialog), odpoved));
    // The dialog is still emitting this signal: release it (and our state) once the emission is over.
    g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer p) -> gboolean {
            // The unique_ptr deletes the Cakanie, which drops its reference to the dialog.
            std::unique_ptr<Cakanie> stav(static_cast<Cakanie*>(p));
            return G_SOURCE_REMOVE;
        },
        c, nullptr);
}

// The Ziadost stays owned by the idle source; its destroy notify frees it after this returns, once
// the promise has been moved out.
gboolean zobraz(gpointer data) {
    auto* z = static_cast<Ziadost*>(data);
    auto c = std::make_unique<Cakanie>();
    c->slub = std::move(z->slub);
    c->dialog.reset(z->vytvor());
    g_signal_connect(c->dialog.get(), "response", G_CALLBACK(pri_odpovedi), c.get());
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(c->dialog.get()));
    // The handler connected above now holds the only pointer to this state and frees it after the
    // response.
    c.release();  // owned by the response handler from now on
    return G_SOURCE_REMOVE;
}

Odpoved ukaz(Tvorca vytvor) {
    // The thread that owns the default context is the one running the main loop.
    if (g_main_context_is_owner(g_main_context_default())) {
        // Already on the main thread: waiting for a future here would stop the loop that answers it.
        GObjPtr<GtkFileChooserNative> dialog(vytvor());
        // gtk_native_dialog_run blocks in a nested loop until the user answers.
        const gint r = gtk_native_dialog_run(GTK_NATIVE_DIALOG(dialog.get()));
        return zober(GTK_FILE_CHOOSER(dialog.get()), r);
    }
    auto z = std::make_unique<Ziadost>();
    z->vytvor = std::move(vytvor);
    auto buduca = z->slub.get_future();
    // The destroy notify frees the Ziadost whether or not zobraz ran; if it never ran, the promise
    // is destroyed unset and get() below throws broken_promise.
    g_idle_add_full(G_PRIORITY_DEFAULT, zobraz, z.release(),
                    [](gpointer p) { std::unique_ptr<Ziadost> stav(static_cast<Ziadost*>(p)); });
    try {
        return buduca.get();
    } catch (const std::future_error&) {
        // A broken promise answers a default Odpoved, so the public functions answer none, as on
        // cancel.
        return {};
    }
}

GtkFileChooserNative* novy(GtkWindow* vlastnik, const std::string& titulok, GtkFileChooserAction akcia,
                           const std::string& zaciatok) {
    GtkFileChooserNative* d = gtk_file_chooser_native_new(titulok.c_str(), vlastnik, akcia, nullptr, nullptr);
    // The dialog is modal only when there is an owner window.
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(d), vlastnik != nullptr);
    // A folder that has gone since it was remembered is passed over: the chooser keeps its own start.
    if (!zaciatok.empty() && g_path_is_absolute(zaciatok.c_str()) &&
        g_file_test(zaciatok.c_str(), G_FILE_TEST_IS_DIR)) {
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(d), zaciatok.c_str());
    }
    return d;
}

GtkFileFilter* gtk_filter(const FilterSuborov& f) {
    GtkFileFilter* g = gtk_file_filter_new();
    gtk_file_filter_set_name(g, f.nazov.c_str());
    for (const auto& vzor : f.vzory) {
        // For example, "pdf" becomes the glob "*.pdf", and "*" stays as it is.
        const std::string glob = vzor == "*" ? std::string("*") : "*." + vzor;
        gtk_file_filter_add_pattern(g, glob.c_str());
    }
    return g;
}

}  // namespace

std::vector<FilterSuborov> filtre_otvorenia() {
    return {{"Faktúry (XML, PDF, ISDOC) a zálohy", {"xml", "XML", "isdoc", "ISDOC", "isdocx", "ISDOCX", "pdf", "PDF", "zip", "ZIP"}}, {"Všetky súbory", {"*"}}};
}

std::optional<FilterSuborov> filter_ulozenia(std::string_view navrh) {
    // For example, "faktura.xml" gives a filter named "XML" with pattern {"xml"}; "subor" or
    // "subor." gives none. If upper-casing yields null, the extension itself is the name.
    const auto bodka = navrh.rfind('.');
    if (bodka == std::string_view::npos || bodka + 1 == navrh.size()) return std::nullopt;
    const std::string pripona(navrh.substr(bodka + 1));
    GText velke(g_utf8_strup(pripona.c_str(), static_cast<gssize>(pripona.size())));
    return FilterSuborov{velke ? std::string(velke.get()) : pripona, {pripona}};
}

std::optional<std::vector<std::string>> dialog_otvor_subory(GtkWindow* vlastnik, std::string_view titulok,
                                                            const std::vector<FilterSuborov>& filtre,
                                                            std::string_view zaciatok) {
    // Captured by value because the std::function is stored in the Ziadost and run later on the
    // main thread; the owner window pointer is copied as it is.
    Odpoved o = ukaz([vlastnik, t = std::string(titulok), filtre, z = std::string(zaciatok)] {
        GtkFileChooserNative* d = novy(vlastnik, t, GTK_FILE_CHOOSER_ACTION_OPEN, z);
        auto* chooser = GTK_FILE_CHOOSER(d);
        gtk_file_chooser_set_select_multiple(chooser, TRUE);
        gtk_file_chooser_set_local_only(chooser, TRUE);
        for (std::size_t i = 0; i < filtre.size(); ++i) {
            GtkFileFilter* g = gtk_filter(filtre[i]);
            gtk_file_chooser_add_filter(chooser, g);
            // The first filter in the list is the one active when the dialog opens.
            if (i == 0) gtk_file_chooser_set_filter(chooser, g);
        }
        return d;
    });
    if (!o.prijate) return std::nullopt;
    return std::move(o.cesty);
}

std::optional<std::string> dialog_vyber_priecinok(GtkWindow* vlastnik, std::string_view titulok,
                                                  std::string_view zaciatok) {
    Odpoved o = ukaz([vlastnik, t = std::string(titulok), z = std::string(zaciatok)] {
        GtkFileChooserNative* d = novy(vlastnik, t, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, z);
        gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(d), TRUE);
        return d;
    });
    // A folder chooser answers a single path, so only the first entry is taken.
    if (!o.prijate || o.cesty.empty()) return std::nullopt;
    return std::move(o.cesty.front());
}

std::optional<std::string> dialog_uloz(GtkWindow* vlastnik, std::string_view titulok, std::string_view navrh,
                                       const std::optional<FilterSuborov>& filter, std::string_view zaciatok) {
    Odpoved o = ukaz([vlastnik, t = std::string(titulok), n = std::string(navrh), filter, z = std::string(zaciatok)] {
        GtkFileChooserNative* d = novy(vlastnik, t, GTK_FILE_CHOOSER_ACTION_SAVE, z);
        auto* chooser = GTK_FILE_CHOOSER(d);
        gtk_file_chooser_set_local_only(chooser, TRUE);
        // Choosing an existing name asks before the dialog accepts it.
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        gtk_file_chooser_set_current_name(chooser, n.c_str());
        if (filter) {
            GtkFileFilter* g = gtk_filter(*filter);
            gtk_file_chooser_add_filter(chooser, g);
            gtk_file_chooser_set_filter(chooser, g);
        }
        return d;
    });
    if (!o.prijate || o.cesty.empty()) return std::nullopt;
    return std::move(o.cesty.front());
}

}  // namespace qln
