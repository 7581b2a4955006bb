/*
 * Runs commands by name. vykonaj finds the entry by linear search, then checks every declared
 * argument for presence and JSON type. It then calls the handler and turns any std::exception that
 * escapes into a rejection. Members that the declaration does not list are neither required nor
 * checked.
 */
#include "tabulka_prikazov.h"

namespace qln {

namespace {
bool ma_typ(const Json& hodnota, TypArgumentu typ) {
    switch (typ) {
    case TypArgumentu::text: return hodnota.is_string();
    case TypArgumentu::logicka: return hodnota.is_boolean();
    case TypArgumentu::pole_textov:
        if (!hodnota.is_array()) return false;
        // Each array type is checked element by element, so an empty array passes all of them.
        for (const auto& prvok : hodnota) if (!prvok.is_string()) return false;
        return true;
    case TypArgumentu::pole_objektov:
        if (!hodnota.is_array()) return false;
        for (const auto& prvok : hodnota) if (!prvok.is_object()) return false;
        return true;
    case TypArgumentu::pole_cisel:
        if (!hodnota.is_array()) return false;
        // Only non-negative integers pass; 3.0 and -1 are both rejected.
        for (const auto& prvok : hodnota) if (!prvok.is_number_unsigned()) return false;
        return true;
    }
    // Reached only by a value outside the enum.
    return false;
}
}  // namespace

const Prikaz* TabulkaPrikazov::najdi(std::string_view nazov) const {
    for (const auto& prikaz : prikazy_) {
        if (nazov == prikaz.nazov) return &prikaz;
    }
    return nullptr;
}

std::string TabulkaPrikazov::skontroluj(const Prikaz& prikaz, const Json& argumenty) {
    for (const auto& argument : prikaz.argumenty) {
        // A command with no declared arguments accepts any value, even null; otherwise a value
        // that is not an object fails on the first declared argument.
        if (!argumenty.is_object() || !argumenty.contains(argument.nazov) ||
            !ma_typ(argumenty.at(argument.nazov), argument.typ)) {
            // Only the first failing argument is named.
            return chyba_argumentu(prikaz.nazov, argument.nazov);
        }
    }
    return {};
}

Vysledok TabulkaPrikazov::vykonaj(std::string_view nazov, const Json& argumenty,
                                  const Prostredie& prostredie) const {
    const Prikaz* prikaz = najdi(nazov);
    if (!prikaz) return Vysledok::zle(chyba_neznameho_prikazu(nazov));
    if (auto chyba = skontroluj(*prikaz, argumenty); !chyba.empty()) return Vysledok::zle(chyba);
    try {
        return prikaz->spracuj(argumenty, prostredie);
    } catch (const std::exception& e) {
        // A fault inside a command must not take the window down; the page gets the text.
        return Vysledok::zle(std::string("chyba príkazu ") + prikaz->nazov + ": " + e.what());
    }
}

}  // namespace qln
