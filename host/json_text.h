// Compact JSON text of an answer, byte for byte what Json::dump(-1, ' ', false, replace) gives, but
// with a fast path for long plain strings: the Base64 of a read file needs no escaping, and the
// general serializer spends most of a large answer's time checking it character by character.
#pragma once

#include <string>

#include "zaklad/prikaz.h"

namespace qln {

std::string json_text(const Json& hodnota);

}  // namespace qln
