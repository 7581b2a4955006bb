// The workspace entries of one file: from its bytes, or from its decoded text. Entries made
// from bytes keep the bytes, not the text (`textZaznamu` decodes them again).
import { dekodujBajty } from '../../core/dekodovanie';
import { nacitajDoklady, type VysledokNacitania } from '../../core/nacitanie';
import { dokladZNazvu } from '../../core/nazovSuboru';
import type { Doklad, ObalZdroja, Zdroj } from '../../core/model';
import { citajIsdocx } from '../../core/isdocx';
import { fakturaZPdf } from '../../core/pdfFaktura';
import { jePdf, LIMITY_PDF, type SpravaPdf } from '../../core/pdfPrilohy';
import { skontrolujDoklad, type Upozornenie } from '../../present/kontrola';
import { dalsieId, type Zaznam } from '../pracovisko/stav';
import type { PrecitanySubor, UlohaPracovnika, VysledokSuboru, ZaznamPracovnika } from './spravyPracovnika';
import { LIMITY_ZIP, precitajZip, type ClenZip } from './zip';


function zaznam(zdroj: Zdroj, doklad?: Doklad, chyba?: string): ZaznamPracovnika {
  const z: ZaznamPracovnika = { zdroj, upozornenia: doklad ? skontrolujDoklad(doklad) : [] };
  if (doklad) z.doklad = doklad;
  if (chyba !== undefined) z.chyba = chyba;
  return z;
}

function ocisluj(zaznamy: ZaznamPracovnika[], obsah: Uint8Array | string): Zaznam[] {
  return zaznamy.map((z) => ({ id: dalsieId(), ...z, obsah }));
}

const BIELY_ZNAK = new Set([0x20, 0x09, 0x0a, 0x0d]);

/**
 * Where the bytes stop being possible XML: the offset of the first character after an optional
 * byte-order mark and blanks when it is not "<", -1 when it is "<", the length when nothing follows.
 */
export function koniecMoznehoXml(b: Uint8Array): number {
  // UTF-16 by its mark: blanks and "<" are one code unit, high or low byte first.
  const utf16 = b[0] === 0xff && b[1] === 0xfe ? 0 : b[0] === 0xfe && b[1] === 0xff ? 1 : -1;
  if (utf16 >= 0) {
    let i = 2;
    // The parser itself passes over one more mark at the very start.
    const hodnota = (j: number): number => (utf16 === 0 ? b[j]! | (b[j + 1]! << 8) : (b[j]! << 8) | b[j + 1]!);
    if (i + 1 < b.length && hodnota(i) === 0xfeff) i += 2;
    for (; i + 1 < b.length; i += 2) {
      const znak = hodnota(i);
      if (znak === 0x3c) return -1;
      if (!BIELY_ZNAK.has(znak)) return i;
    }
    return i < b.length ? i : b.length;
  }
  const znacka = (j: number): boolean => b[j] === 0xef && b[j + 1] === 0xbb && b[j + 2] === 0xbf;
  let i = znacka(0) ? 3 : 0;
  if (i && znacka(i)) i += 3;
  for (; i < b.length; i++) {
    if (b[i] === 0x3c) return -1;
    if (!BIELY_ZNAK.has(b[i]!)) return i;
  }
  return b.length;
}

/** True when the bytes may be XML and are worth decoding; false for blanks alone too. */
export function mozeBytXml(b: Uint8Array): boolean {
  return b.length > 0 && koniecMoznehoXml(b) < 0;
}

/**
 * Entries of bytes that cannot be XML, without decoding them: their error is the parser's on
 * the text up to the first wrong character, which is where it stops on the whole text too.
 */
function zaznamyBezXml(bajty: Uint8Array, z: Zdroj, koniec: number): ZaznamPracovnika[] {
  const text = koniec < bajty.length ? dekodujBajty(bajty.subarray(0, koniec + 4)).text : '';
  return citajText(text, z);
}

/** The entries of a file's bytes, not yet numbered. */
export function citajBajty(bajty: Uint8Array, zdroj: Zdroj, rozbalitNajviac?: number): ZaznamPracovnika[] {
  return precitajBajty(bajty, zdroj, rozbalitNajviac).zaznamy;
}

