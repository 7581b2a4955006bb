// A light element tree and the strict, namespace-aware XML 1.0 parser that
// builds it. The same tree serves the readers, format detection and the XML
// tree view, so prefixes and attributes are kept as written.
//
// The parser is hand-written: on the sample invoices it runs about 1.7 times as
// fast as saxes (events alone) in V8 and in JavaScriptCore, and behaves the same
// in every engine.
// Only the predefined entities and character references are expanded: a DTD is
// skipped, so nothing external is ever read and no entity can grow the text.

export interface XmlAtribut {
  /** Qualified name as written, e.g. "currencyID" or "xmlns:cbc". */
  nazov: string;
  hodnota: string;
}

export interface XmlPrvok {
  /** Local name. */
  nazov: string;
  /** Namespace name; absent when the element has none. */
  ns?: string;
  /** Prefix as written; absent when unprefixed. */
  prefix?: string;
  atributy: readonly XmlAtribut[];
  /** Element children in document order. */
  deti: readonly XmlPrvok[];
  /** Element children and character data (CDATA included) in document order. */
  obsah: ReadonlyArray<XmlPrvok | string>;
  /** Offset of the start tag's "<" in the parsed text (after line-end normalization). */
  poz?: number;
  /**
   * Slots the validator's index fills in place (key, parent, text cache), made with every
   * element so it keeps one shape and the index needs no objects of its own.
   */
  k?: string;
  r?: XmlPrvok;
  t?: string;
}

export interface XmlDokument {
  koren: XmlPrvok;
}

export type VysledokParsovania =
  | { dok: XmlDokument; chyba?: undefined }
  | { dok?: undefined; chyba: string };

/** Deeper nesting than this is refused: no invoice comes near it, hostile files do. */
export const MAX_HLBKA = 256;

const DEKLARACIA = /^<\?xml[^>]*?\?>/;

export function parsujXml(vstup: string): VysledokParsovania {
  const v = citajXml(vstup, (text, zaciatok) => new Parser(text, zaciatok).dokument());
  return v.chyba === undefined ? { dok: { koren: v.hodnota } } : { chyba: v.chyba };
}

/**
 * What every reader of a document does around its own work: line ends normalized, a byte order
 * mark and the declaration skipped, an empty text told apart, and a `ChybaXml` turned into a
 * one-line message with its line and column. `citaj` gets the normalized text and where the markup starts.
 */
export function citajXml<T>(vstup: string, citaj: (text: string, zaciatok: number) => T): { hodnota: T; chyba?: undefined } | { hodnota?: undefined; chyba: string } {
  // Line ends are normalized once for the whole text; line and column numbers stay the same
  // because only the CR before a LF disappears or a lone CR becomes a LF.
  const text = vstup.includes('\r') ? vstup.replace(/\r\n?/g, '\n') : vstup;
  let zaciatok = 0;
  if (text.charCodeAt(0) === 0xfeff) zaciatok = 1;
  const dekl = DEKLARACIA.exec(text.slice(zaciatok, zaciatok + 4096));
  if (dekl) zaciatok += dekl[0].length;
  while (zaciatok < text.length && jeBiely(text.charCodeAt(zaciatok))) zaciatok++;
  if (zaciatok >= text.length) return { chyba: 'prazdny' };
  try {
    return { hodnota: citaj(text, zaciatok) };
  } catch (e) {
    if (e instanceof ChybaXml) return { chyba: orez(`${poloha(text, e.pozicia)}: ${e.message}`) };
    if (e instanceof RangeError) return { chyba: orez(`${poloha(text, zaciatok)}: ${e.message}`) };
    throw e;
  }
}

function orez(s: string): string {
  const t = (s.split(/\r\n|\r|\n/, 1)[0] ?? '').trim() || 'XML';
  return t.length > 300 ? t.slice(0, 300) : t;
}

function poloha(text: string, pozicia: number): string {
  let riadok = 1;
  let zaciatokRiadku = 0;
  const koniec = Math.min(pozicia, text.length);
  for (let i = 0; i < koniec; i++) {
    const c = text.charCodeAt(i);
    if (c === 0x0a || (c === 0x0d && text.charCodeAt(i + 1) !== 0x0a)) {
      riadok++;
      zaciatokRiadku = i + 1;
    }
  }
  return `line ${riadok}, column ${koniec - zaciatokRiadku + 1}`;
}

export class ChybaXml extends Error {
  constructor(
    sprava: string,
    readonly pozicia: number,
  ) {
    super(sprava);
  }
}

export function jeBiely(c: number): boolean {
  return c === 0x20 || c === 0x0a || c === 0x0d || c === 0x09;
}

