// Placeholders until the file and shell commands are built.
#include "prikazy_suborov.h"

namespace qln {
namespace {
Vysledok este_nie(const char* prikaz) {
    return Vysledok::zlyhanie(std::string("príkaz ") + prikaz + " ešte nie je k dispozícii");
}
}  // namespace

Vysledok zoznam_ciest(const Json&, const Prostredie&) { return este_nie("zoznam_ciest"); }
Vysledok nacitaj_subory(const Json&, const Prostredie&) { return este_nie("nacitaj_subory"); }
Vysledok uloz_subor(const Json&, const Prostredie&) { return este_nie("uloz_subor"); }
Vysledok zapis_subory(const Json&, const Prostredie&) { return este_nie("zapis_subory"); }
Vysledok kopiruj_subory(const Json&, const Prostredie&) { return este_nie("kopiruj_subory"); }
Vysledok vyber_subory(const Json&, const Prostredie&) { return este_nie("vyber_subory"); }
Vysledok vyber_priecinok(const Json&, const Prostredie&) { return este_nie("vyber_priecinok"); }
Vysledok ukaz_v_systeme(const Json&, const Prostredie&) { return este_nie("ukaz_v_systeme"); }
Vysledok otvor_web(const Json&, const Prostredie&) { return este_nie("otvor_web"); }
Vysledok tlacit(const Json&, const Prostredie&) { return este_nie("tlacit"); }

}  // namespace qln
