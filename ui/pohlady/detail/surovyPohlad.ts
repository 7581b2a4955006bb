// The raw XML tab: line numbers, find with next and previous, the line of a well-formedness
// error marked and scrolled to, and opening the tab at a given line for other views.
import { html, type Html } from '../../../present/html';
import { zaregistrujPole, type Akcia } from '../../ramec/akcie';
import { preloz } from '../../slovnik';
import { stav, type Zaznam } from '../../pracovisko/stav';
import { vykresliSurove } from './surove';
import { textZaznamu } from '../../pracovisko/obsah';

/** The line the parser's message names ("xml:line 12, column 5: …"), if any. */
export function riadokChyby(z: Zaznam): number | undefined {
  const m = /^xml:line (\d+),/.exec(z.chyba ?? '');
  return m ? Number(m[1]) : undefined;
}

// The line to bring into view after the next render; set by `nastavCielovyRiadok`.
let cielovyRiadok: { id: number; riadok: number } | undefined;
let hladane = '';
let zhody: Range[] = [];
let aktualna = -1;

/** The line to mark and bring into view when the entry's raw XML is drawn next. */
export function nastavCielovyRiadok(id: number, riadok: number): void {
  cielovyRiadok = { id, riadok };
}

export function obsahSurovych(z: Zaznam): Html {
  const chybny = riadokChyby(z);
  return html`${chybny !== undefined ? html`<div class="hlaska chyba-xml"><b>${preloz('chybaNaRiadku', { r: chybny })}</b> · ${preloz('chybaXml', { e: z.chyba!.slice(4) })}</div>` : ''}
<div class="surove-hladanie" role="search">
<input type="search" id="surove-hladat" placeholder="${preloz('hladatVXml')}" aria-label="${preloz('hladatVXml')}" value="${hladane}" autocomplete="off">
<button type="button" class="tlacidlo krok" data-akcia="surove-zhoda" data-smer="-1" aria-label="${preloz('predoslyVysledok')}" title="${preloz('predoslyVysledok')}">‹</button>
<button type="button" class="tlacidlo krok" data-akcia="surove-zhoda" data-smer="1" aria-label="${preloz('dalsiVysledok')}" title="${preloz('dalsiVysledok')}">›</button>
<span id="surove-pocet" class="muted" aria-live="polite"></span>
</div>
${vykresliSurove(textZaznamu(z), chybny !== undefined ? { chybnyRiadok: chybny } : {})}`;
}

/** The shown line with this number, or the first after it when it lies in a shortened run. */
function prvokRiadku(pre: HTMLElement, riadok: number): HTMLElement | undefined {
  let najdeny: HTMLElement | undefined;
  for (const r of pre.querySelectorAll<HTMLElement>('.r')) {
    najdeny = r;
    if (Number(r.dataset.n) >= riadok) break;
  }
  return najdeny;
}

// Scrolls within the text block only, with the line a third down from its top.
function posunNa(pre: HTMLElement, prvok: HTMLElement | Range): void {
  const hore = prvok.getBoundingClientRect().top - pre.getBoundingClientRect().top + pre.scrollTop;
  pre.scrollTop = Math.max(0, hore - pre.clientHeight / 3);
  if (pre.getBoundingClientRect().top < 0) pre.scrollIntoView({ block: 'start' });
}

type Zvyraznenia = { set(nazov: string, h: unknown): void; delete(nazov: string): void };
function registerZvyraznenia(): Zvyraznenia | undefined {
  const css = (globalThis as { CSS?: { highlights?: Zvyraznenia } }).CSS;
  return css?.highlights && typeof (globalThis as { Highlight?: unknown }).Highlight === 'function' ? css.highlights : undefined;
}

