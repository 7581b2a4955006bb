// The XML as highlighted text. Long Base64 runs between tags become a short note,
// so an embedded PDF never reaches the page as text.
import { escapujHtml } from '../../present/format';
import { html, surove, type Html } from '../../present/html';

const MIN_BEH = 2000;
const B64 = new Uint8Array(128);
for (const c of 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\r\n') B64[c.charCodeAt(0)] = 1;

/** Every run of 2,000 or more Base64 characters directly between ">" and "<" replaced by its length. */
function skratBase64(text: string): string {
  let vysledok = '';
  let od = 0;
  let i = text.indexOf('>');
  while (i >= 0) {
    let j = i + 1;
    while (j < text.length) {
      const c = text.charCodeAt(j);
      if (c >= 128 || !B64[c]) break;
      j++;
    }
    if (j - i - 1 >= MIN_BEH && text.charCodeAt(j) === 0x3c) {
      vysledok += `${text.slice(od, i + 1)}[base64, ${j - i - 1} znakov]`;
      od = j;
    }
    i = text.indexOf('>', j);
  }
  return od === 0 ? text : vysledok + text.slice(od);
}

// One pass over the escaped text: a tag name after "<" or "</", or an attribute after white
// space whose double-quoted value holds no "&" (every "<" and "&" of the text is escaped by now).
// Without the Unicode flag: several times faster on large files, and BMP letters cover XML names.
const MENO = String.raw`[A-Za-z_\u00C0-\uFFFF][\w.\-\u00B7\u00C0-\uFFFF]*`;
const ZVYRAZNENIE = new RegExp(
  String.raw`(&lt;\/?)(?:(${MENO}):)?(${MENO})|(\s)(${MENO}(?::${MENO})?)=&quot;([^&]*)&quot;`,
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

export function vykresliSurove(text: string): Html {
  const zvyraznene = escapujHtml(skratBase64(text)).replace(ZVYRAZNENIE, zvyrazni);
  // Built only from escaped text and this function's own spans.
  return html`<pre class="surove">${surove(zvyraznene)}</pre>`;
}
