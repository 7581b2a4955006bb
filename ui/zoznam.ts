// The list view: every entry as one row, drawn only for the visible part of the list.
import { html, type Html } from '../present/html';
import { formatujDatum, formatujSumu } from '../present/format';
import { preloz } from './slovnik';
import { stav, type Zaznam } from './stav';

function stitok(z: Zaznam): Html {
  if (!z.doklad) return html`<span class="stitok chyba">${z.chyba === 'prazdny' ? '0 B' : 'XML'}</span>`;
  if (z.doklad.neuplny) return html`<span class="stitok varovanie">0 B</span>`;
  const chyby = z.upozornenia.filter((u) => u.uroven === 'chyba').length;
  return chyby > 0 ? html`<span class="stitok chyba">${chyby}</span>` : html`<span class="stitok ok">✓</span>`;
}

function riadok(z: Zaznam): Html {
  const d = z.doklad;
  const firma = d?.odberatel.nazov ?? (z.chyba ? z.zdroj.nazov : '');
  return html`<div class="riadok" data-akcia="detail" data-id="${z.id}">
<span class="c-cislo"><b>${d?.cislo || z.zdroj.nazov}</b></span>
<span class="c-datum">${formatujDatum(d?.datumVystavenia)}</span>
<span class="c-firma" title="${firma}">${firma}</span>
<span class="c-n">${d ? html`<b>${formatujSumu(d.sumy.sDph, d.mena)}</b>` : ''}</span>
<span class="c-stav">${stitok(z)}</span>
</div>`;
}

export function vykresliZoznam(): Html {
  return html`<main class="zoznam">
<div class="akcie-zoznamu"><span id="pocet">${preloz('dokladov', { n: stav.zobrazene.length })}</span></div>
<div class="zoz-okno" id="zoz-okno"><div class="zoz-telo" id="zoz-telo"></div></div>
</main>`;
}

const REZERVA = 10;

/** Row height in px; the row styles use the same two heights. */
function vyskaRiadku(): number {
  return window.innerWidth <= 720 ? 74 : 40;
}

/** Draws the rows of the visible part of the list, with a margin above and below. */
export function vykresliRiadky(): void {
  const okno = document.getElementById('zoz-okno');
  const telo = document.getElementById('zoz-telo');
  if (!okno || !telo) return;
  const pocet = stav.zobrazene.length;
  const h = vyskaRiadku();
  const prvy = Math.max(0, Math.floor(okno.scrollTop / h) - REZERVA);
  const posledny = Math.min(pocet, Math.ceil((okno.scrollTop + okno.clientHeight) / h) + REZERVA);
  telo.style.height = `${pocet * h}px`;
  telo.innerHTML = html`<div class="zoz-posun" style="transform:translateY(${prvy * h}px)">${stav.zobrazene
    .slice(prvy, posledny)
    .map(riadok)}</div>`.text;
}
