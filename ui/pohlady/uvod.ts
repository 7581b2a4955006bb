// The home screen of an empty workspace; also the drop zone.
import { html, type Html } from '../../present/html';
import { ikona } from '../ramec/ikony';
import { zoznamNedavnych } from './nedavne';
import { preloz } from '../slovnik';

export function sukromie(): Html {
  return html`<p class="sukromie">${ikona('zamok')}<span>${preloz('sukromie')}</span></p>`;
}

export function uvod(): Html {
  return html`<main class="uvod" id="drop">
<div class="uvod-karta">
${ikona('dokladStiahnut')}
<h1>${preloz('appNazov')}</h1>
<p class="uvod-pretiahni">${preloz('pretiahni')}</p>
<div class="uvod-tlacidla">
<button type="button" class="tlacidlo hlavne" data-akcia="otvor-subory">${ikona('subory')}<span>${preloz('otvorSubory')}</span></button>
<button type="button" class="tlacidlo hlavne" data-akcia="otvor-priecinok">${ikona('priecinok')}<span>${preloz('otvorPriecinok')}</span></button>
</div>
<button type="button" class="tlacidlo druhe" data-akcia="ukazka">${preloz('nacitajVzorku')}</button>
<p class="podporovane">${preloz('podporovane')}</p>
${zoznamNedavnych()}
${sukromie()}
</div>
</main>`;
}

/** The progress of an intake into an empty workspace stands where the home screen was. */
export function uvodSNacitavanim(blok: Html): Html {
  return html`<main class="uvod" id="drop"><div class="uvod-karta">${blok}</div></main>`;
}
