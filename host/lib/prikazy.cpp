#include "prikazy.h"

#include <unistd.h>

#include "../base64.h"
#include "../prikazy_suborov.h"
#include "../shell.h"

namespace qln {

TabulkaPrikazov tabulka_prikazov(StavAppky& stav) {
    using enum TypArgumentu;
    using enum Vlakno;
    return TabulkaPrikazov({
        {"zoznam_ciest", pracovne, {{"cesty", pole_textov}, {"rekurzivne", logicka}}, zoznam_ciest},
        {"nacitaj_subory", pracovne, {{"cesty", pole_textov}}, nacitaj_subory},
        {"druhy_ciest", pracovne, {{"cesty", pole_textov}}, druhy_ciest},
        {"uloz_subor", pracovne, {{"navrhNazvu", text}, {"dataB64", text}}, uloz_subor},
        {"zapis_subory", pracovne, {{"ciel", text}, {"subory", pole_objektov}}, zapis_subory},
        {"kopiruj_subory", pracovne, {{"ciel", text}, {"polozky", pole_objektov}}, kopiruj_subory},
        {"vyber_subory", pracovne, {}, vyber_subory},
        {"vyber_priecinok", pracovne, {}, vyber_priecinok},
        {"ukaz_v_systeme", hlavne, {{"cesta", text}}, ukaz_v_systeme},
        {"otvor_web", hlavne, {{"jazyk", text}}, otvor_web},
        {"tlacit", hlavne, {}, tlacit},
        {"otvor_v_aplikacii", hlavne, {{"nazov", text}, {"dataB64", text}},
         [](const Json& a, const Prostredie&) {
             const auto data = base64_dekoduj(a.at("dataB64").get_ref<const std::string&>());
             if (!data) return Vysledok::zlyhanie("neplatné dáta (base64): " + data.chyba);
             if (auto chyba = otvor_v_aplikacii(a.at("nazov").get_ref<const std::string&>(), *data)) {
                 return Vysledok::zlyhanie(*chyba);
             }
             return Vysledok::uspech(nullptr);
         }},
        {"cakajuce_subory", hlavne, {},
         [&stav](const Json&, const Prostredie&) { return Vysledok::uspech(Json(stav.cakajuce_subory())); }},
        // The page bounds the bytes it holds by the machine's memory; 0 when it cannot be told.
        {"pamat_stroja", hlavne, {},
         [](const Json&, const Prostredie&) {
             const long stranky = sysconf(_SC_PHYS_PAGES);
             const long velkost = sysconf(_SC_PAGESIZE);
             const double bajtov = stranky > 0 && velkost > 0 ? static_cast<double>(stranky) * static_cast<double>(velkost) : 0.0;
             return Vysledok::uspech(Json(bajtov));
         }},
    });
}

}  // namespace qln