// Name characters of XML 1.0 (fifth edition); colons are handled by the caller.
const ASCII_ZACIATOK = new Uint8Array(128);
export const ASCII_MENO = new Uint8Array(128);
for (let c = 0; c < 128; c++) {
  const z = (c >= 65 && c <= 90) || (c >= 97 && c <= 122) || c === 95;
  ASCII_ZACIATOK[c] = z ? 1 : 0;
  ASCII_MENO[c] = z || (c >= 48 && c <= 57) || c === 45 || c === 46 ? 1 : 0;
}

export function jeZaciatokMena(c: number): boolean {
  if (c < 128) return ASCII_ZACIATOK[c] === 1;
  return (
    (c >= 0xc0 && c <= 0xd6) ||
    (c >= 0xd8 && c <= 0xf6) ||
    (c >= 0xf8 && c <= 0x2ff) ||
    (c >= 0x370 && c <= 0x37d) ||
    (c >= 0x37f && c <= 0x1fff) ||
    (c >= 0x200c && c <= 0x200d) ||
    (c >= 0x2070 && c <= 0x218f) ||
    (c >= 0x2c00 && c <= 0x2fef) ||
    (c >= 0x3001 && c <= 0xd7ff) ||
    (c >= 0xf900 && c <= 0xfdcf) ||
    (c >= 0xfdf0 && c <= 0xfffd) ||
    // Surrogate pairs stand for U+10000..U+EFFFF; their validity was checked up front.
    (c >= 0xd800 && c <= 0xdfff)
  );
}

export function jeZnakMena(c: number): boolean {
  if (c < 128) return ASCII_MENO[c] === 1;
  return c === 0xb7 || (c >= 0x300 && c <= 0x36f) || (c >= 0x203f && c <= 0x2040) || jeZaciatokMena(c);
}

// Characters that may not appear anywhere in an XML 1.0 document. Lone surrogates
// are looked for only when a surrogate occurs at all: the u flag (a proper pair
// does not match there) makes the scan several times slower.
const NEPLATNY_ZNAK = /[\x00-\x08\x0B\x0C\x0E-\x1F\uFFFE\uFFFF]/;
const SUROGAT = /[\uD800-\uDFFF]/;
const OSAMELY_SUROGAT = /[\uD800-\uDFFF]/u;

const NS_XML = 'http://www.w3.org/XML/1998/namespace';
const NS_XMLNS = 'http://www.w3.org/2000/xmlns/';

// Namespace scopes chain through prototypes, so a declaration costs nothing for the
// rest of the scope; the chain ends in a null prototype so that names such as
// "toString" or "__proto__" are ordinary prefixes.
export type Rozsah = Record<string, string | undefined>;
export const ZAKLADNY_ROZSAH: Rozsah = Object.assign(Object.create(null) as Rozsah, { xml: NS_XML });

// Empty lists are shared: the tree is read-only once parsed, and most elements are leaves. Made
// from a list of objects so that it has the same kind of storage as the filled ones and reads
// of the lists stay on one fast path.
const ZIADNE: readonly never[] = [null].slice(1) as never[];

// Names and the indentation between elements repeat through a document and from one document
// to the next ("cbc:ID", "\n    "): each is kept once, so a large tree holds far fewer strings
// and a name seen before costs no new string. Names sit in a small table by a hash taken while
// they are scanned; a clash only replaces the entry.
const MENA_VELKOST = 4096;
const MAX_ZDIELANE_MENO = 64;
const MAX_ODSADENIE = 64;

export interface Meno {
  /** Qualified name as written. */
  q: string;
  lokalne: string;
  /** Undefined for an unprefixed name. */
  prefix: string | undefined;
  /** False when the name is no valid QName; the error is raised where the name is used. */
  platne: boolean;
  /** The scope the namespace was last looked up in, and what it gave: most elements share their parent's scope. */
  rozsah: Rozsah | undefined;
  ns: string | undefined;
  /** For the flat reader: the era of its list of names, and the namespace and index that list gave this name last. */
  plochy: number;
  plochyNs: string | undefined;
  plochyIdx: number;
}

const MENA: Array<Meno | undefined> = new Array<Meno | undefined>(MENA_VELKOST).fill(undefined);
const ODSADENIA_MEDZERAMI: string[] = [];
const ODSADENIA_TABULATORMI: string[] = [];

function noveMeno(q: string): Meno {
  const d = q.indexOf(':');
  if (d < 0) return { q, lokalne: q, prefix: undefined, platne: true, rozsah: undefined, ns: undefined, plochy: 0, plochyNs: undefined, plochyIdx: 0 };
  const prefix = q.slice(0, d);
  const lokalne = q.slice(d + 1);
  const platne = !!prefix && !!lokalne && !lokalne.includes(':') && jeZaciatokMena(lokalne.charCodeAt(0));
  return { q, lokalne, prefix, platne, rozsah: undefined, ns: undefined, plochy: 0, plochyNs: undefined, plochyIdx: 0 };
}

