/*
 * Builds the shared Slovak rejection texts by appending the command's and the argument's names to
 * fixed phrases.
 */
#include "zaklad/prikaz.h"

namespace qln {

std::string chyba_neznameho_prikazu(std::string_view prikaz) {
    return "neznámy príkaz " + std::string(prikaz);
}

std::string chyba_argumentu(std::string_view prikaz, std::string_view argument) {
    return "neplatný alebo chýbajúci argument " + std::string(argument) + " príkazu " + std::string(prikaz);
}

}  // namespace qln
