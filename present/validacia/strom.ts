// The document's element tree held in typed arrays, indexed once for the rules: every element
// gets its qualified key ("cbc:ID", "ram:ID") and all elements of one key are listed in document
// order, so that a rule finds its context without walking the tree again. An element is its
// number in start-tag order (1 the root, so `!u` still means none); the helpers read the tree
// being validated, which is set by `indexuj` (a validation is synchronous).
import type { XmlPrvok } from '../../core/xml';
import { atributPrvku, type PlochyMeno, type PlochyStrom } from '../../core/plochyStrom';

/** An element of the tree being validated. */
export type Uzol = number;

export type Predpony = Readonly<Record<string, string>>;

export interface Strom {
  koren: Uzol;
  /** All elements of a key, in document order; keys in the order they first appear. */
  podlaKluca: Map<string, Uzol[]>;
  pocet: number;
}

// The tree being validated and its index, kept at hand for the helpers.
let P: PlochyStrom;
let RODIC: Int32Array;
let PRVE: Int32Array;
let DALSI: Int32Array;
let POCET_DETI: Int32Array;
let TEXT_OD: Int32Array;
let TEXT_DO: Int32Array;
/** Text values of a tree made from an element tree; undefined for a parsed one. */
let HODNOTY: readonly string[] | undefined;
/** The text, the text nodes' ranges in it and the values that are not their plain slice (none when empty). */
let TEXT = '';
let TEXT_ZAC: Int32Array;
let TEXT_KON: Int32Array;
let VLASTNE_HODNOTY: ReadonlyMap<number, string> | undefined;
/** Key number of each element. */
let KID = new Int32Array(0);
/**
 * Key of each key number, and the number of each key: kept from one document to the next (they
 * share nearly all keys), so a rule's path is taken apart once; started again when it grows large.
 */
let KLUCE: string[] = [];
let KLUC_ID = new Map<string, number>();
const MNOHO_KLUCOV = 100_000;

/** Number of a key; a new key gets the next one. */
function id(kluc: string): number {
  let k = KLUC_ID.get(kluc);
  if (k === undefined) {
    KLUC_ID.set(kluc, (k = KLUCE.length));
    KLUCE.push(kluc);
  }
  return k;
}

// The key number of each name in the reader's list of names (-1 not yet known), for one set of
// prefixes: the reader keeps one list for document after document, so this is kept with it.
let KLUCE_MIEN: Array<{ mena: readonly PlochyMeno[]; predpony: Predpony; kluce: Int32Array }> = [];

function kluceMien(mena: readonly PlochyMeno[], predpony: Predpony): Int32Array {
  let z = KLUCE_MIEN.find((x) => x.mena === mena && x.predpony === predpony);
  if (!z) {
    // A new list of names replaces the old one.
    KLUCE_MIEN = KLUCE_MIEN.filter((x) => x.mena === mena);
    KLUCE_MIEN.push((z = { mena, predpony, kluce: new Int32Array(0) }));
  }
  if (z.kluce.length < mena.length) {
    const k = new Int32Array(Math.max(64, 2 * mena.length)).fill(-1);
    k.set(z.kluce);
    z.kluce = k;
  }
  return z.kluce;
}

// Each key's place among one document's keys in the order they first appear, valid where its stamp
// is the document's number: no list as long as all keys is made per document.
let MIESTO_KLUCA = new Int32Array(256);
let PECIATKA_KLUCA = new Int32Array(256);
let DOKUMENT = 0;

function miestaPre(pocetKlucov: number): void {
  if (MIESTO_KLUCA.length >= pocetKlucov) return;
  const n = Math.max(2 * MIESTO_KLUCA.length, pocetKlucov);
  const m = new Int32Array(n);
  m.set(MIESTO_KLUCA);
  const p = new Int32Array(n);
  p.set(PECIATKA_KLUCA);
  MIESTO_KLUCA = m;
  PECIATKA_KLUCA = p;
}
/**
 * normalize-space of the string value, computed on first use: kept for every element of a small
 * document, and only for elements with children in a large one, where a list as long as the
 * document costs more than making a leaf's value again.
 */