/** A copy apart from the document's text, which a slice would keep alive in the shared table. */
export function samostatny(s: string): string {
  return s.length < 13 ? s : s.split('').join('');
}

// Namespace names outlive their document in the shared names' caches: each is kept as one copy apart
// from the text, found by its value (cheaper than a copy per declaration). Emptied when large.
const NAZVY_NS = new Map<string, string>();

function nazovNs(h: string): string {
  let k = NAZVY_NS.get(h);
  if (k === undefined) {
    if (NAZVY_NS.size >= 4096) NAZVY_NS.clear();
    // A long one through a joined string, which is copied whole when cut, instead of a list of its characters.
    k = h.length <= 64 ? samostatny(h) : (h + ' ').slice(0, -1);
    NAZVY_NS.set(k, k);
  }
  return k;
}

/** A line end followed only by spaces or only by tabs, as one shared string; undefined for any other text. */
function odsadenie(s: string, od: number, po: number): string | undefined {
  const n = po - od;
  if (n > MAX_ODSADENIE) return undefined;
  const c = n > 1 ? s.charCodeAt(od + 1) : 0x20;
  if (c !== 0x20 && c !== 0x09) return undefined;
  for (let i = od + 2; i < po; i++) if (s.charCodeAt(i) !== c) return undefined;
  const tabulka = c === 0x20 ? ODSADENIA_MEDZERAMI : ODSADENIA_TABULATORMI;
  return (tabulka[n] ??= '\n' + (c === 0x20 ? ' ' : '\t').repeat(n - 1));
}

// Short values repeat as well (codes, currencies, units, rates, dates): each is kept once, as the
// one-item content list that every leaf holding just that value shares. Texts with references or
// "]" take the ordinary path.
const HODNOTY_VELKOST = 4096;
export const MAX_ZDIELANA_HODNOTA = 24;
const HODNOTY: Array<readonly string[] | undefined> = new Array<readonly string[] | undefined>(HODNOTY_VELKOST).fill(undefined);

export function zdielanaHodnota(s: string, od: number, po: number): readonly string[] | undefined {
  const n = po - od;
  let h = n;
  for (let i = od; i < po; i++) {
    const c = s.charCodeAt(i);
    if (c === 0x26 || c === 0x5d) return undefined;
    h = (Math.imul(h, 31) + c) | 0;
  }
  const miesto = (h ^ (h >>> 12)) & (HODNOTY_VELKOST - 1);
  const v = HODNOTY[miesto];
  if (v !== undefined && v[0]!.length === n && s.startsWith(v[0]!, od)) return v;
  return (HODNOTY[miesto] = [samostatny(s.slice(od, po))]);
}

// A lone attribute with a short value repeats too (currencyID="EUR", unitCode="C62"): its list is
// shared by every element that carries just that. The table is emptied when it gets large.
const ATRIBUTY = new Map<string, Map<string, readonly XmlAtribut[]>>();
const MAX_ZDIELANE_ATRIBUTY = 4096;
let zdielanychAtributov = 0;

function zdielanyAtribut(a: XmlAtribut): readonly XmlAtribut[] {
  if (a.hodnota.length > MAX_ZDIELANA_HODNOTA) return [a];
  let podlaHodnoty = ATRIBUTY.get(a.nazov);
  const z = podlaHodnoty?.get(a.hodnota);
  if (z !== undefined) return z;
  if (zdielanychAtributov >= MAX_ZDIELANE_ATRIBUTY) {
    ATRIBUTY.clear();
    zdielanychAtributov = 0;
    podlaHodnoty = undefined;
  }
  const kopia = { nazov: samostatny(a.nazov), hodnota: samostatny(a.hodnota) };
  if (!podlaHodnoty) ATRIBUTY.set(kopia.nazov, (podlaHodnoty = new Map()));
  zdielanychAtributov++;
  const zoznam = [kopia];
  podlaHodnoty.set(kopia.hodnota, zoznam);
  return zoznam;
}

/**
 * A part of a scratch stack as a list of its own. Short ones are literals: V8 learns that they
 * live long and makes them among the old objects, where a slice is made young and copied later.
 */
function kus<T>(z: readonly T[], od: number, po: number): T[] {
  switch (po - od) {
    case 1:
      return [z[od]!];
    case 2:
      return [z[od]!, z[od + 1]!];
    case 3:
      return [z[od]!, z[od + 1]!, z[od + 2]!];
    case 4:
      return [z[od]!, z[od + 1]!, z[od + 2]!, z[od + 3]!];
    case 5:
      return [z[od]!, z[od + 1]!, z[od + 2]!, z[od + 3]!, z[od + 4]!];
    case 6:
      return [z[od]!, z[od + 1]!, z[od + 2]!, z[od + 3]!, z[od + 4]!, z[od + 5]!];
    case 7:
      return [z[od]!, z[od + 1]!, z[od + 2]!, z[od + 3]!, z[od + 4]!, z[od + 5]!, z[od + 6]!];
    default:
      return z.slice(od, po);
  }
}

