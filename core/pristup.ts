// Lookups on the element tree by local name; namespaces and prefixes are ignored.
// An absent element gives an empty or absent result, so readers chain lookups freely.
import type { XmlPrvok } from './xml';
import { cisloZTextu, datumZTextu } from './hodnoty';

export function deti(el: XmlPrvok | undefined, nazov?: string): XmlPrvok[] {
  if (!el) return [];
  // A copy: callers may sort or filter it without touching the tree.
  if (nazov === undefined) return el.deti.slice();
  const out: XmlPrvok[] = [];
  for (const d of el.deti) if (d.nazov === nazov) out.push(d);
  return out;
}

// Readers ask for the same few hundred paths over and over: split each once.
const SEGMENTY = new Map<string, string[]>();

function segmenty(cesta: string): string[] {
  let seg = SEGMENTY.get(cesta);
  if (!seg) {
    seg = cesta.split('/').filter((s) => s);
    if (SEGMENTY.size < 4096) SEGMENTY.set(cesta, seg);
  }
  return seg;
}

/** Path of local names separated by "/"; empty segments are skipped. */
export function najdiVsetky(el: XmlPrvok | undefined, cesta: string): XmlPrvok[] {
  if (!el) return [];
  let zoznam: XmlPrvok[] = [el];
  for (const seg of segmenty(cesta)) {
    const dalsi: XmlPrvok[] = [];
    for (const p of zoznam) for (const d of p.deti) if (d.nazov === seg) dalsi.push(d);
    zoznam = dalsi;
    if (!zoznam.length) break;
  }
  return zoznam;
}

export function najdi(el: XmlPrvok | undefined, cesta: string): XmlPrvok | undefined {
  if (!el) return undefined;
  if (cesta && cesta.indexOf('/') < 0) {
    // The common case: one child by name.
    for (const d of el.deti) if (d.nazov === cesta) return d;
    return undefined;
  }
  const seg = segmenty(cesta);
  // Depth-first: the first match in document order, without building the full lists.
  return prvyPodla(el, seg, 0);
}

function prvyPodla(el: XmlPrvok, segmenty: string[], i: number): XmlPrvok | undefined {
  if (i === segmenty.length) return el;
  const seg = segmenty[i];
  for (const d of el.deti) {
    if (d.nazov !== seg) continue;
    const n = prvyPodla(d, segmenty, i + 1);
    if (n) return n;
  }
  return undefined;
}

function prvokPre(el: XmlPrvok | undefined, cesta?: string): XmlPrvok | undefined {
  return cesta ? najdi(el, cesta) : el;
}

/** All descendant character data in document order. */
export function celyText(el: XmlPrvok): string {
  if (el.obsah.length === 1 && typeof el.obsah[0] === 'string') return el.obsah[0];
  let out = '';
  for (const u of el.obsah) out += typeof u === 'string' ? u : celyText(u);
  return out;
}

/** Trimmed text content; absent when there is no element or the text is empty. */
export function textZ(el: XmlPrvok | undefined, cesta?: string): string | undefined {
  const p = prvokPre(el, cesta);
  if (!p) return undefined;
  const t = celyText(p).trim();
  return t || undefined;
}

/** Attribute by its name as written (unprefixed names: "currencyID", "schemeID"). */
export function atributZ(el: XmlPrvok | undefined, cesta: string, nazov: string): string | undefined {
  const p = prvokPre(el, cesta);
  if (!p) return undefined;
  for (const a of p.atributy) {
    if (a.nazov === nazov) return a.hodnota.trim() || undefined;
  }
  return undefined;
}

export function cisloZ(el: XmlPrvok | undefined, cesta?: string): number | undefined {
  return cisloZTextu(textZ(el, cesta));
}

export function datumZ(el: XmlPrvok | undefined, cesta?: string): string | undefined {
  return datumZTextu(textZ(el, cesta));
}

/** Non-empty texts of the named children, in order. */
export function textyDeti(el: XmlPrvok | undefined, nazov: string): string[] {
  const out: string[] = [];
  for (const c of deti(el, nazov)) {
    const t = textZ(c);
    if (t !== undefined) out.push(t);
  }
  return out;
}

/** Texts joined by line feeds; absent when there are none. */
export function spojene(texty: string[]): string | undefined {
  return texty.length ? texty.join('\n') : undefined;
}
