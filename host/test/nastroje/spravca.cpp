// A stand-in file manager for the desktop tests: owns org.freedesktop.FileManager1 on the session
// bus and prints each request as one line, "<method> <uri>...", once its name is held "ready".
#include <cstdio>
#include <memory>

#include <gio/gio.h>

#include "../../zaklad/glib_ptr.h"

using namespace qln;

namespace {

// The introspection XML declares both methods with the same arguments, an array of URI strings and
// one more string. main parses it, and interfaces[0] is this single interface.
const char* ROZHRANIE =
    "<node><interface name='org.freedesktop.FileManager1'>"
    "<method name='ShowItems'><arg type='as' direction='in'/><arg type='s' direction='in'/></method>"
    "<method name='ShowFolders'><arg type='as' direction='in'/><arg type='s' direction='in'/></method>"
    "</interface></node>";

void volanie(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* metoda, GVariant* parametre,
             GDBusMethodInvocation* odpoved, gpointer) {
    GVariantPtr uris(g_variant_get_child_value(parametre, 0));
    gsize pocet = 0;
    GPtr<const gchar*, g_free> pole(g_variant_get_strv(uris.get(), &pocet));
    std::printf("%s", metoda);
    for (gsize i = 0; i < pocet; ++i) std::printf(" %s", pole.get()[i]);
    std::printf("\n");
    std::fflush(stdout);
    g_dbus_method_invocation_return_value(odpoved, nullptr);
}

// Only method calls are served; there is no property getter or setter.
const GDBusInterfaceVTable TABULKA = {volanie, nullptr, nullptr, {}};

struct UzolUvolni {
    void operator()(GDBusNodeInfo* u) const { if (u) g_dbus_node_info_unref(u); }
};
struct SmyckaUvolni {
    void operator()(GMainLoop* s) const { if (s) g_main_loop_unref(s); }
};

}  // namespace

int main() {
    GChybaOut chyba;
    std::unique_ptr<GDBusNodeInfo, UzolUvolni> uzol(g_dbus_node_info_new_for_xml(ROZHRANIE, chyba.out()));
    GChybaOut chyba_zbernice;
    GObjPtr<GDBusConnection> zbernica(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, chyba_zbernice.out()));
    if (!uzol || !zbernica) {
        std::fprintf(stderr, "%s%s\n", chyba.sprava(), chyba_zbernice.sprava());
        return 1;
    }
    // The object is registered before the name is requested, so any call that arrives once "ready"
    // is printed already has a handler on this path.
    g_dbus_connection_register_object(zbernica.get(), "/org/freedesktop/FileManager1", uzol->interfaces[0], &TABULKA,
                                      nullptr, nullptr, nullptr);
    // The acquired callback prints "ready". With no flags the name is not taken from an existing
    // owner, and in that case "ready" never appears.
    g_bus_own_name_on_connection(
        zbernica.get(), "org.freedesktop.FileManager1", G_BUS_NAME_OWNER_FLAGS_NONE,
        [](GDBusConnection*, const gchar*, gpointer) {
            std::printf("ready\n");
            std::fflush(stdout);
        },
        nullptr, nullptr, nullptr);
    // Bus callbacks run only while the default main context turns, so the loop runs for the rest
    // of the process.
    std::unique_ptr<GMainLoop, SmyckaUvolni> smycka(g_main_loop_new(nullptr, FALSE));
    g_main_loop_run(smycka.get());
    return 0;
}
