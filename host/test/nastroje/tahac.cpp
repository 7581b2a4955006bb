// A tiny drag source for the desktop tests: a window at the screen's bottom-left corner whose
// button drags the given paths as a URI list, the way a file manager does.
#include <string>
#include <vector>

#include <gtk/gtk.h>

namespace {

std::vector<std::string> uri;

void daj_data(GtkWidget*, GdkDragContext*, GtkSelectionData* vyber, guint, guint, gpointer) {
    std::vector<gchar*> zoznam;
    for (auto& u : uri) zoznam.push_back(u.data());
    zoznam.push_back(nullptr);
    gtk_selection_data_set_uris(vyber, zoznam.data());
}

}  // namespace

int main(int argc, char** argv) {
    gtk_init(&argc, &argv);
    for (int i = 1; i < argc; ++i) {
        gchar* u = g_filename_to_uri(argv[i], nullptr, nullptr);
        if (u) uri.emplace_back(u);
        g_free(u);
    }
    GtkWidget* okno = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(okno), "tahac");
    gtk_window_set_default_size(GTK_WINDOW(okno), 300, 60);
    gtk_window_move(GTK_WINDOW(okno), 0, 930);
    GtkWidget* tlacidlo = gtk_button_new_with_label("tahaj");
    gtk_drag_source_set(tlacidlo, GDK_BUTTON1_MASK, nullptr, 0, GDK_ACTION_COPY);
    gtk_drag_source_add_uri_targets(tlacidlo);
    g_signal_connect(tlacidlo, "drag-data-get", G_CALLBACK(daj_data), nullptr);
    gtk_container_add(GTK_CONTAINER(okno), tlacidlo);
    g_signal_connect(okno, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    gtk_widget_show_all(okno);
    gtk_main();
    return 0;
}
