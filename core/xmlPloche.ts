// The same reader as core/xml.ts, building the tree in typed arrays instead of objects: it refuses
// exactly what `parsujXml` refuses, with the same message, and reads the same elements, names,
// attributes and text nodes. A text node is kept as its range in the text, so indentation and
// values cost no string until they are read.
import type { PlochyMeno, PlochyStrom } from './plochyStrom';
import { citajXml, CitacXml, MAX_HLBKA, samostatny, type Meno } from './xml';

export type VysledokPlocheho = { strom: PlochyStrom; chyba?: undefined } | { strom?: undefined; chyba: string };

/**
 * Memory one parse after another may use: a caller that keeps no tree past the next parse (a worker
 * validating document after document) passes the same one each time, and a parse as large as an
 * earlier one then needs no fresh memory. A tree read with it is valid only until the next parse with it.
 */
export class ZasobaPoli {
  /** @internal */
  pole: Int32Array | undefined;
}

export function parsujPloche(vstup: string, zasoba?: ZasobaPoli): VysledokPlocheho {
  const v = citajXml(vstup, (text, zaciatok) => {
    const p = new PlochyParser(text, zaciatok, zasoba);
    p.dokument();
    return p.strom();
  });
  return v.chyba === undefined ? { strom: v.hodnota } : { chyba: v.chyba };
}

// Element names are listed once for one document after another, so a document of names seen before
// lists none: each tree's `mena` is the list as it stands, which only grows until it is started
// anew (between parses, when long). A name in the shared table keeps its index for the list's era.
const MAX_MIEN = 1 << 14;
let MENA: PlochyMeno[] = [];
/** Each qualified name's first entry in `MENA`; entries for the same qualified name in other namespaces by both. */
let PODLA_MENA = new Map<string, number>();
let INE_NS = new Map<string, number>();
let era = 1;

function indexMena(meno: Meno, ns: string | undefined): number {
  let idx = PODLA_MENA.get(meno.q);
  if (idx === undefined) {
    idx = novyNazov(meno, ns);
    PODLA_MENA.set(samostatny(meno.q), idx);
  } else if (MENA[idx]!.ns !== ns) {
    const kluc = `${ns === undefined ? '-' : '+' + ns}\u0000${meno.q}`;
    idx = INE_NS.get(kluc);
    if (idx === undefined) INE_NS.set(samostatny(kluc), (idx = novyNazov(meno, ns)));
  }
  meno.plochy = era;
  meno.plochyNs = ns;
  meno.plochyIdx = idx;
  return idx;
}

// The list outlives the document: its strings are copies, since a slice would keep the whole text alive
// (namespace names are copies already).
function novyNazov(meno: Meno, ns: string | undefined): number {
  const prefix = meno.prefix === undefined ? undefined : samostatny(meno.prefix);
  MENA.push({ nazov: samostatny(meno.lokalne), ns, prefix });
  return MENA.length - 1;
}

class PlochyParser extends CitacXml<number> {
  private pocet = 0;
  private kapacita: number;
  private rodic: Int32Array;
  private prveDieta: Int32Array;
  private dalsiSurodenec: Int32Array;
  private pocetDeti: Int32Array;
  private menoPrvku: Int32Array;
  private poz: Int32Array;
  private textOd: Int32Array;
  private textDo: Int32Array;
  private atrOd: Int32Array;
  private readonly mena: PlochyMeno[];
  private readonly atrNazov: string[] = [];
  private readonly atrHodnota: string[] = [];

  private textPocet = 0;
  private kapacitaTextov: number;
  private textZac: Int32Array;
  private textKon: Int32Array;
  private readonly textHodnoty = new Map<number, string>();

  /** The element whose content is being read (0 before the root), and the last child read at each depth. */
  private otvoreny = 0;
  private readonly posledne = new Int32Array(MAX_HLBKA + 2);
  // Where "]]>" and "&" occur next at or after the text last looked at (the text's length for nowhere):
  // each text node needs only a comparison, and the text is searched once from start to end.
  private dalsiKoniecCdata = -1;
  private dalsiAmp = -1;

