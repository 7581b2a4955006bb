// Possible duplicates: documents of one kind with the same seller, number and amount (in the same
// currency). An invoice and a credit note sharing a number are not copies of each other.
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

// The groups depend only on the entries; a list of tens of thousands is grouped once, not per render.
let ulozene: { zaznamy: readonly Zaznam[]; pocet: number; pocty: Map<Zaznam, number> } | undefined;

/** For each entry that shares its key with others: how many documents share it. */
export function mozneDuplikaty(zaznamy: readonly Zaznam[]): ReadonlyMap<Zaznam, number> {
  if (ulozene && ulozene.zaznamy === zaznamy && ulozene.pocet === zaznamy.length) return ulozene.pocty;
  const skupiny = new Map<string, Zaznam[]>();
  for (const z of zaznamy) {
    const k = klucDuplikatu(z);
    if (k === undefined) continue;
    const s = skupiny.get(k);
    if (s) s.push(z);
    else skupiny.set(k, [z]);
  }
  const pocty = new Map<Zaznam, number>();
  for (const s of skupiny.values()) if (s.length > 1) for (const z of s) pocty.set(z, s.length);
  ulozene = { zaznamy, pocet: zaznamy.length, pocty };
  return pocty;
}
