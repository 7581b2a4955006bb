// Display formatting of amounts, numbers, dates and sizes, and cent rounding.
import { aktualnyJazyk } from '../core/preklad';

const lokalita = (): string => (aktualnyJazyk() === 'sk' ? 'sk-SK' : 'en-GB');

// Building an Intl formatter is far costlier than using one; keep each for the program's life.
const formatovace = new Map<string, Intl.NumberFormat>();

function formatovac(kluc: string, vyrob: () => Intl.NumberFormat): Intl.NumberFormat {
  let f = formatovace.get(kluc);
  if (!f) {
    f = vyrob();
    formatovace.set(kluc, f);
  }
  return f;
}

function dvaDesatinne(loc: string): Intl.NumberFormat {
  return formatovac(`${loc}|2`, () =>
    new Intl.NumberFormat(loc, { minimumFractionDigits: 2, maximumFractionDigits: 2 }),
  );
}

const platneCislo = (x: unknown): x is number => typeof x === 'number' && Number.isFinite(x);

/** Money with exactly two decimals; the currency symbol only for a well-formed ISO 4217 code. */
export function formatujSumu(hodnota?: number | null, mena?: string | null): string {
  if (!platneCislo(hodnota)) return '';
  // Zero has no sign; a negative amount that only rounds to zero keeps its own.
  if (hodnota === 0) hodnota = 0;
  const loc = lokalita();
  if (mena && /^[A-Z]{3}$/.test(mena)) {
    let f: Intl.NumberFormat | undefined;
    try {
      f = formatovac(`${loc}|${mena}`, () =>
        new Intl.NumberFormat(loc, {
          style: 'currency',
          currency: mena,
          minimumFractionDigits: 2,
          maximumFractionDigits: 2,
        }),
      );
    } catch {
      f = undefined;
    }
    if (f) return f.format(hodnota);
  }
  return dvaDesatinne(loc).format(hodnota);
}

/** Plain number with at most `maxDesatinne` decimals, trailing zeros dropped. */
export function formatujCislo(hodnota?: number | null, maxDesatinne = 4): string {
  if (!platneCislo(hodnota)) return '';
  const loc = lokalita();
  return formatovac(`${loc}|0-${maxDesatinne}`, () =>
    new Intl.NumberFormat(loc, { minimumFractionDigits: 0, maximumFractionDigits: maxDesatinne }),
  ).format(hodnota);
}

/** Unit price: 2 to 6 decimals, never a currency. */
export function formatujJednCenu(hodnota?: number | null): string {
  if (!platneCislo(hodnota)) return '';
  const loc = lokalita();
  return formatovac(`${loc}|2-6`, () =>
    new Intl.NumberFormat(loc, { minimumFractionDigits: 2, maximumFractionDigits: 6 }),
  ).format(hodnota);
}

/** ISO date to "5. 3. 2024" (Slovak) or "05/03/2024" (English); anything else unchanged. */
export function formatujDatum(iso?: string | null): string {
  if (!iso) return '';
  const [rok, mesiac, den] = iso.split('-');
  if (!rok || !mesiac || !den) return iso;
  if (aktualnyJazyk() === 'sk') {
    const bezNul = (s: string) => s.replace(/^0+(?=.)/, '');
    return `${bezNul(den)}. ${bezNul(mesiac)}. ${rok}`;
  }
  return `${den}/${mesiac}/${rok}`;
}

export function formatujVelkost(bajty: number): string {
  if (bajty < 1024) return `${bajty} B`;
  if (bajty < 1024 * 1024) return `${formatujCislo(bajty / 1024, 1)} kB`;
  return `${formatujCislo(bajty / (1024 * 1024), 1)} MB`;
}

/** Hundredths, halves up; the epsilon lifts values like 1.005 that sit just below the half. */
export function zaokruhliCenty(x: number): number {
  return Math.round((x + Number.EPSILON) * 100) / 100;
}
