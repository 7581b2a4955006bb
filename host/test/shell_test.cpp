// The desktop commands that can be checked without a person: addresses, refusals, and the reveal
// request as a file manager on a private session bus receives it.
#include <gtest/gtest.h>

#include <chrono>

#include <gio/gio.h>

#include "docasny_priecinok.h"
#include "zaklad/glib_ptr.h"
#include "prikazy_suborov.h"
#include "shell.h"

namespace qln {
namespace {

using test::DocasnyPriecinok;
using test::zapis;

// Only the exact string "en" selects the international address. Other case, a trailing space, an
// empty string and a longer word all fall back to the Slovak one.
TEST(OtvorWeb, JazykVyberaAdresu) {
    EXPECT_EQ(adresa_webu("en"), WEB_MEDZINARODNY);
    for (const char* j : {"sk", "EN", "", "en ", "english"}) EXPECT_EQ(adresa_webu(j), WEB_SLOVENSKY) << j;
    EXPECT_TRUE(WEB_SLOVENSKY.ends_with("/quillon"));
    EXPECT_TRUE(WEB_MEDZINARODNY.ends_with("/quillon"));
    EXPECT_NE(WEB_SLOVENSKY, WEB_MEDZINARODNY);
}

// An empty Json with a default Prostredie stands for a call from outside the main window. The
// result converts to false and carries the fixed error constant.
TEST(Tlac, MimoHlavnehoOknaOdmietne) {
    const auto v = tlacit(Json(), Prostredie{});
    EXPECT_FALSE(v);
    EXPECT_EQ(v.chyba, CHYBA_TLACE_MIMO_OKNA);
}

// The path lies under a fresh temporary folder but was never created, so the error is the path
// followed by ": neexistuje".
TEST(UkazVSysteme, ChybajucaCesta) {
    DocasnyPriecinok t;
    const auto v = ukaz_v_systeme({{"cesta", t / "nie/je.xml"}}, {});
    EXPECT_FALSE(v);
    EXPECT_EQ(v.chyba, t / "nie/je.xml" + ": neexistuje");
}

// A private bus daemon with a stand-in file manager that records what it was asked to show.
class SukromnaZbernica : public ::testing::Test {
protected:
    struct Volanie {
        std::string metoda;
        std::vector<std::string> uris;
    };

    // dbus-daemon with --print-address=1 writes its address on stdout, and the first line read is
    // that address. Two separate connections are opened to it, zbernica_ as the caller and
    // spravca_ as the file manager, so every request passes through the daemon.
    void SetUp() override {
        GChybaOut chyba;
        demon_.reset(g_subprocess_new(G_SUBPROCESS_FLAGS_STDOUT_PIPE, chyba.out(), "dbus-daemon", "--session",
                                      "--nofork", "--print-address=1", nullptr));
        ASSERT_TRUE(demon_) << chyba.sprava();
        GObjPtr<GDataInputStream> vystup(g_data_input_stream_new(g_subprocess_get_stdout_pipe(demon_.get())));
        GText adresa(g_data_input_stream_read_line(vystup.get(), nullptr, nullptr, chyba.out()));
        ASSERT_TRUE(adresa) << chyba.sprava();
        const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        zbernica_.reset(g_dbus_connection_new_for_address_sync(adresa.get(), flags, nullptr, nullptr, chyba.out()));
        ASSERT_TRUE(zbernica_) << chyba.sprava();
        spravca_.reset(g_dbus_connection_new_for_address_sync(adresa.get(), flags, nullptr, nullptr, chyba.out()));
        ASSERT_TRUE(spravca_) << chyba.sprava();
    }

    // The object is unregistered before the daemon is killed. The connections and node info are
    // released afterwards by their members' destructors.
    void TearDown() override {
        if (registracia_) g_dbus_connection_unregister_object(spravca_.get(), registracia_);
        if (demon_) g_subprocess_force_exit(demon_.get());
    }

