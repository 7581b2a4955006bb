/*
 * Builds the desktop program's command table. Each entry names a command, the thread it runs on,
 * its declared arguments with their JSON types, and its handler. File listing, reading, writing
 * and the choosers run on workers. Shell, printing, session and recovery commands run on the main
 * thread. The handlers that capture stav hold a reference, so the StavAppky must outlive the
 * returned table.
 */
#include "prikazy.h"

#include <unistd.h>

#include "base64.h"
#include "prikazy_suborov.h"
#include "shell.h"

namespace qln {

TabulkaPrikazov tabulka_prikazov(StavAppky& stav) {
    using enum TypArgumentu;
    using enum Vlakno;
    return TabulkaPrikazov({
        {"zoznam_ciest", pracovne, {{"cesty", pole_textov}, {"rekurzivne", logicka}}, zoznam_ciest},
        {"nacitaj_subory", pracovne, {{"cesty", pole_textov}}, nacitaj_subory},
        {"citaj_zo_zoznamu", pracovne, {{"cisla", pole_cisel}}, citaj_zo_zoznamu},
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
             // The table has already checked both arguments as text, so get_ref does not throw
             // here.
             const auto data = base64_dekoduj(a.at("dataB64").get_ref<const std::string&>());
             // The decoder's own error text is appended to the rejection.
             if (!data) return Vysledok::zle("neplatné dáta (base64): " + data.chyba);
             return ako_odpoved(otvor_v_aplikacii(a.at("nazov").get_ref<const std::string&>(), *data));
         }},
        {"cakajuce_subory", hlavne, {},
         [&stav](const Json&, const Prostredie&) { return Vysledok::ok(Json(stav.cakajuce_subory())); }},
        // The page bounds the bytes it holds by the machine's memory; 0 when it cannot be told.
        {"pamat_stroja", hlavne, {},
         [](const Json&, const Prostredie&) {
             // sysconf answers -1 when it cannot tell. A value that is not positive gives 0.
             const long stranky = sysconf(_SC_PHYS_PAGES);
             const long velkost = sysconf(_SC_PAGESIZE);
             // Multiplying in double avoids overflowing long. Example: 4194304 pages of 4096 bytes
             // give 17179869184 bytes.
             const double bajtov = stranky > 0 && velkost > 0 ? static_cast<double>(stranky) * static_cast<double>(velkost) : 0.0;
             return Vysledok::ok(Json(bajtov));
         }},
        // The session's list of opened paths, kept for a view that has to be restored.
        {"prijem_zacaty", hlavne, {{"cesty", pole_textov}},
         [&stav](const Json& a, const Prostredie&) {
             // The whole list is stored as one running read. prijem_skonceny with an equal list
             // removes it.
             stav.prijem_zacaty(a.at("cesty").get<std::vector<std::string>>());
             return Vysledok::ok(Json());
         }},
        {"prijem_skonceny", hlavne, {{"cesty", pole_textov}, {"uspesny", logicka}},
         [&stav](const Json& a, const Prostredie&) {
             stav.prijem_skonceny(a.at("cesty").get<std::vector<std::string>>(), a.at("uspesny").get<bool>());
             return Vysledok::ok(Json());
         }},
        {"vycisti_relaciu", hlavne, {},
         [&stav](const Json&, const Prostredie&) {
             stav.vycisti_relaciu();
             return Vysledok::ok(Json());
         }},
        {"obnova", hlavne, {},
         [&stav](const Json&, const Prostredie&) {
             // Taking the recovery empties it, so a second call answers null.
             auto obnova = stav.vezmi_obnovu();
             if (!obnova) return Vysledok::ok(Json());
             Json odpoved;
             odpoved["pad"] = obnova->pad;
             odpoved["znovu"] = obnova->znovu;
             odpoved["nedokoncene"] = obnova->nedokoncene;
             return Vysledok::ok(odpoved);
         }},
    });
}

}  // namespace qln
