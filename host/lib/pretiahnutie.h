// Files and folders dropped onto the web view become absolute paths for the page, never a navigation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtk/gtk.h>

namespace qln {

using PrijemcaPretiahnutia = std::function<void(std::vector<std::string> cesty)>;

// Takes over drops of `text/uri-list` on the widget; the receiver gets the local paths.
void zachytavaj_pretiahnutie(GtkWidget* web, PrijemcaPretiahnutia prijemca);

// Local paths of a URI list; other schemes are left out.
std::vector<std::string> cesty_z_uri(const std::vector<std::string>& uri);

}  // namespace qln