const PREDDEFINOVANE = new Map([
  ['lt', '<'],
  ['gt', '>'],
  ['amp', '&'],
  ['quot', '"'],
  ['apos', "'"],
]);

// A recursive-descent reader: one method per construct of the grammar, each moving
// `i` over what it reads. The base reads everything but elements, so that a reader that
// builds another tree refuses exactly the same documents with the same messages.
export abstract class CitacXml<K> {
  protected i: number;
  protected readonly s: string;
  protected readonly n: number;
  /** Namespace scope of the element being read. */
  protected rozsah: Rozsah = ZAKLADNY_ROZSAH;

  constructor(s: string, zaciatok: number) {
    this.s = s;
    this.i = zaciatok;
    this.n = s.length;
  }

  protected chyba(sprava: string, pozicia = this.i): never {
    throw new ChybaXml(sprava, pozicia);
  }

  dokument(): K {
    const s = this.s;
    const zvysok = this.i ? s.slice(this.i) : s;
    const zle = NEPLATNY_ZNAK.exec(zvysok) ?? (SUROGAT.test(zvysok) ? OSAMELY_SUROGAT.exec(zvysok) : null);
    if (zle) this.chyba('character not allowed in XML.', this.i + zle.index);

    this.prolog();
    if (this.i >= this.n) this.chyba('document must contain a root element.');
    const koren = this.koren();
    // Only comments, processing instructions and white space may follow the root.
    for (;;) {
      this.preskocBiele();
      if (this.i >= this.n) break;
      if (s.startsWith('<!--', this.i)) this.komentar();
      else if (s.startsWith('<?', this.i)) this.instrukcia();
      else if (s.charCodeAt(this.i) === 0x3c && jeZaciatokMena(s.charCodeAt(this.i + 1)))
        this.chyba('documents may contain only one root.');
      else this.chyba('text data outside of root node.');
    }
    return koren;
  }

  protected preskocBiele(): void {
    const s = this.s;
    while (this.i < this.n && jeBiely(s.charCodeAt(this.i))) this.i++;
  }

  protected prolog(): void {
    const s = this.s;
    let doctype = false;
    for (;;) {
      this.preskocBiele();
      if (this.i >= this.n) return;
      if (s.charCodeAt(this.i) !== 0x3c) this.chyba('text data outside of root node.');
      if (s.startsWith('<!--', this.i)) this.komentar();
      else if (s.startsWith('<?', this.i)) this.instrukcia();
      else if (s.startsWith('<!DOCTYPE', this.i)) {
        if (doctype) this.chyba('document may contain only one DOCTYPE.');
        doctype = true;
        this.doctype();
      } else return;
    }
  }

  protected komentar(): void {
    const zaciatok = this.i;
    const koniec = this.s.indexOf('--', this.i + 4);
    if (koniec < 0) this.chyba('unclosed comment.', zaciatok);
    if (this.s.charCodeAt(koniec + 2) !== 0x3e) this.chyba('double-hyphen in comment.', koniec);
    this.i = koniec + 3;
  }

  protected instrukcia(): void {
    const zaciatok = this.i;
    this.i += 2;
    const ciel = this.meno();
    if (ciel.toLowerCase() === 'xml') this.chyba('XML declaration allowed only at the start of the document.', zaciatok);
    if (ciel.includes(':')) this.chyba('colon not allowed in a processing instruction target.', zaciatok);
    const koniec = this.s.indexOf('?>', this.i);
    if (koniec < 0) this.chyba('unclosed processing instruction.', zaciatok);
    if (koniec > this.i && !jeBiely(this.s.charCodeAt(this.i))) this.chyba('malformed processing instruction.');
    this.i = koniec + 2;
  }

  /** Skipped, internal subset included; its declarations are never used. */
  protected doctype(): void {
    const s = this.s;
    const zaciatok = this.i;
    this.i += 9;
    if (!jeBiely(s.charCodeAt(this.i))) this.chyba('malformed DOCTYPE.');
    this.preskocBiele();
    this.meno();
    let podmnozina = false;
    while (this.i < this.n) {
      const c = s.charCodeAt(this.i);
      if (c === 0x22 || c === 0x27) {
        const k = s.indexOf(c === 0x22 ? '"' : "'", this.i + 1);
        if (k < 0) break;
        this.i = k + 1;
      } else if (!podmnozina && c === 0x3e) {
        this.i++;
        return;
      } else if (!podmnozina && c === 0x5b) {
        podmnozina = true;
        this.i++;
      } else if (podmnozina && c === 0x5d) {
        podmnozina = false;
        this.i++;
      } else if (podmnozina && s.startsWith('<!--', this.i)) {
        this.komentar();
      } else if (podmnozina && s.startsWith('<?', this.i)) {
        const k = s.indexOf('?>', this.i + 2);
        if (k < 0) break;
        this.i = k + 2;
      } else {
        this.i++;
      }
    }
    this.chyba('unclosed DOCTYPE.', zaciatok);
  }

