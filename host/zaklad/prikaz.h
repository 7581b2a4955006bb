// What every host command shares: its JSON, its result, and what it may touch.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "zaklad/alebo.h"

typedef struct _GtkWindow GtkWindow;
typedef struct _WebKitWebView WebKitWebView;

namespace qln {

// Answers keep the member order in which they were built.
using Json = nlohmann::ordered_json;

// A command answers with JSON or rejects with one Slovak text.
using Vysledok = Alebo<Json>;

// An action's outcome as a command's answer: null once it happened.
inline Vysledok ako_odpoved(const Alebo<void>& akcia) {
    return akcia ? Vysledok::ok(nullptr) : Vysledok::zle(akcia.chyba);
}

// The window a command may use as a dialog parent or print; both live on the main thread only.
// Set once before the first command and never changed, so workers read it without a lock.
struct Prostredie {
    GtkWindow* okno = nullptr;
    WebKitWebView* web = nullptr;
};

// Generic rejection texts, shared by the command table and commands that check nested members.
std::string chyba_neznameho_prikazu(std::string_view prikaz);
std::string chyba_argumentu(std::string_view prikaz, std::string_view argument);

}  // namespace qln
