// Standard Base64 (RFC 4648 section 4, "=" padding, no line breaks): bytes cross the page bridge this way.
#pragma once

#include <string>
#include <string_view>

#include "zaklad/alebo.h"

namespace qln {

std::string base64_zakoduj(std::string_view bajty);

// Strict: the length is a multiple of four, padding only at the end, no white space, no stray bits.
// The error text describes the fault in Slovak.
Alebo<std::string> base64_dekoduj(std::string_view text);

}  // namespace qln