  /** A Name (colons allowed; QName rules are checked by the caller). */
  protected meno(): string {
    const s = this.s;
    const zaciatok = this.i;
    let c = s.charCodeAt(this.i);
    if (!(jeZaciatokMena(c) || c === 0x3a)) this.chyba('name expected.');
    this.i++;
    for (;;) {
      c = s.charCodeAt(this.i);
      if (c < 128 ? ASCII_MENO[c] === 1 || c === 0x3a : jeZnakMena(c)) this.i++;
      else break;
    }
    return s.slice(zaciatok, this.i);
  }

  /** A name as `meno` reads it, from the table of names already seen. */
  protected menoQ(): Meno {
    return this.zdielaneMeno(true);
  }

  /**
   * An attribute name: kept in the table only where its place is free, since a file may
   * hold a million distinct attribute names and an entry for each would only cost.
   */
  protected menoAtributu(): string {
    return this.zdielaneMeno(false).q;
  }

  protected zdielaneMeno(nahradit: boolean): Meno {
    const s = this.s;
    const zaciatok = this.i;
    let c = s.charCodeAt(zaciatok);
    if (!(jeZaciatokMena(c) || c === 0x3a)) this.chyba('name expected.');
    let h = c;
    this.i++;
    for (;;) {
      c = s.charCodeAt(this.i);
      if (c < 128 ? ASCII_MENO[c] === 1 || c === 0x3a : jeZnakMena(c)) {
        h = (Math.imul(h, 31) + c) | 0;
        this.i++;
      } else break;
    }
    const dlzka = this.i - zaciatok;
    const miesto = (h ^ (h >>> 12)) & (MENA_VELKOST - 1);
    const m = MENA[miesto];
    if (m !== undefined && m.q.length === dlzka && s.startsWith(m.q, zaciatok)) return m;
    const q = s.slice(zaciatok, this.i);
    if (dlzka > MAX_ZDIELANE_MENO) return noveMeno(q);
    if (!nahradit && m !== undefined) return { q, lokalne: q, prefix: undefined, platne: true, rozsah: undefined, ns: undefined, plochy: 0, plochyNs: undefined, plochyIdx: 0 };
    return (MENA[miesto] = noveMeno(samostatny(q)));
  }

  /** The markup after the prolog: the root element, or the error for what stands there instead. */
  protected koren(): K {
    const s = this.s;
    const c1 = s.charCodeAt(this.i + 1);
    // Comments and processing instructions were taken by the prolog.
    if (c1 === 0x2f) this.koncovaZnacka(undefined);
    else if (c1 === 0x21) this.chyba(s.startsWith('<![CDATA[', this.i) ? 'CDATA outside of root node.' : 'unexpected markup.');
    return this.prvok(0);
  }

  /** An end tag; `ocakavane` is the name of the open element, undefined when none is open. */
  protected koncovaZnacka(ocakavane: string | undefined): void {
    const s = this.s;
    const zaciatok = this.i;
    this.i += 2;
    // The usual case, the expected name, is compared in place.
    if (ocakavane !== undefined && s.startsWith(ocakavane, this.i)) {
      const c = s.charCodeAt(this.i + ocakavane.length);
      if (c === 0x3e) {
        this.i += ocakavane.length + 1;
        return;
      }
    }
    const meno = this.meno();
    this.preskocBiele();
    if (s.charCodeAt(this.i) !== 0x3e) this.chyba('unexpected character in end tag.');
    this.i++;
    if (ocakavane === undefined) this.chyba('unexpected close tag.', zaciatok);
    if (ocakavane !== meno) this.chyba(`unexpected close tag: expected </${ocakavane}>.`, zaciatok);
  }

