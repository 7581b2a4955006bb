// What the list does: searching as the user types, sorting by a column, selecting rows.
import { zaregistrujPole, type Akcia } from '../ramec/akcie';
import { prekresli } from '../ramec/prekreslenie';
import { stav } from '../pracovisko/stav';
import { prepocitajZobrazene } from '../pracovisko/zobrazene';
import { zmenZoradenie } from '../pracovisko/poradieZoznamu';
import { pripojFiltre } from './akcieFiltrov';
import { obsahSuctov } from './panelFiltrov';
import { obsahPoctu, odovzdajMriezke, pripojMriezku, vykresliRiadky, vyberVlavo } from './zoznam';

const ONESKORENIE_HLADANIA = 120;

/** After a search: the list in place (top, rows, count, totals), any other view by a full render. */
export function obnovPoHladani(): void {
  const okno = document.getElementById('zoz-okno');
  if (!okno) {
    prekresli();
    return;
  }
  prepocitajZobrazene();
  okno.scrollTop = 0;
  vykresliRiadky();
  const pocet = document.getElementById('pocet');
  if (pocet) pocet.innerHTML = obsahPoctu().text;
  document.getElementById('zoz-mriezka')?.setAttribute('aria-rowcount', String(stav.zobrazene.length + 1));
  const sucty = document.getElementById('sucty');
  if (sucty) sucty.innerHTML = obsahSuctov().text;
}

let casovacHladania: ReturnType<typeof setTimeout> | undefined;

/** Escape in the search box: the search is emptied and the list follows at once. */
export function vymazHladanie(pole: HTMLInputElement): void {
  if (casovacHladania !== undefined) clearTimeout(casovacHladania);
  casovacHladania = undefined;
  pole.value = '';
  if (stav.filter.text === '') return;
  stav.filter.text = '';
  obnovPoHladani();
}

/** Typing in the search box: the text is kept at once, the list follows once typing pauses. */
export function priPisaniHladania(pole: HTMLElement): void {
  if (!(pole instanceof HTMLInputElement)) return;
  stav.filter.text = pole.value;
  if (casovacHladania !== undefined) clearTimeout(casovacHladania);
  casovacHladania = setTimeout(() => {
    casovacHladania = undefined;
    obnovPoHladani();
  }, ONESKORENIE_HLADANIA);
}

/** The handlers of the filter panel's fields: typing in the search box, changes of the others. */
export function pripojUdalostiZoznamu(): void {
  zaregistrujPole('input', 'f-text', priPisaniHladania);
  pripojFiltre();
  pripojMriezku();
}

export const akcieZoznamu: Readonly<Record<string, Akcia>> = {
  zorad: (el) => {
    const stlpec = el.dataset.s;
    if (!stlpec) return;
    stav.zoradenie = zmenZoradenie(stav.zoradenie, stlpec);
    prekresli();
  },
  vyber: (el) => {
    const id = Number(el.dataset.id);
    if (stav.vybrane.has(id)) stav.vybrane.delete(id);
    else stav.vybrane.add(id);
    const vybrany = stav.vybrane.has(id);
    if (el instanceof HTMLInputElement) el.checked = vybrany;
    const r = el.closest('.riadok');
    r?.classList.toggle('vybrany', vybrany);
    r?.setAttribute('aria-selected', vybrany ? 'true' : 'false');
    odovzdajMriezke(id);
    const vlavo = document.getElementById('zoz-vyber');
    if (vlavo) vlavo.innerHTML = vyberVlavo().text;
    const sucty = document.getElementById('sucty');
    if (sucty) sucty.innerHTML = obsahSuctov().text;
  },
  'vyber-vsetky': () => {
    for (const z of stav.zobrazene) stav.vybrane.add(z.id);
    prekresli();
  },
  'vyber-zrus': () => {
    stav.vybrane.clear();
    prekresli();
  },
};
