// Reading ZIP archives: central directory (ZIP64 included), stored and deflated members.
// Inflation is bounded per member and per archive so that a tiny hostile archive cannot
// exhaust the page's memory.
import { rozbalObmedzene } from '../../core/rozbalenie';
import type { Vstup } from '../pracovisko/stav';

export interface ClenZip {
  /** Member path as stored in the archive, "/" separated. */
  cesta: string;
  data: Uint8Array;
}

export interface LimityZip {
  /** Largest unpacked member; larger ones are left out (the host reads no larger file either). */
  clen: number;
  /** Unpacked bytes of one archive; members beyond it are left out. */
  spolu: number;
}

export const LIMITY_ZIP: LimityZip = {
  clen: 52_428_800,
  spolu: 1024 * 1024 * 1024,
};

const SIG_KONIEC = 0x06054b50;
const SIG_ZIP64_LOKATOR = 0x07064b50;
const SIG_ZIP64_KONIEC = 0x06064b50;
const SIG_CENTRALNY = 0x02014b50;
const SIG_LOKALNY = 0x04034b50;
const MAX_KOMENTAR = 0xffff;
const ZIP64_32 = 0xffffffff;

function chyba(text: string): never {
  throw new Error(text);
}

function u64(v: DataView, o: number): number {
  return Number(v.getBigUint64(o, true));
}

/** A member the page never wants: folders, macOS resource forks, hidden files. */
export function jeZbytocnyClen(cesta: string): boolean {
  if (cesta.endsWith('/')) return true;
  return cesta.split('/').some((c) => c.startsWith('__MACOSX') || c.startsWith('.'));
}

function nazovClena(bajty: Uint8Array, utf8: boolean): string {
  if (utf8) return new TextDecoder('utf-8').decode(bajty);
  let s = '';
  for (const b of bajty) s += String.fromCharCode(b);
  return s;
}

function najdiKoniec(v: DataView): number {
  const posledny = v.byteLength - 22;
  const prvy = Math.max(0, posledny - MAX_KOMENTAR);
  for (let o = posledny; o >= prvy; o--) {
    if (v.getUint32(o, true) === SIG_KONIEC) return o;
  }
  return chyba('chýba koncový záznam ZIP');
}

/**
 * The wanted members of an archive, in central-directory order; a later member of the same
 * name replaces an earlier one. Throws when the archive cannot be read.
 */
export function citajZip(bajty: Uint8Array, limity: LimityZip = LIMITY_ZIP): ClenZip[] {
  return precitajZip(bajty, limity).clenovia;
}

/**
 * `citajZip`, also saying whether members were left out because the unpacked bytes reached
 * `limity.spolu`; members for which `preskoc` is true are not unpacked and cost nothing.
 */
