// The displayed list: filtered and sorted entries, recomputed only when filter, sort or count change.
import { filtruj } from './filter';
import { prevezmiVynutenyPrepocet, stav, type Zaznam } from './stav';
import { zoradZaznamy } from './zoradenie';

let poslednyKluc: string | undefined;

/** Recomputes `zobrazene` when the filter, the sort order or the entry count changed, or when forced. */
export function prepocitajZobrazene(): boolean {
  const vynutene = prevezmiVynutenyPrepocet();
  const kluc = JSON.stringify([stav.filter, stav.zoradenie, stav.polozky.length]);
  if (!vynutene && kluc === poslednyKluc) return false;
  poslednyKluc = kluc;
  stav.zobrazene = zoradZaznamy(filtruj(stav.polozky, stav.filter), stav.zoradenie);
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
