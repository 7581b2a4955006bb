// The list view: filter panel, backup summaries, action bar, header and the rows of the visible part only.
// Searching, sorting and selecting are in akcieZoznamu.ts.
import { html, type Html } from '../../present/html';
import { maAkciu, vykonajAkciu } from '../ramec/akcie';
import { tlacidloMenu } from '../ramec/menu';
import { dnesUtc } from '../../present/kontrola';
import { pripravHladanie } from '../pracovisko/filtrovanie';
import { panelFiltrov, popisyAktivnychFiltrov } from './panelFiltrov';
import { hlavickaZoznamu, riadok, stitkyStavu } from './riadok';
import { preloz } from '../slovnik';
import { stav } from '../pracovisko/stav';
import { kartyZaloh } from './suhrnZaloh';

/** Rows drawn above and below the visible part. */
const REZERVA = 10;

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

// Both states of the selection share one grid cell and the hidden one keeps its place, so the bar
// has the same size whatever is selected and the rows below never move under the pointer.
export function vyberVlavo(): Html {
  const n = stav.vybrane.size;
  return html`<span class="zv-stav${n > 0 ? ' skryte' : ''}"><button type="button" class="tlacidlo tiche" data-akcia="vyber-vsetky">${preloz(
    'vybratVsetky',
  )}</button></span><span class="zv-stav${n > 0 ? '' : ' skryte'}"><span class="pocet-vybranych">${preloz('vybrane', {
    n,
  })}</span> <button type="button" class="tlacidlo tiche" data-akcia="vyber-zrus">${preloz('zrusitVyber')}</button></span>`;
}

function tlacidlo(akcia: string, text: string): Html {
  // Actions of parts not yet present stay visible but disabled.
  return html`<button type="button" class="tlacidlo" data-akcia="${akcia}"${maAkciu(akcia) ? '' : html` disabled`}>${text}</button>`;
}

/** The count above the list; when filters hide entries it says so, with a way to clear them. */
export function obsahPoctu(): Html {
  const n = stav.zobrazene.length;
  const spolu = stav.polozky.length;
  if (n === spolu) return html`${preloz('dokladov', { n })}`;
  return html`${preloz('zobrazeneZ', { n, spolu })} · <button type="button" class="tlacidlo-odkaz" data-akcia="filtre-zrus">${preloz(
    'zrusitFiltre',
  )}</button>`;
}

/** In place of rows when the filters leave none: which filters are set, and one button to clear them. */
function prazdnyVysledok(): Html {
  return html`<div class="prazdny-vysledok" role="status"><p>${preloz('ziadnyVysledok')}</p><ul>${popisyAktivnychFiltrov().map(
    (p) => html`<li>${p}</li>`,
  )}</ul><button type="button" class="tlacidlo" data-akcia="filtre-zrus">${preloz('zrusitFiltre')}</button></div>`;
}

function listaAkcii(): Html {
  return html`<div class="akcie-zoznamu">
<div class="az-vlavo"><span id="pocet" class="pocet" role="status">${obsahPoctu()}</span><span id="zoz-vyber" class="zoz-vyber">${vyberVlavo()}</span></div>
<div class="az-vpravo">${tlacidlo('export-csv', preloz('exportCsv'))}${tlacidlo('export-xlsx', preloz('exportXlsx'))}${tlacidlo(
    'pdf-dialog',
    preloz('exportPdf'),
  )}${tlacidlo('tlac-vybrane', preloz('tlacitVybrane'))}${tlacidlo('triedenie-dialog', preloz('roztriedit'))}${tlacidlo('export-mksoft', 'MK Soft XML')}${tlacidloMenu(
    'val-report',
    preloz('val.reportNadpis'),
    ['pdf', 'csv'].map((f) => ({ akcia: `val-report-${f}`, text: f.toUpperCase(), vypnuta: !maAkciu(`val-report-${f}`) })),
  )}</div>
</div>`;
}

export function vykresliZoznam(): Html {
  pripravHladanie();
  // One tab stop for the whole grid; the row the keyboard stands on is its active descendant.
  const mriezka = html`<div class="zoz-karta" id="zoz-mriezka" role="grid" tabindex="0" aria-label="${preloz('zoznamDokladov')}" aria-multiselectable="true" aria-colcount="8" aria-rowcount="${stav.zobrazene.length + 1}">${hlavickaZoznamu()}<div class="zoz-okno" id="zoz-okno"><div class="zoz-telo" id="zoz-telo"></div></div></div>`;
  return html`<div class="s-filtrami">${panelFiltrov()}<main class="zoznam">${kartyZaloh(stav.zalohy)}${listaAkcii()}${mriezka}</main></div>`;
}

// The row the keyboard stands on, by entry id; its place in the displayed list is looked up again
// only when the list changed under it.
let fokusId: number | undefined;
let fokusIndex = -1;

function indexFokusu(): number {
  if (fokusId === undefined) return -1;
  if (stav.zobrazene[fokusIndex]?.id !== fokusId) fokusIndex = stav.zobrazene.findIndex((z) => z.id === fokusId);
  return fokusIndex;
}

/** Moves the keyboard's row to place `i` of the displayed list, scrolled into view. */
function nastavFokus(i: number): void {
  const okno = document.getElementById('zoz-okno');
  const pocet = stav.zobrazene.length;
  if (!okno || pocet === 0) return;
  const j = Math.max(0, Math.min(pocet - 1, i));
  fokusIndex = j;
  fokusId = stav.zobrazene[j]!.id;
  const h = vyskaRiadku();
  const pred = okno.scrollTop;
  if (j * h < okno.scrollTop) okno.scrollTop = j * h;
  else if ((j + 1) * h > okno.scrollTop + okno.clientHeight) okno.scrollTop = (j + 1) * h - okno.clientHeight;
  if (okno.scrollTop !== pred || !document.getElementById(`r-${fokusId}`)) vykresliRiadky();
  else oznacFokus();
}

