// The list view: filter panel, backup summaries, action bar, header and the rows of the visible part only.
import { html, type Html } from '../present/html';
import { maAkciu, zaregistrujPole, type Akcia } from './akcie';
import { dnesUtc, pripravHladanie } from './filter';
import { obsahSuctov, panelFiltrov, pripojFiltre } from './filtre';
import { render } from './render';
import { hlavickaZoznamu, riadok } from './riadok';
import { preloz } from './slovnik';
import { stav } from './stav';
import { kartyZaloh } from './zaloha/suhrn';
import { prepocitajZobrazene } from './zobrazene';
import { zmenZoradenie } from './zoradenie';

/** Rows drawn above and below the visible part. */
const REZERVA = 10;
const ONESKORENIE_HLADANIA = 120;

/** Row height in px: card rows on narrow screens; the row styles use the same two heights. */
export function vyskaRiadku(): number {
  // The media query's width is the window's inner width, so this agrees with the style sheet.
  return window.innerWidth <= 720 ? 74 : 40;
}

/** The rows to draw, first inclusive and last exclusive, for a scroll position. */
export function oknoRiadkov(scrollTop: number, vyska: number, pocet: number, h: number): { prvy: number; posledny: number } {
  return {
    prvy: Math.max(0, Math.floor(scrollTop / h) - REZERVA),
    posledny: Math.min(pocet, Math.ceil((scrollTop + vyska) / h) + REZERVA),
  };
}

function vyberVlavo(): Html {
  const n = stav.vybrane.size;
  return n > 0
    ? html`<span class="pocet-vybranych">${preloz('vybrane', { n })}</span> <button type="button" class="tlacidlo tiche" data-akcia="vyber-zrus">${preloz('zrusitVyber')}</button>`
    : html`<button type="button" class="tlacidlo tiche" data-akcia="vyber-vsetky">${preloz('vybratVsetky')}</button>`;
}

function tlacidlo(akcia: string, text: string): Html {
  // Actions of parts not yet present stay visible but disabled.
  return html`<button type="button" class="tlacidlo" data-akcia="${akcia}"${maAkciu(akcia) ? '' : html` disabled`}>${text}</button>`;
}

function listaAkcii(): Html {
  return html`<div class="akcie-zoznamu">
<div class="az-vlavo"><span id="pocet" class="pocet">${preloz('dokladov', { n: stav.zobrazene.length })}</span><span id="zoz-vyber" class="zoz-vyber">${vyberVlavo()}</span></div>
<div class="az-vpravo">${tlacidlo('export-csv', preloz('exportCsv'))}${tlacidlo('export-xlsx', preloz('exportXlsx'))}${tlacidlo(
    'pdf-dialog',
    preloz('exportPdf'),
  )}${tlacidlo('tlac-vybrane', preloz('tlacitVybrane'))}${tlacidlo('triedenie-dialog', preloz('roztriedit'))}${tlacidlo('export-mksoft', 'MK Soft XML')}</div>
</div>`;
}

export function vykresliZoznam(): Html {
  pripravHladanie(stav.polozky);
  return html`<div class="s-filtrami">${panelFiltrov()}<main class="zoznam">${kartyZaloh(stav.zalohy)}${listaAkcii()}<div class="zoz-karta">${hlavickaZoznamu()}<div class="zoz-okno" id="zoz-okno"><div class="zoz-telo" id="zoz-telo"></div></div></div></main></div>`;
}

/** Draws the rows of the visible part of the list, with ten rows above and below. */
export function vykresliRiadky(): void {
  const okno = document.getElementById('zoz-okno');
  const telo = document.getElementById('zoz-telo');
  if (!okno || !telo) return;
  const pocet = stav.zobrazene.length;
  const h = vyskaRiadku();
  const { prvy, posledny } = oknoRiadkov(okno.scrollTop, okno.clientHeight, pocet, h);
  const riadky: Html[] = [];
  const dnes = dnesUtc();
  for (let i = prvy; i < posledny; i++) riadky.push(riadok(stav.zobrazene[i]!, dnes));
  telo.style.height = `${pocet * h}px`;
  telo.innerHTML = html`<div class="zoz-posun" style="transform:translateY(${prvy * h}px)">${riadky}</div>`.text;
}

/** After a search: the list in place (top, rows, count, totals), any other view by a full render. */
export function obnovPoHladani(): void {
  const okno = document.getElementById('zoz-okno');
  if (!okno) {
    render();
    return;
  }
  prepocitajZobrazene();
  okno.scrollTop = 0;
  vykresliRiadky();
  const pocet = document.getElementById('pocet');
  if (pocet) pocet.textContent = preloz('dokladov', { n: stav.zobrazene.length });
  const sucty = document.getElementById('sucty');
  if (sucty) sucty.innerHTML = obsahSuctov().text;
}

let casovacHladania: ReturnType<typeof setTimeout> | undefined;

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
}

export const akcieZoznamu: Readonly<Record<string, Akcia>> = {
  zorad: (el) => {
    const stlpec = el.dataset.s;
    if (!stlpec) return;
    stav.zoradenie = zmenZoradenie(stav.zoradenie, stlpec);
    render();
  },
  vyber: (el) => {
    const id = Number(el.dataset.id);
    if (stav.vybrane.has(id)) stav.vybrane.delete(id);
    else stav.vybrane.add(id);
    const vybrany = stav.vybrane.has(id);
    if (el instanceof HTMLInputElement) el.checked = vybrany;
    el.closest('.riadok')?.classList.toggle('vybrany', vybrany);
    const vlavo = document.getElementById('zoz-vyber');
    if (vlavo) vlavo.innerHTML = vyberVlavo().text;
    const sucty = document.getElementById('sucty');
    if (sucty) sucty.innerHTML = obsahSuctov().text;
  },
  'vyber-vsetky': () => {
    for (const z of stav.zobrazene) stav.vybrane.add(z.id);
    render();
  },
  'vyber-zrus': () => {
    stav.vybrane.clear();
    render();
  },
};
