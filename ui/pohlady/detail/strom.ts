// The XML as a collapsible element tree: elements and their attributes only, long
// Base64 payloads as a short note, long texts cut.
import { parsujXml, type VysledokParsovania, type XmlPrvok } from '../../../core/xml';
import { html, type Html } from '../../../present/html';
import { formatujCislo } from '../../../present/format';
import { preloz, prelozChybuXml } from '../../slovnik';
import { riadokChyby } from './surovyPohlad';
import type { Zaznam } from '../../pracovisko/stav';
import { maText, textZaznamu } from '../../pracovisko/obsah';
import { chybaObalu } from '../../pracovisko/filtrovanie';
import { textUpozornenia } from '../../../present/kontrola';

const BASE64 = /^[A-Za-z0-9+/=\s]+$/;
const MAX_TEXT = 1200;

// No real element comes near this; a hostile one with a million attributes froze the page.
const MAX_ATRIBUTOV = 100;

function hlava(p: XmlPrvok): Html {
  const atributy = p.atributy.filter((a) => !a.nazov.startsWith('xmlns'));
  const dalsie = atributy.length - MAX_ATRIBUTOV;
  return html`<span class="x-p">${p.prefix ? p.prefix + ':' : ''}</span><span class="x-n">${p.nazov}</span>${atributy
    .slice(0, MAX_ATRIBUTOV)
    .map((a) => html` <span class="x-a">${a.nazov}</span>=<span class="x-v">"${a.hodnota}"</span>`)}${dalsie > 0 ? html` <span class="muted">… +${dalsie.toLocaleString()}</span>` : ''}`;
}

function textPrvku(p: XmlPrvok): string {
  let t = '';
  for (const c of p.obsah) if (typeof c === 'string') t += c;
  return t.trim();
}

function zobrazText(t: string): Html {
  if (t.length > 400 && BASE64.test(t)) {
    return html`<span class="x-t muted">[base64, ${t.length.toLocaleString()} znakov]</span>`;
  }
  return html`<span class="x-t">${t.length > MAX_TEXT ? t.slice(0, MAX_TEXT) + '…' : t}</span>`;
}

// Children drawn at once and per click: an element with a million children froze the page.
export const STRANA_DETI = 200;

/** Children `od` to `od` + one page of the element at `cesta` (child indexes from the root, "." separated), then the button for more. */
function stranaDeti(p: XmlPrvok, cesta: string, od: number, hlbka: number, otvorene: number): Html {
  const po = Math.min(p.deti.length, od + STRANA_DETI);
  const deti: Html[] = [];
  for (let i = od; i < po; i++) deti.push(prvok(p.deti[i]!, cesta ? `${cesta}.${i}` : String(i), hlbka + 1, otvorene));
  const zvysok = p.deti.length - po;
  const dalsie = zvysok > 0
    ? html`<button type="button" class="tlacidlo x-dalsie" data-akcia="strom-dalsie" data-cesta="${cesta}" data-od="${po}" data-hlbka="${hlbka}">${preloz('stromDalsie', { n: formatujCislo(Math.min(zvysok, STRANA_DETI), 0), zvysok: formatujCislo(zvysok, 0) })}</button>`
    : '';
  return html`${deti}${dalsie}`;
}

function prvok(p: XmlPrvok, cesta: string, hlbka: number, otvorene: number): Html {
  if (p.deti.length === 0) {
    const t = textPrvku(p);
    return html`<div class="x-list">${hlava(p)}${t ? html` ${zobrazText(t)}` : ''}</div>`;
  }
  return html`<details${hlbka < otvorene ? html` open` : ''}><summary>${hlava(p)} <span class="muted mala">(${p.deti.length})</span></summary><div class="x-deti">${stranaDeti(
    p, cesta, 0, hlbka, otvorene,
  )}</div></details>`;
}

/** The element tree below `koren`; blocks shallower than `otvorene` start open. */
export function vykresliStrom(koren: XmlPrvok, otvorene = 3): Html {
  return html`<div class="strom">${prvok(koren, '', 0, otvorene)}</div>`;
}

/** Puts the next page of children in place of the button that asked for it. */
export function dalsieDeti(tlacidlo: HTMLElement, koren: XmlPrvok, otvorene = 3): void {
  let p: XmlPrvok | undefined = koren;
  const cesta = tlacidlo.dataset.cesta ?? '';
  if (cesta) for (const i of cesta.split('.')) p = p?.deti[Number(i)];
  if (!p) return;
  tlacidlo.insertAdjacentHTML('afterend', stranaDeti(p, cesta, Number(tlacidlo.dataset.od), Number(tlacidlo.dataset.hlbka), otvorene).text);
  tlacidlo.remove();
}

/** The tree of the text last drawn, for adding children to it. */
export function stromPoslednehoTextu(): XmlPrvok | undefined {
  return posledny?.vysledok.dok?.koren;
}

// Reading keeps no element tree (a workspace would hold one per document): the tree tab parses
// the entry's text again. Re-parsing a large file at every render would be slow, so the shown
// entry's tree is kept until another entry's is asked for.
let posledny: { id: number; vysledok: VysledokParsovania } | undefined;

/** The entry's text parsed again; only the last entry's result is kept. */
function parsujZnovu(z: Zaznam): VysledokParsovania {
  if (posledny?.id !== z.id) posledny = { id: z.id, vysledok: parsujXml(textZaznamu(z)) };
  return posledny.vysledok;
}

/** The box above the tree, or nothing; the first rule that applies wins. */
export function hlaskaStromu(z: Zaznam): Html {
  let text = '';
  const obal = chybaObalu(z);
  // The reader's messages (a damaged file, a skipped stream) say why nothing was found.
  if (obal) {
    const dovody = z.upozornenia.map(textUpozornenia);
    text = dovody.length ? `${preloz(obal)}. ${dovody.join(' ')}` : preloz(obal);
  }
  else if (z.chyba?.startsWith('xml:')) text = preloz('chybaXml', { e: prelozChybuXml(z.chyba.slice(4)) });
  else if (!maText(z)) text = preloz('prazdnySubor');
  else if (!z.doklad) {
    const p = parsujZnovu(z);
    if (p.dok) text = preloz('neznamyFormat', { koren: p.dok.koren.nazov });
  }
  const riadok = maText(z) ? riadokChyby(z) : undefined;
  const naRiadok =
    riadok === undefined
      ? ''
      : html` <button type="button" class="tlacidlo" data-akcia="surove-na-riadok" data-id="${z.id}" data-riadok="${riadok}">${preloz('chybaNaRiadku', { r: riadok })}</button>`;
  return text ? html`<div class="hlaska">${text}${naRiadok}</div>` : html``;
}

/** The tree tab: the message, then the tree of the re-parsed text when it parses. */
export function obsahStromu(z: Zaznam): Html {
  const p = maText(z) ? parsujZnovu(z) : undefined;
  return html`${hlaskaStromu(z)}${p?.dok ? vykresliStrom(p.dok.koren) : ''}`;
}
