// What every host command shares: its JSON, its result, and what it may touch.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

typedef struct _GtkWindow GtkWindow;
typedef struct _WebKitWebView WebKitWebView;

namespace qln {

// Answers keep the member order in which they were built.
using Json = nlohmann::ordered_json;

// A command answers with JSON or rejects with one Slovak text; never throws past its boundary.
struct Vysledok {
    bool ok = true;
    Json hodnota;
    std::string chyba;

    static Vysledok uspech(Json h) { return {true, std::move(h), {}}; }
    static Vysledok zlyhanie(std::string text) { return {false, nullptr, std::move(text)}; }
};

// The window a command may use as a dialog parent or print; both live on the main thread only.
struct Prostredie {
    GtkWindow* okno = nullptr;
    WebKitWebView* web = nullptr;
};

// Generic rejection texts, shared by the command table and commands that check nested members.
std::string chyba_neznameho_prikazu(std::string_view prikaz);
std::string chyba_argumentu(std::string_view prikaz, std::string_view argument);

}  // namespace qln