let TEXTY: Array<string | undefined> = [];
let TEXTY_VETIEV = new Map<Uzol, string>();
let VSETKY_TEXTY = true;
const VELA_PRVKOV = 100_000;
/** Children by key of elements with many children; counts and positions for finding paths. */
let DETI_PODLA_KLUCA = new Map<Uzol, Map<number, Uzol[]>>();
let POCTY = new Map<Uzol, Map<number, number>>();
let PORADIA = new Map<Uzol, number>();

export function indexuj(p: PlochyStrom, predpony: Predpony): Strom {
  P = p;
  RODIC = p.rodic;
  PRVE = p.prveDieta;
  DALSI = p.dalsiSurodenec;
  POCET_DETI = p.pocetDeti;
  TEXT_OD = p.textOd;
  TEXT_DO = p.textDo;
  HODNOTY = 'hodnoty' in p ? (p as StromZObjektov).hodnoty : undefined;
  TEXT = p.text;
  TEXT_ZAC = p.textZac;
  TEXT_KON = p.textKon;
  VLASTNE_HODNOTY = p.textHodnoty.size ? p.textHodnoty : undefined;
  const pocet = p.pocet;
  if (KLUCE.length > MNOHO_KLUCOV) {
    KLUCE = [];
    KLUC_ID = new Map();
    CESTY = new Map();
    KLUCE_MIEN = [];
  }
  const klucMena = kluceMien(p.mena, predpony);
  const dokument = ++DOKUMENT;
  let miesto = MIESTO_KLUCA;
  let peciatka = PECIATKA_KLUCA;
  const kluce: number[] = [];
  const pocty: number[] = [];
  const kid = new Int32Array(pocet + 1);
  const meno = p.meno;
  for (let u = 1; u <= pocet; u++) {
    const m = meno[u]!;
    let k = klucMena[m]!;
    if (k < 0) {
      klucMena[m] = k = id(kluc(p.mena[m]!, predpony));
      miestaPre(KLUCE.length);
      miesto = MIESTO_KLUCA;
      peciatka = PECIATKA_KLUCA;
    }
    if (peciatka[k] !== dokument) {
      peciatka[k] = dokument;
      miesto[k] = kluce.length;
      kluce.push(k);
      pocty.push(0);
    }
    kid[u] = k;
    pocty[miesto[k]!]++;
  }
  // The lists made at their size and filled in a second pass: growing them costs more.
  const zoznamy = pocty.map((n) => new Array<Uzol>(n));
  const podlaKluca = new Map<string, Uzol[]>();
  kluce.forEach((k, j) => podlaKluca.set(KLUCE[k]!, zoznamy[j]!));
  const plnenie = pocty.map(() => 0);
  for (let u = 1; u <= pocet; u++) {
    const j = miesto[kid[u]!]!;
    zoznamy[j]![plnenie[j]!++] = u;
  }
  KID = kid;
  VSETKY_TEXTY = pocet < VELA_PRVKOV;
  TEXTY = VSETKY_TEXTY ? new Array<string | undefined>(pocet + 1) : [];
  TEXTY_VETIEV = new Map();
  DETI_PODLA_KLUCA = new Map();
  POCTY = new Map();
  PORADIA = new Map();
  return { koren: 1, podlaKluca, pocet };
}

/** Prefix of the namespace as the rules write it, then the local name; "{ns}name" for unknown namespaces. */
function kluc(m: PlochyMeno, predpony: Predpony): string {
  const pr = m.ns === undefined ? '' : predpony[m.ns];
  return pr === undefined ? `{${m.ns}}${m.nazov}` : pr ? `${pr}:${m.nazov}` : m.nazov;
}

/** A flat tree made from an element tree: its text values are the element tree's own strings. */
export interface StromZObjektov extends PlochyStrom {
  readonly hodnoty: readonly string[];
}

