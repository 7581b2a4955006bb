// The displayed list: filtered and sorted entries, recomputed only when filter, sort or count change.
import { filtruj } from './filtrovanie';
import { prevezmiVynutenyPrepocet, stav, type Zaznam } from './stav';
import { zoradZaznamy } from './poradieZoznamu';

let poslednyKluc: string | undefined;

// All entries in the current order. Filtering keeps order, so a search only filters this list
// instead of sorting again: the result is the same, the sort being stable.
let zoradene: { polozky: readonly Zaznam[]; pocet: number; zoradenie: string; zoznam: Zaznam[] } | undefined;

/** Recomputes `zobrazene` when the filter, the sort order or the entry count changed, or when forced. */
export function prepocitajZobrazene(): boolean {
  const vynutene = prevezmiVynutenyPrepocet();
  const kluc = JSON.stringify([stav.filter, stav.zoradenie, stav.polozky.length]);
  if (!vynutene && kluc === poslednyKluc) return false;
  poslednyKluc = kluc;
  const zoradenie = JSON.stringify(stav.zoradenie);
  if (
    vynutene ||
    !zoradene ||
    zoradene.polozky !== stav.polozky ||
    zoradene.pocet !== stav.polozky.length ||
    zoradene.zoradenie !== zoradenie
  ) {
    zoradene = { polozky: stav.polozky, pocet: stav.polozky.length, zoradenie, zoznam: zoradZaznamy(stav.polozky, stav.zoradenie) };
  }
  stav.zobrazene = filtruj(zoradene.zoznam, stav.filter, undefined, stav.polozky);
  return true;
}

/** What exports and bulk actions work on: the selection (shown ones first), else everything shown. */
export function vyberNaAkciu(): Zaznam[] {
  if (stav.vybrane.size === 0) return stav.zobrazene.slice();
  const zobrazene = stav.zobrazene.filter((z) => stav.vybrane.has(z.id));
  const videne = new Set(zobrazene);
  const skryte = stav.polozky.filter((z) => stav.vybrane.has(z.id) && !videne.has(z));
  return [...zobrazene, ...skryte];
}
