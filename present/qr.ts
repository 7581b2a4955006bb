// QR code of a payment payload: an ISO/IEC 18004 symbol at error correction
// level M. The `qrcode` package does the Reed-Solomon coding and module
// placement; the segmentation and the mask choice are made here so that both
// follow the standard exactly (the package's own mask scoring deviates from
// the standard's dark-module rule and ignores the quiet zone).
import { create } from 'qrcode';
import type { QRCodeMaskPattern, QRCodeSegment } from 'qrcode';

/** The module matrix of one QR symbol. */
export interface QrMatica {
  velkost: number;
  je(riadok: number, stlpec: number): boolean;
}

type Rezim = 'numeric' | 'alphanumeric' | 'byte';

const ALFANUM = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:';
const TRIEDY: ReadonlyArray<readonly [number, number]> = [[1, 9], [10, 26], [27, 40]];

function bityPoctu(rezim: Rezim, trieda: number): number {
  const t: Record<Rezim, readonly number[]> = {
    numeric: [10, 12, 14],
    alphanumeric: [9, 11, 13],
    byte: [8, 16, 16],
  };
  return t[rezim][trieda]!;
}

function bityDat(rezim: Rezim, dlzka: number): number {
  if (rezim === 'numeric') return 10 * Math.floor(dlzka / 3) + [0, 4, 7][dlzka % 3]!;
  if (rezim === 'alphanumeric') return 11 * Math.floor(dlzka / 2) + 6 * (dlzka % 2);
  return 8 * dlzka;
}

function utf8Dlzka(kod: number): number {
  return kod < 0x80 ? 1 : kod < 0x800 ? 2 : kod < 0x10000 ? 3 : 4;
}

function segment(data: string, rezim: Rezim): QRCodeSegment {
  if (rezim === 'numeric') return { data, mode: 'numeric' };
  if (rezim === 'alphanumeric') return { data, mode: 'alphanumeric' };
  return { data: new TextEncoder().encode(data), mode: 'byte' };
}

/** The segmentation with the shortest bit stream for one class of versions (exact, by dynamic programming). */
function segmentuj(text: string, trieda: number): { segmenty: QRCodeSegment[]; bity: number } {
  const znaky = Array.from(text);
  const n = znaky.length;
  const jeCislo = znaky.map((z) => z >= '0' && z <= '9');
  const jeAlfa = znaky.map((z) => ALFANUM.includes(z));
  const bajty = znaky.map((z) => utf8Dlzka(z.codePointAt(0)!));

  const cena = new Array<number>(n + 1).fill(Infinity);
  const odkial = new Array<number>(n + 1).fill(-1);
  const akoRezim = new Array<Rezim>(n + 1).fill('byte');
  cena[0] = 0;
  for (let i = 1; i <= n; i++) {
    for (const rezim of ['numeric', 'alphanumeric', 'byte'] as const) {
      const hlavicka = 4 + bityPoctu(rezim, trieda);
      let bajtov = 0;
      for (let j = i - 1; j >= 0; j--) {
        if (rezim === 'numeric' && !jeCislo[j]) break;
        if (rezim === 'alphanumeric' && !jeAlfa[j]) break;
        bajtov += bajty[j]!;
        const dlzka = rezim === 'byte' ? bajtov : i - j;
        const c = cena[j]! + hlavicka + bityDat(rezim, dlzka);
        if (c < cena[i]!) {
          cena[i] = c;
          odkial[i] = j;
          akoRezim[i] = rezim;
        }
      }
    }
  }
  const segmenty: QRCodeSegment[] = [];
  for (let i = n; i > 0; i = odkial[i]!) {
    segmenty.unshift(segment(znaky.slice(odkial[i]!, i).join(''), akoRezim[i]!));
  }
  return { segmenty, bity: cena[n]! };
}

type Symbol = ReturnType<typeof create>;

function vytvor(segmenty: QRCodeSegment[], version?: number, maskPattern?: QRCodeMaskPattern): Symbol | undefined {
  try {
    return create(segmenty, { errorCorrectionLevel: 'M', version, maskPattern });
  } catch {
    return undefined;
  }
}

