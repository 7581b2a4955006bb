// One row of the list and the header row above them: columns, tags, status and sort buttons.
import { html, type Html } from '../present/html';
import { formatujDatum, formatujSumu } from '../present/format';
import { mozneDuplikaty } from './duplikaty';
import { dnesUtc, jePoSplatnosti, maProblemZalohy } from './filter';
import { klucStlpcaProtistrany } from './filtre';
import { protistrana } from './protistrana';
import { preloz } from './slovnik';
import { stav, type Zaznam } from './stav';
import { textProblemuZalohy } from './zaloha/suhrn';

function stitokStavu(z: Zaznam): Html {
  if (!z.doklad) return html`<span class="stitok chyba">${z.chyba === 'prazdny' ? '0 B' : 'XML'}</span>`;
  if (z.doklad.neuplny) return html`<span class="stitok varovanie">0 B</span>`;
  let chyby = 0;
  for (const u of z.upozornenia) if (u.uroven === 'chyba') chyby++;
  return chyby > 0 ? html`<span class="stitok chyba">${chyby}</span>` : html`<span class="stitok ok">✓</span>`;
}

function stitokZalohy(z: Zaznam): Html | '' {
  if (!maProblemZalohy(z)) return '';
  return html` <span class="stitok chyba sha" title="${textProblemuZalohy(z)}">SHA</span>`;
}

function stitokDuplikatu(z: Zaznam): Html | '' {
  const n = mozneDuplikaty(stav.polozky).get(z);
  if (n === undefined) return '';
  const popis = preloz('duplikat', { n });
  return html` <span class="stitok varovanie dup" title="${popis}">${n}×</span>`;
}

function splatnost(z: Zaznam, dnes: string): Html {
  const datum = formatujDatum(z.doklad?.datumSplatnosti);
  if (!jePoSplatnosti(z, dnes)) return html`${datum}`;
  return html`<span class="po-spl" title="${preloz('poSplatnosti')}">${datum}<span class="sr"> (${preloz('poSplatnosti')})</span></span>`;
}

function znackaSmeru(z: Zaznam): Html | '' {
  const smer = z.zaloha?.smer;
  if (!smer) return '';
  return html` <span class="smer-z">${preloz(smer === 'prijate' ? 'zaloha.prijata' : 'zaloha.odoslana')}</span>`;
}

/** Gross amount; a credit note stored positive shows its minus sign. */
function sumaSDph(z: Zaznam): Html | '' {
  const d = z.doklad;
  if (!d || d.sumy.sDph === undefined) return '';
  const minus = d.druh === 'dobropis' && d.sumy.sDph > 0 ? '\u2212' : '';
  return html`<b>${minus}${formatujSumu(d.sumy.sDph, d.mena)}</b>`;
}

export function riadok(z: Zaznam, dnes: string = dnesUtc()): Html {
  const d = z.doklad;
  const p = protistrana(z);
  const firma = p?.nazov || (z.chyba !== undefined ? z.zdroj.nazov : '');
  const vybrany = stav.vybrane.has(z.id);
  return html`<div class="riadok${vybrany ? ' vybrany' : ''}" data-akcia="detail" data-id="${z.id}">
<span class="c-vyber"><input type="checkbox" data-akcia="vyber" data-id="${z.id}" aria-label="${d?.cislo || z.zdroj.nazov}"${vybrany ? html` checked` : ''}></span>
<span class="c-cislo"><b>${d?.cislo || z.zdroj.nazov}</b>${d && d.druh !== 'faktura' ? html` <span class="druh-z">${preloz('druh.' + d.druh)}</span>` : ''}${znackaSmeru(z)}</span>
<span class="c-datum">${formatujDatum(d?.datumVystavenia)}</span>
<span class="c-firma" title="${firma}">${firma}${p?.ico ? html` <small class="muted">${p.ico}</small>` : ''}</span>
<span class="c-n c-bez">${formatujSumu(d?.sumy.bezDph)}</span>
<span class="c-n c-suma">${sumaSDph(z)}</span>
<span class="c-datum c-spl">${splatnost(z, dnes)}</span>
<span class="c-stav">${stitokStavu(z)}${stitokZalohy(z)}${stitokDuplikatu(z)}</span>
</div>`;
}

function tlacidloStlpca(stlpec: string, kluc: string): Html {
  const z = stav.zoradenie;
  const sipka = z.stlpec === stlpec ? (z.zostupne ? ' ▾' : ' ▴') : '';
  return html`<button type="button" class="zoradit" data-akcia="zorad" data-s="${stlpec}">${preloz(kluc)}${sipka}</button>`;
}

export function hlavickaZoznamu(): Html {
  return html`<div class="riadok hlavicka">
<span class="c-vyber"></span>
<span class="c-cislo">${tlacidloStlpca('cislo', 'st.cislo')}</span>
<span class="c-datum">${tlacidloStlpca('datum', 'st.datum')}</span>
<span class="c-firma">${tlacidloStlpca('odberatel', klucStlpcaProtistrany())}</span>
<span class="c-n c-bez">${tlacidloStlpca('bezDph', 'st.bezDph')}</span>
<span class="c-n c-suma">${tlacidloStlpca('sDph', 'st.sDph')}</span>
<span class="c-datum c-spl">${tlacidloStlpca('splatnost', 'st.splatnost')}</span>
<span class="c-stav">${preloz('st.stav')}</span>
</div>`;
}
