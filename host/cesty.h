// Path texts, path pieces and system error texts shared by the file commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "zaklad/alebo.h"

struct stat;

namespace qln {

// File names on Linux are bytes; the page needs valid UTF-8, so each invalid sequence becomes U+FFFD.
std::string text_cesty(std::string_view bajty);

// A path as the page carries it: a valid UTF-8 path is its own text; any other path is its display
// text (U+FFFD for bad bytes), a NUL character and the Base64 of its bytes. No real path holds a NUL,
// so this form never equals a real path and turns back into the exact bytes.
std::string cesta_pre_stranku(std::string_view bajty);

// The bytes behind a path from the page. A text with a NUL that is not this form stays as it is,
// so the file functions refuse it (see stat_cesty).
std::string cesta_zo_stranky(std::string_view text);

// The last component of a path ("b" for "/a/b/" and "/a/b/."); none for "/", "." or a path ending in "..".
std::optional<std::string_view> posledna_zlozka(std::string_view cesta);

// Joins a folder and a relative part with one "/" between them.
std::string spoj_cestu(std::string_view priecinok, std::string_view cast);

// The system's own description of an errno value.
std::string popis_chyby(int cislo);

// stat() that refuses a text with a NUL character (EINVAL): the system would silently cut it there
// and look at another path than the one asked for.
int stat_cesty(const std::string& cesta, struct stat* st);

// ASCII-only case folding, as file extensions and device names are compared.
bool rovnake_bez_velkosti(std::string_view a, std::string_view b);

}  // namespace qln