  constructor(s: string, zaciatok: number, zasoba: ZasobaPoli | undefined) {
    super(s, zaciatok);
    if (MENA.length > MAX_MIEN) {
      MENA = [];
      PODLA_MENA = new Map();
      INE_NS = new Map();
      era++;
    }
    this.mena = MENA;
    // Room for as many elements as there are start tags at most, and for a text node before each "<"
    // (CDATA sections may need more): a document whose size is mostly one long text needs little room.
    let znaciek = 0;
    let kapacita = 1;
    for (let k = s.indexOf('<', zaciatok); k >= 0; k = s.indexOf('<', k + 1)) {
      znaciek++;
      const c = s.charCodeAt(k + 1);
      if (c !== 0x2f && c !== 0x21 && c !== 0x3f) kapacita++;
    }
    const kapacitaTextov = znaciek + 1;
    // One buffer for all: a typed array costs far more to make than its elements to fill.
    const velkost = 9 * kapacita + 1 + 2 * kapacitaTextov;
    let b = zasoba?.pole;
    if (b !== undefined && b.length >= velkost) {
      // Only links and counts are read before they are written.
      b.fill(0, kapacita, 4 * kapacita);
    } else {
      b = new Int32Array(velkost);
      if (zasoba) zasoba.pole = b;
    }
    const pole = b;
    const cast = (i: number, n: number) => pole.subarray(i * kapacita, i * kapacita + n);
    this.kapacita = kapacita;
    this.rodic = cast(0, kapacita);
    this.prveDieta = cast(1, kapacita);
    this.dalsiSurodenec = cast(2, kapacita);
    this.pocetDeti = cast(3, kapacita);
    this.menoPrvku = cast(4, kapacita);
    this.poz = cast(5, kapacita);
    this.textOd = cast(6, kapacita);
    this.textDo = cast(7, kapacita);
    this.atrOd = cast(8, kapacita + 1);
    this.kapacitaTextov = kapacitaTextov;
    const t = 9 * kapacita + 1;
    this.textZac = pole.subarray(t, t + kapacitaTextov);
    this.textKon = pole.subarray(t + kapacitaTextov, t + 2 * kapacitaTextov);
  }

  strom(): PlochyStrom {
    const n = this.pocet + 1;
    const t = this.textPocet;
    this.atrOd[n] = this.atrNazov.length;
    const textOd = this.textOd.subarray(0, n);
    const textDo = this.textDo.subarray(0, n);
    const prveDieta = this.prveDieta.subarray(0, n);
    const dalsiSurodenec = this.dalsiSurodenec.subarray(0, n);
    let vlastnici: Int32Array | undefined;
    return {
      text: this.s,
      pocet: this.pocet,
      rodic: this.rodic.subarray(0, n),
      prveDieta,
      dalsiSurodenec,
      pocetDeti: this.pocetDeti.subarray(0, n),
      meno: this.menoPrvku.subarray(0, n),
      poz: this.poz.subarray(0, n),
      textOd,
      textDo,
      atrOd: this.atrOd.subarray(0, n),
      atrDo: this.atrOd.subarray(1, n + 1),
      mena: this.mena,
      pocetAtributov: this.atrNazov.length,
      atrNazov: this.atrNazov,
      atrHodnota: this.atrHodnota,
      textPocet: t,
      textZac: this.textZac.subarray(0, t),
      textKon: this.textKon.subarray(0, t),
      // Few readers ask whose text a node is: the owners are worked out from the ranges when first asked for.
      get textVlastnik() {
        return (vlastnici ??= vlastniciTextov(n, t, textOd, textDo, prveDieta, dalsiSurodenec));
      },
      textHodnoty: this.textHodnoty,
    };
  }

  protected prvok(hlbka: number): number {
    const s = this.s;
    const zaciatok = this.i;
    if (hlbka >= MAX_HLBKA) this.chyba(`elements nested deeper than ${MAX_HLBKA} levels.`);
    this.i++;
    const meno = this.menoQ();
    const rozsahRodica = this.rozsah;
    const atributy = this.atributyZnacky(meno, zaciatok);
    const rozsah = this.rozsah;
    const ns = this.nsPrvku(meno, rozsah, zaciatok);
    if (atributy !== undefined) this.overAtributy(atributy, rozsah, zaciatok);

    const e = ++this.pocet;
    if (e >= this.kapacita) this.rastPrvkov();
    const r = this.otvoreny;
    this.rodic[e] = r;
    if (r !== 0) {
      const pred = this.posledne[hlbka]!;
      if (pred !== 0) this.dalsiSurodenec[pred] = e;
      else this.prveDieta[r] = e;
      this.pocetDeti[r]++;
    }
    this.posledne[hlbka] = e;
    this.menoPrvku[e] = meno.plochy === era && meno.plochyNs === ns ? meno.plochyIdx : indexMena(meno, ns);
    this.poz[e] = zaciatok;
    this.textOd[e] = this.textPocet;
    const a = this.atrNazov.length;
    this.atrOd[e] = a;
    if (atributy !== undefined) {
      for (let j = 0; j < atributy.length; j++) {
        this.atrNazov.push(atributy[j]!.nazov);
        this.atrHodnota.push(atributy[j]!.hodnota);
      }
    }

    if (s.charCodeAt(this.i) === 0x2f) {
      this.i += 2;
    } else {
      this.i++;
      this.otvoreny = e;
      this.posledne[hlbka + 1] = 0;
      this.obsah(meno.q, hlbka + 1);
      this.otvoreny = r;
      this.koncovaZnacka(meno.q);
    }
    this.textDo[e] = this.textPocet;
    this.rozsah = rozsahRodica;
    return e;
  }

