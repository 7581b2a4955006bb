// Number and date parsing shared by every reader.

import type { Doklad } from './model';

const BIELE = /[\s\u00a0]+/g;
const CISLO = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;

// A double holds 15 significant decimal digits exactly; past them, or past this size, what the
// program would show or export are digits that are not in the file.
const PRESNYCH_CIFIER = 15;
const NAJVACSIE = 1e15;

let mimoRozsahu: string[] | undefined;

/** Reads one document, noting on it the numbers of its file that cannot be held exactly. */
export function sKontrolouRozsahu<T extends Doklad>(citaj: () => T): T {
  const vonkajsie = mimoRozsahu;
  mimoRozsahu = [];
  try {
    const d = citaj();
    if (mimoRozsahu.length) d.mimoRozsahu = mimoRozsahu;
    return d;
  } finally {
    mimoRozsahu = vonkajsie;
  }
}

function platnychCifier(t: string): number {
  const mantisa = t.replace(/[eE].*$/, '').replace(/^[+-]/, '').replace('.', '');
  return mantisa.replace(/^0+/, '').replace(/0+$/, '').length;
}

/** Amounts, quantities, prices and rates: "1 234,56", "1.234,56", "1234.5", "1e3". */
export function cisloZTextu(text: string | undefined): number | undefined {
  if (text === undefined) return undefined;
  let t = text.replace(BIELE, '');
  if (!t) return undefined;
  if (/,\d+$/.test(t) && t.includes('.')) t = t.replace(/\./g, '');
  t = t.replace(',', '.');
  if (!CISLO.test(t)) return undefined;
  const n = Number(t);
  if (!Number.isFinite(n) || Math.abs(n) >= NAJVACSIE || platnychCifier(t) > PRESNYCH_CIFIER) {
    mimoRozsahu?.push(text.trim());
    return undefined;
  }
  // "-0" is zero, not a negative amount.
  return n === 0 ? 0 : n;
}

/** ISO date text from "2026-10-15T…", "20261015" or "5. 3. 2026"; ranges are not tested. */
export function datumZTextu(text: string | undefined): string | undefined {
  if (!text) return undefined;
  const t = text.trim();
  if (/^\d{4}-\d{2}-\d{2}/.test(t)) return t.slice(0, 10);
  if (/^\d{8}$/.test(t)) return `${t.slice(0, 4)}-${t.slice(4, 6)}-${t.slice(6, 8)}`;
  const m = /^(\d{1,2})\.\s*(\d{1,2})\.\s*(\d{4})/.exec(t);
  if (m) return `${m[3]}-${m[2]!.padStart(2, '0')}-${m[1]!.padStart(2, '0')}`;
  return undefined;
}
