// Reading the objects of a PDF file, only as far as finding embedded files needs: the
// cross-reference tables and streams of every revision (the newest entry of an object wins),
// object streams, and stream data with the Flate, ASCIIHex and ASCII85 filters. Objects are
// read lazily from their offsets; a damaged cross-reference falls back to scanning the file
// for "n g obj". Every walk is bounded, so a hostile file ends in an error, never a hang.
import { rozbalObmedzene } from './rozbalenie';

export class PdfMeno {
  constructor(readonly m: string) {}
}

export class PdfOdkaz {
  constructor(
    readonly n: number,
    readonly g: number,
  ) {}
}

/** A string object: its bytes, undecoded. */
export class PdfRetazec {
  constructor(readonly b: Uint8Array) {}
}

export type PdfSlovnik = Map<string, PdfHodnota>;

/** A stream: its dictionary and where its data starts in the file. */
export class PdfPrud {
  constructor(
    readonly slovnik: PdfSlovnik,
    readonly zaciatok: number,
  ) {}
}

export type PdfHodnota = null | boolean | number | PdfMeno | PdfOdkaz | PdfRetazec | PdfHodnota[] | PdfSlovnik | PdfPrud;

/** Why a PDF cannot be read, as a key the viewer words in its own language. */
export type KlucDovoduPdf =
  | 'hlbka' | 'koniec' | 'pole' | 'znak' | 'slovnik' | 'zaciatokObjektu' | 'ascii85' | 'prediktor' | 'parametrePrediktora'
  | 'png' | 'bezW' | 'zleW' | 'miestoObjektu' | 'inySubor' | 'flate' | 'filter' | 'tabulka' | 'strom' | 'katalog';

export type ParametreDovoduPdf = Readonly<Record<string, string | number>>;

/** A fault of the file itself; the message is only the key, for logs. */
export class ChybaPdf extends Error {
  readonly dovod: KlucDovoduPdf;
  readonly param: ParametreDovoduPdf;
  constructor(dovod: KlucDovoduPdf, param: ParametreDovoduPdf = {}) {
    super(dovod);
    this.dovod = dovod;
    this.param = param;
  }
}

const HLBKA_MAX = 256;
const REVIZIE_MAX = 1000;

const BIELE = new Uint8Array(256);
for (const c of [0, 9, 10, 12, 13, 32]) BIELE[c] = 1;
const ODDELOVACE = new Uint8Array(256);
for (const c of '()<>[]{}/%') ODDELOVACE[c.charCodeAt(0)] = 1;

function jeCislica(c: number): boolean {
  return c >= 48 && c <= 57;
}

function latin1(b: Uint8Array, od: number, po: number): string {
  let s = '';
  for (let i = od; i < po; i++) s += String.fromCharCode(b[i]!);
  return s;
}

/** Lexer and parser over the whole file; `p` is the read position. */
class Citac {
  p = 0;
  constructor(readonly b: Uint8Array) {}

  preskocBiele(): void {
    const b = this.b;
    for (;;) {
      while (this.p < b.length && BIELE[b[this.p]!]) this.p++;
      if (b[this.p] !== 0x25) return;
      while (this.p < b.length && b[this.p] !== 10 && b[this.p] !== 13) this.p++;
    }
  }

  /** A bare word (keyword or number) at the position, without moving past it when `nahlad`. */
  slovo(nahlad = false): string {
    this.preskocBiele();
    const b = this.b;
    let k = this.p;
    while (k < b.length && !BIELE[b[k]!] && !ODDELOVACE[b[k]!]) k++;
    const s = latin1(b, this.p, k);
    if (!nahlad) this.p = k;
    return s;
  }

  celeCislo(): number | undefined {
    this.preskocBiele();
    const b = this.b;
    let k = this.p;
    let n = 0;
    while (k < b.length && jeCislica(b[k]!) && k - this.p < 15) n = n * 10 + b[k++]! - 48;
    if (k === this.p || (k < b.length && !BIELE[b[k]!] && !ODDELOVACE[b[k]!])) return undefined;
    this.p = k;
    return n;
  }

