// Documents of one kind with the same seller, number and amount (in the same currency). An invoice
// and a credit note sharing a number are not copies of each other. An invoice's XML beside the PDF
// or ISDOC package that carries it is one invoice in two forms, not a duplicate.
import { bezDiakritiky } from './protistrana';
import type { Zaznam } from './stav';

/** The key two possible duplicates share; nothing for an entry lacking a seller, number or amount. */
export function klucDuplikatu(z: Zaznam): string | undefined {
  const d = z.doklad;
  if (!d || d.neuplny) return undefined;
  const cislo = d.cislo.trim();
  const suma = d.sumy.sDph ?? d.sumy.naUhradu;
  const s = d.dodavatel;
  const ico = (s.ico ?? '').replace(/\D/g, '');
  const predajca = ico ? 'i' + ico : s.icDph ? 'v' + s.icDph.replace(/\s/g, '').toUpperCase() : s.nazov ? 'n' + bezDiakritiky(s.nazov).replace(/[^a-z0-9]+/g, ' ').trim() : '';
  if (!cislo || suma === undefined || predajca.length < 2) return undefined;
  return `${predajca}\u0000${cislo}\u0000${suma.toFixed(2)}\u0000${d.mena}\u0000${d.druh}`;
}

/** The form an entry's file gives its document in: the XML itself, or a container around it. */
export type Podoba = 'xml' | 'pdf' | 'isdocx';

export function podoba(z: Zaznam): Podoba {
  return z.zdroj.obal?.druh ?? 'xml';
}

export interface SkupinyDokladov {
  /** Possible duplicates: for each, how many documents share its key. */
  duplikaty: Map<Zaznam, number>;
  /** One invoice in several forms (its XML and its PDF): for each, the whole group in list order. */
  podoby: Map<Zaznam, readonly Zaznam[]>;
}

// The groups depend only on the entries; a list of tens of thousands is grouped once, not per render.
let ulozene: { zaznamy: readonly Zaznam[]; pocet: number; skupiny: SkupinyDokladov } | undefined;

/**
 * Entries sharing a key: a group whose members all differ in form is one invoice in several
 * forms; a group with two of one form (two XML copies, two copies of a PDF) holds possible duplicates.
 */
export function skupinyDokladov(zaznamy: readonly Zaznam[]): SkupinyDokladov {
  if (ulozene && ulozene.zaznamy === zaznamy && ulozene.pocet === zaznamy.length) return ulozene.skupiny;
  const podlaKluca = new Map<string, Zaznam[]>();
  for (const z of zaznamy) {
    const k = klucDuplikatu(z);
    if (k === undefined) continue;
    const s = podlaKluca.get(k);
    if (s) s.push(z);
    else podlaKluca.set(k, [z]);
  }
  const skupiny: SkupinyDokladov = { duplikaty: new Map(), podoby: new Map() };
  for (const s of podlaKluca.values()) {
    if (s.length < 2) continue;
    const rozne = new Set(s.map(podoba)).size === s.length;
    for (const z of s) {
      if (rozne) skupiny.podoby.set(z, s);
      else skupiny.duplikaty.set(z, s.length);
    }
  }
  ulozene = { zaznamy, pocet: zaznamy.length, skupiny };
  return skupiny;
}

/** For each entry that shares its key with others of its form: how many documents share it. */
export function mozneDuplikaty(zaznamy: readonly Zaznam[]): ReadonlyMap<Zaznam, number> {
  return skupinyDokladov(zaznamy).duplikaty;
}

/**
 * The entries a total leaves out: an invoice's XML and its PDF count once. Per key, as many
 * entries count as the most numerous form has; two XML copies beside one PDF still count twice.
 */
export function inePodoby(zaznamy: readonly Zaznam[]): Set<Zaznam> {
  const mimo = new Set<Zaznam>();
  if (!zaznamy.some((z) => z.zdroj.obal !== undefined)) return mimo;
  const pocty = new Map<string, { podoby: Map<Podoba, number>; najviac: number }>();
  for (const z of zaznamy) {
    const k = klucDuplikatu(z);
    if (k === undefined) continue;
    let p = pocty.get(k);
    if (!p) {
      p = { podoby: new Map(), najviac: 0 };
      pocty.set(k, p);
    }
    const f = podoba(z);
    const n = (p.podoby.get(f) ?? 0) + 1;
    p.podoby.set(f, n);
    if (n > p.najviac) p.najviac = n;
    else mimo.add(z);
  }
  return mimo;
}
