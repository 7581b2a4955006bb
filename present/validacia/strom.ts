// The parsed element tree, indexed once for the rules: every element gets its
// qualified key ("cbc:ID", "ram:ID") and its parent, and all elements of one key
// are listed in document order, so that a rule finds its context
// without walking the tree again.
import type { XmlPrvok } from '../../core/xml';

/** A parsed element once indexed: the index writes its slots in place, so no node is made per element. */
export interface Uzol extends XmlPrvok {
  readonly deti: readonly Uzol[];
  readonly obsah: ReadonlyArray<Uzol | string>;
  /** Prefix of the namespace as the rules write it, then the local name; "{ns}name" for unknown namespaces. */
  readonly k: string;
  readonly r: Uzol | undefined;
  /** Offset of the start tag: it also gives the document order. */
  readonly poz: number;
  /** normalize-space of the string value, computed on first use. */
  t: string | undefined;
}

/** The index's view of an element: its slots are written only by `indexuj`. */
interface Zapisovatelny {
  k: string | undefined;
  r: XmlPrvok | undefined;
  t: string | undefined;
}

export type Predpony = Readonly<Record<string, string>>;

export interface Strom {
  koren: Uzol;
  /** All elements of a key, in document order. */
  podlaKluca: Map<string, Uzol[]>;
  pocet: number;
}

export function indexuj(koren: XmlPrvok, predpony: Predpony): Strom {
  const podlaKluca = new Map<string, Uzol[]>();
  indexovanie++;
  let i = 0;
  // One key string and one list per namespace and name, found with one lookup per element.
  interface Kluc {
    k: string;
    zoznam: Uzol[];
  }
  const kluce = new Map<string | undefined, Map<string, Kluc>>();
  // Neighbours mostly share a namespace: the last one's table is kept at hand.
  let poslednyNs: string | undefined = '';
  let posledne = new Map<string, Kluc>();
  const kluc = (p: XmlPrvok): Kluc => {
    if (p.ns !== poslednyNs) {
      poslednyNs = p.ns;
      let m = kluce.get(p.ns);
      if (!m) kluce.set(p.ns, (m = new Map()));
      posledne = m;
    }
    let z = posledne.get(p.nazov);
    if (z === undefined) {
      const pr = p.ns === undefined ? '' : predpony[p.ns];
      const k = pr === undefined ? `{${p.ns}}${p.nazov}` : pr ? `${pr}:${p.nazov}` : p.nazov;
      let zoznam = podlaKluca.get(k);
      if (!zoznam) podlaKluca.set(k, (zoznam = []));
      z = { k, zoznam };
      posledne.set(p.nazov, z);
    }
    return z;
  };
  // Each element is keyed and listed when it is reached in document order, then its children.
  // The parser bounds the depth, so the recursion stays shallow.
  const navstiv = (p: XmlPrvok, r: XmlPrvok | undefined): void => {
    const z = kluc(p);
    const w = p as Zapisovatelny;
    w.k = z.k;
    w.r = r;
    i++;
    w.t = undefined;
    z.zoznam.push(p as Uzol);
    const deti = p.deti;
    for (let j = 0; j < deti.length; j++) navstiv(deti[j]!, p);
  };
  navstiv(koren, undefined);
  return { koren: koren as Uzol, podlaKluca, pocet: i };
}

// Empty lists made from a list of objects, so they have the storage kind of the filled ones.
const PRAZDNE: readonly Uzol[] = [null].slice(1) as never[];

export function vsetky(s: Strom, kluc: string): readonly Uzol[] {
  return s.podlaKluca.get(kluc) ?? PRAZDNE;
}

// The children of an element with many of them (the root of an invoice with many lines), listed by key
// when first asked for: looking for a header element would otherwise pass every line, and the rules
// look for a hundred. Lists from an earlier indexing are not used.
const MNOHO_DETI = 64;
const DETI_PODLA_KLUCA = new WeakMap<Uzol, { indexovanie: number; podlaKluca: Map<string, Uzol[]> }>();
let indexovanie = 0;

function detiSKlucom(u: Uzol, kluc: string): readonly Uzol[] {
  if (u.deti.length <= MNOHO_DETI) return u.deti;
  let z = DETI_PODLA_KLUCA.get(u);
  if (z === undefined || z.indexovanie !== indexovanie) {
    const podlaKluca = new Map<string, Uzol[]>();
    for (const d of u.deti) {
      const l = podlaKluca.get(d.k);
      if (l) l.push(d);
      else podlaKluca.set(d.k, [d]);
    }
    DETI_PODLA_KLUCA.set(u, (z = { indexovanie, podlaKluca }));
  }
  return z.podlaKluca.get(kluc) ?? PRAZDNE;
}

