// Number and date parsing shared by every reader.

const BIELE = /[\s\u00a0]+/g;
const CISLO = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;

/** Amounts, quantities, prices and rates: "1 234,56", "1.234,56", "1234.5", "1e3". */
export function cisloZTextu(text: string | undefined): number | undefined {
  if (text === undefined) return undefined;
  let t = text.replace(BIELE, '');
  if (!t) return undefined;
  if (/,\d+$/.test(t) && t.includes('.')) t = t.replace(/\./g, '');
  t = t.replace(',', '.');
  if (!CISLO.test(t)) return undefined;
  const n = Number(t);
  return Number.isFinite(n) ? n : undefined;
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
