// Sorting of the list: Slovak collation with numbers inside text compared by value (F2 before F10).
import { bezDiakritiky, protistrana } from './protistrana';
import type { Zaznam, Zoradenie } from './stav';

const kolator = new Intl.Collator('sk', { numeric: true });

export function porovnajText(a: string, b: string): number {
  return kolator.compare(a, b);
}

const CISELNE = new Set(['bezDph', 'sDph', 'naUhradu']);

/** Columns that start descending when first chosen. */
const ZOSTUPNE_NAJPRV = new Set(['datum', 'sDph', 'bezDph']);

type Kluc = string | number | undefined;

function kluc(z: Zaznam, stlpec: string): Kluc {
  const d = z.doklad;
  switch (stlpec) {
    case 'cislo':
      return d?.cislo ?? '';
    case 'datum':
      return d?.datumVystavenia ?? '';
    case 'odberatel':
      return bezDiakritiky(protistrana(z)?.nazov ?? '');
    case 'bezDph':
      return d?.sumy.bezDph;
    case 'sDph':
      return d?.sumy.sDph;
    case 'naUhradu':
      return d?.sumy.naUhradu;
    case 'splatnost':
      return d?.datumSplatnosti ?? '';
    case 'subor':
      return z.zdroj.relativna ?? z.zdroj.nazov;
    default:
      return '';
  }
}

function porovnajKluce(a: Kluc, b: Kluc): number {
  if (typeof a === 'number' && typeof b === 'number') return a - b;
  // A missing amount is the lowest of all.
  if (a === undefined || b === undefined) return a === b ? 0 : a === undefined ? -1 : 1;
  return porovnajText(String(a), String(b));
}

/** A sorted copy; equal entries keep their order, descending reverses the tie-break too. */
export function zoradZaznamy(zaznamy: readonly Zaznam[], zoradenie: Zoradenie): Zaznam[] {
  const { stlpec, zostupne } = zoradenie;
  const ciselny = CISELNE.has(stlpec);
  const riadky = zaznamy.map((z) => {
    const k = kluc(z, stlpec);
    return { z, k: ciselny ? k : (k ?? ''), c: z.doklad?.cislo ?? '' };
  });
  const znamienko = zostupne ? -1 : 1;
  riadky.sort((a, b) => {
    let r = porovnajKluce(a.k, b.k);
    if (r === 0 && stlpec !== 'cislo') r = porovnajText(a.c, b.c);
    return znamienko * r;
  });
  return riadky.map((r) => r.z);
}

/** The sort order after choosing a column: the same column flips, a new one starts in its own direction. */
export function zmenZoradenie(teraz: Zoradenie, stlpec: string): Zoradenie {
  if (teraz.stlpec === stlpec) return { stlpec, zostupne: !teraz.zostupne };
  return { stlpec, zostupne: ZOSTUPNE_NAJPRV.has(stlpec) };
}
