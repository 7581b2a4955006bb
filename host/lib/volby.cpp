/*
 * Parses the program's own options and builds the help, version and unknown-option texts, in
 * Slovak or English by locale. Parsing stops at the first "--", so nothing after it is read as an
 * option. Arguments without a leading "-" are skipped here.
 */
#include "volby.h"

#include <glib.h>

namespace qln {

Volby rozober_volby(const std::vector<std::string>& argumenty) {
    Volby volby;
    for (size_t i = 1; i < argumenty.size(); ++i) {
        const std::string& a = argumenty[i];
        if (a == "--") break;
        // A lone "-" is not a path here; it ends up among the unknown options.
        if (a.empty() || a[0] != '-') continue;
        // An option may be repeated; repeating it changes nothing.
        if (a == "--help" || a == "-h") {
            volby.pomoc = true;
        } else if (a == "--version") {
            volby.verzia = true;
        } else if (a == "--automation") {
            volby.automatizacia = true;
        } else {
            volby.nezname.push_back(a);
        }
    }
    return volby;
}

bool slovenske_prostredie() {
    // The first name is the most specific one of LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    const gchar* const* mena = g_get_language_names();
    // With no language names at all, "C" is used, which gives English.
    const std::string jazyk = mena && mena[0] ? mena[0] : "C";
    // The language code ends at the first "_", "." or "@". Example: "sk_SK.UTF-8" gives "sk" and
    // "cs_CZ" gives "cs", while "C" stays "C".
    const std::string kod = jazyk.substr(0, jazyk.find_first_of("_.@"));
    return kod == "sk" || kod == "cs";
}

std::string text_verzie() { return std::string("Quillon ") + QLN_VERZIA + "\n"; }

std::string text_pomoci(bool slovensky) {
    if (slovensky) {
        return "Použitie: quillon [VOĽBA…] [--] [SÚBOR alebo PRIEČINOK…]\n"
               "Prehliadač XML e-faktúr: otvorí súbory, priečinky, ZIP archívy a zálohy archívu e-faktúr.\n"
               "Ak program už beží, odovzdá cesty jeho oknu a skončí.\n"
               "\n"
               "  --help     vypíše túto pomoc a skončí\n"
               "  --version  vypíše názov a verziu a skončí\n"
               "  --         ďalšie argumenty sú cesty, aj keď sa začínajú znakom \"-\"\n"
               "\n"
               "Iné argumenty začínajúce znakom \"-\" sa ignorujú.\n";
    }
    return "Usage: quillon [OPTION…] [--] [FILE or FOLDER…]\n"
           "Viewer of XML e-invoices: opens files, folders, ZIP archives and e-invoice archive backups.\n"
           "When the program already runs, the paths go to its window and this start ends.\n"
           "\n"
           "  --help     print this help and exit\n"
           "  --version  print the name and version and exit\n"
           "  --         the arguments that follow are paths, even when they begin with \"-\"\n"
           "\n"
           "Other arguments beginning with \"-\" are ignored.\n";
}

std::string varovanie_o_volbach(const std::vector<std::string>& nezname, bool slovensky) {
    if (nezname.empty()) return {};
    std::string zoznam;
    // Joined with single spaces: "-x" and "--y" give "-x --y".
    for (const auto& v : nezname) zoznam += (zoznam.empty() ? "" : " ") + v;
    return slovensky ? "quillon: neznáme voľby sa ignorujú: " + zoznam + " (pomoc: quillon --help)\n"
                     : "quillon: ignoring unknown options: " + zoznam + " (try quillon --help)\n";
}

}  // namespace qln