  /** Character data, child elements, CDATA, comments and processing instructions up to the "</" of the end tag. */
  private obsah(meno: string, hlbkaDeti: number): void {
    const s = this.s;
    for (;;) {
      const zaciatok = this.i;
      const dalsi = s.indexOf('<', zaciatok);
      if (dalsi < 0) {
        this.i = this.n;
        this.chyba(`unclosed tag: ${meno}`);
      }
      if (dalsi > zaciatok) this.text(zaciatok, dalsi);
      this.i = dalsi;
      const c1 = s.charCodeAt(dalsi + 1);
      if (c1 === 0x2f) break;
      if (c1 === 0x21 || c1 === 0x3f) this.inaZnacka(c1);
      else this.prvok(hlbkaDeti);
    }
  }

  private text(zaciatok: number, koniec: number): void {
    const s = this.s;
    if (this.dalsiKoniecCdata < zaciatok) this.dalsiKoniecCdata = dalsie(s, ']]>', zaciatok);
    if (this.dalsiKoniecCdata < koniec) this.chyba('the string "]]>" is disallowed in char data.', this.dalsiKoniecCdata);
    if (this.dalsiAmp < zaciatok) this.dalsiAmp = dalsie(s, '&', zaciatok);
    const t = this.novyText(zaciatok, koniec);
    if (this.dalsiAmp < koniec) this.textHodnoty.set(t, this.referencie(s.slice(zaciatok, koniec), zaciatok));
  }

  protected cdata(): void {
    const zaciatok = this.i;
    const koniec = this.s.indexOf(']]>', zaciatok + 9);
    if (koniec < 0) this.chyba('unclosed CDATA section.', zaciatok);
    if (koniec > zaciatok + 9) this.novyText(zaciatok + 9, koniec);
    this.i = koniec + 3;
  }

  private novyText(zaciatok: number, koniec: number): number {
    const t = this.textPocet++;
    if (t >= this.kapacitaTextov) this.rastTextov();
    this.textZac[t] = zaciatok;
    this.textKon[t] = koniec;
    return t;
  }

  private rastPrvkov(): void {
    const k = this.kapacita * 2;
    this.kapacita = k;
    this.rodic = vacsie(this.rodic, k);
    this.prveDieta = vacsie(this.prveDieta, k);
    this.dalsiSurodenec = vacsie(this.dalsiSurodenec, k);
    this.pocetDeti = vacsie(this.pocetDeti, k);
    this.menoPrvku = vacsie(this.menoPrvku, k);
    this.poz = vacsie(this.poz, k);
    this.textOd = vacsie(this.textOd, k);
    this.textDo = vacsie(this.textDo, k);
    this.atrOd = vacsie(this.atrOd, k + 1);
  }

  private rastTextov(): void {
    const k = this.kapacitaTextov * 2;
    this.kapacitaTextov = k;
    this.textZac = vacsie(this.textZac, k);
    this.textKon = vacsie(this.textKon, k);
  }
}

/** An element's own text nodes are those of its range that lie before, between and after its children's ranges. */
function vlastniciTextov(n: number, t: number, textOd: Int32Array, textDo: Int32Array, prveDieta: Int32Array, dalsiSurodenec: Int32Array): Int32Array {
  const v = new Int32Array(t);
  for (let e = 1; e < n; e++) {
    let od = textOd[e]!;
    for (let d = prveDieta[e]!; d !== 0; d = dalsiSurodenec[d]!) {
      v.fill(e, od, textOd[d]);
      od = textDo[d]!;
    }
    v.fill(e, od, textDo[e]);
  }
  return v;
}

function vacsie(a: Int32Array, kapacita: number): Int32Array {
  const b = new Int32Array(kapacita);
  b.set(a);
  return b;
}

/** The next occurrence at or after `od`; the text's length when there is none. */
function dalsie(s: string, co: string, od: number): number {
  const k = s.indexOf(co, od);
  return k < 0 ? s.length : k;
}
