#include "jedina_instancia.h"

namespace qln {
namespace {

constexpr const char* NAZOV = "sk.quillon";
constexpr const char* OBJEKT = "/sk/quillon";
constexpr const char* ROZHRANIE = "sk.quillon.Odovzdanie";
// Paths are bytes, not necessarily UTF-8: they travel as byte strings.
constexpr const char* POPIS =
    "<node><interface name='sk.quillon.Odovzdanie'>"
    "<method name='Odovzdaj'><arg type='ay' name='priecinok' direction='in'/>"
    "<arg type='aay' name='argumenty' direction='in'/></method>"
    "</interface></node>";

constexpr guint32 BEZ_FRONTY = 4;   // DBUS_NAME_FLAG_DO_NOT_QUEUE
constexpr guint32 VLASTNIK = 1;     // DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER

}  // namespace

void JedinaInstancia::volanie_metody(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                     const gchar* metoda, GVariant* parametre,
                                     GDBusMethodInvocation* volanie, gpointer data) {
    auto* ja = static_cast<JedinaInstancia*>(data);
    if (g_strcmp0(metoda, "Odovzdaj") != 0) {
        g_dbus_method_invocation_return_error(volanie, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD, "?");
        return;
    }
    GVariantPtr priecinok_v(g_variant_get_child_value(parametre, 0));
    GVariantPtr argumenty_v(g_variant_get_child_value(parametre, 1));
    std::string priecinok = g_variant_get_bytestring(priecinok_v.get());
    std::vector<std::string> argumenty;
    gsize pocet = 0;
    GPtr<const gchar*, g_free> pole(g_variant_get_bytestring_array(argumenty_v.get(), &pocet));
    for (gsize i = 0; i < pocet; ++i) argumenty.emplace_back(pole.get()[i]);
    // Answer first: the later start waits for this reply and should end at once.
    g_dbus_method_invocation_return_value(volanie, nullptr);
    if (ja->prijemca_) ja->prijemca_(std::move(argumenty), std::move(priecinok));
}

JedinaInstancia::Zaber JedinaInstancia::zaber_meno() {
    // The object exists before the name is owned, so no hand-over can arrive unanswered.
    GChybaOut chyba_popisu;
    GPtr<GDBusNodeInfo, g_dbus_node_info_unref> uzol(g_dbus_node_info_new_for_xml(POPIS, chyba_popisu.out()));
    static const GDBusInterfaceVTable tabulka = {volanie_metody, nullptr, nullptr, {}};
    registracia_ = g_dbus_connection_register_object(zbernica_.get(), OBJEKT, uzol->interfaces[0], &tabulka,
                                                     this, nullptr, nullptr);

    GChybaOut chyba_mena;
    GVariantPtr odpoved(g_dbus_connection_call_sync(
        zbernica_.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "RequestName", g_variant_new("(su)", NAZOV, BEZ_FRONTY), G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, chyba_mena.out()));
    guint32 kod = 0;
    if (odpoved) g_variant_get(odpoved.get(), "(u)", &kod);
    if (kod == VLASTNIK) return Zaber::vlastnik;

    g_dbus_connection_unregister_object(zbernica_.get(), registracia_);
    registracia_ = 0;
    return odpoved ? Zaber::obsadene : Zaber::chyba;
}

JedinaInstancia::Stav JedinaInstancia::zaber_alebo_odovzdaj(const std::vector<std::string>& argumenty,
                                                             const std::string& priecinok, int cakanie_ms) {
    GChybaOut chyba;
    zbernica_.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, chyba.out()));
    if (!zbernica_) return Stav::nezavisla;

    const Zaber prvy = zaber_meno();
    if (prvy == Zaber::vlastnik) return Stav::prva;
    if (prvy == Zaber::chyba) return Stav::nezavisla;

    std::vector<const gchar*> surove;
    for (const auto& a : argumenty) surove.push_back(a.c_str());
    GVariant* parametre = g_variant_new("(^ay@aay)", priecinok.c_str(),
                                        g_variant_new_bytestring_array(surove.data(),
                                                                       static_cast<gssize>(surove.size())));
    GChybaOut chyba_odovzdania;
    GVariantPtr hotovo(g_dbus_connection_call_sync(zbernica_.get(), NAZOV, OBJEKT, ROZHRANIE, "Odovzdaj",
                                                   parametre, nullptr, G_DBUS_CALL_FLAGS_NONE, cakanie_ms,
                                                   nullptr, chyba_odovzdania.out()));
    if (hotovo) return Stav::odovzdane;
    // An owner that was just ending holds the name until the bus sees it gone, which its failed
    // answer tells: the name is tried once more, or this window would run without it and every
    // later start would open a window of its own instead of handing over.
    return zaber_meno() == Zaber::vlastnik ? Stav::prva : Stav::nezavisla;
}

JedinaInstancia::~JedinaInstancia() {
    if (zbernica_ && registracia_) g_dbus_connection_unregister_object(zbernica_.get(), registracia_);
}

}  // namespace qln
