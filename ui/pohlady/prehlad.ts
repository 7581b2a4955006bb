// The overview: counts and totals of the displayed entries by year, by month and by
// counterparty; each row filters the list (akciePrehladu.ts).
import { html, type Html } from '../../present/html';
import { formatujDatum, formatujSumu } from '../../present/format';
import { klucStlpcaProtistrany, nazovMesiaca, panelFiltrov } from './panelFiltrov';
import { preloz } from '../slovnik';
import { stav } from '../pracovisko/stav';
import { zoskupZaznamy, type Skupina, type SuctyMeny, type Zoskupenie } from '../pracovisko/sucty';

interface Karta {
  typ: Zoskupenie;
  nadpis: string;
  riadkov: number;
}

const KARTY: readonly Karta[] = [
  { typ: 'rok', nadpis: 'poRokoch', riadkov: 400 },
  { typ: 'mesiac', nadpis: 'poMesiacoch', riadkov: 400 },
  { typ: 'firma', nadpis: 'poFirmach', riadkov: 300 },
];

/** The group's totals in EUR when it has any EUR document, else in its first currency. */
export function suctyNaZobrazenie(s: Skupina): SuctyMeny | undefined {
  return s.sucty.find((x) => x.mena === 'EUR') ?? s.sucty[0];
}

function popis(s: Skupina, typ: Zoskupenie): string {
  if (typ === 'mesiac') return nazovMesiaca(s.kluc);
  return typ === 'firma' ? s.nazov : s.kluc;
}

/** One amount of the row: the shown currency first, then every other currency of the group beneath it. */
function bunkaSumy(s: Skupina, hlavne: SuctyMeny | undefined, pole: 'bezDph' | 'dph' | 'sDph'): Html {
  if (!hlavne) return html`<td class="c-n"></td>`;
  const suma = formatujSumu(hlavne[pole], hlavne.mena);
  const ine = s.sucty.filter((x) => x !== hlavne);
  return html`<td class="c-n">${pole === 'sDph' ? html`<b>${suma}</b>` : suma}${ine.map(
    (x) => html`<span class="ina-mena">${formatujSumu(x[pole], x.mena)}</span>`,
  )}</td>`;
}

function riadok(s: Skupina, typ: Zoskupenie): Html {
  const sucty = suctyNaZobrazenie(s);
  return html`<tr data-akcia="prehlad-filter" data-typ="${typ}" data-k="${s.kluc}">
<td class="p-popis" title="${popis(s, typ)}">${popis(s, typ)}</td><td class="c-n">${s.pocet}</td>
${bunkaSumy(s, sucty, 'bezDph')}${bunkaSumy(s, sucty, 'dph')}${bunkaSumy(s, sucty, 'sDph')}${
    typ === 'firma' ? html`<td class="c-n">${formatujDatum(s.posledna)}</td>` : ''
  }</tr>`;
}

function karta(k: Karta): Html {
  const skupiny = zoskupZaznamy(stav.zobrazene, k.typ).slice(0, k.riadkov);
  const firma = k.typ === 'firma';
  return html`<section class="karta prehlad-karta"><h2>${preloz(k.nadpis)}</h2>
<div class="prehlad-tabulka"><table>
<thead><tr><th>${preloz(firma ? klucStlpcaProtistrany() : k.typ === 'rok' ? 'f.rok' : 'f.mesiac')}</th><th class="c-n">${preloz('pocet')}</th><th class="c-n">${preloz(
    'st.bezDph',
  )}</th><th class="c-n">${preloz('st.dph')}</th><th class="c-n">${preloz('st.sDph')}</th>${
    firma ? html`<th class="c-n">${preloz('posledna')}</th>` : ''
  }</tr></thead>
<tbody>${skupiny.map((s) => riadok(s, k.typ))}</tbody>
</table></div></section>`;
}

/** The overview's content beside the filter panel. */
export function obsahPrehladu(): Html {
  return html`<main class="prehlad">${KARTY.map(karta)}</main>`;
}

export function vykresliPrehlad(): Html {
  return html`<div class="s-filtrami">${panelFiltrov()}${obsahPrehladu()}</div>`;
}
