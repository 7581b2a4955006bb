// The main window with its web view, the scheme that serves the UI, and the view's data folder.
#pragma once

#include <string>
#include <vector>

#include <webkit2/webkit2.h>

namespace qln {

struct NastaveniaOkna {
    const char* oznacenie;
    const char* titulok;
    int sirka, vyska, min_sirka, min_vyska;
};

// Window settings known to the program, by label.
const std::vector<NastaveniaOkna>& nastavenia_okien();

// Folder "data" next to the executable when it exists, else "" (the per-user locations apply).
std::string priecinok_dat_pri_programe();

inline constexpr const char* SCHEMA = "qln";
inline constexpr const char* ADRESA_UI = "qln://app/index.html";

struct Okno {
    GtkWidget* okno = nullptr;           // owned by GTK until destroyed
    WebKitWebView* web = nullptr;        // child of the window
    WebKitUserContentManager* obsah = nullptr;
};

// Builds the window from the settings labelled "main" (throws std::runtime_error when missing).
Okno vytvor_hlavne_okno(bool automatizacia);

// Restores a minimized window and gives it the keyboard focus.
void prines_dopredu(GtkWidget* okno);

}  // namespace qln
