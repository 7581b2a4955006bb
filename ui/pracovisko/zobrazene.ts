// The displayed list: filtered and sorted entries, recomputed only when the filter, the sort
// order or the workspace's revision change.
import { filtruj } from './filtrovanie';
import { reviziaPracoviska, stav, type Zaznam } from './stav';
import { zoradZaznamy } from './poradieZoznamu';

let poslednyKluc: string | undefined;

// All entries in the current order. Filtering keeps order, so a search only filters this list
// instead of sorting again: the result is the same, the sort being stable.
let zoradene: { kluc: string; zoznam: Zaznam[] } | undefined;

/** What `zobrazene` was last computed from; a cache of what is derived from it keeps this. */
export function klucZobrazenych(): string | undefined {
  return poslednyKluc;
}

/** Recomputes `zobrazene` when the filter, the sort order or the workspace's revision changed. */
export function prepocitajZobrazene(): boolean {
  const revizia = reviziaPracoviska();
  const kluc = JSON.stringify([revizia, stav.filter, stav.zoradenie]);
  if (kluc === poslednyKluc) return false;
  poslednyKluc = kluc;
  const klucPoradia = JSON.stringify([revizia, stav.zoradenie]);
  if (zoradene?.kluc !== klucPoradia) zoradene = { kluc: klucPoradia, zoznam: zoradZaznamy(stav.polozky, stav.zoradenie) };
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
