// The program's own options: --help, --version, the test driver's --automation, and "--".
#pragma once

#include <string>
#include <vector>

namespace qln {

struct Volby {
    bool pomoc = false;
    bool verzia = false;
    bool automatizacia = false;
    // Arguments beginning with "-" that mean nothing to the program, in order.
    std::vector<std::string> nezname;
};

// Reads the options before "--"; the program's own path (first argument) is skipped.
Volby rozober_volby(const std::vector<std::string>& argumenty);

// True when the user's locale asks for Slovak (or Czech, whose readers read Slovak).
bool slovenske_prostredie();

std::string text_pomoci(bool slovensky);
std::string text_verzie();
// One line for standard error naming the ignored options; empty when there are none.
std::string varovanie_o_volbach(const std::vector<std::string>& nezname, bool slovensky);

}  // namespace qln
