// The XML as highlighted text. Long Base64 runs between tags become a short note,
// so an embedded PDF never reaches the page as text.
import { escapujHtml } from '../../../present/html';
import { html, surove, type Html } from '../../../present/html';

const MIN_BEH = 2000;
const B64 = new Uint8Array(128);
for (const c of 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\r\n') B64[c.charCodeAt(0)] = 1;

/** A line break of the text: CR LF, a lone CR or LF, counted as the XML parser counts lines. */
const ZLOM = /\r\n?|\n/g;

function pocetZlomov(text: string): number {
  let n = 0;
  ZLOM.lastIndex = 0;
  while (ZLOM.exec(text)) n++;
  return n;
}

/**
 * Every run of 2,000 or more Base64 characters directly between ">" and "<" replaced by its length.
 * `preskocene[i]` counts the file's lines that vanished with the runs ending on shown line `i`,
 * so the shown lines keep the file's own numbers.
 */
function skratBase64(text: string): { text: string; preskocene: Map<number, number> } {
  let vysledok = '';
  let od = 0;
  let riadok = 0;
  const preskocene = new Map<number, number>();
  let i = text.indexOf('>');
  while (i >= 0) {
    let j = i + 1;
    while (j < text.length) {
      const c = text.charCodeAt(j);
      if (c >= 128 || !B64[c]) break;
      j++;
    }
    if (j - i - 1 >= MIN_BEH && text.charCodeAt(j) === 0x3c) {
      const pred = text.slice(od, i + 1);
      riadok += pocetZlomov(pred);
      const zlomy = pocetZlomov(text.slice(i + 1, j));
      if (zlomy > 0) preskocene.set(riadok, (preskocene.get(riadok) ?? 0) + zlomy);
      vysledok += `${pred}[base64, ${j - i - 1} znakov]`;
      od = j;
    }
    i = text.indexOf('>', j);
  }
  return { text: od === 0 ? text : vysledok + text.slice(od), preskocene };
}

// One pass over the escaped text: a tag name after "<" or "</", or an attribute after white
// space whose double-quoted value holds no "&" (every "<" and "&" of the text is escaped by now).
// No match crosses a line end, so the highlighted text splits into lines like the plain one.
// Without the Unicode flag: several times faster on large files, and BMP letters cover XML names.
const MENO = String.raw`[A-Za-z_\u00C0-\uFFFF][\w.\-\u00B7\u00C0-\uFFFF]*`;
const ZVYRAZNENIE = new RegExp(
  String.raw`(&lt;\/?)(?:(${MENO}):)?(${MENO})|([ \t])(${MENO}(?::${MENO})?)=&quot;([^&\r\n]*)&quot;`,
  'g',
);

function zvyrazni(
  cele: string,
  zaciatok?: string,
  prefix?: string,
  meno?: string,
  medzera?: string,
  atribut?: string,
  hodnota?: string,
): string {
  if (zaciatok !== undefined) {
    return `${zaciatok}${prefix ? `<span class="x-p">${prefix}:</span>` : ''}<span class="x-n">${meno}</span>`;
  }
  if (atribut !== undefined) {
    return `${medzera}<span class="x-a">${atribut}</span>=<span class="x-v">&quot;${hodnota}&quot;</span>`;
  }
  return cele;
}

/** A shown line: its number in the file and whether the parser's error lies on it. */
export interface VolbySurovych {
  /** Line of a well-formedness error, marked in the text. */
  chybnyRiadok?: number;
}

export function vykresliSurove(text: string, volby: VolbySurovych = {}): Html {
  const { text: kratky, preskocene } = skratBase64(text);
  const zvyraznene = escapujHtml(kratky).replace(ZVYRAZNENIE, zvyrazni);
  // Each line keeps its own break inside, so the text of the block is the file's text.
  const casti = zvyraznene.split(/(\r\n?|\n)/);
  let riadky = '';
  let cislo = 1;
  for (let k = 0, r = 0; k < casti.length; k += 2, r++) {
    const zlom = casti[k + 1] ?? '';
    if (casti[k] === '' && zlom === '' && k > 0) break;
    const trieda = cislo === volby.chybnyRiadok ? 'r chyba' : 'r';
    riadky += `<span class="${trieda}" data-n="${cislo}">${casti[k]}${zlom}</span>`;
    cislo += 1 + (preskocene.get(r) ?? 0);
  }
  // Built only from escaped text and this function's own spans.
  return html`<pre class="surove">${surove(riadky)}</pre>`;
}
