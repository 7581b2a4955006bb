// The side column of the detail view: findings summary, backup metadata, source file.
import { nazovFormatu } from '../../../core/nazovFormatu';
import { formatujVelkost } from '../../../present/format';
import { html, type Html } from '../../../present/html';
import { preloz } from '../../slovnik';
import { stav, type DetailTab, type Zaznam, type ZalohaZaznamu } from '../../pracovisko/stav';
import { skupinyDokladov } from '../../pracovisko/duplikaty';
import { panelKontroly } from './kontroly';
import { verdikt } from '../../pracovisko/verdikt';
import { textVerdiktu } from '../textyValidacie';

/** The side card shows at most this many findings; the tab shows all. */
export const MAX_V_KARTE = 12;

function kv(kluc: string, hodnota: Html | string | undefined, trieda = ''): Html {
  if (hodnota === undefined || hodnota === '') return html``;
  return html`<div class="kv"><span class="k">${preloz(kluc)}</span><span class="v${trieda ? ' ' + trieda : ''}">${hodnota}</span></div>`;
}

function kartaKontroly(z: Zaznam): Html {
  const n = z.upozornenia.length;
  return html`<section class="karta bok-kontrola">
<h3>${preloz('kontrola')}</h3>
${panelKontroly(z.upozornenia.slice(0, MAX_V_KARTE))}
${n > MAX_V_KARTE ? html`<button type="button" class="tlacidlo tiche mala vsetky-kontroly" data-akcia="detail-tab" data-t="kontrola">… ${n}</button>` : ''}
</section>`;
}

/** The complete validation's verdict, with the way to its findings. */
function kartaValidacie(z: Zaznam): Html | '' {
  const v = z.validacia;
  if (!v) return '';
  return html`<section class="karta bok-validacia">
<h3>${preloz('val.nadpis')}</h3>
<div class="v-verdikt ${verdikt(v)}">${textVerdiktu(v)}</div>
${v.nalezy.length > 0 ? html`<button type="button" class="tlacidlo tiche mala" data-akcia="detail-tab" data-t="validacia">${preloz('val.otvor')}</button>` : ''}
</section>`;
}

/** A dictionary text when the key exists, else the value itself. */
function textStavu(stav: string): string {
  const kluc = 'zaloha.stav.' + stav;
  const t = preloz(kluc);
  return t === kluc ? stav : t;
}

function integrita(hodnota: string): Html {
  return html`<span class="${hodnota === 'ok' ? 'dobre' : 'zle'}">${preloz('zaloha.integrita.' + hodnota)}</span>`;
}

function kartaZalohy(m: ZalohaZaznamu): Html {
  return html`<section class="karta bok-zaloha">
<h3>${preloz('zaloha.nadpis')}</h3>
${kv('f.smer', m.smer ? preloz(m.smer === 'odoslane' ? 'zaloha.odoslana' : 'zaloha.prijata') : undefined)}
${kv('zaloha.stavPostara', m.stav ? textStavu(m.stav) : undefined)}
${kv('f.integrita', integrita(m.integrita))}
${m.pdf ? html`<div class="kv"><span class="k">PDF</span><span class="v">${integrita(m.pdf.integrita)}</span></div>` : ''}
${m.sha256 ? html`<div class="kv sha"><span class="k">SHA-256</span><span class="v hash">${m.sha256}</span></div>` : ''}
</section>`;
}

/** The other entries that are this invoice in another form, each a way to its detail. */
function inePodoby(z: Zaznam): Html | '' {
  const skupina = skupinyDokladov(stav.polozky).podoby.get(z);
  if (!skupina) return '';
  const ine = skupina.filter((x) => x !== z);
  return html`<div class="kv podoby"><span class="k">${preloz('podoby.detail')}</span><span class="v">${ine.map(
    (x, i) => html`${i ? html`<br>` : ''}<button type="button" class="odkaz" data-akcia="detail" data-id="${x.id}">${x.zdroj.relativna || x.zdroj.nazov}</button>`,
  )}</span></div>`;
}

function kartaSuboru(z: Zaznam): Html {
  const d = z.doklad;
  const obal = z.zdroj.obal;
  return html`<section class="karta bok-subor">
<h3>${preloz('subor')}</h3>
${kv('subor', z.zdroj.relativna || z.zdroj.nazov)}
${kv('obal.subor', obal?.subor, 'mono')}
${obal?.ine?.length ? html`<p class="obal-ine">${preloz('obal.ine', { nazov: obal.ine.join(', ') })}</p>` : ''}
${inePodoby(z)}
${kv('format', d ? nazovFormatu(d) : undefined)}
${kv('profil', d?.profil, 'mono')}
${kv('proces', d?.proces, 'mono')}
${kv('kodovanie', z.zdroj.kodovanie)}
${kv('velkost', z.zdroj.velkost !== undefined ? formatujVelkost(z.zdroj.velkost) : undefined)}
${kv('extra.formular', d?.extra.find((e) => e.kluc === 'formular')?.hodnota)}
</section>`;
}

/** Without a document no check ran: an all-clear card there would contradict the error message. */
export function bocnyStlpec(z: Zaznam, tab: DetailTab): Html {
  return html`<aside class="detail-bok">
${tab !== 'kontrola' && z.doklad ? kartaKontroly(z) : ''}
${tab !== 'validacia' ? kartaValidacie(z) : ''}
${z.zaloha ? kartaZalohy(z.zaloha) : ''}
${kartaSuboru(z)}
</aside>`;
}
