// A ZIP file whose members are stored as they are: no compression, UTF-8 names, no ZIP64
// (at most 65,535 members and 4 GiB in all).
import { crc32 } from '../../present/paybysquare';

export interface SuborZipu {
  /** Member path; "\" is taken as "/". */
  cesta: string;
  data: Uint8Array;
  /** Modification time; now when absent. */
  datum?: Date;
}

const UTF8 = 0x0800;
// Made by a Unix system, format 2.0. Info-ZIP's unzip converts the names of members made on
// MS-DOS from the OEM code page even when they carry the UTF-8 flag, which garbles every
// diacritic; with Unix as the maker it honours the flag. Unix makers carry the file mode in the
// external attributes: a regular file, rw-r--r--, so extracted copies stay readable.
const VYROBENE = (3 << 8) | 20;
const ATRIBUTY = (0o100644 << 16) >>> 0;

// DOS time and date in local time, as ZIP readers show them.
function dosCas(d: Date): { cas: number; datum: number } {
  const cas = (d.getHours() * 2048 + d.getMinutes() * 32 + Math.floor(d.getSeconds() / 2)) & 0xffff;
  const datum = ((d.getFullYear() - 1980) * 512 + (d.getMonth() + 1) * 32 + d.getDate()) & 0xffff;
  return { cas, datum };
}

export function zipBezKompresie(subory: readonly SuborZipu[]): Uint8Array {
  const kodovac = new TextEncoder();
  const lokalne: Uint8Array[] = [];
  const centralne: Uint8Array[] = [];
  let posun = 0;
  let velkostAdresara = 0;
  const teraz = new Date();

  for (const s of subory) {
    const meno = kodovac.encode(s.cesta.replace(/\\/g, '/'));
    const { cas, datum } = dosCas(s.datum ?? teraz);
    const crc = crc32(s.data);
    const dlzka = s.data.length;

    const h = new Uint8Array(30 + meno.length);
    const v = new DataView(h.buffer);
    v.setUint32(0, 0x04034b50, true);
    v.setUint16(4, 20, true);
    v.setUint16(6, UTF8, true);
    v.setUint16(8, 0, true);
    v.setUint16(10, cas, true);
    v.setUint16(12, datum, true);
    v.setUint32(14, crc, true);
    v.setUint32(18, dlzka, true);
    v.setUint32(22, dlzka, true);
    v.setUint16(26, meno.length, true);
    v.setUint16(28, 0, true);
    h.set(meno, 30);
    lokalne.push(h, s.data);

    const c = new Uint8Array(46 + meno.length);
    const w = new DataView(c.buffer);
    w.setUint32(0, 0x02014b50, true);
    w.setUint16(4, VYROBENE, true);
    w.setUint16(6, 20, true);
    w.setUint16(8, UTF8, true);
    w.setUint16(10, 0, true);
    w.setUint16(12, cas, true);
    w.setUint16(14, datum, true);
    w.setUint32(16, crc, true);
    w.setUint32(20, dlzka, true);
    w.setUint32(24, dlzka, true);
    w.setUint16(28, meno.length, true);
    // Extra, comment, disk start and internal attributes stay 0.
    w.setUint32(38, ATRIBUTY, true);
    w.setUint32(42, posun, true);
    c.set(meno, 46);
    centralne.push(c);

    posun += h.length + dlzka;
    velkostAdresara += c.length;
  }

  const koniec = new Uint8Array(22);
  const k = new DataView(koniec.buffer);
  k.setUint32(0, 0x06054b50, true);
  k.setUint16(8, subory.length, true);
  k.setUint16(10, subory.length, true);
  k.setUint32(12, velkostAdresara, true);
  k.setUint32(16, posun, true);

  // One copy at the end instead of growing a buffer member by member.
  const vystup = new Uint8Array(posun + velkostAdresara + 22);
  let i = 0;
  for (const kus of [...lokalne, ...centralne, koniec]) {
    vystup.set(kus, i);
    i += kus.length;
  }
  return vystup;
}
