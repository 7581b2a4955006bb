// The workspace entries of one file: from its bytes, or from its decoded text. Entries made
// from bytes keep the bytes, not the text (`textZaznamu` decodes them again).
import { dekodujBajty } from '../../core/dekodovanie';
import { nacitajDoklady } from '../../core/nacitanie';
import { dokladZNazvu } from '../../core/nazovSuboru';
import type { Doklad, Zdroj } from '../../core/model';
import { skontrolujDoklad } from '../../present/kontrola';
import { dalsieId, type Zaznam } from '../pracovisko/stav';
import type { UlohaPracovnika, VysledokSuboru, ZaznamPracovnika } from './spravyPracovnika';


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

/** The entries of a file's bytes, not yet numbered: what an intake worker makes. */
export function citajBajty(bajty: Uint8Array, zdroj: Zdroj): ZaznamPracovnika[] {
  const z: Zdroj = { ...zdroj };
  if (z.velkost === undefined) z.velkost = bajty.length;
  if (bajty.length === 0) {
    const d = dokladZNazvu(z.nazov);
    return [d ? zaznam(z, d) : zaznam(z, undefined, 'prazdny')];
  }
  const koniec = koniecMoznehoXml(bajty);
  if (koniec >= 0) return zaznamyBezXml(bajty, z, koniec);
  const { text, kodovanie } = dekodujBajty(bajty);
  z.kodovanie = kodovanie;
  return citajText(text, z);
}

/** What an entry of these bytes keeps: the bytes when they may be XML, else nothing. */
function obsahBajtov(bajty: Uint8Array): Uint8Array | string {
  return mozeBytXml(bajty) ? bajty : '';
}

export function zaznamyZBajtov(bajty: Uint8Array, zdroj: Zdroj): Zaznam[] {
  return ocisluj(citajBajty(bajty, zdroj), obsahBajtov(bajty));
}

function citajText(text: string, zdroj: Zdroj): ZaznamPracovnika[] {
  const v = nacitajDoklady(text);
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

/** The entries a worker made of these bytes, numbered here and given the bytes; a worker's fault is thrown. */
export function zaznamyZVysledku(v: VysledokSuboru, bajty: Uint8Array): Zaznam[] {
  if ('chyba' in v) throw new Error(v.chyba);
  return ocisluj(v.zaznamy, obsahBajtov(bajty));
}

/** A worker's job, done wherever it runs: the entries of each file of a chunk, or its fault. */
export function spracujUlohu(u: UlohaPracovnika): VysledokSuboru[] {
  return u.bajty.map((b, i) => {
    try {
      // Without the bytes: the page has them already, sending them back would copy every file again.
      const zaznamy = citajBajty(b, u.zdroje[i]!);
      return { zaznamy };
    } catch (e) {
      return { chyba: e instanceof Error ? e.message : String(e) };
    }
  });
}
