// The end of the background validation draws again only what shows validation: a full render
// would replace the control the user is working with, such as a select they have just opened.
import { mimoFokusu } from '../ramec/mimoFokusu';
import { stav, zmenaPracoviska, type Zaznam } from '../pracovisko/stav';
import { prepocitajZobrazene } from '../pracovisko/zobrazene';
import { obsahAdresara } from './adresar';
import { bocnyStlpec } from './detail/bok';
import { aktualnyZaznam, polohaVZozname, popisValidacie } from './detail/pohlad';
import { panelValidacie } from './detail/validacia';
import { filtreValidacie, obsahSuctov } from './panelFiltrov';
import { obsahPrehladu } from './prehlad';
import { obnovStitkyRiadkov, obsahPoctu, vykresliRiadky } from './zoznam';

/** A filter by verdict or rule changes the displayed list; without one, only the verdicts changed. */
function zmeneneZobrazene(pred: readonly Zaznam[]): boolean {
  const po = stav.zobrazene;
  return po.length !== pred.length || po.some((z, i) => z !== pred[i]);
}

function vZozname(pred: readonly Zaznam[]): void {
  const po = stav.zobrazene;
  if (!zmeneneZobrazene(pred)) {
    obnovStitkyRiadkov();
  } else {
    vykresliRiadky();
    document.getElementById('zoz-mriezka')?.setAttribute('aria-rowcount', String(po.length + 1));
  }
  mimoFokusu(document.getElementById('pocet'), (e) => {
    e.innerHTML = obsahPoctu().text;
  });
}

function vDetaile(): void {
  const z = aktualnyZaznam();
  if (!z) return;
  // The tab's label in place: the tab button itself may hold the focus.
  const zalozka = document.querySelector('.detail-zalozky [data-t="validacia"]');
  if (zalozka) zalozka.innerHTML = popisValidacie(z).text;
  // A filter by verdict or rule moves the document within the displayed list.
  const poloha = polohaVZozname(z);
  const poradie = document.querySelector('.poradie');
  if (poradie) poradie.textContent = poloha.text;
  for (const b of document.querySelectorAll<HTMLButtonElement>('[data-akcia="dalsi"]')) {
    b.disabled = b.dataset.smer === '-1' ? poloha.prva : poloha.posledna;
  }
  mimoFokusu(document.querySelector('.panel-validacie'), (e) => {
    e.outerHTML = panelValidacie(z).text;
  });
  mimoFokusu(document.querySelector('.detail-bok'), (e) => {
    e.outerHTML = bocnyStlpec(z, stav.detailTab).text;
  });
}

/** The overview and the address book sum up the displayed list: they change only with it. */
function vSuhrne(pred: readonly Zaznam[]): void {
  if (!zmeneneZobrazene(pred)) return;
  mimoFokusu(document.querySelector('main.prehlad'), (e) => {
    e.outerHTML = obsahPrehladu().text;
  });
  mimoFokusu(document.querySelector('main.adresar'), (e) => {
    e.outerHTML = obsahAdresara().text;
  });
}

/**
 * Shows the verdicts that have come: list tags, counts and filters, the detail's panel and card, or
 * the overview's and the address book's figures of a list filtered by verdict or rule.
 */
export function ukazValidaciu(): void {
  const pred = stav.zobrazene;
  // The verdicts are part of the entries: the displayed list and the choices are derived again.
  zmenaPracoviska();
  prepocitajZobrazene();
  if (document.getElementById('zoz-okno')) vZozname(pred);
  else if (document.querySelector('main.detail')) vDetaile();
  else vSuhrne(pred);
  mimoFokusu(document.querySelector('.filtre-validacie'), (e) => {
    e.outerHTML = filtreValidacie().text;
  });
  const sucty = document.getElementById('sucty');
  if (sucty) sucty.innerHTML = obsahSuctov().text;
}