export function dieta(u: Uzol | undefined, kluc: string): Uzol | undefined {
  if (!u) return undefined;
  for (const d of detiSKlucom(u, kluc)) if (d.k === kluc) return d;
  return undefined;
}

export function deti(u: Uzol | undefined, kluc: string): readonly Uzol[] {
  if (u && u.deti.length > MNOHO_DETI) return detiSKlucom(u, kluc);
  let out: Uzol[] | undefined;
  if (u) for (const d of u.deti) if (d.k === kluc) (out ??= []).push(d);
  return out ?? PRAZDNE;
}

const CESTY = new Map<string, string[]>();

function krokyCesty(c: string): string[] {
  let kroky = CESTY.get(c);
  if (!kroky) CESTY.set(c, (kroky = c.split('/')));
  return kroky;
}

// Depth-first along the steps: the same order as step by step, without a list per step.
function zbieraj(u: Uzol, kroky: readonly string[], i: number, out: Uzol[] | undefined): Uzol[] | undefined {
  const k = kroky[i]!;
  const posledny = i === kroky.length - 1;
  const deti = detiSKlucom(u, k);
  for (let j = 0; j < deti.length; j++) {
    const d = deti[j]!;
    if (d.k !== k) continue;
    if (posledny) (out ??= []).push(d);
    else out = zbieraj(d, kroky, i + 1, out);
  }
  return out;
}

/** Elements along a relative path of child steps ("cac:Party/cac:PostalAddress"). */
export function cesta(u: Uzol | undefined, c: string): Uzol[] {
  return (u && zbieraj(u, krokyCesty(c), 0, undefined)) ?? [];
}

function prvyOd(u: Uzol, kroky: readonly string[], i: number): Uzol | undefined {
  const k = kroky[i]!;
  for (const d of detiSKlucom(u, k)) {
    if (d.k !== k) continue;
    if (i === kroky.length - 1) return d;
    const x = prvyOd(d, kroky, i + 1);
    if (x) return x;
  }
  return undefined;
}

/** First element along a path, in document order. */
export function prvy(u: Uzol | undefined, c: string): Uzol | undefined {
  if (!u) return undefined;
  if (!c.includes('/')) return dieta(u, c);
  return prvyOd(u, krokyCesty(c), 0);
}

export function existuje(u: Uzol | undefined, c: string): boolean {
  return prvy(u, c) !== undefined;
}

/** The string value: all descendant text in document order. */
export function retazec(p: XmlPrvok): string {
  const o = p.obsah;
  if (o.length === 1 && typeof o[0] === 'string') return o[0];
  let s = '';
  for (const x of o) s += typeof x === 'string' ? x : retazec(x);
  return s;
}

const BIELE = /[ \t\n\r]+/g;

/** normalize-space of a string. */
export function normalizuj(s: string): string {
  return /^[^ \t\n\r]*$/.test(s) ? s : s.replace(BIELE, ' ').trim();
}

/** The element's own text nodes only (what a rule reads through text()). */
export function vlastnyText(u: Uzol | undefined): string {
  if (!u) return '';
  let s = '';
  for (const x of u.obsah) if (typeof x === 'string') s += x;
  return s;
}

/** The string value of the first element along a path, as written; '' when there is none. */
export function surovyZ(u: Uzol | undefined, c: string): string {
  const x = prvy(u, c);
  return x ? retazec(x) : '';
}

/** A leaf whose normalize-space is empty, found without making the normalized string. */
export function prazdnyList(u: Uzol): boolean {
  if (u.deti.length) return false;
  for (const x of u.obsah) {
    if (typeof x !== 'string') return false;
    for (let j = 0; j < x.length; j++) {
      const c = x.charCodeAt(j);
      if (c !== 0x20 && c !== 0x09 && c !== 0x0a && c !== 0x0d) return false;
    }
  }
  return true;
}

/** normalize-space of the string value. */
export function text(u: Uzol | undefined): string {
  if (!u) return '';
  if (u.t === undefined) {
    u.t = normalizuj(retazec(u));
  }
  return u.t;
}

/** normalize-space of the first element along a path; '' when there is none. */
export function textZ(u: Uzol | undefined, c: string): string {
  return text(prvy(u, c));
}

