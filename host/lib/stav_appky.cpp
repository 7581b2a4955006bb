#include "stav_appky.h"


#include <glib.h>
#include <glib/gstdio.h>

#include "../cesty.h"
#include "glib_ptr.h"

namespace qln {

std::vector<std::string> StavAppky::prijmi(const std::vector<std::string>& cesty) {
    std::lock_guard zamok(mutex_);
    if (pripravene_) return cesty;
    // A set beside the queue: tens of thousands of paths on one command line stay linear.
    for (const auto& cesta : cesty) {
        if (zaradene_.insert(cesta).second) cakajuce_.push_back(cesta);
    }
    return {};
}

std::vector<std::string> StavAppky::cakajuce_subory() {
    std::lock_guard zamok(mutex_);
    pripravene_ = true;
    std::vector<std::string> vzate;
    vzate.swap(cakajuce_);
    zaradene_.clear();
    return vzate;
}

bool StavAppky::pripravene() const {
    std::lock_guard zamok(mutex_);
    return pripravene_;
}

std::vector<std::string> cesty_z_argumentov(const std::vector<std::string>& argumenty,
                                            const std::string& pracovny_priecinok) {
    std::vector<std::string> vysledok;
    for (size_t i = 1; i < argumenty.size(); ++i) {
        const std::string& argument = argumenty[i];
        if (argument.empty() || argument[0] == '-') continue;
        std::string cesta = argument;
        if (!g_path_is_absolute(argument.c_str())) {
            // Without a known working directory the path stays relative.
            GText spojena(g_build_filename(pracovny_priecinok.c_str(), argument.c_str(), nullptr));
            cesta = pracovny_priecinok.empty() ? argument : std::string(spojena.get());
        }
        GStatBuf info;
        if (g_stat(cesta.c_str(), &info) != 0) continue;
        vysledok.push_back(cesta_pre_stranku(cesta));
    }
    return vysledok;
}

}  // namespace qln