  hodnota(hlbka = 0): PdfHodnota {
    if (hlbka > HLBKA_MAX) throw new ChybaPdf('hlbka');
    this.preskocBiele();
    const b = this.b;
    const c = b[this.p];
    if (c === undefined) throw new ChybaPdf('koniec');
    if (c === 0x2f) return this.meno();
    if (c === 0x28) return this.retazec();
    if (c === 0x3c) {
      if (b[this.p + 1] === 0x3c) return this.slovnik(hlbka);
      return this.hexRetazec();
    }
    if (c === 0x5b) {
      this.p++;
      const pole: PdfHodnota[] = [];
      for (;;) {
        this.preskocBiele();
        if (this.p >= b.length) throw new ChybaPdf('pole');
        if (b[this.p] === 0x5d) {
          this.p++;
          return pole;
        }
        pole.push(this.hodnota(hlbka + 1));
      }
    }
    const start = this.p;
    const s = this.slovo();
    if (s === '') throw new ChybaPdf('znak', { pozicia: start });
    if (s === 'true') return true;
    if (s === 'false') return false;
    if (s === 'null') return null;
    const n = Number(s);
    // A keyword where a value belongs ("endobj" of an empty object, junk) reads as null; it is
    // consumed, so that a dictionary or array around it moves on.
    if (!Number.isFinite(n)) return null;
    if (/^\d+$/.test(s)) {
      const spat = this.p;
      const g = this.celeCislo();
      if (g !== undefined && this.slovo() === 'R') return new PdfOdkaz(n, g);
      this.p = spat;
    }
    return n;
  }

  meno(): PdfMeno {
    const b = this.b;
    let k = ++this.p;
    let s = '';
    while (k < b.length && !BIELE[b[k]!] && !ODDELOVACE[b[k]!]) {
      const c = b[k]!;
      if (c === 0x23 && k + 2 < b.length) {
        const h = parseInt(latin1(b, k + 1, k + 3), 16);
        if (!Number.isNaN(h)) {
          s += String.fromCharCode(h);
          k += 3;
          continue;
        }
      }
      s += String.fromCharCode(c);
      k++;
    }
    this.p = k;
    return new PdfMeno(s);
  }

  retazec(): PdfRetazec {
    const b = this.b;
    const out: number[] = [];
    let hlbka = 1;
    let k = this.p + 1;
    while (k < b.length) {
      let c = b[k++]!;
      if (c === 0x5c) {
        c = b[k++] ?? 0;
        const esc = ESCAPE[c];
        if (esc !== undefined) out.push(esc);
        else if (c >= 0x30 && c <= 0x37) {
          let v = c - 0x30;
          for (let i = 0; i < 2 && b[k]! >= 0x30 && b[k]! <= 0x37; i++) v = v * 8 + b[k++]! - 0x30;
          out.push(v & 0xff);
        } else if (c === 13) {
          if (b[k] === 10) k++;
        } else if (c !== 10) out.push(c);
        continue;
      }
      if (c === 0x28) hlbka++;
      else if (c === 0x29 && --hlbka === 0) break;
      if (c === 13) {
        // An end of line inside a string reads as a single line feed.
        if (b[k] === 10) k++;
        c = 10;
      }
      out.push(c);
    }
    this.p = k;
    return new PdfRetazec(Uint8Array.from(out));
  }

  hexRetazec(): PdfRetazec {
    const b = this.b;
    const koniec = b.indexOf(0x3e, this.p);
    const po = koniec < 0 ? b.length : koniec;
    const out = hexNaBajty(b.subarray(this.p + 1, po));
    this.p = po + 1;
    return new PdfRetazec(out);
  }

  slovnik(hlbka: number): PdfSlovnik {
    const b = this.b;
    this.p += 2;
    const m: PdfSlovnik = new Map();
    for (;;) {
      this.preskocBiele();
      if (this.p >= b.length) throw new ChybaPdf('slovnik');
      if (b[this.p] === 0x3e && b[this.p + 1] === 0x3e) {
        this.p += 2;
        return m;
      }
      if (b[this.p] !== 0x2f) {
        // Junk where a key belongs: read it and go on, as lenient readers do.
        this.hodnota(hlbka + 1);
        continue;
      }
      const kluc = this.meno().m;
      this.preskocBiele();
      if (b[this.p] === 0x3e && b[this.p + 1] === 0x3e) {
        m.set(kluc, null);
        continue;
      }
      m.set(kluc, this.hodnota(hlbka + 1));
    }
  }