  protected deklaracia(nazov: string, hodnota: string, rozsah: Rozsah, poz: number): void {
    if (nazov === 'xmlns') {
      if (hodnota === NS_XML || hodnota === NS_XMLNS) this.chyba('reserved namespace name bound as default.', poz);
      rozsah[''] = nazovNs(hodnota);
      return;
    }
    const prefix = nazov.slice(6);
    if (!prefix || prefix.includes(':')) this.chyba(`malformed namespace declaration: ${nazov}.`, poz);
    if (prefix === 'xmlns') this.chyba('the xmlns prefix cannot be declared.', poz);
    if (prefix === 'xml') {
      if (hodnota !== NS_XML) this.chyba('the xml prefix must be bound to its own namespace.', poz);
      return;
    }
    if (hodnota === NS_XML || hodnota === NS_XMLNS) this.chyba(`reserved namespace name bound to ${prefix}.`, poz);
    if (!hodnota) this.chyba(`empty namespace name for prefix ${prefix}.`, poz);
    rozsah[prefix] = nazovNs(hodnota);
  }

  protected hodnotaAtributu(): string {
    const s = this.s;
    const uvodzovka = s.charCodeAt(this.i);
    if (uvodzovka !== 0x22 && uvodzovka !== 0x27) this.chyba('attribute value must be quoted.');
    const zaciatok = this.i + 1;
    const koniec = s.indexOf(uvodzovka === 0x22 ? '"' : "'", zaciatok);
    if (koniec < 0) this.chyba('unclosed attribute value.', this.i);
    let v = s.slice(zaciatok, koniec);
    if (v.includes('<')) this.chyba('disallowed character in attribute value.', zaciatok + v.indexOf('<'));
    // White space normalization first (line ends are already LF); references come last.
    if (/[\t\n]/.test(v)) v = v.replace(/[\t\n]/g, ' ');
    if (v.includes('&')) v = this.referencie(v, zaciatok);
    this.i = koniec + 1;
    return v;
  }

  /** Expands the predefined entities and character references; anything else is an error. */
  protected referencie(v: string, poz: number): string {
    let out = '';
    let od = 0;
    for (;;) {
      const amp = v.indexOf('&', od);
      if (amp < 0) break;
      out += v.slice(od, amp);
      const bodkociarka = v.indexOf(';', amp + 1);
      if (bodkociarka < 0) this.chyba('malformed entity reference.', poz + amp);
      const meno = v.slice(amp + 1, bodkociarka);
      if (meno.charCodeAt(0) === 0x23) {
        const hex = meno.charCodeAt(1) === 0x78;
        const cislice = meno.slice(hex ? 2 : 1);
        if (!(hex ? /^[0-9a-fA-F]+$/ : /^[0-9]+$/).test(cislice)) this.chyba('malformed character entity.', poz + amp);
        const kod = parseInt(cislice, hex ? 16 : 10);
        if (!jePlatnyZnak(kod)) this.chyba('character reference to a character not allowed in XML.', poz + amp);
        out += String.fromCodePoint(kod);
      } else {
        const z = PREDDEFINOVANE.get(meno);
        if (z === undefined) {
          if (!meno || !/^[^\s&;]+$/.test(meno)) this.chyba('malformed entity reference.', poz + amp);
          this.chyba(`undefined entity: ${meno}.`, poz + amp);
        }
        out += z;
      }
      od = bodkociarka + 1;
    }
    return out + v.slice(od);
  }

  /**
   * The attributes of a start tag after its name, with the namespaces they declare (the scope
   * becomes the element's), up to the closing ">" or "/>": that is checked here, before the
   * names are resolved, and left to the caller.
   */
  protected atributyZnacky(meno: Meno, zaciatok: number): XmlAtribut[] | undefined {
    const s = this.s;
    let atributy: XmlAtribut[] | undefined;
    let novyRozsah: Rozsah | undefined;
    let mnoho: Set<string> | undefined;
    for (;;) {
      const pred = this.i;
      this.preskocBiele();
      const c = s.charCodeAt(this.i);
      if (c === 0x3e) break;
      if (c === 0x2f) {
        if (s.charCodeAt(this.i + 1) !== 0x3e) this.chyba('forward-slash in opening tag not followed by >.');
        break;
      }
      if (this.i >= this.n) this.chyba(`unclosed tag: ${meno.q}`, zaciatok);
      if (pred === this.i) this.chyba('no whitespace between attributes.');
      const zaciatokAtributu = this.i;
      const atribut = this.atribut();
      const nazov = atribut.nazov;
      atributy ??= [];
      if (atributy.length < 16) {
        for (const a of atributy) if (a.nazov === nazov) this.chyba(`duplicate attribute: ${nazov}.`, zaciatokAtributu);
      } else {
        // Many attributes: a set keeps the check linear.
        mnoho ??= new Set(atributy.map((a) => a.nazov));
        if (mnoho.has(nazov)) this.chyba(`duplicate attribute: ${nazov}.`, zaciatokAtributu);
        mnoho.add(nazov);
      }
      atributy.push(atribut);
      if (nazov.charCodeAt(0) === 0x78 && (nazov === 'xmlns' || nazov.startsWith('xmlns:'))) {
        novyRozsah ??= Object.create(this.rozsah) as Rozsah;
        this.deklaracia(nazov, atribut.hodnota, novyRozsah, zaciatokAtributu);
      }
    }
    if (novyRozsah) this.rozsah = novyRozsah;
    return atributy;
  }