// Matches are marked by the engine's highlight registry, so the text's elements stay as they are.
function oznacZhody(): void {
  const register = registerZvyraznenia();
  const pocet = document.getElementById('surove-pocet');
  if (pocet) {
    pocet.textContent = !hladane ? '' : zhody.length === 0 ? preloz('ziadnaZhoda') : preloz('vysledokZ', { i: aktualna + 1, n: zhody.length });
  }
  if (!register) return;
  const Zvyraznenie = (globalThis as unknown as { Highlight: new (...r: Range[]) => unknown }).Highlight;
  register.set('qln-zhoda', new Zvyraznenie(...zhody));
  const a = zhody[aktualna];
  if (a) register.set('qln-aktualna', new Zvyraznenie(a));
  else register.delete('qln-aktualna');
}

const MAX_ZHOD = 10_000;

/** Finds every match of the search in the shown text, case-insensitively, never across a line end. */
function najdiZhody(pre: HTMLElement): void {
  zhody = [];
  aktualna = -1;
  const hladaj = hladane.toLowerCase();
  if (!hladaj) return;
  for (const riadok of pre.querySelectorAll<HTMLElement>('.r')) {
    const text = riadok.textContent ?? '';
    const maly = text.toLowerCase();
    if (maly.length !== text.length) continue;
    let od = maly.indexOf(hladaj);
    if (od < 0) continue;
    // Offsets of the line's text nodes, to turn a match into a range.
    const uzly: Text[] = [];
    const zaciatky: number[] = [];
    const chodec = document.createTreeWalker(riadok, NodeFilter.SHOW_TEXT);
    let n = 0;
    for (let u = chodec.nextNode(); u; u = chodec.nextNode()) {
      uzly.push(u as Text);
      zaciatky.push(n);
      n += (u as Text).length;
    }
    const bod = (poz: number): [Text, number] => {
      let k = zaciatky.length - 1;
      while (k > 0 && zaciatky[k]! > poz) k--;
      return [uzly[k]!, poz - zaciatky[k]!];
    };
    while (od >= 0 && zhody.length < MAX_ZHOD) {
      const r = document.createRange();
      r.setStart(...bod(od));
      r.setEnd(...bod(od + hladaj.length - 1));
      r.setEnd(r.endContainer, r.endOffset + 1);
      zhody.push(r);
      od = maly.indexOf(hladaj, od + hladaj.length);
    }
    if (zhody.length >= MAX_ZHOD) break;
  }
}

function prejdiNaZhodu(smer: number): void {
  const pre = document.querySelector<HTMLElement>('pre.surove');
  if (!pre || zhody.length === 0) return oznacZhody();
  aktualna = (aktualna + smer + zhody.length) % zhody.length;
  posunNa(pre, zhody[aktualna]!);
  oznacZhody();
}

/** After a render: restores the search, then brings the requested line or the error into view. */
export function poVykresleniSurovych(): void {
  const pre = document.querySelector<HTMLElement>('pre.surove');
  if (!pre) return;
  const pole = document.getElementById('surove-hladat');
  pole?.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter') return;
    e.preventDefault();
    prejdiNaZhodu(e.shiftKey ? -1 : 1);
  });
  najdiZhody(pre);
  oznacZhody();
  const z = stav.polozky.find((x) => x.id === stav.detailId);
  const riadok = cielovyRiadok?.id === stav.detailId ? cielovyRiadok.riadok : z ? riadokChyby(z) : undefined;
  cielovyRiadok = undefined;
  if (riadok === undefined) return;
  const prvok = prvokRiadku(pre, riadok);
  if (!prvok) return;
  prvok.classList.add('ciel');
  posunNa(pre, prvok);
}

zaregistrujPole('input', 'surove-hladat', (pole) => {
  hladane = (pole as HTMLInputElement).value;
  const pre = document.querySelector<HTMLElement>('pre.surove');
  if (!pre) return;
  najdiZhody(pre);
  if (zhody.length > 0) prejdiNaZhodu(1);
  else oznacZhody();
});

export const akcieSurovych: Readonly<Record<string, Akcia>> = {
  'surove-zhoda': (el) => prejdiNaZhodu(Number(el.dataset.smer) || 1),
};