    // Registration comes before RequestName, so the well-known name is owned only once calls on
    // the path can be handled.
    void spusti_spravcu() {
        static const char* ROZHRANIE =
            "<node><interface name='org.freedesktop.FileManager1'>"
            "<method name='ShowItems'><arg type='as' direction='in'/><arg type='s' direction='in'/></method>"
            "<method name='ShowFolders'><arg type='as' direction='in'/><arg type='s' direction='in'/></method>"
            "</interface></node>";
        GChybaOut chyba;
        uzol_.reset(g_dbus_node_info_new_for_xml(ROZHRANIE, chyba.out()));
        ASSERT_TRUE(uzol_) << chyba.sprava();
        // The handler reaches the fixture through the user data, which is this. It appends each
        // call to volania_ and then replies with an empty result.
        static const GDBusInterfaceVTable tabulka = {
            [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* metoda, GVariant* parametre,
               GDBusMethodInvocation* volanie, gpointer data) {
                Volanie v{metoda, {}};
                GVariantPtr uris(g_variant_get_child_value(parametre, 0));
                gsize pocet = 0;
                GPtr<const gchar*, g_free> pole(g_variant_get_strv(uris.get(), &pocet));
                for (gsize i = 0; i < pocet; ++i) v.uris.emplace_back(pole.get()[i]);
                static_cast<SukromnaZbernica*>(data)->volania_.push_back(std::move(v));
                g_dbus_method_invocation_return_value(volanie, nullptr);
            },
            nullptr, nullptr, {}};
        registracia_ = g_dbus_connection_register_object(spravca_.get(), "/org/freedesktop/FileManager1",
                                                         uzol_->interfaces[0], &tabulka, this, nullptr, chyba.out());
        ASSERT_NE(registracia_, 0u) << chyba.sprava();
        // The daemon is asked for the well-known name directly, with flags 0 and a 5000 ms
        // timeout. Only a non-null reply is checked, not the code inside it.
        GVariantPtr meno(g_dbus_connection_call_sync(spravca_.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                     "org.freedesktop.DBus", "RequestName",
                                                     g_variant_new("(su)", "org.freedesktop.FileManager1", 0u),
                                                     nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, chyba.out()));
        ASSERT_TRUE(meno) << chyba.sprava();
    }

    // The request is asynchronous: turn the main context until it arrives, with a deadline.
    void cakaj_na_volanie() {
        // The handler runs only while the default main context is iterated. The non-blocking
        // iterations stop after 10 seconds, so a call that never comes leaves volania_ empty
        // instead of hanging the test.
        const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (volania_.empty() && std::chrono::steady_clock::now() < koniec) g_main_context_iteration(nullptr, FALSE);
    }

    struct UzolUvolni {
        void operator()(GDBusNodeInfo* u) const { if (u) g_dbus_node_info_unref(u); }
    };
    GObjPtr<GSubprocess> demon_;
    GObjPtr<GDBusConnection> zbernica_;
    GObjPtr<GDBusConnection> spravca_;
    std::unique_ptr<GDBusNodeInfo, UzolUvolni> uzol_;
    guint registracia_ = 0;
    std::vector<Volanie> volania_;
};

// A file path yields ShowItems with the file's URI, in which ú becomes %C3%BA and the space
// becomes %20. A folder path with a trailing slash yields ShowFolders with the folder's URI,
// without the slash. A missing path is refused with ": neexistuje".
TEST_F(SukromnaZbernica, SuborSaUkazeVybranyPriecinokSaOtvori) {
    spusti_spravcu();
    DocasnyPriecinok t;
    zapis(t.cesta() / "F" / "faktúra 1.xml", "x");
    ASSERT_TRUE(ukaz_cestu(t / "F/faktúra 1.xml", zbernica_.get()));
    cakaj_na_volanie();
    ASSERT_EQ(volania_.size(), 1u);
    EXPECT_EQ(volania_[0].metoda, "ShowItems");
    GText uri(g_filename_to_uri((t / "F/faktúra 1.xml").c_str(), nullptr, nullptr));
    EXPECT_EQ(volania_[0].uris, std::vector<std::string>{uri.get()});
    EXPECT_NE(std::string(uri.get()).find("fakt%C3%BAra%201.xml"), std::string::npos);

    // Clearing the list between phases makes each phase check exactly one new call.
    volania_.clear();
    ASSERT_TRUE(ukaz_cestu(t / "F/", zbernica_.get()));
    cakaj_na_volanie();
    ASSERT_EQ(volania_.size(), 1u);
    EXPECT_EQ(volania_[0].metoda, "ShowFolders");
    GText uri_priecinka(g_filename_to_uri((t / "F").c_str(), nullptr, nullptr));
    EXPECT_EQ(volania_[0].uris, std::vector<std::string>{uri_priecinka.get()});

    EXPECT_EQ(ukaz_cestu(t / "nie", zbernica_.get()).chyba, t / "nie" + ": neexistuje");
}

}  // namespace
}  // namespace qln
