// The frame around every view: the header with tabs and switches, and the footer.
import { html, type Html } from '../../present/html';
import { ikona } from './ikony';
import { aktualnaTema } from '../platforma/nastavenia';
import { aktualnyJazyk, preloz } from '../slovnik';
import { stav, type Pohlad } from '../pracovisko/stav';
import { adresaWebu } from '../platforma/web';

function zalozka(pohlad: Pohlad, kluc: string): Html {
  const aktivna = stav.pohlad === pohlad || (pohlad === 'zoznam' && stav.pohlad === 'detail' && stav.predosly === 'zoznam');
  return html`<button type="button" class="zalozka${aktivna ? ' aktivna' : ''}" data-akcia="pohlad" data-p="${pohlad}"${aktivna ? html` aria-current="page"` : ''}>${preloz(kluc)}</button>`;
}

export function hlavicka(): Html {
  const viac = stav.polozky.length > 1;
  const tmava = aktualnaTema() === 'dark';
  return html`<header class="lista">
<div class="lista-vlavo">
<button type="button" class="logo" data-akcia="domov">${ikona('doklad')}<span>${preloz('appNazov')}</span></button>
${viac ? html`<nav class="zalozky">${zalozka('zoznam', 'zoznam')}${zalozka('prehlad', 'prehlad')}${zalozka('adresar', 'adresar')}</nav>` : ''}
</div>
<div class="lista-vpravo">
<button type="button" class="tlacidlo" data-akcia="otvor-subory">${ikona('subory')}<span class="txt">${preloz('otvorSubory')}</span></button>
<button type="button" class="tlacidlo" data-akcia="otvor-priecinok">${ikona('priecinok')}<span class="txt">${preloz('otvorPriecinok')}</span></button>
${stav.polozky.length > 0 ? html`<button type="button" class="tlacidlo tiche" data-akcia="vymazat">${preloz('vymazat')}</button>` : ''}
<button type="button" class="tlacidlo ikonove" data-akcia="o-programe" title="${preloz('oProgrameNadpis')}" aria-label="${preloz('oProgrameNadpis')}">${ikona('info')}</button>
<button type="button" class="tlacidlo" data-akcia="jazyk" title="${preloz('jazyk')}">${aktualnyJazyk() === 'sk' ? 'EN' : 'SK'}</button>
<button type="button" class="tlacidlo" data-akcia="tema" title="${preloz('tema')}">${tmava ? ikona('slnko') : ikona('mesiac')}<span class="txt tema-txt">${preloz(tmava ? 'temaSvetla' : 'temaTmava')}</span></button>
</div>
</header>`;
}

export function odkazNaWeb(): Html {
  return html`<a href="${adresaWebu()}" target="_blank" rel="noopener noreferrer" data-akcia="web">${preloz('odVantor')}</a>`;
}

export function pata(): Html {
  return html`<footer class="pata bez-tlace">${preloz('verziaProgramu')} ${__VERZIA__} · ${odkazNaWeb()}</footer>`;
}