/** The flat tree of an element tree already parsed, for callers that have only that. */
export function zObjektov(koren: XmlPrvok): StromZObjektov {
  // Counted first, so every array is made once at its size: growing large lists costs more here
  // than a second walk.
  let pocet = 0;
  let pocetTextov = 0;
  let pocetAtributov = 0;
  const spocitaj = (x: XmlPrvok): void => {
    pocet++;
    pocetAtributov += x.atributy.length;
    const obsah = x.obsah;
    for (let j = 0; j < obsah.length; j++) {
      const o = obsah[j]!;
      if (typeof o === 'string') pocetTextov++;
      else spocitaj(o);
    }
  };
  spocitaj(koren);
  const n = pocet + 1;
  const rodic = new Int32Array(n);
  const prveDieta = new Int32Array(n);
  const dalsiSurodenec = new Int32Array(n);
  const pocetDeti = new Int32Array(n);
  const meno = new Int32Array(n);
  const poz = new Int32Array(n);
  const textOd = new Int32Array(n);
  const textDo = new Int32Array(n);
  const atrOd = new Int32Array(n);
  const atrDo = new Int32Array(n);
  const textVlastnik = new Int32Array(pocetTextov);
  const hodnoty = new Array<string>(pocetTextov);
  const atrNazov = new Array<string>(pocetAtributov);
  const atrHodnota = new Array<string>(pocetAtributov);
  const mena: PlochyMeno[] = [];
  // Names by local name, then the few namespace and prefix pairs written with it.
  const menaPodlaNazvu = new Map<string, number[]>();
  const idMena = (x: XmlPrvok): number => {
    let z = menaPodlaNazvu.get(x.nazov);
    if (!z) menaPodlaNazvu.set(x.nazov, (z = []));
    for (const m of z) if (mena[m]!.ns === x.ns && mena[m]!.prefix === x.prefix) return m;
    z.push(mena.length);
    mena.push({ nazov: x.nazov, ns: x.ns, prefix: x.prefix });
    return mena.length - 1;
  };
  let e = 0;
  let t = 0;
  let a = 0;
  // The parser bounds the depth, so the recursion stays shallow.
  const navstiv = (x: XmlPrvok, r: number, predosly: number): number => {
    const u = ++e;
    rodic[u] = r;
    if (predosly) dalsiSurodenec[predosly] = u;
    else if (r) prveDieta[r] = u;
    meno[u] = idMena(x);
    // Elements made without a parser have no offset.
    poz[u] = x.poz ?? -1;
    atrOd[u] = a;
    const atributy = x.atributy;
    for (let j = 0; j < atributy.length; j++, a++) {
      atrNazov[a] = atributy[j]!.nazov;
      atrHodnota[a] = atributy[j]!.hodnota;
    }
    atrDo[u] = a;
    pocetDeti[u] = x.deti.length;
    textOd[u] = t;
    let d = 0;
    const obsah = x.obsah;
    for (let j = 0; j < obsah.length; j++) {
      const o = obsah[j]!;
      if (typeof o === 'string') {
        textVlastnik[t] = u;
        hodnoty[t++] = o;
      } else d = navstiv(o, u, d);
    }
    textDo[u] = t;
    return u;
  };
  navstiv(koren, 0, 0);
  return {
    text: '',
    pocet,
    rodic,
    prveDieta,
    dalsiSurodenec,
    pocetDeti,
    meno,
    poz,
    textOd,
    textDo,
    atrOd,
    atrDo,
    mena,
    pocetAtributov,
    atrNazov,
    atrHodnota,
    textPocet: pocetTextov,
    // The values are in `hodnoty`, not in a text.
    textZac: new Int32Array(pocetTextov),
    textKon: new Int32Array(pocetTextov),
    textVlastnik,
    textHodnoty: new Map(),
    hodnoty,
  };
}

/** The element's key ("cbc:ID"); undefined for none. */
export function klucUzla(u: Uzol): string;
export function klucUzla(u: Uzol | undefined): string | undefined;
export function klucUzla(u: Uzol | undefined): string | undefined {
  return u ? KLUCE[KID[u]!] : undefined;
}