  /** Name, "=" and the quoted value. */
  protected atribut(): XmlAtribut {
    const nazov = this.menoAtributu();
    this.preskocBiele();
    if (this.s.charCodeAt(this.i) !== 0x3d) this.chyba('attribute without value.');
    this.i++;
    this.preskocBiele();
    const hodnota = this.hodnotaAtributu();
    return { nazov, hodnota };
  }

  /** The namespace of an element's name in its scope, undefined for none; a prefixed name must be well formed and bound. */
  protected nsPrvku(meno: Meno, rozsah: Rozsah, poz: number): string | undefined {
    const prefix = meno.prefix;
    // Scopes chain through prototypes, so a lookup walks the chain: the name keeps the last answer.
    let ns: string | undefined;
    if (meno.rozsah === rozsah) ns = meno.ns;
    else {
      ns = rozsah[prefix ?? ''];
      meno.rozsah = rozsah;
      meno.ns = ns;
    }
    if (prefix !== undefined) {
      if (!meno.platne) this.chyba(`malformed name: ${meno.q}.`, poz);
      if (prefix === 'xmlns') this.chyba('elements may not have the xmlns prefix.', poz);
      if (ns === undefined) this.chyba(`unbound namespace prefix: "${prefix}".`, poz);
    }
    // An empty default namespace (xmlns="") means none.
    return ns || undefined;
  }

  /** Prefixed attributes must be bound and unique by namespace and local name. */
  protected overAtributy(atributy: readonly XmlAtribut[], rozsah: Rozsah, poz: number): void {
    let prefixovane = 0;
    for (const a of atributy) {
      const d = a.nazov.indexOf(':');
      if (d < 0) continue;
      const prefix = a.nazov.slice(0, d);
      const lokalne = a.nazov.slice(d + 1);
      if (!prefix || !lokalne || lokalne.includes(':') || !jeZaciatokMena(lokalne.charCodeAt(0)))
        this.chyba(`malformed attribute name: ${a.nazov}.`, poz);
      if (prefix !== 'xmlns') {
        if (rozsah[prefix] === undefined) this.chyba(`unbound namespace prefix: "${prefix}".`, poz);
        prefixovane++;
      }
    }
    if (prefixovane > 1) {
      const videne = new Set<string>();
      for (const a of atributy) {
        const d = a.nazov.indexOf(':');
        if (d < 0 || a.nazov.startsWith('xmlns:')) continue;
        const kluc = `${rozsah[a.nazov.slice(0, d)]}\u0000${a.nazov.slice(d + 1)}`;
        if (videne.has(kluc)) this.chyba(`duplicate attribute: ${a.nazov}.`, poz);
        videne.add(kluc);
      }
    }
  }

  /** A comment, CDATA section or processing instruction in content; `c1` is the character after its "<". */
  protected inaZnacka(c1: number): void {
    if (c1 === 0x3f) this.instrukcia();
    else if (this.s.startsWith('<!--', this.i)) this.komentar();
    else if (this.s.startsWith('<![CDATA[', this.i)) this.cdata();
    else this.chyba('unexpected markup.');
  }

  /** A CDATA section: its content is character data of the element. */
  protected abstract cdata(): void;

  /** An empty-element tag, or a start tag, content and the matching end tag; `hlbka` counts the open ancestors. */
  protected abstract prvok(hlbka: number): K;
}

class Parser extends CitacXml<XmlPrvok> {
  /** Content of the open elements, innermost last; each element takes its part as an exact-size list when it closes. */
  private readonly zasobnik: Array<XmlPrvok | string> = [];
  private vrch = 0;
  private readonly zasobnikDeti: XmlPrvok[] = [];
  private vrchDeti = 0;


  protected prvok(hlbka: number): XmlPrvok {
    const zaciatok = this.i;
    if (hlbka >= MAX_HLBKA) this.chyba(`elements nested deeper than ${MAX_HLBKA} levels.`);
    this.i++;
    const meno = this.menoQ();
    const rozsahRodica = this.rozsah;
    const prvok = this.zaciatocnaZnacka(meno, zaciatok);
    if (this.s.charCodeAt(this.i) === 0x2f) {
      this.i += 2;
    } else {
      this.i++;
      this.obsah(prvok, meno.q, hlbka + 1);
      this.koncovaZnacka(meno.q);
    }
    this.rozsah = rozsahRodica;
    return prvok;
  }

