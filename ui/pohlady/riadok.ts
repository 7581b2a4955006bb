// One row of the list and the header row above them: columns, tags, status and sort buttons.
import { html, type Html } from '../../present/html';
import { formatujDatum, formatujSumu } from '../../present/format';
import { mozneDuplikaty, podoba, skupinyDokladov, type Podoba } from '../pracovisko/duplikaty';
import { dnesUtc } from '../../present/kontrola';
import { chybaObalu, jePoSplatnosti, maProblemZalohy } from '../pracovisko/filtrovanie';
import { klucStlpcaProtistrany } from './panelFiltrov';
import { protistrana } from '../pracovisko/protistrana';
import { preloz, slovnik } from '../slovnik';
import { stav, type Zaznam } from '../pracovisko/stav';
import { textProblemuZalohy } from './suhrnZaloh';
import { textVerdiktu } from './textyValidacie';
import { pocetChyb, verdikt } from '../pracovisko/verdikt';

/** A short tag; what it stands for is its tooltip and its name for screen readers. */
function stitok(trieda: string, popis: string, text: string): Html {
  return html`<span class="stitok ${trieda}" title="${popis}" role="img" aria-label="${popis}">${text}</span>`;
}

function stitokStavu(z: Zaznam): Html {
  if (!z.doklad) {
    if (z.chyba === 'prazdny') return stitok('chyba', preloz('prazdnySuborNazov'), '0 B');
    const obal = chybaObalu(z);
    if (obal) return stitok('varovanie', preloz(obal), z.zdroj.obal?.druh === 'isdocx' ? 'ZIP' : 'PDF');
    return stitok('chyba', preloz(z.chyba?.startsWith('neznamy') ? 'stitok.neznamy' : 'stitok.necitatelny'), 'XML');
  }
  if (z.doklad.neuplny) return stitok('varovanie', preloz('stitok.neuplny'), '0 B');
  let chyby = 0;
  for (const u of z.upozornenia) if (u.uroven === 'chyba') chyby++;
  return chyby > 0 ? stitok('chyba', preloz('stitok.chyby', { n: chyby }), String(chyby)) : stitok('ok', preloz('stitok.ok'), '✓');
}

const ZNAK_VERDIKTU = { platna: '✓', varovania: '!', nemozno: '–' } as const;

/** The complete validation's verdict, outlined to tell it from the checks' tag beside it. */
function stitokValidacie(z: Zaznam): Html | '' {
  const v = z.validacia;
  if (!v) return '';
  const k = verdikt(v);
  const text = k === 'neplatna' ? `✗${pocetChyb(v)}` : ZNAK_VERDIKTU[k];
  return html` <span class="stitok val ${k}" title="${preloz('val.stitok', { v: textVerdiktu(v) })}" role="img" aria-label="${preloz('val.stitok', { v: textVerdiktu(v) })}">${text}</span>`;
}

function stitokZalohy(z: Zaznam): Html | '' {
  if (!maProblemZalohy(z)) return '';
  return html` ${stitok('chyba sha', textProblemuZalohy(z), 'SHA')}`;
}

function stitokDuplikatu(z: Zaznam): Html | '' {
  const n = mozneDuplikaty(stav.polozky).get(z);
  if (n === undefined) return '';
  return html` ${stitok('varovanie dup', preloz('duplikat', { n }), `${n}×`)}`;
}

const NAZVY_PODOB: Readonly<Record<Podoba, string>> = { xml: 'XML', pdf: 'PDF', isdocx: 'ISDOCX' };

/** One invoice in several forms (its XML and its PDF) is no warning: a tag under the number names the other forms. */
function znackaPodob(z: Zaznam): Html | '' {
  const podoby = skupinyDokladov(stav.polozky).podoby.get(z);
  if (!podoby) return '';
  const nazvy = (['xml', 'pdf', 'isdocx'] as const).filter((f) => podoby.some((x) => podoba(x) === f)).map((f) => NAZVY_PODOB[f]);
  const ine = nazvy.filter((n) => n !== NAZVY_PODOB[podoba(z)]);
  return znacka('podoby-z', preloz('podoby', { podoby: nazvy.join(' + ') }), '+' + ine.join('+'));
}

function splatnost(z: Zaznam, dnes: string): Html {
  const datum = formatujDatum(z.doklad?.datumSplatnosti);
  if (!jePoSplatnosti(z, dnes)) return html`${datum}`;
  return html`<span class="po-spl" title="${preloz('poSplatnosti')}">${datum}<span class="sr"> (${preloz('poSplatnosti')})</span></span>`;
}

/**
 * A tag shows its short form where it has one, so that two tags fit the column; the whole text is
 * read by screen readers and shown on hover (`data-tip`).
 */
function znacka(trieda: string, text: string, kratko = text): Html {
  return kratko === text
    ? html`<span class="${trieda}" data-tip="${text}">${text}</span>`
    : html`<span class="${trieda}" data-tip="${text}"><span aria-hidden="true">${kratko}</span><span class="sr">${text}</span></span>`;
}