/** The parent; undefined for the root and for none. */
export function nad(u: Uzol | undefined): Uzol | undefined {
  return u ? RODIC[u] || undefined : undefined;
}

/** Local name. */
export function nazovUzla(u: Uzol): string {
  return P.mena[P.meno[u]!]!.nazov;
}

/** Namespace name; undefined when the element has none. */
export function menny(u: Uzol): string | undefined {
  return P.mena[P.meno[u]!]!.ns;
}

/** Offset of the start tag in the text; undefined when unknown. */
export function pozicia(u: Uzol): number | undefined {
  const p = P.poz[u]!;
  return p >= 0 ? p : undefined;
}

export function pocetDeti(u: Uzol): number {
  return POCET_DETI[u]!;
}

/** First element child; 0 when none. */
export function prveDieta(u: Uzol): Uzol {
  return PRVE[u]!;
}

/** Next element sibling; 0 when none. */
export function dalsiSurodenec(u: Uzol): Uzol {
  return DALSI[u]!;
}

const ZIADNE: readonly string[] = [];

/** Qualified names of the attributes, as written. */
export function menaAtributov(u: Uzol): readonly string[] {
  const od = P.atrOd[u]!;
  const po = P.atrDo[u]!;
  return od === po ? ZIADNE : P.atrNazov.slice(od, po);
}

// Empty lists made from a list of numbers, so they have the storage kind of the filled ones.
const PRAZDNE: readonly Uzol[] = [0].slice(1);

export function vsetky(s: Strom, kluc: string): readonly Uzol[] {
  return s.podlaKluca.get(kluc) ?? PRAZDNE;
}

// The children of an element with many of them (the root of an invoice with many lines), listed by key
// when first asked for: looking for a header element would otherwise pass every line, and the rules
// look for a hundred.
const MNOHO_DETI = 64;

function detiPodlaKluca(u: Uzol): Map<number, Uzol[]> {
  let z = DETI_PODLA_KLUCA.get(u);
  if (z === undefined) {
    z = new Map();
    for (let d = PRVE[u]!; d; d = DALSI[d]!) {
      const k = KID[d]!;
      const l = z.get(k);
      if (l) l.push(d);
      else z.set(k, [d]);
    }
    DETI_PODLA_KLUCA.set(u, z);
  }
  return z;
}

function dietaId(u: Uzol, k: number): Uzol | undefined {
  if (POCET_DETI[u]! > MNOHO_DETI) return detiPodlaKluca(u).get(k)?.[0];
  for (let d = PRVE[u]!; d; d = DALSI[d]!) if (KID[d] === k) return d;
  return undefined;
}

export function dieta(u: Uzol | undefined, kluc: string): Uzol | undefined {
  return u ? dietaId(u, id(kluc)) : undefined;
}

export function deti(u: Uzol | undefined, kluc: string): readonly Uzol[] {
  if (!u) return PRAZDNE;
  const k = id(kluc);
  if (POCET_DETI[u]! > MNOHO_DETI) return detiPodlaKluca(u).get(k) ?? PRAZDNE;
  let out: Uzol[] | undefined;
  for (let d = PRVE[u]!; d; d = DALSI[d]!) if (KID[d] === k) (out ??= []).push(d);
  return out ?? PRAZDNE;
}

// Depth-first along the steps: the same order as step by step, without a list per step.
function zbieraj(u: Uzol, kroky: readonly number[], i: number, out: Uzol[] | undefined): Uzol[] | undefined {
  const k = kroky[i]!;
  const posledny = i === kroky.length - 1;
  if (POCET_DETI[u]! > MNOHO_DETI) {
    for (const d of detiPodlaKluca(u).get(k) ?? PRAZDNE) {
      if (posledny) (out ??= []).push(d);
      else out = zbieraj(d, kroky, i + 1, out);
    }
    return out;
  }
  for (let d = PRVE[u]!; d; d = DALSI[d]!) {
    if (KID[d] !== k) continue;
    if (posledny) (out ??= []).push(d);
    else out = zbieraj(d, kroky, i + 1, out);
  }
  return out;
}

