// The address book view: the parties of the displayed documents, merged once per change of
// the display, with the role choices (akcieAdresara.ts) and the export buttons.
import { formatujDatum, formatujSumu } from '../../present/format';
import { html, type Html } from '../../present/html';
import { panelFiltrov } from './panelFiltrov';
import { inePodoby } from '../pracovisko/duplikaty';
import { zlucAdresar, type Firma, type RolaFirmy } from '../pracovisko/firmy';
import { aktualnyJazyk, preloz } from '../slovnik';
import { stav, type Zaznam } from '../pracovisko/stav';

let cache: { kluc: string; zobrazene: readonly Zaznam[]; firmy: Firma[] } | undefined;

/** The roles of the current display: the chosen ones, then recipients when included. */
export function roleAdresara(): RolaFirmy[] {
  return [...stav.adresarRole, ...(stav.adresarPrijemcovia ? (['prijemca'] as const) : [])];
}

/**
 * The address book for the displayed entries, merged once per change. Besides the count, the
 * first entry, the roles and the language, a new displayed list (any filter or sort change
 * makes one) also rebuilds it, so a filter that keeps the count and the first entry is noticed.
 */
export function aktualnyAdresar(): Firma[] {
  const role = roleAdresara();
  const kluc = JSON.stringify([stav.zobrazene.length, stav.zobrazene[0]?.id ?? 0, role, aktualnyJazyk()]);
  if (cache && cache.kluc === kluc && cache.zobrazene === stav.zobrazene) return cache.firmy;
  // An invoice shown as its XML and its PDF counts once in a company's documents and turnover.
  const mimo = inePodoby(stav.zobrazene);
  const doklady = stav.zobrazene.flatMap((z) => (z.doklad && !z.doklad.neuplny && !mimo.has(z) ? [z.doklad] : []));
  cache = { kluc, zobrazene: stav.zobrazene, firmy: zlucAdresar(doklady, role) };
  return cache.firmy;
}

/** Drops the cached address book (switching the language does). */
export function zahodAdresar(): void {
  cache = undefined;
}

const NAJVIAC_RIADKOV = 3000;

function riadokFirmy(f: Firma): Html {
  const pod: string[] = [];
  if (f.nazov2) pod.push(f.nazov2);
  if (f.prevadzky.size > 0) pod.push(`${preloz('a.prevadzky')}: ${f.prevadzky.size}`);
  if (f.zmeny !== 0) pod.push(`${preloz('a.zmeny')}: ${f.zmeny}`);
  return html`<tr>
<td class="a-nazov"><b>${f.nazov}</b>${pod.map((t) => html`<div class="mala muted">${t}</div>`)}</td>
<td class="mono">${f.ico}</td><td class="mono">${f.dic}</td><td class="mono">${f.icDph}</td>
<td>${f.ulica}</td><td>${f.psc}</td><td>${f.mesto}</td><td>${f.telefon}</td><td>${f.email}</td>
<td class="c-n">${f.pocet}</td><td>${formatujDatum(f.posledna)}</td><td class="c-n">${formatujSumu(f.obrat)}</td>
<td>${f.role.map((r) => preloz('rola.' + r)).join(', ')}</td>
</tr>`;
}

/** The address book's content beside the filter panel. */
export function obsahAdresara(): Html {
  const firmy = aktualnyAdresar();
  const dodavatelia = stav.adresarRole.includes('dodavatel');
  const stlpce = ['a.nazov', 'a.ico', 'a.dic', 'a.icDph', 'a.ulica', 'a.psc', 'a.mesto', 'a.telefon', 'a.email', 'a.pocet', 'a.posledna', 'a.obrat', 'a.rola'];
  return html`<main class="adresar"><section class="karta">
<h2>${preloz('adresar')} <span class="muted">(${firmy.length})</span></h2>
<p class="muted adresar-popis">${preloz('adresarPopis')}</p>
<div class="adresar-lista">
<div class="adresar-volby">
<label><input type="checkbox" data-akcia="adr-dodavatelia"${dodavatelia ? html` checked` : ''}> ${preloz('zahrnutDodavatelov')}</label>
<label><input type="checkbox" data-akcia="adr-prijemcovia"${stav.adresarPrijemcovia ? html` checked` : ''}> ${preloz('zahrnutPrijemcov')}</label>
</div>
<div class="adresar-exporty">
<button type="button" class="tlacidlo" data-akcia="adr-csv1250">${preloz('exportCsv1250')}</button>
<button type="button" class="tlacidlo" data-akcia="adr-csv">${preloz('exportCsvUtf8')}</button>
<button type="button" class="tlacidlo" data-akcia="adr-xlsx">${preloz('exportXlsxAdr')}</button>
<button type="button" class="tlacidlo" data-akcia="adr-mksoft">MK Soft XML</button>
</div>
</div>
<div class="adresar-okno"><table class="adresar-tabulka">
<thead><tr>${stlpce.map((k) => html`<th>${preloz(k)}</th>`)}</tr></thead>
<tbody>${firmy.slice(0, NAJVIAC_RIADKOV).map(riadokFirmy)}</tbody>
</table></div>
</section></main>`;
}

export function vykresliAdresar(): Html {
  return html`<div class="s-filtrami">${panelFiltrov()}${obsahAdresara()}</div>`;
}