  /** "n g obj" at the position, then the value and, after a dictionary, a stream. */
  nepriamy(): { n: number; g: number; hodnota: PdfHodnota } {
    const n = this.celeCislo();
    const g = this.celeCislo();
    if (n === undefined || g === undefined || this.slovo() !== 'obj') throw new ChybaPdf('zaciatokObjektu');
    let hodnota = this.hodnota();
    if (hodnota instanceof Map) {
      const spat = this.p;
      if (this.slovo() === 'stream') {
        const b = this.b;
        if (b[this.p] === 13) this.p++;
        if (b[this.p] === 10) this.p++;
        hodnota = new PdfPrud(hodnota, this.p);
      } else this.p = spat;
    }
    return { n, g, hodnota };
  }
}

const ESCAPE: Record<number, number> = { 0x6e: 10, 0x72: 13, 0x74: 9, 0x62: 8, 0x66: 12, 0x28: 0x28, 0x29: 0x29, 0x5c: 0x5c };

function hexNaBajty(b: Uint8Array): Uint8Array {
  const out = new Uint8Array((b.length + 1) >> 1);
  let n = 0;
  let polovica = -1;
  for (const c of b) {
    const v = c >= 48 && c <= 57 ? c - 48 : (c | 32) >= 97 && (c | 32) <= 102 ? (c | 32) - 87 : -1;
    if (v < 0) continue;
    if (polovica < 0) polovica = v;
    else {
      out[n++] = (polovica << 4) | v;
      polovica = -1;
    }
  }
  // An odd last digit counts as followed by 0.
  if (polovica >= 0) out[n++] = polovica << 4;
  return out.subarray(0, n);
}

function ascii85(b: Uint8Array, max: number): Uint8Array {
  const out: number[] = [];
  let skupina = 0;
  let n = 0;
  for (let i = 0; i < b.length; i++) {
    const c = b[i]!;
    if (c === 0x7e) break;
    if (BIELE[c]) continue;
    if (c === 0x7a && n === 0) {
      out.push(0, 0, 0, 0);
    } else {
      if (c < 0x21 || c > 0x75) throw new ChybaPdf('ascii85');
      skupina = skupina * 85 + (c - 0x21);
      if (++n < 5) continue;
      out.push(skupina >>> 24, (skupina >>> 16) & 0xff, (skupina >>> 8) & 0xff, skupina & 0xff);
      skupina = 0;
      n = 0;
    }
    if (out.length > max) throw new PrilisVelky();
  }
  if (n > 1) {
    for (let i = n; i < 5; i++) skupina = skupina * 85 + 84;
    const posledne = [skupina >>> 24, (skupina >>> 16) & 0xff, (skupina >>> 8) & 0xff, skupina & 0xff];
    out.push(...posledne.slice(0, n - 1));
  }
  return Uint8Array.from(out);
}

/** Undoes the PNG row predictors (10 to 15) of Flate parameters. */
function predictor(data: Uint8Array, parametre: PdfSlovnik | undefined): Uint8Array {
  const pred = cislo(parametre?.get('Predictor')) ?? 1;
  if (pred < 10) {
    if (pred === 1) return data;
    throw new ChybaPdf('prediktor', { prediktor: pred });
  }
  const farby = cislo(parametre?.get('Colors')) ?? 1;
  const bity = cislo(parametre?.get('BitsPerComponent')) ?? 8;
  const stlpce = cislo(parametre?.get('Columns')) ?? 1;
  const bpp = Math.max(1, Math.ceil((farby * bity) / 8));
  const riadok = Math.ceil((farby * bity * stlpce) / 8);
  if (riadok <= 0 || riadok > 1 << 24) throw new ChybaPdf('parametrePrediktora');
  const riadkov = Math.floor(data.length / (riadok + 1));
  const out = new Uint8Array(riadkov * riadok);
  for (let r = 0; r < riadkov; r++) {
    const typ = data[r * (riadok + 1)]!;
    const zdroj = r * (riadok + 1) + 1;
    const ciel = r * riadok;
    for (let i = 0; i < riadok; i++) {
      const x = data[zdroj + i]!;
      const a = i >= bpp ? out[ciel + i - bpp]! : 0;
      const hore = r > 0 ? out[ciel - riadok + i]! : 0;
      const c = r > 0 && i >= bpp ? out[ciel - riadok + i - bpp]! : 0;
      let v: number;
      switch (typ) {
        case 0: v = x; break;
        case 1: v = x + a; break;
        case 2: v = x + hore; break;
        case 3: v = x + ((a + hore) >> 1); break;
        case 4: {
          const p = a + hore - c;
          const pa = Math.abs(p - a);
          const pb = Math.abs(p - hore);
          const pc = Math.abs(p - c);
          v = x + (pa <= pb && pa <= pc ? a : pb <= pc ? hore : c);
          break;
        }
        default: throw new ChybaPdf('png');
      }
      out[ciel + i] = v & 0xff;
    }
  }
  return out;
}