// A path's steps as key numbers, found once per path.
let CESTY = new Map<string, number[]>();

function idCesty(c: string): number[] {
  let kroky = CESTY.get(c);
  if (kroky === undefined) CESTY.set(c, (kroky = c.split('/').map(id)));
  return kroky;
}

/** Elements along a relative path of child steps ("cac:Party/cac:PostalAddress"). */
export function cesta(u: Uzol | undefined, c: string): Uzol[] {
  if (!u) return [];
  const kroky = idCesty(c);
  return zbieraj(u, kroky, 0, undefined) ?? [];
}

function prvyOd(u: Uzol, kroky: readonly number[], i: number): Uzol | undefined {
  const k = kroky[i]!;
  if (i === kroky.length - 1) return dietaId(u, k);
  if (POCET_DETI[u]! > MNOHO_DETI) {
    for (const d of detiPodlaKluca(u).get(k) ?? PRAZDNE) {
      const x = prvyOd(d, kroky, i + 1);
      if (x) return x;
    }
    return undefined;
  }
  for (let d = PRVE[u]!; d; d = DALSI[d]!) {
    if (KID[d] !== k) continue;
    const x = prvyOd(d, kroky, i + 1);
    if (x) return x;
  }
  return undefined;
}

/** First element along a path, in document order. */
export function prvy(u: Uzol | undefined, c: string): Uzol | undefined {
  if (!u) return undefined;
  if (!c.includes('/')) return dieta(u, c);
  const kroky = idCesty(c);
  return prvyOd(u, kroky, 0);
}

export function existuje(u: Uzol | undefined, c: string): boolean {
  return prvy(u, c) !== undefined;
}

function hodnota(t: number): string {
  if (HODNOTY !== undefined) return HODNOTY[t]!;
  return VLASTNE_HODNOTY?.get(t) ?? TEXT.slice(TEXT_ZAC[t], TEXT_KON[t]);
}

/** The string value: all descendant text in document order. */
export function retazec(u: Uzol): string {
  const od = TEXT_OD[u]!;
  const po = TEXT_DO[u]!;
  if (po - od === 1) return hodnota(od);
  let s = '';
  for (let t = od; t < po; t++) s += hodnota(t);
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
  // The text nodes between the children's ranges, so no owner of every text node is needed.
  let s = '';
  let t = TEXT_OD[u]!;
  for (let d = PRVE[u]!; d; d = DALSI[d]!) {
    for (const po = TEXT_OD[d]!; t < po; t++) s += hodnota(t);
    t = TEXT_DO[d]!;
  }
  for (const po = TEXT_DO[u]!; t < po; t++) s += hodnota(t);
  return s;
}

/** The string value of the first element along a path, as written; '' when there is none. */
export function surovyZ(u: Uzol | undefined, c: string): string {
  const x = prvy(u, c);
  return x ? retazec(x) : '';
}

/** A leaf whose normalize-space is empty, found without making the normalized string. */
export function prazdnyList(u: Uzol): boolean {
  if (POCET_DETI[u]) return false;
  for (let t = TEXT_OD[u]!, po = TEXT_DO[u]!; t < po; t++) {
    // A value of its own, or else its slice of the text read in place.
    const h = HODNOTY !== undefined ? HODNOTY[t] : VLASTNE_HODNOTY?.get(t);
    const x = h ?? TEXT;
    const od = h === undefined ? TEXT_ZAC[t]! : 0;
    const doK = h === undefined ? TEXT_KON[t]! : h.length;
    for (let j = od; j < doK; j++) {
      const c = x.charCodeAt(j);
      if (c !== 0x20 && c !== 0x09 && c !== 0x0a && c !== 0x0d) return false;
    }
  }
  return true;
}

/** Whether a comes before b as `podlaKluca` lists elements: by key in order of first appearance, then in document order. */
export function skorVIndexe(a: Uzol, b: Uzol): boolean {
  const ma = MIESTO_KLUCA[KID[a]!]!;
  const mb = MIESTO_KLUCA[KID[b]!]!;
  return ma < mb || (ma === mb && a < b);
}

