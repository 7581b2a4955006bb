// The command table of the desktop program.
#pragma once

#include "stav_appky.h"
#include "tabulka_prikazov.h"

namespace qln {

TabulkaPrikazov tabulka_prikazov(StavAppky& stav);

}  // namespace qln