/** Thrown when a stream unpacks past the bound it was given. */
export class PrilisVelky extends Error {}

export function cislo(h: PdfHodnota | undefined): number | undefined {
  return typeof h === 'number' ? h : undefined;
}

export function meno(h: PdfHodnota | undefined): string | undefined {
  return h instanceof PdfMeno ? h.m : undefined;
}

interface ObjektovyTok {
  prvy: number;
  /** Object numbers and their offsets after `prvy`, in the stream's order. */
  cisla: number[];
  ofsety: number[];
  data: Uint8Array;
}

type ZaznamXref = { typ: 1; offset: number } | { typ: 2; prud: number; index: number };

const ENDSTREAM = Uint8Array.from('endstream', (c) => c.charCodeAt(0));

function najdiBajty(b: Uint8Array, vzor: Uint8Array, od: number): number {
  const prvy = vzor[0]!;
  for (let i = b.indexOf(prvy, od); i >= 0 && i + vzor.length <= b.length; i = b.indexOf(prvy, i + 1)) {
    let k = 1;
    while (k < vzor.length && b[i + k] === vzor[k]) k++;
    if (k === vzor.length) return i;
  }
  return -1;
}

/**
 * A PDF file opened for reading its objects. `spravy` collects what was repaired on the way
 * ("xref" when the cross-reference had to be rebuilt by scanning).
 */
export class PdfSubor {
  readonly citac: Citac;
  readonly xref = new Map<number, ZaznamXref>();
  trailer: PdfSlovnik = new Map();
  readonly opravy: string[] = [];
  private readonly cache = new Map<number, PdfHodnota>();
  private readonly rozpracovane = new Set<number>();
  private readonly objektoveToky = new Map<number, ObjektovyTok>();
  private preskenovany = false;

  constructor(
    readonly b: Uint8Array,
    /** Bound for every stream this file unpacks: cross-reference and object streams too. */
    readonly maxPrud: number,
  ) {
    this.citac = new Citac(b);
    let ok = false;
    try {
      ok = this.citajXref();
    } catch (e) {
      if (e instanceof PrilisVelky) throw e;
    }
    if (!ok || !(this.trailer.get('Root') instanceof PdfOdkaz) || !(this.objekt(this.trailer.get('Root')) instanceof Map)) {
      this.opravy.push('xref');
      this.preskenuj();
    }
  }

  private citajXref(): boolean {
    const b = this.b;
    const od = Math.max(0, b.length - 2048);
    const chvost = latin1(b, od, b.length);
    const i = chvost.lastIndexOf('startxref');
    if (i < 0) return false;
    const m = /^startxref\s+(\d+)/.exec(chvost.slice(i));
    if (!m) return false;
    let offset: number | undefined = Number(m[1]);
    const videne = new Set<number>();
    let prvy = true;
    while (offset !== undefined) {
      if (videne.has(offset) || videne.size >= REVIZIE_MAX || offset >= b.length) {
        if (prvy) return false;
        // A loop or a dangling link in older revisions: what was read so far stands.
        break;
      }
      videne.add(offset);
      const t = this.citajSekciu(offset);
      if (!t) return false;
      for (const [k, v] of t) if (!this.trailer.has(k)) this.trailer.set(k, v);
      const xrefStm = cislo(t.get('XRefStm'));
      if (xrefStm !== undefined && !videne.has(xrefStm)) {
        videne.add(xrefStm);
        this.citajSekciu(xrefStm);
      }
      offset = cislo(t.get('Prev'));
      prvy = false;
    }
    return true;
  }