/**
 * What an intake worker makes of a file's bytes: its entries, and for a PDF or an ISDOC package
 * the inner invoice's bytes too. A container unpacks at most `rozbalitNajviac` bytes.
 */
export function precitajBajty(bajty: Uint8Array, zdroj: Zdroj, rozbalitNajviac = LIMITY_PDF.spolu): PrecitanySubor {
  const z: Zdroj = { ...zdroj };
  if (z.velkost === undefined) z.velkost = bajty.length;
  if (bajty.length === 0) {
    const d = dokladZNazvu(z.nazov);
    return { zaznamy: [d ? zaznam(z, d) : zaznam(z, undefined, 'prazdny')] };
  }
  if (jePdf(bajty)) return citajPdf(bajty, z, rozbalitNajviac);
  // A file named as a package is one even when it is no ZIP: it says so rather than that it is no XML.
  if (jeZip(bajty) || NAZOV_BALIKA.test(z.nazov)) {
    const balik = citajBalik(bajty, z, rozbalitNajviac);
    if (balik) return balik;
  }
  const koniec = koniecMoznehoXml(bajty);
  if (koniec >= 0) return { zaznamy: zaznamyBezXml(bajty, z, koniec) };
  const { text, kodovanie } = dekodujBajty(bajty);
  z.kodovanie = kodovanie;
  return { zaznamy: citajText(text, z) };
}

/** Bytes a worker makes entries of: XML, a PDF, or a ZIP that may be an ISDOC package. */
export function citaPracovnik(b: Uint8Array): boolean {
  return mozeBytXml(b) || jePdf(b) || jeZip(b);
}

function jeZip(b: Uint8Array): boolean {
  return b[0] === 0x50 && b[1] === 0x4b && b[2] === 0x03 && b[3] === 0x04;
}

/** A view's own copy: the inner file is kept and sent back alone, not with the whole container it lies in. */
function vlastne(b: Uint8Array): Uint8Array {
  return b.byteOffset === 0 && b.byteLength === b.buffer.byteLength ? b : b.slice();
}

function upozornenieZPdf(s: SpravaPdf): Upozornenie {
  // The reason stays a key beside its own parameters, so that it is worded in the language it is read in.
  const param: Record<string, string | number> = s.dovod ? { ...s.dovod.param, dovod: s.dovod.kluc } : {};
  if (s.subor !== undefined) param.subor = s.subor;
  return { uroven: 'varovanie', kluc: s.kluc, param };
}

/** The entries of the invoice read out of a container, its own messages first. */
function zaznamyObalu(v: VysledokNacitania, zdroj: Zdroj, spravy: Upozornenie[]): ZaznamPracovnika[] {
  const zaznamy = zaznamyNacitania(v, zdroj);
  for (const e of zaznamy) e.upozornenia.unshift(...spravy);
  return zaznamy;
}

function citajPdf(bajty: Uint8Array, z: Zdroj, najviac: number): PrecitanySubor {
  const p = fakturaZPdf(bajty, { subor: LIMITY_PDF.subor, spolu: Math.min(LIMITY_PDF.spolu, najviac) });
  let rozbalene = 0;
  for (const s of p.subory) rozbalene += s.data?.length ?? 0;
  const spravy = p.spravy.map(upozornenieZPdf);
  if (p.sifrovany) return { zaznamy: [zaznam({ ...z, obal: { druh: 'pdf', sifrovany: true } }, undefined, 'pdfSifrovany')], rozbalene };
  if (!p.faktura?.subor.data) {
    const e = zaznam({ ...z, obal: { druh: 'pdf' } }, undefined, 'pdfBezFaktury');
    e.upozornenia.push(...spravy);
    return { zaznamy: [e], rozbalene };
  }
  const obal: ObalZdroja = { druh: 'pdf', subor: p.faktura.subor.nazov };
  // The detail names the other invoices from here.
  if (p.ine.length) obal.ine = p.ine.map((s) => s.nazov);
  const zaznamy = zaznamyObalu(p.faktura.vysledok, { ...z, obal, kodovanie: p.faktura.kodovanie }, spravy);
  return { zaznamy, obsah: vlastne(p.faktura.subor.data), rozbalene };
}

