// Sorting of the list: Slovak collation with numbers inside text compared by value (F2 before F10).
import { bezDiakritiky, protistrana } from './protistrana';
import type { Zaznam, Zoradenie } from './stav';

const kolator = new Intl.Collator('sk', { numeric: true });

export function porovnajText(a: string, b: string): number {
  return kolator.compare(a, b);
}

// The collator is several times slower than comparing plain strings, too slow for tens of thousands
// of entries. For text made only of ASCII letters, digits and common punctuation, `klucTextu` builds a
// key whose plain string order is the collator's order: punctuation, then numbers by value, then
// letters, all case-blind, with "ch" as the Slovak letter after "h"; then, letter by letter, lower case
// before upper case (ch, cH, Ch, CH). The punctuation ranks are taken from the collator itself. Text
// with other characters or very long digit runs gets no key and is compared by the collator.
const INTERPUNKCIA = '\t\n\r _-,;:!?.\'"()[]{}@*/\\&#%`^+<=>|~$';
const RYCHLY_TEXT = /^[0-9A-Za-z\t\n\r _\-,;:!?.'"()[\]{}@*/\\&#%`^+<=>|~$]*$/;
// Every unit stays below 0x100: engines compare such one-byte strings about twice as fast.
const PRIMARNE_INTERPUNKCIA = 0x10;
const PRIMARNE_CISLO = 0x40;
const PRIMARNE_PISMENO = 0x80;
const NAJDLHSIE_CISLO = 60;

const vahyInterpunkcie = ((): Map<string, number> => {
  const znaky = [...INTERPUNKCIA].sort(porovnajText);
  const vahy = new Map<string, number>();
  let rad = 0;
  znaky.forEach((z, i) => {
    if (i > 0 && porovnajText(znaky[i - 1]!, z) !== 0) rad++;
    vahy.set(z, PRIMARNE_INTERPUNKCIA + rad);
  });
  return vahy;
})();

/** The plain-order key of a text, or nothing when only the collator can order it. */
export function klucTextu(text: string): string | undefined {
  if (!RYCHLY_TEXT.test(text)) return undefined;
  let primarne = '';
  let terciarne = '';
  for (let i = 0; i < text.length; ) {
    const k = text.charCodeAt(i);
    if (k >= 48 && k <= 57) {
      let j = i;
      while (j < text.length && text.charCodeAt(j) >= 48 && text.charCodeAt(j) <= 57) j++;
      // Leading zeros do not count; a run of zeros is the number 0.
      let cislice = text.slice(i, j).replace(/^0+/, '');
      if (cislice === '') cislice = '0';
      if (cislice.length > NAJDLHSIE_CISLO) return undefined;
      primarne += String.fromCharCode(PRIMARNE_CISLO + cislice.length);
      for (let d = 0; d < cislice.length; d++) primarne += String.fromCharCode(PRIMARNE_CISLO + cislice.charCodeAt(d) - 48);
      i = j;
    } else if ((k >= 65 && k <= 90) || (k >= 97 && k <= 122)) {
      const male = k >= 97;
      const poradie = male ? k - 97 : k - 65;
      const dalsi = text.charCodeAt(i + 1) | 0x20;
      if (poradie === 2 && dalsi === 0x68) {
        primarne += String.fromCharCode(PRIMARNE_PISMENO + 2 * 7 + 1);
        terciarne += String(2 * (male ? 0 : 1) + (text.charCodeAt(i + 1) >= 97 ? 0 : 1));
        i += 2;
        continue;
      }
      primarne += String.fromCharCode(PRIMARNE_PISMENO + 2 * poradie);
      terciarne += male ? '0' : '1';
      i++;
    } else {
      primarne += String.fromCharCode(vahyInterpunkcie.get(text[i]!)!);
      i++;
    }
  }
  return primarne + '\u0001' + terciarne;
}

/** Text order with its keys when both have one, else by the collator. */
function porovnajSKlucmi(a: string, ka: string | undefined, b: string, kb: string | undefined): number {
  if (ka !== undefined && kb !== undefined) return ka < kb ? -1 : ka > kb ? 1 : 0;
  return porovnajText(a, b);
}

const CISELNE = new Set(['bezDph', 'sDph', 'naUhradu']);

/** Columns that start descending when first chosen. */
const ZOSTUPNE_NAJPRV = new Set(['datum', 'sDph', 'bezDph']);

function kluc(z: Zaznam, stlpec: string): string | number | undefined {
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

interface Riadok {
  z: Zaznam;
  /** Workspace position: the last word between equal entries. */
  i: number;
  /** The column's key: a number for amounts (absent when missing), else text. */
  k: string | number | undefined;
  rk: string | undefined;
  c: string;
  rc: string | undefined;
  /** True when key and tie-break both have their plain-order form. */
  rychly: boolean;
  /** Amount for plain comparison; a missing one is the lowest of all. */
  n: number;
}

function porovnajRiadky(a: Riadok, b: Riadok): number {
  if (typeof a.k === 'number' && typeof b.k === 'number') return a.k - b.k;
  // A missing amount is the lowest of all.
  if (a.k === undefined || b.k === undefined) return a.k === b.k ? 0 : a.k === undefined ? -1 : 1;
  return porovnajSKlucmi(String(a.k), a.rk, String(b.k), b.rk);
}

// The plain-order keys of an entry, by column, kept for its lifetime: a record does not change after
// intake, except the backup direction that chooses the counterparty, which is part of that name.
const pamatZaznamov = new WeakMap<Zaznam, Map<string, string | null>>();

function rychlyKluc(z: Zaznam, stlpec: string): string | undefined {
  let pamat = pamatZaznamov.get(z);
  if (!pamat) {
    pamat = new Map();
    pamatZaznamov.set(z, pamat);
  }
  const meno = stlpec === 'odberatel' ? 'odberatel|' + (z.zaloha?.smer ?? '') : stlpec;
  let v = pamat.get(meno);
  if (v === undefined) {
    v = klucTextu(String(kluc(z, stlpec) ?? '')) ?? null;
    pamat.set(meno, v);
  }
  return v ?? undefined;
}

/** A sorted copy; equal entries keep their order, descending reverses the tie-break too. */
export function zoradZaznamy(zaznamy: readonly Zaznam[], zoradenie: Zoradenie): Zaznam[] {
  const { stlpec, zostupne } = zoradenie;
  const ciselny = CISELNE.has(stlpec);
  const podlaCisla = stlpec === 'cislo';
  const znamienko = zostupne ? -1 : 1;
  const rychle: Riadok[] = [];
  const pomale: Riadok[] = [];
  const texty = (r: Riadok): void => {
    if (!ciselny) r.k = String(kluc(r.z, stlpec) ?? '');
    r.c = r.z.doklad?.cislo ?? '';
  };
  zaznamy.forEach((z, i) => {
    const rk = ciselny ? undefined : rychlyKluc(z, stlpec);
    const rc = podlaCisla ? undefined : rychlyKluc(z, 'cislo');
    const rychly = (ciselny || rk !== undefined) && (podlaCisla || rc !== undefined);
    const k = ciselny ? kluc(z, stlpec) : undefined;
    const r: Riadok = { z, i, k, rk, c: '', rc, rychly, n: typeof k === 'number' ? k : -Infinity };
    if (rychly) {
      rychle.push(r);
    } else {
      texty(r);
      pomale.push(r);
    }
  });
  const porovnaj = (a: Riadok, b: Riadok): number => {
    let r = porovnajRiadky(a, b);
    if (r === 0 && !podlaCisla) r = porovnajSKlucmi(a.c, a.rc, b.c, b.rc);
    return znamienko * r;
  };
  // Entries whose keys have their plain-order form need one plain comparison per pair; the few
  // others go through the collator, and the two sorted runs are merged.
  // In this group amounts are numbers (missing ones -Infinity) and text keys are all present, so
  // absent fields are equal on both sides and plain comparisons decide.
  rychle.sort((a, b) => {
    if (a.n !== b.n) return a.n < b.n ? -znamienko : znamienko;
    if (a.rk !== b.rk) return a.rk! < b.rk! ? -znamienko : znamienko;
    if (a.rc !== b.rc) return a.rc! < b.rc! ? -znamienko : znamienko;
    return 0;
  });
  if (pomale.length === 0) return rychle.map((r) => r.z);
  // Merging compares by text as well, which the quick entries have not needed so far.
  for (const r of rychle) texty(r);
  pomale.sort(porovnaj);
  const vysledok: Zaznam[] = [];
  let a = 0;
  let b = 0;
  while (a < rychle.length && b < pomale.length) {
    const x = rychle[a]!;
    const y = pomale[b]!;
    if ((porovnaj(x, y) || x.i - y.i) <= 0) {
      vysledok.push(x.z);
      a++;
    } else {
      vysledok.push(y.z);
      b++;
    }
  }
  for (; a < rychle.length; a++) vysledok.push(rychle[a]!.z);
  for (; b < pomale.length; b++) vysledok.push(pomale[b]!.z);
  return vysledok;
}

/** The sort order after choosing a column: the same column flips, a new one starts in its own direction. */
export function zmenZoradenie(teraz: Zoradenie, stlpec: string): Zoradenie {
  if (teraz.stlpec === stlpec) return { stlpec, zostupne: !teraz.zostupne };
  return { stlpec, zostupne: ZOSTUPNE_NAJPRV.has(stlpec) };
}
