/*
 * Takes over file drops on the web view. On a drop, when the drag offers a URI list, the drop
 * handler requests that data and stops WebKit's own drop handling. The data handler then turns the
 * URIs into local paths in the page's form and passes them to the receiver. Both handlers share
 * one Stav attached to the widget, whose flag ties a data delivery to the drop that asked for it.
 */
#include "pretiahnutie.h"

#include <memory>

#include "cesty.h"
#include "zaklad/glib_ptr.h"

namespace qln {
namespace {

// Per-widget state read and written by both handlers.
struct Stav {
    PrijemcaPretiahnutia prijemca;
    // WebKit asks for the data during motion too; only the data requested on drop is ours.
    bool cakame_na_data = false;
};

// GDK interns the string once, so every call returns the same atom and atoms can be compared
// directly.
GdkAtom zoznam_uri() { return gdk_atom_intern_static_string("text/uri-list"); }

// Drags that offer no URI list, such as plain text or images, are left to WebKit.
bool ponuka_subory(GdkDragContext* kontext) {
    for (GList* ciel = gdk_drag_context_list_targets(kontext); ciel; ciel = ciel->next) {
        if (GDK_POINTER_TO_ATOM(ciel->data) == zoznam_uri()) return true;
    }
    return false;
}

gboolean pri_pusteni(GtkWidget* web, GdkDragContext* kontext, gint, gint, guint cas, gpointer data) {
    auto* stav = static_cast<Stav*>(data);
    // Returning FALSE lets WebKit handle a drop that carries no files.
    if (!ponuka_subory(kontext)) return FALSE;
    stav->cakame_na_data = true;
    // The URIs arrive later through drag-data-received; the flag marks that delivery as the one
    // requested here.
    gtk_drag_get_data(web, kontext, zoznam_uri(), cas);
    g_signal_stop_emission_by_name(web, "drag-drop");
    return TRUE;
}

void pri_datach(GtkWidget* web, GdkDragContext* kontext, gint, gint, GtkSelectionData* vyber, guint, guint cas,
                gpointer data) {
    auto* stav = static_cast<Stav*>(data);
    if (!stav->cakame_na_data) return;
    stav->cakame_na_data = false;
    g_signal_stop_emission_by_name(web, "drag-data-received");
    std::vector<std::string> uri;
    // GStrv frees the array; a null result, meaning no URIs, makes the loop run zero times.
    GStrv zoznam(gtk_selection_data_get_uris(vyber));
    for (gchar** u = zoznam.get(); u && *u; ++u) uri.emplace_back(*u);
    // The drop is reported as succeeded and not as a move.
    gtk_drag_finish(kontext, TRUE, FALSE, cas);
    auto cesty = cesty_z_uri(uri);
    // The receiver is not called when no URI gave a local absolute path.
    if (!cesty.empty()) stav->prijemca(std::move(cesty));
}

}  // namespace

std::vector<std::string> cesty_z_uri(const std::vector<std::string>& uri) {
    std::vector<std::string> cesty;
    for (const auto& u : uri) {
        // A URI that g_filename_from_uri cannot turn into a local filename, such as an http one,
        // gives null and is skipped; the rest keep their order.
        GText cesta(g_filename_from_uri(u.c_str(), nullptr, nullptr));
        if (cesta && g_path_is_absolute(cesta.get())) cesty.push_back(cesta_pre_stranku(cesta.get()));
    }
    return cesty;
}

void zachytavaj_pretiahnutie(GtkWidget* web, PrijemcaPretiahnutia prijemca) {
    // Ownership of the state passes to the widget on the next line.
    auto* stav = new Stav{std::move(prijemca), false};
    // The state lives exactly as long as the widget.
    g_object_set_data_full(G_OBJECT(web), "qln-pretiahnutie", stav, [](gpointer p) { delete static_cast<Stav*>(p); });
    g_signal_connect(web, "drag-drop", G_CALLBACK(pri_pusteni), stav);
    g_signal_connect(web, "drag-data-received", G_CALLBACK(pri_datach), stav);
}

}  // namespace qln
