// The XML as highlighted text. Long Base64 runs between tags become a short note,
// so an embedded PDF never reaches the page as text.
import { escapujHtml } from '../../present/format';
import { html, surove, type Html } from '../../present/html';

const BEH_BASE64 = />([A-Za-z0-9+/=\r\n]{2000,})</g;

// One pass over the escaped text: a tag name after "<" or "</", or an attribute whose
// double-quoted value holds no "&" (every "<" and "&" of the text is escaped by now).
const MENO = String.raw`[\p{L}_][\p{L}\p{N}_.\-]*`;
const ZVYRAZNENIE = new RegExp(
  String.raw`(&lt;\/?)(?:(${MENO}):)?(${MENO})|(${MENO}(?::${MENO})?)=&quot;([^&]*)&quot;`,
  'gu',
);

export function vykresliSurove(text: string): Html {
  const skratene = text.replace(BEH_BASE64, (_, beh: string) => `>[base64, ${beh.length} znakov]<`);
  const zvyraznene = escapujHtml(skratene).replace(
    ZVYRAZNENIE,
    (cele: string, zaciatok?: string, prefix?: string, meno?: string, atribut?: string, hodnota?: string) => {
      if (zaciatok !== undefined) {
        return `${zaciatok}${prefix ? `<span class="x-p">${prefix}:</span>` : ''}<span class="x-n">${meno}</span>`;
      }
      if (atribut !== undefined) {
        return `<span class="x-a">${atribut}</span>=<span class="x-v">&quot;${hodnota}&quot;</span>`;
      }
      return cele;
    },
  );
  // Built only from escaped text and this function's own spans.
  return html`<pre class="surove">${surove(zvyraznene)}</pre>`;
}