/** Penalty score of a finished symbol (rules N1 to N4); the quiet zone counts as light. */
export function trestneBody(velkost: number, moduly: Uint8Array): number {
  let body = 0;
  const n = velkost;
  // One line (row or column) at a time, padded with four light modules each side for N3.
  const linka = new Uint8Array(n + 8);
  for (let smer = 0; smer < 2; smer++) {
    for (let k = 0; k < n; k++) {
      for (let i = 0; i < n; i++) linka[i + 4] = smer === 0 ? moduly[k * n + i]! : moduly[i * n + k]!;
      // N1: runs of five or more modules of one colour.
      let dlzka = 1;
      for (let i = 1; i <= n; i++) {
        if (i < n && linka[i + 4] === linka[i + 3]) {
          dlzka++;
        } else {
          if (dlzka >= 5) body += 3 + (dlzka - 5);
          dlzka = 1;
        }
      }
      // N3: dark-light-dark×3-light-dark with four light modules on one side.
      let okno = 0;
      for (let i = 0; i < n + 8; i++) {
        okno = ((okno << 1) | linka[i]!) & 0x7ff;
        if (i >= 10 && (okno === 0x5d0 || okno === 0x05d)) body += 40;
      }
    }
  }
  // N2: 2 x 2 blocks of one colour.
  for (let r = 0; r + 1 < n; r++) {
    for (let s = 0; s + 1 < n; s++) {
      const a = moduly[r * n + s];
      if (a === moduly[r * n + s + 1] && a === moduly[(r + 1) * n + s] && a === moduly[(r + 1) * n + s + 1]) body += 3;
    }
  }
  // N4: distance of the dark share from one half, in whole steps of 5 %.
  let tmave = 0;
  for (let i = 0; i < n * n; i++) tmave += moduly[i]!;
  const spolu = n * n;
  body += 10 * Math.floor(Math.abs(20 * tmave - 10 * spolu) / spolu);
  return body;
}

function moduly(symbol: Symbol): Uint8Array {
  const velkost = symbol.modules.size;
  const data = new Uint8Array(velkost * velkost);
  for (let r = 0; r < velkost; r++) for (let s = 0; s < velkost; s++) data[r * velkost + s] = symbol.modules.get(r, s) ? 1 : 0;
  return data;
}

/** QR symbol of `text` at level M: smallest version, shortest segmentation, lowest-penalty mask. */
export function qrMatica(text: string): QrMatica {
  if (text === '') throw new Error('prázdny text');
  let najlepsia: { segmenty: QRCodeSegment[]; verzia: number } | undefined;
  TRIEDY.forEach(([od, po], trieda) => {
    const { segmenty } = segmentuj(text, trieda);
    // A fixed mask keeps the library from scoring masks while only the version is sought.
    const symbol = vytvor(segmenty, undefined, 0);
    if (!symbol || symbol.version < od || symbol.version > po) return;
    if (!najlepsia || symbol.version < najlepsia.verzia) najlepsia = { segmenty, verzia: symbol.version };
  });
  if (!najlepsia) throw new Error('text sa nezmestí do QR kódu');

  let vysledok: Uint8Array | undefined;
  let velkost = 0;
  let minimum = Infinity;
  for (let maska = 0; maska < 8; maska++) {
    const symbol = vytvor(najlepsia.segmenty, najlepsia.verzia, maska as QRCodeMaskPattern);
    if (!symbol) continue;
    const m = moduly(symbol);
    const body = trestneBody(symbol.modules.size, m);
    if (body < minimum) {
      minimum = body;
      vysledok = m;
      velkost = symbol.modules.size;
    }
  }
  if (!vysledok) throw new Error('QR kód sa nepodarilo vytvoriť');
  const data = vysledok;
  return { velkost, je: (r, s) => data[r * velkost + s] === 1 };
}

/** SVG drawing of the QR code of `text`, with a four-module quiet zone. */
export function qrSvg(text: string, velkost = 168): string {
  const m = qrMatica(text);
  const strana = m.velkost + 8;
  const d: string[] = [];
  for (let r = 0; r < m.velkost; r++) {
    for (let s = 0; s < m.velkost; s++) if (m.je(r, s)) d.push(`M${s + 4} ${r + 4}h1v1h-1z`);
  }
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${strana} ${strana}" width="${velkost}" height="${velkost}"` +
    ` shape-rendering="crispEdges" role="img" aria-label="QR">` +
    `<rect x="0" y="0" width="${strana}" height="${strana}" fill="#fff"/>` +
    `<path fill="#000" d="${d.join('')}"/></svg>`
  );
}