export function atribut(u: Uzol | undefined, nazov: string): string | undefined {
  if (!u) return undefined;
  for (const a of u.atributy) if (a.nazov === nazov) return a.hodnota;
  return undefined;
}

const DESATINNE = /^[ \t\n\r]*[+-]?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)[ \t\n\r]*$/;

/** The value as xs:decimal; NaN where the cast would fail (absent or not a decimal number). */
export function cislo(u: Uzol | undefined): number {
  if (!u) return NaN;
  const s = retazec(u);
  return DESATINNE.test(s) ? Number(s) : NaN;
}

/** General comparison of a value against a number: false when the value is absent or not a number. */
export function porovnaj(u: Uzol | undefined, f: (x: number) => boolean): boolean {
  const x = cislo(u);
  return !Number.isNaN(x) && f(x);
}

/** Decimal places written after the point (the raw text, as the decimal rules count them). */
export function desatinneMiesta(u: Uzol | undefined): number {
  if (!u) return 0;
  const s = retazec(u);
  const b = s.indexOf('.');
  return b < 0 ? 0 : s.length - b - 1;
}

/**
 * round(x * 100) div 100 as the rules compute it on decimals: halves go up. The
 * sums come from doubles, so a value a hair below a half counts as the half.
 */
export function naCenty(x: number): number {
  const v = x * 100;
  return Math.floor(v + 0.5 + Math.abs(v) * 1e-12 + 1e-9) / 100;
}

/** XPath round(): halves go up. */
export function zaokruhli(x: number): number {
  return Math.floor(x + 0.5 + Math.abs(x) * 1e-12 + 1e-9);
}

/** Equality of decimals that were added or multiplied as doubles. */
export function rovne(a: number, b: number): boolean {
  return Math.abs(a - b) <= 1e-9 * Math.max(1, Math.abs(a), Math.abs(b));
}

// Position of each element among its parent's children of the same name: the counts once per parent,
// the positions once per parent and name, when a finding first asks for them, so reporting stays
// linear and a finding in the header numbers no lines.
const POCTY = new WeakMap<Uzol, Map<string, number>>();
const PORADIA = new WeakMap<Uzol, number>();

function pocty(r: Uzol): Map<string, number> {
  let m = POCTY.get(r);
  if (!m) {
    m = new Map();
    for (const d of r.deti) m.set(d.k, (m.get(d.k) ?? 0) + 1);
    POCTY.set(r, m);
  }
  return m;
}

function poradie(x: Uzol, r: Uzol): number {
  let n = PORADIA.get(x);
  if (n === undefined) {
    let j = 0;
    for (const d of detiSKlucom(r, x.k)) if (d.k === x.k) PORADIA.set(d, ++j);
    n = PORADIA.get(x)!;
  }
  return n;
}

/** Location as an element path, with positions where a name repeats among siblings. */
export function umiestnenie(u: Uzol): string {
  const casti: string[] = [];
  for (let x: Uzol | undefined = u; x; x = x.r) {
    // The root by its local name: its prefix only says which document type it is.
    let krok = x.r ? x.k : x.nazov;
    if (x.r && pocty(x.r).get(x.k)! > 1) krok += `[${poradie(x, x.r)}]`;
    casti.push(krok);
  }
  return '/' + casti.reverse().join('/');
}

/**
 * Line numbers of offsets, counted in one pass over the text up to the last offset asked for,
 * so a large document with few findings needs no table of all its lines.
 */
export function cislaRiadkov(vstup: string | undefined, pozicie: ReadonlyArray<number | undefined>): Array<number | undefined> {
  const out = new Array<number | undefined>(pozicie.length).fill(undefined);
  if (vstup === undefined) return out;
  // Offsets count in the text after line-end normalization, as the parser saw it.
  const text = vstup.includes('\r') ? vstup.replace(/\r\n?/g, '\n') : vstup;
  const poradie: number[] = [];
  for (let j = 0; j < pozicie.length; j++) if (pozicie[j] !== undefined) poradie.push(j);
  poradie.sort((a, b) => pozicie[a]! - pozicie[b]!);
  let riadok = 1;
  let dalsi = text.indexOf('\n');
  for (const j of poradie) {
    const poz = pozicie[j]!;
    while (dalsi >= 0 && dalsi < poz) {
      riadok++;
      dalsi = text.indexOf('\n', dalsi + 1);
    }
    out[j] = riadok;
  }
  return out;
}
