// The eleven commands the page may call, with where they run and the arguments they take.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "zaklad/prikaz.h"

namespace qln {

enum class Vlakno { hlavne, pracovne };
enum class TypArgumentu { text, logicka, pole_textov, pole_objektov, pole_cisel };

struct Argument {
    const char* nazov;
    TypArgumentu typ;
};

using Spracovatel = std::function<Vysledok(const Json& argumenty, const Prostredie& prostredie)>;

struct Prikaz {
    const char* nazov;
    Vlakno vlakno;
    std::vector<Argument> argumenty;
    Spracovatel spracuj;
};

class TabulkaPrikazov {
public:
    explicit TabulkaPrikazov(std::vector<Prikaz> prikazy) : prikazy_(std::move(prikazy)) {}

    const Prikaz* najdi(std::string_view nazov) const;

    // Checks presence and JSON type of every declared argument; answers the rejection text or "".
    static std::string skontroluj(const Prikaz& prikaz, const Json& argumenty);

    // Looks up, checks and runs a command on the calling thread.
    Vysledok vykonaj(std::string_view nazov, const Json& argumenty, const Prostredie& prostredie) const;

private:
    std::vector<Prikaz> prikazy_;
};

}  // namespace qln
