// The detail view of one entry: top bar, the current tab's content and the side column.
import { html, surove, type Html } from '../../../present/html';
import { papierDokladu } from '../../../present/papier';
import { preloz } from '../../slovnik';
import { stav, type DetailTab, type Zaznam } from '../../pracovisko/stav';
import { uvod } from '../uvod';
import { bocnyStlpec } from './bok';
import { panelKontroly } from './kontroly';
import { hlaskaStromu, obsahStromu } from './strom';
import { obsahSurovych } from './surovyPohlad';
import { panelValidacie } from './validacia';
import { pocetChyb, verdikt } from '../../pracovisko/verdikt';
import { maText } from '../../pracovisko/obsah';
import { maOriginal } from './original';

export function aktualnyZaznam(): Zaznam | undefined {
  return stav.polozky.find((z) => z.id === stav.detailId);
}

function obsah(z: Zaznam): Html {
  const tab: DetailTab = stav.detailTab === 'doklad' && !z.doklad ? 'strom' : stav.detailTab;
  switch (tab) {
    case 'doklad':
      return surove(papierDokladu(z.doklad!, z.zdroj, z.upozornenia));
    case 'kontrola':
      return html`<section class="karta">${panelKontroly(z.upozornenia)}</section>`;
    case 'validacia':
      return html`<section class="karta">${panelValidacie(z)}</section>`;
    case 'surove':
      return maText(z) ? obsahSurovych(z) : hlaskaStromu(z);
    default:
      return obsahStromu(z);
  }
}

function zalozka(tab: DetailTab, popis: Html | string): Html {
  const aktivna = stav.detailTab === tab;
  return html`<button type="button" class="zalozka${aktivna ? ' aktivna' : ''}" data-akcia="detail-tab" data-t="${tab}"${aktivna ? html` aria-current="page"` : ''}>${popis}</button>`;
}

/** The count of errors, or a mark for warnings only, once the background validation has reached the entry. */
function stitokValidacie(z: Zaznam): Html | '' {
  const v = z.validacia;
  if (!v) return '';
  if (verdikt(v) !== 'neplatna') return '';
  const n = pocetChyb(v);
  return html` <span class="stitok chyba" role="img" aria-label="${preloz('stavChyby', { n })}">${n}</span>`;
}

/** The validation tab's label, with the count of errors once the validation has reached the entry. */
export function popisValidacie(z: Zaznam): Html {
  return html`${preloz('val.nadpis')}${stitokValidacie(z)}`;
}

function zalozky(z: Zaznam): Html {
  const chyby = z.upozornenia.filter((u) => u.uroven === 'chyba').length;
  return html`<nav class="zalozky detail-zalozky">
${z.doklad ? zalozka('doklad', preloz('doklad')) : ''}
${z.doklad ? zalozka('kontrola', html`${preloz('kontrola')}${chyby ? html` <span class="stitok chyba" role="img" aria-label="${preloz('stitok.chyby', { n: chyby })}">${chyby}</span>` : ''}`) : ''}
${maText(z) ? zalozka('validacia', popisValidacie(z)) : ''}
${maText(z) || !z.doklad ? zalozka('strom', preloz('stromXml')) : ''}
${maText(z) ? zalozka('surove', preloz('suroveXml')) : ''}
</nav>`;
}

/** Where the document stands in the displayed list: "n / N", and whether it is the first or the last. */
export function polohaVZozname(z: Zaznam): { text: string; prva: boolean; posledna: boolean } {
  const poradie = stav.zobrazene.indexOf(z);
  return {
    text: poradie >= 0 ? `${poradie + 1} / ${stav.zobrazene.length}` : '',
    prva: poradie <= 0,
    posledna: poradie < 0 || poradie === stav.zobrazene.length - 1,
  };
}

function krokovanie(z: Zaznam): Html {
  const { text, prva, posledna } = polohaVZozname(z);
  return html`<button type="button" class="tlacidlo" data-akcia="spat">← ${preloz('spat')}</button>
<button type="button" class="tlacidlo krok" data-akcia="dalsi" data-smer="-1" aria-label="${preloz('predosla')}" title="${preloz('predosla')}"${prva ? html` disabled` : ''}>‹</button>
<span class="poradie">${text}</span>
<button type="button" class="tlacidlo krok" data-akcia="dalsi" data-smer="1" aria-label="${preloz('dalsia')}" title="${preloz('dalsia')}"${posledna ? html` disabled` : ''}>›</button>`;
}

/** The container the document was read from: shown (a PDF) and saved as it is. */
function tlacidlaOriginalu(z: Zaznam): Html {
  return html`${z.zdroj.obal?.druh === 'pdf' ? html`<button type="button" class="tlacidlo" data-akcia="ukaz-original">${preloz('ukazPdf')}</button>` : ''}
<button type="button" class="tlacidlo" data-akcia="uloz-original" title="${z.zdroj.nazov}">${preloz('ulozOriginal')}</button>`;
}

export function vykresliDetail(): Html {
  const z = aktualnyZaznam();
  if (!z) return uvod();
  return html`<main class="detail">
<div class="detail-lista">
<div class="detail-vlavo">
${stav.polozky.length > 1 ? krokovanie(z) : ''}
${zalozky(z)}
</div>
<div class="detail-vpravo">
${z.doklad ? html`<button type="button" class="tlacidlo" data-akcia="tlac">${preloz('tlacit')}</button>
<button type="button" class="tlacidlo" data-akcia="pdf-jeden">${preloz('ulozPdf')}</button>` : ''}
${maText(z) ? html`<button type="button" class="tlacidlo" data-akcia="uloz-xml">${preloz('ulozXml')}</button>` : ''}
${maOriginal(z) ? tlacidlaOriginalu(z) : ''}
</div>
</div>
<div class="detail-mriezka">
<div class="detail-hlavny">${obsah(z)}</div>
${bocnyStlpec(z, stav.detailTab)}
</div>
</main>`;
}