/**
 * All leaves whose normalize-space is empty, listed as `podlaKluca` lists elements: found in one
 * pass in document order, which reads the arrays in their order, then put in that order.
 */
export function prazdneListy(s: Strom): Uzol[] {
  const out: Uzol[] = [];
  for (let u = 1; u <= s.pocet; u++) if (!POCET_DETI[u] && prazdnyList(u)) out.push(u);
  const miesto = MIESTO_KLUCA;
  if (out.length > 1) out.sort((a, b) => miesto[KID[a]!]! - miesto[KID[b]!]! || a - b);
  return out;
}

/** normalize-space of the string value. */
export function text(u: Uzol | undefined): string {
  if (!u) return '';
  let t: string | undefined;
  if (VSETKY_TEXTY) {
    t = TEXTY[u];
    if (t === undefined) TEXTY[u] = t = normalizuj(retazec(u));
  } else if (!POCET_DETI[u]) t = normalizuj(retazec(u));
  else {
    t = TEXTY_VETIEV.get(u);
    if (t === undefined) TEXTY_VETIEV.set(u, (t = normalizuj(retazec(u))));
  }
  return t;
}

/** normalize-space of the first element along a path; '' when there is none. */
export function textZ(u: Uzol | undefined, c: string): string {
  return text(prvy(u, c));
}

export function atribut(u: Uzol | undefined, nazov: string): string | undefined {
  return u ? atributPrvku(P, u, nazov) : undefined;
}

const biely = (c: number) => c === 0x20 || c === 0x09 || c === 0x0a || c === 0x0d;

/** Whether a text is an xs:decimal: a sign, digits with at most one point, white space around. */
export function jeDesatinne(s: string): boolean {
  let i = 0;
  let n = s.length;
  while (i < n && biely(s.charCodeAt(i))) i++;
  while (n > i && biely(s.charCodeAt(n - 1))) n--;
  if (i < n && (s.charCodeAt(i) === 0x2b || s.charCodeAt(i) === 0x2d)) i++;
  let cifry = 0;
  let bodka = false;
  for (; i < n; i++) {
    const c = s.charCodeAt(i);
    if (c >= 0x30 && c <= 0x39) cifry++;
    else if (c === 0x2e && !bodka) bodka = true;
    else return false;
  }
  return cifry > 0;
}

/** The value as xs:decimal; NaN where the cast would fail (absent or not a decimal number). */
export function cislo(u: Uzol | undefined): number {
  if (!u) return NaN;
  const s = retazec(u);
  return jeDesatinne(s) ? Number(s) : NaN;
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
function pocty(r: Uzol): Map<number, number> {
  let m = POCTY.get(r);
  if (!m) {
    m = new Map();
    for (let d = PRVE[r]!; d; d = DALSI[d]!) m.set(KID[d]!, (m.get(KID[d]!) ?? 0) + 1);
    POCTY.set(r, m);
  }
  return m;
}

function poradie(x: Uzol, r: Uzol): number {
  let n = PORADIA.get(x);
  if (n === undefined) {
    const k = KID[x]!;
    let j = 0;
    if (POCET_DETI[r]! > MNOHO_DETI) for (const d of detiPodlaKluca(r).get(k)!) PORADIA.set(d, ++j);
    else for (let d = PRVE[r]!; d; d = DALSI[d]!) if (KID[d] === k) PORADIA.set(d, ++j);
    n = PORADIA.get(x)!;
  }
  return n;
}

/** Location as an element path, with positions where a name repeats among siblings. */
export function umiestnenie(u: Uzol): string {
  const casti: string[] = [];
  for (let x = u; x; x = RODIC[x]!) {
    const r = RODIC[x]!;
    // The root by its local name: its prefix only says which document type it is.
    let krok = r ? KLUCE[KID[x]!]! : nazovUzla(x);
    if (r && pocty(r).get(KID[x]!)! > 1) krok += `[${poradie(x, r)}]`;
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
