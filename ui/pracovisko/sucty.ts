// Totals per currency and groups of entries by year, month or company.
import { zaokruhliCenty } from '../../present/format';
import { inePodoby } from './duplikaty';
import { klucProtistrany, protistrana } from './protistrana';
import type { Zaznam } from './stav';
import { porovnajText } from './poradieZoznamu';

export interface SuctyMeny {
  mena: string;
  pocet: number;
  bezDph: number;
  dph: number;
  sDph: number;
  naUhradu: number;
}

/**
 * Totals per currency, in order of first appearance; incomplete and missing documents are left out,
 * and an invoice present as its XML and its PDF counts once.
 */
export function suctyPodlaMeny(zaznamy: readonly Zaznam[]): SuctyMeny[] {
  const podlaMeny = new Map<string, SuctyMeny>();
  const mimo = inePodoby(zaznamy);
  for (const z of zaznamy) {
    const d = z.doklad;
    if (!d || d.neuplny || mimo.has(z)) continue;
    let s = podlaMeny.get(d.mena);
    if (!s) {
      s = { mena: d.mena, pocet: 0, bezDph: 0, dph: 0, sDph: 0, naUhradu: 0 };
      podlaMeny.set(d.mena, s);
    }
    // A credit note stored with positive amounts subtracts; one stored negative already does.
    const znamienko = d.druh === 'dobropis' && (d.sumy.sDph ?? 0) > 0 ? -1 : 1;
    const pripocitaj = (sucet: number, hodnota?: number): number => zaokruhliCenty(sucet + znamienko * (hodnota ?? 0));
    s.pocet++;
    s.bezDph = pripocitaj(s.bezDph, d.sumy.bezDph);
    s.dph = pripocitaj(s.dph, d.sumy.dph);
    s.sDph = pripocitaj(s.sDph, d.sumy.sDph);
    s.naUhradu = pripocitaj(s.naUhradu, d.sumy.naUhradu);
  }
  return [...podlaMeny.values()];
}

export type Zoskupenie = 'rok' | 'mesiac' | 'firma';

export interface Skupina {
  kluc: string;
  nazov: string;
  polozky: Zaznam[];
  /** How many documents the entries are: an invoice's XML and its PDF are one. */
  pocet: number;
  /** Earliest and latest non-empty issue date; absent when no entry has one. */
  prva?: string;
  posledna?: string;
  sucty: SuctyMeny[];
}

const BEZ_KLUCA = '—';

function klucSkupiny(z: Zaznam, podla: Zoskupenie): string {
  const datum = z.doklad?.datumVystavenia ?? '';
  const k = podla === 'rok' ? datum.slice(0, 4) : podla === 'mesiac' ? datum.slice(0, 7) : klucProtistrany(z);
  return k || BEZ_KLUCA;
}

const predvolenyKolator = new Intl.Collator();

function eurSDph(s: Skupina): number {
  return s.sucty.find((x) => x.mena === 'EUR')?.sDph ?? 0;
}

/** Groups with their totals; companies by EUR gross descending then name, years and months newest first. */
export function zoskupZaznamy(zaznamy: readonly Zaznam[], podla: Zoskupenie): Skupina[] {
  const skupiny = new Map<string, Skupina & { najnovsi: string }>();
  for (const z of zaznamy) {
    const k = klucSkupiny(z, podla);
    let s = skupiny.get(k);
    if (!s) {
      s = { kluc: k, nazov: k, polozky: [], pocet: 0, sucty: [], najnovsi: '' };
      if (podla === 'firma') s.nazov = BEZ_KLUCA;
      skupiny.set(k, s);
    }
    s.polozky.push(z);
    const datum = z.doklad?.datumVystavenia ?? '';
    if (podla === 'firma' && datum >= s.najnovsi) {
      // The company shows the name from its newest document.
      s.nazov = protistrana(z)?.nazov || BEZ_KLUCA;
      s.najnovsi = datum;
    }
    if (datum) {
      if (s.prva === undefined || datum < s.prva) s.prva = datum;
      if (s.posledna === undefined || datum > s.posledna) s.posledna = datum;
    }
  }
  const mimo = inePodoby(zaznamy);
  const vysledok: Skupina[] = [...skupiny.values()].map(({ najnovsi: _, ...s }) => ({
    ...s,
    pocet: s.polozky.reduce((n, z) => (mimo.has(z) ? n : n + 1), 0),
    sucty: suctyPodlaMeny(s.polozky),
  }));
  if (podla === 'firma') {
    vysledok.sort((a, b) => eurSDph(b) - eurSDph(a) || porovnajText(a.nazov, b.nazov));
  } else {
    vysledok.sort((a, b) => predvolenyKolator.compare(b.kluc, a.kluc));
  }
  return vysledok;
}