/**
 * Moves the focus mark between drawn rows in place: rebuilding them while a mouse button is down
 * on one would lose that click.
 */
function oznacFokus(): void {
  for (const r of document.querySelectorAll('#zoz-telo .riadok.fokus')) r.classList.remove('fokus');
  const r = document.getElementById(`r-${fokusId}`);
  r?.classList.add('fokus');
  const mriezka = document.getElementById('zoz-mriezka');
  if (r) mriezka?.setAttribute('aria-activedescendant', r.id);
  else mriezka?.removeAttribute('aria-activedescendant');
}

// A press of the mouse in the grid focuses it; the list must then stay where it is under the pointer.
let stlacenieMysou = false;

function priStlaceniMysi(e: MouseEvent): void {
  const r = e.target instanceof Element ? e.target.closest<HTMLElement>('#zoz-telo .riadok') : null;
  stlacenieMysou = !!(e.target instanceof Element && e.target.closest('#zoz-mriezka'));
  if (!r) return;
  fokusId = Number(r.dataset.id);
  fokusIndex = -1;
  if (document.activeElement?.id === 'zoz-mriezka') oznacFokus();
}

/** The grid got the focus: its row is the last one used when still shown, else the first one in view. */
export function priFokuseMriezky(e: FocusEvent): void {
  if (!(e.target instanceof HTMLElement) || e.target.id !== 'zoz-mriezka') return;
  if (stlacenieMysou) {
    stlacenieMysou = false;
    oznacFokus();
    return;
  }
  const okno = document.getElementById('zoz-okno');
  const i = indexFokusu();
  nastavFokus(i >= 0 ? i : Math.ceil((okno?.scrollTop ?? 0) / vyskaRiadku()));
}

let otvorenyZMriezky = false;

/** After the detail opened from the grid closes, the grid takes the focus back at the same row. */
export function vratFokusMriezke(): void {
  if (!otvorenyZMriezky) return;
  otvorenyZMriezky = false;
  document.getElementById('zoz-mriezka')?.focus();
}

/** Keys on the focused grid: arrows, pages, Home and End move, Enter opens, Space ticks. True when used. */
export function klavesMriezky(e: KeyboardEvent): boolean {
  const okno = document.getElementById('zoz-okno');
  if (!okno || e.altKey || e.ctrlKey || e.metaKey) return false;
  const i = indexFokusu();
  const strana = Math.max(1, Math.floor(okno.clientHeight / vyskaRiadku()) - 1);
  const posuny: Record<string, number> = { ArrowDown: i + 1, ArrowUp: i - 1, PageDown: i + strana, PageUp: i - strana, Home: 0, End: stav.zobrazene.length - 1 };
  const kam = posuny[e.key];
  if (kam !== undefined) {
    nastavFokus(i < 0 ? 0 : kam);
    return true;
  }
  if (e.key !== 'Enter' && e.key !== ' ') return false;
  if (i < 0) return true;
  const r = document.getElementById(`r-${fokusId}`);
  if (!r) return true;
  if (e.key === 'Enter') {
    otvorenyZMriezky = true;
    vykonajAkciu(r, e);
  } else {
    const box = r.querySelector<HTMLElement>('[data-akcia="vyber"]');
    if (box) vykonajAkciu(box, e);
  }
  return true;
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
  const fokus = indexFokusu();
  for (let i = prvy; i < posledny; i++) riadky.push(riadok(stav.zobrazene[i]!, dnes, i, i === fokus));
  if (pocet === 0 && stav.polozky.length > 0) {
    telo.style.height = '';
    telo.innerHTML = prazdnyVysledok().text;
    document.getElementById('zoz-mriezka')?.removeAttribute('aria-activedescendant');
    return;
  }
  telo.style.height = `${pocet * h}px`;
  telo.innerHTML = html`<div class="zoz-posun" style="transform:translateY(${prvy * h}px)">${riadky}</div>`.text;
  const mriezka = document.getElementById('zoz-mriezka');
  if (fokus >= prvy && fokus < posledny) mriezka?.setAttribute('aria-activedescendant', `r-${fokusId}`);
  else mriezka?.removeAttribute('aria-activedescendant');
}

/**
 * The status tags of the drawn rows again, each cell in place: the rows stay, so that a press on one
 * is not lost. Rows that no longer match the displayed list are all drawn again.
 */
export function obnovStitkyRiadkov(): void {
  const telo = document.getElementById('zoz-telo');
  if (!telo) return;
  for (const r of telo.querySelectorAll<HTMLElement>('.riadok[data-id]')) {
    const z = stav.zobrazene[Number(r.getAttribute('aria-rowindex')) - 2];
    const bunka = r.querySelector('.c-stav');
    if (z?.id !== Number(r.dataset.id) || !bunka) {
      vykresliRiadky();
      return;
    }
    bunka.innerHTML = stitkyStavu(z).text;
  }
}

/** The grid's own listeners: the focus coming to it, and presses of the mouse inside it. */
export function pripojMriezku(): void {
  document.addEventListener('focusin', priFokuseMriezky);
  document.addEventListener('mousedown', priStlaceniMysi, true);
  document.addEventListener(
    'mouseup',
    () => {
      stlacenieMysou = false;
    },
    true,
  );
}

/** A box ticked by mouse hands the keyboard over to the grid at its row. */
export function odovzdajMriezke(id: number): void {
  const mriezka = document.getElementById('zoz-mriezka');
  if (mriezka && document.activeElement !== mriezka) {
    fokusId = id;
    mriezka.focus({ preventScroll: true });
  }
}
