// One instance per user session: the first start owns the bus name "sk.quillon"; a later start
// hands its arguments and working directory to it and ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gio/gio.h>

#include "zaklad/glib_ptr.h"

namespace qln {

class JedinaInstancia {
public:
    enum class Stav { prva, odovzdane, nezavisla };
    using Prijemca = std::function<void(std::vector<std::string> argumenty, std::string priecinok)>;

    // Claims the name, or hands over to the owner (waiting at most `cakanie_ms`). Without a
    // session bus, or when the owner does not answer and keeps the name, the start goes on independently.
    Stav zaber_alebo_odovzdaj(const std::vector<std::string>& argumenty, const std::string& priecinok,
                              int cakanie_ms = 10000);

    // Hand-overs arrive on the main thread; those before a receiver is set are dropped.
    void nastav_prijemcu(Prijemca prijemca) { prijemca_ = std::move(prijemca); }

    ~JedinaInstancia();
    JedinaInstancia() = default;
    JedinaInstancia(const JedinaInstancia&) = delete;
    JedinaInstancia& operator=(const JedinaInstancia&) = delete;

private:
    enum class Zaber { vlastnik, obsadene, chyba };
    // Registers the hand-over object and requests the name; the object goes again when the name is not had.
    Zaber zaber_meno();

    static void volanie_metody(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                               GVariant*, GDBusMethodInvocation*, gpointer);

    GObjPtr<GDBusConnection> zbernica_;
    guint registracia_ = 0;
    Prijemca prijemca_;
};

}  // namespace qln
