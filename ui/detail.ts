// The detail view of one entry: its document, findings, and the XML as text.
import { nazovFormatu } from '../core/nazovFormatu';
import { html, type Html } from '../present/html';
import { formatujDatum, formatujSumu, formatujVelkost } from '../present/format';
import { textUpozornenia } from '../present/kontrola';
import type { Akcia } from './akcie';
import { tlac } from './most';
import { render } from './render';
import { preloz } from './slovnik';
import { stav, type DetailTab, type Zaznam } from './stav';
import { uvod } from './uvod';

function aktualny(): Zaznam | undefined {
  return stav.polozky.find((z) => z.id === stav.detailId);
}

function kv(kluc: string, hodnota: Html | string | undefined): Html {
  if (hodnota === undefined || hodnota === '') return html``;
  return html`<div class="kv"><span class="k">${preloz(kluc)}</span><span class="v">${hodnota}</span></div>`;
}

function suhrnDokladu(z: Zaznam): Html {
  const d = z.doklad!;
  return html`<article class="karta suhrn-dokladu">
<h2>${d.cislo || z.zdroj.nazov}</h2>
${kv('dodavatel', d.dodavatel.nazov)}
${kv('odberatel', d.odberatel.nazov)}
${kv('datumVystavenia', formatujDatum(d.datumVystavenia))}
${kv('datumSplatnosti', formatujDatum(d.datumSplatnosti))}
${kv('sum.bezDph', formatujSumu(d.sumy.bezDph, d.mena))}
${kv('sum.dph', formatujSumu(d.sumy.dph, d.mena))}
${kv('sum.naUhradu', formatujSumu(d.sumy.naUhradu, d.mena))}
</article>`;
}

function kontroly(z: Zaznam): Html {
  return html`<ul class="kontroly">${z.upozornenia.map(
    (u) => html`<li class="${u.uroven}">${textUpozornenia(u)}${u.kod ? html` <code>${u.kod}</code>` : ''}</li>`,
  )}</ul>`;
}

function hlaska(z: Zaznam): Html {
  if (z.chyba?.startsWith('xml:')) return html`<div class="hlaska">${preloz('chybaXml', { e: z.chyba.slice(4) })}</div>`;
  if (!z.xml) return html`<div class="hlaska">${preloz('prazdnySubor')}</div>`;
  if (!z.doklad && z.chyba?.startsWith('neznamy:')) {
    return html`<div class="hlaska">${preloz('neznamyFormat', { koren: z.chyba.slice(8) })}</div>`;
  }
  return html``;
}

function obsah(z: Zaznam): Html {
  let tab: DetailTab = stav.detailTab;
  if (tab === 'doklad' && !z.doklad) tab = 'strom';
  if (tab === 'doklad') return suhrnDokladu(z);
  if (tab === 'kontrola') return html`<div class="karta">${kontroly(z)}</div>`;
  return html`${hlaska(z)}${z.xml ? html`<pre class="surove">${z.xml}</pre>` : ''}`;
}

function zalozka(tab: DetailTab, kluc: string): Html {
  const aktivna = stav.detailTab === tab;
  return html`<button type="button" class="zalozka${aktivna ? ' aktivna' : ''}" data-akcia="detail-tab" data-t="${tab}">${preloz(kluc)}</button>`;
}

export function vykresliDetail(): Html {
  const z = aktualny();
  if (!z) return uvod();
  const poradie = stav.zobrazene.indexOf(z);
  const viac = stav.polozky.length > 1;
  const prva = poradie <= 0;
  const posledna = poradie < 0 || poradie === stav.zobrazene.length - 1;
  return html`<main class="detail">
<div class="detail-lista">
<div class="detail-vlavo">
${viac ? html`<button type="button" class="tlacidlo" data-akcia="spat">← ${preloz('spat')}</button>` : ''}
${viac ? html`<button type="button" class="tlacidlo" data-akcia="dalsi" data-smer="-1" aria-label="${preloz('predosla')}"${prva ? html` disabled` : ''}>‹</button>
<span class="poradie">${poradie >= 0 ? `${poradie + 1} / ${stav.zobrazene.length}` : ''}</span>
<button type="button" class="tlacidlo" data-akcia="dalsi" data-smer="1" aria-label="${preloz('dalsia')}"${posledna ? html` disabled` : ''}>›</button>` : ''}
<nav class="zalozky">
${z.doklad ? html`${zalozka('doklad', 'doklad')}${zalozka('kontrola', 'kontrola')}` : ''}
${zalozka('strom', 'stromXml')}
${z.xml ? zalozka('surove', 'suroveXml') : ''}
</nav>
</div>
<div class="detail-vpravo">
${z.doklad ? html`<button type="button" class="tlacidlo" data-akcia="tlac">${preloz('tlacit')}</button>` : ''}
</div>
</div>
<div class="detail-mriezka">
<div class="detail-hlavny">${obsah(z)}</div>
<aside class="detail-bok">
<div class="karta">
<h3>${preloz('subor')}</h3>
${kv('subor', z.zdroj.relativna ?? z.zdroj.nazov)}
${kv('format', z.doklad ? nazovFormatu(z.doklad) : undefined)}
${kv('kodovanie', z.zdroj.kodovanie)}
${kv('velkost', z.zdroj.velkost !== undefined ? formatujVelkost(z.zdroj.velkost) : undefined)}
</div>
</aside>
</div>
</main>`;
}

function ukaz(z: Zaznam): void {
  stav.detailId = z.id;
  if (stav.detailTab === 'doklad' && !z.doklad) stav.detailTab = 'strom';
}

export const akcieDetailu: Readonly<Record<string, Akcia>> = {
  detail: (el) => {
    const z = stav.polozky.find((x) => x.id === Number(el.dataset.id));
    if (!z) return;
    if (stav.pohlad !== 'detail') stav.predosly = stav.pohlad;
    stav.pohlad = 'detail';
    stav.detailId = z.id;
    stav.detailTab = z.doklad ? 'doklad' : 'strom';
    render();
    window.scrollTo(0, 0);
  },
  spat: () => {
    stav.pohlad = stav.predosly === 'detail' ? 'zoznam' : stav.predosly;
    render();
  },
  dalsi: (el) => {
    const z = aktualny();
    const i = z ? stav.zobrazene.indexOf(z) : -1;
    const dalsi = i < 0 ? undefined : stav.zobrazene[i + Number(el.dataset.smer)];
    if (!dalsi) return;
    ukaz(dalsi);
    render();
  },
  'detail-tab': (el) => {
    stav.detailTab = (el.dataset.t as DetailTab | undefined) ?? 'doklad';
    render();
  },
  tlac: () => tlac(),
};