/** Names of packages; a ZIP of another name is one when it holds a manifest. */
const NAZOV_BALIKA = /\.isdocx$/i;

/** An ISDOC package; undefined for a ZIP that is not one (no such name, no manifest). */
function citajBalik(bajty: Uint8Array, z: Zdroj, najviac: number): PrecitanySubor | undefined {
  const menom = NAZOV_BALIKA.test(z.nazov);
  let clenovia: ClenZip[];
  try {
    clenovia = precitajZip(bajty, { ...LIMITY_ZIP, spolu: Math.min(LIMITY_ZIP.spolu, najviac) }).clenovia;
  } catch {
    return menom ? { zaznamy: [zaznam({ ...z, obal: { druh: 'isdocx' } }, undefined, 'isdocxNeplatny')] } : undefined;
  }
  if (!menom && !clenovia.some((c) => c.cesta.toLowerCase() === 'manifest.xml')) return undefined;
  let rozbalene = 0;
  for (const c of clenovia) rozbalene += c.data.length;
  const b = citajIsdocx(clenovia);
  if (!b.hlavny) {
    const chyba = b.chyba === 'hlavny' ? 'isdocxBezFaktury' : 'isdocxNeplatny';
    return { zaznamy: [zaznam({ ...z, obal: { druh: 'isdocx' } }, undefined, chyba)], rozbalene };
  }
  const spravy = b.chybajuce.map((subor): Upozornenie => ({ uroven: 'varovanie', kluc: 'isdocxChybaPriloha', param: { subor } }));
  const zdroj: Zdroj = { ...z, obal: { druh: 'isdocx', subor: b.hlavny.clen.cesta }, kodovanie: b.hlavny.kodovanie };
  return { zaznamy: zaznamyObalu(b.hlavny.vysledok, zdroj, spravy), obsah: vlastne(b.hlavny.clen.data), rozbalene };
}

/** What an entry of these bytes keeps: the bytes when they may be XML, else nothing. */
function obsahBajtov(bajty: Uint8Array): Uint8Array | string {
  return mozeBytXml(bajty) ? bajty : '';
}

export function zaznamyZBajtov(bajty: Uint8Array, zdroj: Zdroj): Zaznam[] {
  const p = precitajBajty(bajty, zdroj);
  return ocisluj(p.zaznamy, p.obsah ?? obsahBajtov(bajty));
}

function citajText(text: string, zdroj: Zdroj): ZaznamPracovnika[] {
  return zaznamyNacitania(nacitajDoklady(text), zdroj);
}

function zaznamyNacitania(v: VysledokNacitania, zdroj: Zdroj): ZaznamPracovnika[] {
  if (v.doklady.length > 0) return v.doklady.map((d) => zaznam(zdroj, d));
  if (v.chyba !== undefined && v.chyba !== 'prazdny') {
    const d = dokladZNazvu(zdroj.nazov);
    if (d) return [zaznam(zdroj, d, v.chyba)];
  }
  const chyba = v.chyba ?? 'neznamy:' + (v.formatNeznamy?.koren ?? '');
  return [zaznam(zdroj, undefined, chyba)];
}

/** The entries of a text, keeping the text. */
export function zaznamyZTextu(text: string, zdroj: Zdroj): Zaznam[] {
  return ocisluj(citajText(text, zdroj), text);
}

/**
 * The entries a worker made of these bytes, numbered here and given the bytes (a container's
 * entries the inner invoice's bytes); a worker's fault is thrown.
 */
export function zaznamyZVysledku(v: VysledokSuboru, bajty: Uint8Array): Zaznam[] {
  if ('chyba' in v) throw new Error(v.chyba);
  return ocisluj(v.zaznamy, v.obsah ?? obsahBajtov(bajty));
}

/** A worker's job, done wherever it runs: the entries of each file of a chunk, or its fault. */
export function spracujUlohu(u: UlohaPracovnika): VysledokSuboru[] {
  return u.bajty.map((b, i) => {
    try {
      // Without the file's bytes: the page has them already, sending them back would copy every file again.
      return precitajBajty(b, u.zdroje[i]!, u.rozbalitNajviac);
    } catch (e) {
      return { chyba: e instanceof Error ? e.message : String(e) };
    }
  });
}
