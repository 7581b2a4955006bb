// The validation panel: the verdict, then the findings grouped by rule set and severity, each with
// its rule, business term, our message and hint, and where it is, the line opening the raw XML there.
import { html, type Html } from '../../../present/html';
import type { Nalez, Sada, Validacia, Zavaznost } from '../../../present/validacia/validacia';
import { preloz } from '../../slovnik';
import type { Zaznam } from '../../pracovisko/stav';
import { uplnaValidacia } from '../../prijem/overenieNaPozadi';
import { nazovSady, textNalezuVJazyku, textVerdiktu } from '../textyValidacie';
import { verdikt } from '../../pracovisko/verdikt';

const SADY: readonly Sada[] = ['cen', 'peppol', 'sk'];
const ZAVAZNOSTI: readonly Zavaznost[] = ['fatal', 'warning'];

function nalez(z: Zaznam, n: Nalez): Html {
  const t = textNalezuVJazyku(n);
  return html`<li class="v-nalez ${n.zavaznost}" data-kod="${n.kod}">
<div class="v-hlava"><code class="v-kod">${n.kod}</code>${n.pojem ? html` <span class="v-pojem">${n.pojem}</span>` : ''}</div>
<div class="v-sprava">${t.sprava}</div>
${t.rada ? html`<div class="v-rada"><b>${preloz('val.rada')}</b> ${t.rada}</div>` : ''}
<div class="v-miesto"><code class="v-cesta">${n.cesta}</code>${
    n.riadok !== undefined
      ? html` <button type="button" class="odkaz v-riadok" data-akcia="surove-na-riadok" data-id="${z.id}" data-riadok="${n.riadok}">${preloz('val.riadok', { r: n.riadok })}</button>`
      : ''
  }</div>
</li>`;
}

function skupiny(z: Zaznam, v: Validacia): Html[] {
  const out: Html[] = [];
  for (const sada of SADY) {
    const vSade = v.nalezy.filter((n) => n.sada === sada);
    if (vSade.length === 0) continue;
    out.push(html`<section class="v-sada" data-sada="${sada}"><h3>${nazovSady(sada)}</h3>${ZAVAZNOSTI.map((zav) => {
      const nalezy = vSade.filter((n) => n.zavaznost === zav);
      if (nalezy.length === 0) return '';
      return html`<h4 class="v-zavaznost ${zav}">${preloz(zav === 'fatal' ? 'val.chyby' : 'val.upozornenia')} (${nalezy.length})</h4>
<ul class="v-nalezy">${nalezy.map((n) => nalez(z, n))}</ul>`;
    })}</section>`);
  }
  return out;
}

export function panelValidacie(z: Zaznam): Html {
  if (!z.validacia) return html`<div class="panel-validacie"><div class="v-verdikt caka">${preloz('val.caka')}</div></div>`;
  const v = uplnaValidacia(z);
  const k = verdikt(v);
  return html`<div class="panel-validacie">
<div class="v-verdikt ${k}" role="status">${k === 'platna' ? '✓ ' : ''}${textVerdiktu(v)}</div>
<div class="v-akcie"><button type="button" class="tlacidlo mala" data-akcia="val-csv">${preloz('val.reportCsv')}</button><button type="button" class="tlacidlo mala" data-akcia="val-pdf">${preloz('val.reportPdf')}</button></div>
${skupiny(z, v)}
<p class="kontrola-popis">${preloz('val.popis')}</p>
</div>`;
}
