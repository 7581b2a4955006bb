/*
 * Keeps the host's shared path state under one mutex. Hand-overs queue until the page first takes
 * them, and then pass straight through. Reads the page announces are tracked until they end, and
 * successful ones join the session list. When the page's process dies, strana_spadla builds a
 * recovery from the session list and the unfinished reads and reopens the queue. The next page
 * takes that recovery once with vezmi_obnovu.
 */
#include "stav_appky.h"

#include <algorithm>

#include <glib.h>
#include <glib/gstdio.h>

#include "cesty.h"
#include "zaklad/glib_ptr.h"

namespace qln {

std::vector<std::string> StavAppky::prijmi(const std::vector<std::string>& cesty) {
    std::lock_guard zamok(mutex_);
    // When the page is ready, the caller sends the paths as an event, and nothing is queued or
    // deduplicated.
    if (pripravene_) return cesty;
    // A set beside the queue: tens of thousands of paths on one command line stay linear.
    for (const auto& cesta : cesty) {
        // insert reports false for a path already queued, so each path is queued once, in
        // first-seen order.
        if (zaradene_.insert(cesta).second) cakajuce_.push_back(cesta);
    }
    return {};
}

std::vector<std::string> StavAppky::cakajuce_subory() {
    std::lock_guard zamok(mutex_);
    // From here on prijmi answers paths directly, until strana_spadla clears the flag.
    pripravene_ = true;
    std::vector<std::string> vzate;
    vzate.swap(cakajuce_);
    // Cleared with the queue, so the next queuing period starts with no known duplicates.
    zaradene_.clear();
    return vzate;
}

namespace {
// Appends only the paths not yet in ciel and keeps their order; each check is a linear search.
void pridaj_nove(std::vector<std::string>& ciel, const std::vector<std::string>& cesty) {
    for (const auto& cesta : cesty) {
        if (std::find(ciel.begin(), ciel.end(), cesta) == ciel.end()) ciel.push_back(cesta);
    }
}
}  // namespace

void StavAppky::prijem_zacaty(const std::vector<std::string>& cesty) {
    std::lock_guard zamok(mutex_);
    rozbehnute_.push_back(cesty);
}

void StavAppky::prijem_skonceny(const std::vector<std::string>& cesty, bool uspesny) {
    std::lock_guard zamok(mutex_);
    // Removes only the first entry equal to the whole list; a list that was never announced is not
    // found and nothing changes.
    auto prijem = std::find(rozbehnute_.begin(), rozbehnute_.end(), cesty);
    if (prijem != rozbehnute_.end()) rozbehnute_.erase(prijem);
    // A failed read leaves the session list unchanged.
    if (uspesny) pridaj_nove(otvorene_, cesty);
}

void StavAppky::vycisti_relaciu() {
    std::lock_guard zamok(mutex_);
    otvorene_.clear();
}

void StavAppky::strana_spadla(std::chrono::steady_clock::time_point kedy) {
    std::lock_guard zamok(mutex_);
    // The first crash always gives pad 1. Example: crashes at 0 s and 40 s give pad 2 for the
    // second; a third at 110 s is 70 s after the second and gives pad 1.
    const bool znovu_do_minuty = posledny_pad_ && kedy - *posledny_pad_ < std::chrono::minutes(1);
    posledny_pad_ = kedy;
    Obnova obnova;
    obnova.pad = znovu_do_minuty ? 2 : 1;
    obnova.znovu = otvorene_;
    for (const auto& prijem : rozbehnute_) {
        for (const auto& cesta : prijem) {
            // Paths already in the session list come back through znovu, so they are not also
            // named as unfinished.
            if (std::find(otvorene_.begin(), otvorene_.end(), cesta) == otvorene_.end()) {
                pridaj_nove(obnova.nedokoncene, {cesta});
            }
        }
    }
    // A recovery the dead page never took still counts: its unfinished paths stay named.
    if (obnova_) {
        // obnova_ still being set means the previous recovery was never taken.
        for (const auto& cesta : obnova_->nedokoncene) {
            if (std::find(otvorene_.begin(), otvorene_.end(), cesta) == otvorene_.end()) {
                pridaj_nove(obnova.nedokoncene, {cesta});
            }
        }
    }
    // The dead page's reads are forgotten here; their paths survive only in the recovery.
    rozbehnute_.clear();
    obnova_ = std::move(obnova);
    pripravene_ = false;
}

std::optional<StavAppky::Obnova> StavAppky::vezmi_obnovu() {
    std::lock_guard zamok(mutex_);
    std::optional<Obnova> vzata;
    // The swap leaves obnova_ empty, so each recovery is handed out at most once.
    vzata.swap(obnova_);
    return vzata;
}

std::vector<std::string> cesty_z_argumentov(const std::vector<std::string>& argumenty,
                                            const std::string& pracovny_priecinok) {
    std::vector<std::string> vysledok;
    bool len_cesty = false;
    for (size_t i = 1; i < argumenty.size(); ++i) {
        const std::string& argument = argumenty[i];
        // Only the first "--" switches modes; a later "--" is treated as a path.
        if (!len_cesty && argument == "--") {
            len_cesty = true;
            continue;
        }
        // Empty arguments are always dropped; arguments that begin with "-" are dropped only
        // before "--".
        if (argument.empty() || (!len_cesty && argument[0] == '-')) continue;
        std::string cesta = argument;
        if (!g_path_is_absolute(argument.c_str())) {
            // Without a known working directory the path stays relative.
            GText spojena(g_build_filename(pracovny_priecinok.c_str(), argument.c_str(), nullptr));
            // Example: "a.xml" with working directory "/home/u" becomes "/home/u/a.xml".
            cesta = pracovny_priecinok.empty() ? argument : std::string(spojena.get());
        }
        GStatBuf info;
        // Arguments that stat cannot reach are dropped without a message.
        if (g_stat(cesta.c_str(), &info) != 0) continue;
        vysledok.push_back(cesta_pre_stranku(cesta));
    }
    return vysledok;
}

}  // namespace qln
