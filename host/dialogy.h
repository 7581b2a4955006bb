// Native file choosers owned by the main window. Each call blocks its worker thread until the user
// answers, while the dialog itself lives on the main thread and the window keeps running.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _GtkWindow GtkWindow;

namespace qln {

// A filter pattern is an extension without the dot; "*" matches every file.
struct FilterSuborov {
    std::string nazov;
    std::vector<std::string> vzory;
};

inline constexpr std::string_view TITULOK_OTVORIT = "Otvoriť eFaktúry";
inline constexpr std::string_view TITULOK_PRIECINOK = "Vybrať priečinok s eFaktúrami";
inline constexpr std::string_view TITULOK_ULOZIT = "Uložiť";
std::vector<FilterSuborov> filtre_otvorenia();

// Answers raw file-system paths; none when the user cancelled. Entries without a local path are dropped.
// `zaciatok` is the folder the chooser opens in; empty, relative or missing leaves the chooser's own.
std::optional<std::vector<std::string>> dialog_otvor_subory(GtkWindow* vlastnik, std::string_view titulok,
                                                            const std::vector<FilterSuborov>& filtre,
                                                            std::string_view zaciatok = {});
std::optional<std::string> dialog_vyber_priecinok(GtkWindow* vlastnik, std::string_view titulok,
                                                  std::string_view zaciatok = {});
std::optional<std::string> dialog_uloz(GtkWindow* vlastnik, std::string_view titulok, std::string_view navrh,
                                       const std::optional<FilterSuborov>& filter, std::string_view zaciatok = {});

// The save dialog's single filter: the extension of the proposed name, when it has one.
std::optional<FilterSuborov> filter_ulozenia(std::string_view navrh);

}  // namespace qln