  /** One cross-reference section (table or stream); its trailer dictionary, or undefined. */
  private citajSekciu(offset: number): PdfSlovnik | undefined {
    const c = this.citac;
    c.p = offset;
    if (c.slovo(true) === 'xref') {
      c.slovo();
      for (;;) {
        const start = c.celeCislo();
        if (start === undefined) break;
        const pocet = c.celeCislo();
        if (pocet === undefined || pocet > (this.b.length - c.p) / 18) return undefined;
        for (let i = 0; i < pocet; i++) {
          const off = c.celeCislo();
          const gen = c.celeCislo();
          c.preskocBiele();
          const typ = this.b[c.p++];
          if (off === undefined || gen === undefined || (typ !== 0x6e && typ !== 0x66)) return undefined;
          // Free entries are not kept: a hybrid file's table marks as free what its stream holds.
          if (typ === 0x6e && !this.xref.has(start + i)) this.xref.set(start + i, { typ: 1, offset: off });
        }
      }
      if (c.slovo() !== 'trailer') return undefined;
      const t = c.hodnota();
      return t instanceof Map ? t : undefined;
    }
    const o = c.nepriamy();
    if (!(o.hodnota instanceof PdfPrud) || meno(o.hodnota.slovnik.get('Type')) !== 'XRef') return undefined;
    this.citajXrefPrud(o.hodnota);
    return o.hodnota.slovnik;
  }

  private citajXrefPrud(prud: PdfPrud): void {
    const s = prud.slovnik;
    const w = s.get('W');
    if (!Array.isArray(w) || w.length < 3) throw new ChybaPdf('bezW');
    const sirky = w.slice(0, 3).map((x) => cislo(x) ?? -1);
    if (sirky.some((x) => x < 0 || x > 8)) throw new ChybaPdf('zleW');
    const riadok = sirky[0]! + sirky[1]! + sirky[2]!;
    const data = this.dataPrudu(prud, this.maxPrud);
    const index = s.get('Index');
    const useky: number[] = Array.isArray(index) ? index.map((x) => cislo(x) ?? 0) : [0, cislo(s.get('Size')) ?? 0];
    let p = 0;
    const pole = (sirka: number, predvolene: number): number => {
      if (sirka === 0) return predvolene;
      let v = 0;
      for (let i = 0; i < sirka; i++) v = v * 256 + data[p++]!;
      return v;
    };
    for (let u = 0; u + 1 < useky.length; u += 2) {
      const start = useky[u]!;
      const pocet = useky[u + 1]!;
      for (let i = 0; i < pocet && p + riadok <= data.length; i++) {
        const typ = pole(sirky[0]!, 1);
        const f2 = pole(sirky[1]!, 0);
        const f3 = pole(sirky[2]!, 0);
        const n = start + i;
        if (this.xref.has(n)) continue;
        if (typ === 1) this.xref.set(n, { typ: 1, offset: f2 });
        else if (typ === 2) this.xref.set(n, { typ: 2, prud: f2, index: f3 });
      }
    }
  }

  /** Rebuilds the cross-reference from every "n g obj" in the file; later ones win. */
  private preskenuj(): void {
    if (this.preskenovany) return;
    this.preskenovany = true;
    this.cache.clear();
    const b = this.b;
    // One character per byte, so that indices stay offsets.
    const text = new TextDecoder('latin1').decode(b);
    const najdene = new Map<number, number>();
    const vzor = /(\d{1,10})[\0\t\n\f\r ]+(\d{1,5})[\0\t\n\f\r ]+obj(?![A-Za-z])/g;
    for (let m = vzor.exec(text); m; m = vzor.exec(text)) {
      // A preceding digit means the number was cut from a longer one.
      if (m.index > 0 && jeCislica(b[m.index - 1]!)) continue;
      najdene.set(Number(m[1]), m.index);
    }
    const stare = new Map(this.xref);
    this.xref.clear();
    for (const [n, offset] of najdene) this.xref.set(n, { typ: 1, offset });
    // Objects of object streams keep the entries the damaged table gave them.
    for (const [n, z] of stare) if (z.typ === 2 && !this.xref.has(n)) this.xref.set(n, z);
    for (const n of najdene.keys()) {
      const o = this.objekt(new PdfOdkaz(n, 0));
      if (!(o instanceof PdfPrud)) continue;
      const typ = meno(o.slovnik.get('Type'));
      if (typ === 'ObjStm') {
        try {
          const tok = this.objektovyTok(n);
          tok?.ofsety.forEach((_, i) => {
            const cisloObjektu = tok.cisla[i]!;
            if (!this.xref.has(cisloObjektu)) this.xref.set(cisloObjektu, { typ: 2, prud: n, index: i });
          });
        } catch (e) {
          if (e instanceof PrilisVelky) throw e;
        }
      } else if (typ === 'XRef' && o.slovnik.get('Root') instanceof PdfOdkaz && !(this.trailer.get('Root') instanceof PdfOdkaz)) {
        for (const [k, v] of o.slovnik) if (!this.trailer.has(k)) this.trailer.set(k, v);
      }
    }
    // The last trailer with a catalogue, else the last catalogue object in the file.
    for (let i = text.lastIndexOf('trailer'); i >= 0; i = text.lastIndexOf('trailer', i - 1)) {
      this.citac.p = i + 7;
      try {
        const t = this.citac.hodnota();
        if (t instanceof Map && t.get('Root') instanceof PdfOdkaz) {
          this.trailer = new Map([...t, ...[...this.trailer].filter(([k]) => !t.has(k))]);
          break;
        }
      } catch {
        // a damaged trailer: try an earlier one
      }
    }
    if (!(this.objekt(this.trailer.get('Root')) instanceof Map)) {
      let katalog: number | undefined;
      for (const n of this.xref.keys()) {
        const o = this.objekt(new PdfOdkaz(n, 0));
        if (o instanceof Map && meno(o.get('Type')) === 'Catalog') katalog = n;
      }
      if (katalog !== undefined) this.trailer.set('Root', new PdfOdkaz(katalog, 0));
    }
  }