  private zaciatocnaZnacka(meno: Meno, zaciatok: number): XmlPrvok {
    const rozsahRodica = this.rozsah;
    const atributy = this.atributyZnacky(meno, zaciatok);
    let zoznam: readonly XmlAtribut[] = ZIADNE;
    if (atributy !== undefined) zoznam = atributy.length === 1 && this.rozsah === rozsahRodica ? zdielanyAtribut(atributy[0]!) : atributy.slice();
    return this.novyPrvok(meno, zoznam, this.rozsah, zaciatok);
  }


  /** Character data, child elements, CDATA, comments and processing instructions up to the "</" of the end tag. */
  private obsah(rodic: XmlPrvok, meno: string, hlbkaDeti: number): void {
    const s = this.s;
    const od = this.vrch;
    const odDeti = this.vrchDeti;
    // The shared list of the last text read, when it is a short value.
    let hodnota: readonly string[] | undefined;
    for (;;) {
      const zaciatok = this.i;
      const dalsi = s.indexOf('<', zaciatok);
      if (dalsi < 0) {
        this.i = this.n;
        this.chyba(`unclosed tag: ${meno}`);
      }
      if (dalsi > zaciatok) {
        // Indentation is most of the text between elements, short values most of the rest.
        let t: string | undefined;
        if (s.charCodeAt(zaciatok) === 0x0a) t = odsadenie(s, zaciatok, dalsi);
        else if (dalsi - zaciatok <= MAX_ZDIELANA_HODNOTA) t = (hodnota = zdielanaHodnota(s, zaciatok, dalsi))?.[0];
        this.zasobnik[this.vrch++] = t ?? this.text(zaciatok, dalsi);
      }
      this.i = dalsi;
      const c1 = s.charCodeAt(dalsi + 1);
      if (c1 === 0x2f) break;
      if (c1 === 0x21 || c1 === 0x3f) this.inaZnacka(c1);
      else {
        const dieta = this.prvok(hlbkaDeti);
        this.zasobnik[this.vrch++] = dieta;
        this.zasobnikDeti[this.vrchDeti++] = dieta;
      }
    }
    if (this.vrchDeti > odDeti) rodic.deti = kus(this.zasobnikDeti, odDeti, this.vrchDeti);
    if (this.vrch === od + 1 && this.vrchDeti === odDeti) {
      // A leaf of one text: its value's shared list, or a literal (unlike a slice, V8 can place a literal among the old objects).
      const t = this.zasobnik[od]!;
      rodic.obsah = hodnota !== undefined && hodnota[0] === t ? hodnota : [t];
    } else if (this.vrch - od === this.vrchDeti - odDeti) {
      // No text between the children: the content is the children.
      rodic.obsah = rodic.deti;
    } else if (this.vrch > od) rodic.obsah = kus(this.zasobnik, od, this.vrch);
    this.vrch = od;
    this.vrchDeti = odDeti;
  }

  protected cdata(): void {
    const s = this.s;
    const zaciatok = this.i;
    const koniec = s.indexOf(']]>', zaciatok + 9);
    if (koniec < 0) this.chyba('unclosed CDATA section.', zaciatok);
    const t = s.slice(zaciatok + 9, koniec);
    if (t) this.zasobnik[this.vrch++] = t;
    this.i = koniec + 3;
  }

  private novyPrvok(meno: Meno, atributy: readonly XmlAtribut[], rozsah: Rozsah, poz: number): XmlPrvok {
    const ns = this.nsPrvku(meno, rozsah, poz);
    this.overAtributy(atributy, rozsah, poz);
    // One literal per outcome: adding the namespace afterwards would give the object a second storage.
    if (meno.prefix !== undefined) return { nazov: meno.lokalne, ns, prefix: meno.prefix, atributy, deti: ZIADNE, obsah: ZIADNE, poz, k: undefined, r: undefined, t: undefined };
    if (ns !== undefined) return { nazov: meno.lokalne, atributy, deti: ZIADNE, obsah: ZIADNE, poz, ns, k: undefined, r: undefined, t: undefined };
    return { nazov: meno.lokalne, atributy, deti: ZIADNE, obsah: ZIADNE, poz, k: undefined, r: undefined, t: undefined };
  }

  private text(zaciatok: number, koniec: number): string {
    let t = this.s.slice(zaciatok, koniec);
    if (t.includes(']]>')) this.chyba('the string "]]>" is disallowed in char data.', zaciatok + t.indexOf(']]>'));
    if (t.includes('&')) t = this.referencie(t, zaciatok);
    return t;
  }
}

function jePlatnyZnak(c: number): boolean {
  return (
    c === 0x9 ||
    c === 0xa ||
    c === 0xd ||
    (c >= 0x20 && c <= 0xd7ff) ||
    (c >= 0xe000 && c <= 0xfffd) ||
    (c >= 0x10000 && c <= 0x10ffff)
  );
}