export function precitajZip(
  bajty: Uint8Array,
  limity: LimityZip = LIMITY_ZIP,
  preskoc?: (cesta: string) => boolean,
): { clenovia: ClenZip[]; orezany: boolean } {
  const v = new DataView(bajty.buffer, bajty.byteOffset, bajty.byteLength);
  if (bajty.length < 22) chyba('chýba koncový záznam ZIP');
  const koniec = najdiKoniec(v);
  let pocet = v.getUint16(koniec + 10, true);
  let velkostAdr = v.getUint32(koniec + 12, true);
  let zaciatokAdr = v.getUint32(koniec + 16, true);

  if (koniec >= 20 && v.getUint32(koniec - 20, true) === SIG_ZIP64_LOKATOR) {
    const z64 = u64(v, koniec - 20 + 8);
    if (z64 + 56 > bajty.length || v.getUint32(z64, true) !== SIG_ZIP64_KONIEC) chyba('poškodený záznam ZIP64');
    pocet = u64(v, z64 + 32);
    velkostAdr = u64(v, z64 + 40);
    zaciatokAdr = u64(v, z64 + 48);
  }
  if (zaciatokAdr + velkostAdr > bajty.length) chyba('adresár ZIP je mimo súboru');

  const clenovia = new Map<string, ClenZip>();
  let spolu = 0;
  let orezany = false;
  let o = zaciatokAdr;
  for (let i = 0; i < pocet; i++) {
    if (o + 46 > bajty.length || v.getUint32(o, true) !== SIG_CENTRALNY) chyba('poškodený adresár ZIP');
    const priznaky = v.getUint16(o + 8, true);
    const metoda = v.getUint16(o + 10, true);
    let zbalena = v.getUint32(o + 20, true);
    let rozbalena = v.getUint32(o + 24, true);
    const dlzkaMena = v.getUint16(o + 28, true);
    const dlzkaExtra = v.getUint16(o + 30, true);
    const dlzkaKomentara = v.getUint16(o + 32, true);
    let lokalny = v.getUint32(o + 42, true);
    const koniecZaznamu = o + 46 + dlzkaMena + dlzkaExtra + dlzkaKomentara;
    if (koniecZaznamu > bajty.length) chyba('poškodený adresár ZIP');
    const cesta = nazovClena(bajty.subarray(o + 46, o + 46 + dlzkaMena), (priznaky & 2048) !== 0);

    // ZIP64 extra field: only the values whose 32-bit field is saturated are present, in this order.
    let e = o + 46 + dlzkaMena;
    const koniecExtra = e + dlzkaExtra;
    while (e + 4 <= koniecExtra) {
      const id = v.getUint16(e, true);
      const dlzka = v.getUint16(e + 2, true);
      if (id === 0x0001) {
        let p = e + 4;
        const hranica = Math.min(e + 4 + dlzka, koniecExtra);
        if (rozbalena === ZIP64_32 && p + 8 <= hranica) { rozbalena = u64(v, p); p += 8; }
        if (zbalena === ZIP64_32 && p + 8 <= hranica) { zbalena = u64(v, p); p += 8; }
        if (lokalny === ZIP64_32 && p + 8 <= hranica) { lokalny = u64(v, p); p += 8; }
      }
      e += 4 + dlzka;
    }
    o = koniecZaznamu;

    if (jeZbytocnyClen(cesta)) continue;
    if (rozbalena > limity.clen) continue;
    if (preskoc?.(cesta)) continue;
    // Encrypted data would only inflate to garbage or fail halfway.
    if (priznaky & 1) chyba('šifrovaný člen ZIP');
    if (metoda !== 0 && metoda !== 8) chyba(`nepodporovaná kompresia ZIP (${metoda})`);
    if (lokalny + 30 > bajty.length || v.getUint32(lokalny, true) !== SIG_LOKALNY) chyba('poškodená hlavička člena ZIP');
    const zaciatokDat = lokalny + 30 + v.getUint16(lokalny + 26, true) + v.getUint16(lokalny + 28, true);
    if (zaciatokDat + zbalena > bajty.length) chyba('člen ZIP je mimo súboru');
    const surove = bajty.subarray(zaciatokDat, zaciatokDat + zbalena);

    const zostava = limity.spolu - spolu;
    if (zostava <= 0) {
      orezany = true;
      break;
    }
    let data: Uint8Array | null;
    if (metoda === 0) {
      data = surove.length > limity.clen ? null : surove;
      if (data && data.length > zostava) {
        orezany = true;
        break;
      }
    } else {
      const max = Math.min(limity.clen, zostava);
      data = rozbalObmedzene(surove, max);
      // Past the archive's budget: stop; past the member limit: leave this member out.
      if (!data && max < limity.clen) {
        orezany = true;
        break;
      }
    }
    if (!data) continue;
    spolu += data.length;
    clenovia.delete(cesta);
    clenovia.set(cesta, { cesta, data });
  }
  return { clenovia: [...clenovia.values()], orezany };
}

/** Input items for the members of a ZIP; their paths start with the ZIP's name without ".zip". */
export function vstupyZoZip(nazovZip: string, bajty: Uint8Array): Vstup[] {
  return vstupyClenov(nazovZip, citajZip(bajty));
}

/** Input items for unpacked members; with the archive's identity, each member has its own. */
export function vstupyClenov(nazovZip: string, clenovia: ClenZip[], archiv?: string): Vstup[] {
  const predpona = nazovZip.replace(/\.zip$/i, '');
  return clenovia.map((c) => {
    const v: Vstup = {
      nazov: c.cesta.slice(c.cesta.lastIndexOf('/') + 1),
      relativna: predpona + '/' + c.cesta,
      velkost: c.data.length,
      nacitaj: () => Promise.resolve(c.data),
    };
    if (archiv !== undefined) v.totoznost = totoznostClena(archiv, c.cesta);
    return v;
  });
}

/** A member is the same file as another when its archive and its path inside are the same. */
export function totoznostClena(archiv: string, cesta: string): string {
  return `z\0${archiv}\0${cesta}`;
}