  /** The object a value stands for: references are followed (a missing or looping one gives null). */
  objekt(h: PdfHodnota | undefined): PdfHodnota {
    if (!(h instanceof PdfOdkaz)) return h ?? null;
    const n = h.n;
    if (this.cache.has(n)) return this.cache.get(n)!;
    if (this.rozpracovane.has(n)) return null;
    this.rozpracovane.add(n);
    let v: PdfHodnota = null;
    try {
      try {
        v = this.citajObjekt(n);
      } catch (e) {
        // An offset that misses its object: the table is damaged, so the file is scanned once.
        if (e instanceof PrilisVelky || this.preskenovany || this.xref.get(n)?.typ !== 1) throw e;
        this.opravy.push('xref');
        this.preskenuj();
        v = this.citajObjekt(n);
      }
    } catch (e) {
      if (e instanceof PrilisVelky) throw e;
      v = null;
    } finally {
      this.rozpracovane.delete(n);
    }
    this.cache.set(n, v);
    return v;
  }

  private citajObjekt(n: number): PdfHodnota {
    const z = this.xref.get(n);
    if (!z) return null;
    if (z.typ === 2) {
      const tok = this.objektovyTok(z.prud);
      if (!tok || tok.cisla[z.index] !== n) return null;
      const c = new Citac(tok.data);
      c.p = tok.prvy + tok.ofsety[z.index]!;
      return c.hodnota();
    }
    const c = this.citac;
    c.p = z.offset;
    const o = c.nepriamy();
    if (o.n !== n) throw new ChybaPdf('miestoObjektu', { objekt: n });
    return o.hodnota;
  }

  private objektovyTok(n: number): ObjektovyTok | undefined {
    const hotovy = this.objektoveToky.get(n);
    if (hotovy) return hotovy;
    const prud = this.objekt(new PdfOdkaz(n, 0));
    if (!(prud instanceof PdfPrud)) return undefined;
    const data = this.dataPrudu(prud, this.maxPrud);
    const pocet = cislo(this.objekt(prud.slovnik.get('N'))) ?? 0;
    const prvy = cislo(this.objekt(prud.slovnik.get('First'))) ?? 0;
    const c = new Citac(data);
    const tok: ObjektovyTok = { prvy, cisla: [], ofsety: [], data };
    for (let i = 0; i < pocet && c.p < prvy; i++) {
      const cislo = c.celeCislo();
      const ofset = c.celeCislo();
      if (cislo === undefined || ofset === undefined) break;
      tok.cisla.push(cislo);
      tok.ofsety.push(ofset);
    }
    this.objektoveToky.set(n, tok);
    return tok;
  }