/** The document-type, backup-direction and other-form tags, on a line of their own under the number. */
function znacky(z: Zaznam): Html | '' {
  const d = z.doklad;
  const smer = z.zaloha?.smer;
  const kratko = d && 'druhKratko.' + d.druh in slovnik.sk ? preloz('druhKratko.' + d.druh) : undefined;
  const druh = d && d.druh !== 'faktura' ? znacka('druh-z', preloz('druh.' + d.druh), kratko) : '';
  const zaloha = smer ? znacka('smer-z', preloz(smer === 'prijate' ? 'zaloha.prijata' : 'zaloha.odoslana')) : '';
  const casti = [druh, zaloha, znackaPodob(z)].filter((c) => c !== '');
  return casti.length ? html` <span class="znacky">${casti.map((c, i) => html`${i ? ' ' : ''}${c}`)}</span>` : '';
}

/** Gross amount; a credit note stored positive shows its minus sign. */
function sumaSDph(z: Zaznam): Html | '' {
  const d = z.doklad;
  if (!d || d.sumy.sDph === undefined) return '';
  const minus = d.druh === 'dobropis' && d.sumy.sDph > 0 ? '\u2212' : '';
  return html`<b>${minus}${formatujSumu(d.sumy.sDph, d.mena)}</b>`;
}

/** The tags of the status column: checks, validation, backup, duplicate. */
export function stitkyStavu(z: Zaznam): Html {
  return html`${stitokStavu(z)}${stitokValidacie(z)}${stitokZalohy(z)}${stitokDuplikatu(z)}`;
}

/**
 * One row of the grid: `poradie` is its place in the displayed list (0 first), `fokus` marks the row
 * the keyboard stands on. The box is left out of the tab order: Space on the row ticks it.
 */
export function riadok(z: Zaznam, dnes: string = dnesUtc(), poradie = 0, fokus = false): Html {
  const d = z.doklad;
  const p = protistrana(z);
  const obal = chybaObalu(z);
  // A PDF without an invoice says so where the party would stand: one plain line, no error tag storm.
  const firma = p?.nazov || (obal ? preloz(obal) : z.chyba !== undefined ? z.zdroj.nazov : '');
  const vybrany = stav.vybrane.has(z.id);
  return html`<div class="riadok${vybrany ? ' vybrany' : ''}${fokus ? ' fokus' : ''}" data-akcia="detail" data-id="${z.id}" id="r-${z.id}" role="row" aria-rowindex="${poradie + 2}" aria-selected="${vybrany ? 'true' : 'false'}">
<span class="c-vyber" role="gridcell"><input type="checkbox" tabindex="-1" data-akcia="vyber" data-id="${z.id}" aria-label="${d?.cislo || z.zdroj.nazov}"${vybrany ? html` checked` : ''}></span>
<span class="c-cislo" role="rowheader"><b>${d?.cislo || z.zdroj.nazov}</b>${znacky(z)}</span>
<span class="c-datum" role="gridcell">${formatujDatum(d?.datumVystavenia)}</span>
${
    obal
      ? // The line takes the party's and the amounts' empty cells, so that it is read whole.
        html`<span class="c-firma c-obalu" role="gridcell" aria-colspan="4" data-tip="${firma}">${firma}</span>`
      : html`<span class="c-firma" role="gridcell" data-tip="${firma}">${firma}${p?.ico ? html` <small class="muted">${p.ico}</small>` : ''}</span>
<span class="c-n c-bez" role="gridcell">${formatujSumu(d?.sumy.bezDph)}</span>
<span class="c-n c-suma" role="gridcell">${sumaSDph(z)}</span>
<span class="c-datum c-spl" role="gridcell">${splatnost(z, dnes)}</span>`
  }
<span class="c-stav" role="gridcell">${stitkyStavu(z)}</span>
</div>`;
}

/** A column header whose button sorts by it; the sorted one tells its direction to screen readers too. */
function stlpec(trieda: string, stlpec: string, kluc: string): Html {
  const z = stav.zoradenie;
  const zoradeny = z.stlpec === stlpec;
  const sipka = zoradeny ? (z.zostupne ? ' ▾' : ' ▴') : '';
  const smer = zoradeny ? html` aria-sort="${z.zostupne ? 'descending' : 'ascending'}"` : '';
  return html`<span class="${trieda}" role="columnheader"${smer}><button type="button" class="zoradit" data-akcia="zorad" data-s="${stlpec}">${preloz(kluc)}${sipka}</button></span>`;
}

export function hlavickaZoznamu(): Html {
  return html`<div class="riadok hlavicka" role="row" aria-rowindex="1">
<span class="c-vyber" role="columnheader"><span class="sr">${preloz('stlpecVyber')}</span></span>
${stlpec('c-cislo', 'cislo', 'st.cislo')}
${stlpec('c-datum', 'datum', 'st.datum')}
${stlpec('c-firma', 'odberatel', klucStlpcaProtistrany())}
${stlpec('c-n c-bez', 'bezDph', 'st.bezDph')}
${stlpec('c-n c-suma', 'sDph', 'st.sDph')}
${stlpec('c-datum c-spl', 'splatnost', 'st.splatnost')}
<span class="c-stav" role="columnheader">${preloz('st.stav')}</span>
</div>`;
}