  /** The stream's bytes as stored: by /Length when "endstream" follows it, else up to "endstream". */
  surovePrudu(prud: PdfPrud): Uint8Array {
    const b = this.b;
    const od = prud.zaciatok;
    const dlzka = cislo(this.objekt(prud.slovnik.get('Length')));
    if (dlzka !== undefined && dlzka >= 0 && od + dlzka <= b.length) {
      let k = od + dlzka;
      while (k < b.length && BIELE[b[k]!]) k++;
      if (najdiBajty(b.subarray(k, k + 9), ENDSTREAM, 0) === 0) return b.subarray(od, od + dlzka);
    }
    const koniec = najdiBajty(b, ENDSTREAM, od);
    let po = koniec < 0 ? b.length : koniec;
    if (b[po - 1] === 10) po--;
    if (b[po - 1] === 13) po--;
    return b.subarray(od, Math.max(od, po));
  }

  /** The stream's data with its filters undone; throws PrilisVelky past `max` bytes. */
  dataPrudu(prud: PdfPrud, max: number): Uint8Array {
    if (prud.slovnik.has('F')) throw new ChybaPdf('inySubor');
    let data = this.surovePrudu(prud);
    const f = this.objekt(prud.slovnik.get('Filter'));
    const filtre = (Array.isArray(f) ? f : f === null ? [] : [f]).map((x) => meno(this.objekt(x)));
    const p = this.objekt(prud.slovnik.get('DecodeParms'));
    const parametre = Array.isArray(p) ? p.map((x) => this.objekt(x)) : [p];
    filtre.forEach((filter, i) => {
      const par = parametre[i];
      const parSlovnik = par instanceof Map ? par : undefined;
      switch (filter) {
        case 'FlateDecode':
        case 'Fl': {
          const zlib = (data[0]! & 0x0f) === 8 && ((data[0]! << 8) | data[1]!) % 31 === 0;
          let v: Uint8Array | null;
          try {
            v = rozbalObmedzene(data, max, zlib);
          } catch {
            throw new ChybaPdf('flate');
          }
          if (!v) throw new PrilisVelky();
          data = predictor(v, parSlovnik);
          break;
        }
        case 'ASCIIHexDecode':
        case 'AHx': {
          const k = data.indexOf(0x3e);
          data = hexNaBajty(k < 0 ? data : data.subarray(0, k));
          break;
        }
        case 'ASCII85Decode':
        case 'A85':
          data = ascii85(data, max);
          break;
        default:
          throw new ChybaPdf('filter', { filter: filter ?? '?' });
      }
    });
    if (data.length > max) throw new PrilisVelky();
    return data;
  }
}

const PDF_DOC: Record<number, number> = {
  0x18: 0x02d8, 0x19: 0x02c7, 0x1a: 0x02c6, 0x1b: 0x02d9, 0x1c: 0x02dd, 0x1d: 0x02db, 0x1e: 0x02da, 0x1f: 0x02dc,
  0x80: 0x2022, 0x81: 0x2020, 0x82: 0x2021, 0x83: 0x2026, 0x84: 0x2014, 0x85: 0x2013, 0x86: 0x0192, 0x87: 0x2044,
  0x88: 0x2039, 0x89: 0x203a, 0x8a: 0x2212, 0x8b: 0x2030, 0x8c: 0x201e, 0x8d: 0x201c, 0x8e: 0x201d, 0x8f: 0x2018,
  0x90: 0x2019, 0x91: 0x201a, 0x92: 0x2122, 0x93: 0xfb01, 0x94: 0xfb02, 0x95: 0x0141, 0x96: 0x0152, 0x97: 0x0160,
  0x98: 0x0178, 0x99: 0x017d, 0x9a: 0x0131, 0x9b: 0x0142, 0x9c: 0x0153, 0x9d: 0x0161, 0x9e: 0x017e, 0xa0: 0x20ac,
};

/** A PDF text string: UTF-16BE or UTF-8 with their byte-order marks, else PDFDocEncoding. */
export function textPdf(h: PdfHodnota | undefined): string | undefined {
  if (!(h instanceof PdfRetazec)) return undefined;
  const b = h.b;
  if (b[0] === 0xfe && b[1] === 0xff) return new TextDecoder('utf-16be').decode(b.subarray(2));
  if (b[0] === 0xef && b[1] === 0xbb && b[2] === 0xbf) return new TextDecoder('utf-8').decode(b.subarray(3));
  let s = '';
  for (const c of b) s += String.fromCharCode(PDF_DOC[c] ?? c);
  return s;
}
