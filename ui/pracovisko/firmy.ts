// Parties of documents merged into one per identity, with the newest details, counts, turnover
// and delivery places: the content of the address book.
import type { Doklad, Strana } from '../../core/model';

export type RolaFirmy = 'odberatel' | 'dodavatel' | 'prijemca';

/** A delivery place recorded on a buyer. */
export interface Prevadzka {
  nazov?: string;
  nazov2?: string;
  ulica?: string;
  mesto?: string;
  psc?: string;
}

/** One address-book row. */
export interface Firma {
  kluc: string;
  nazov: string;
  nazov2?: string;
  ico?: string;
  dic?: string;
  icDph?: string;
  ulica?: string;
  mesto?: string;
  psc?: string;
  krajina?: string;
  kontaktOsoba?: string;
  telefon?: string;
  fax?: string;
  email?: string;
  iban?: string;
  ucet?: string;
  role: RolaFirmy[];
  pocet: number;
  obrat: number;
  prva?: string;
  posledna?: string;
  zmeny: number;
  /** By place key, in order of first appearance. */
  prevadzky: Map<string, Prevadzka>;
}

/** Folding for identities: no diacritics, upper case, runs of other than A-Z and 0-9 to one space. */
export function proKluc(t: string | undefined): string {
  if (t === undefined) return '';
  return t
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .toUpperCase()
    .replace(/[^A-Z0-9]+/g, ' ')
    .trim();
}

/** 6 to 8 digits padded to 8 with leading zeros; undefined otherwise. */
function icoOsem(ico: string | undefined): string | undefined {
  const cifry = (ico ?? '').replace(/\D/g, '');
  return cifry.length >= 6 && cifry.length <= 8 ? cifry.padStart(8, '0') : undefined;
}

/** The identity key of a party of a document; undefined when it has none and is not taken. */
export function klucStrany(s: Strana): string | undefined {
  const ico = icoOsem(s.ico);
  if (ico) return 'ico:' + ico;
  const icDph = proKluc(s.icDph).replace(/ /g, '');
  if (icDph) return 'icdph:' + icDph;
  const dic = proKluc(s.dic).replace(/ /g, '');
  if (dic) return 'dic:' + dic;
  const nazov = proKluc(s.nazov);
  if (nazov) return `naz:${nazov}|${proKluc(s.adresa?.riadky[0])}|${proKluc(s.adresa?.mesto)}`;
  return undefined;
}

const neprazdne = (t: string | undefined): t is string => t !== undefined && t !== '';

function nastavAk<K extends keyof Firma>(f: Firma, k: K, v: Firma[K] | undefined): void {
  if (v !== undefined && v !== '') f[k] = v;
}

function prevezmiUdaje(f: Firma, s: Strana, rola: RolaFirmy, d: Doklad): void {
  nastavAk(f, 'nazov', s.nazov);
  nastavAk(f, 'ico', neprazdne(s.ico) ? (icoOsem(s.ico) ?? s.ico) : undefined);
  nastavAk(f, 'dic', s.dic);
  nastavAk(f, 'icDph', s.icDph);
  nastavAk(f, 'ulica', s.adresa?.riadky.filter(neprazdne).join(', '));
  nastavAk(f, 'mesto', s.adresa?.mesto);
  nastavAk(f, 'psc', s.adresa?.psc?.replace(/\s+/g, ''));
  nastavAk(f, 'krajina', s.adresa?.krajina);
  nastavAk(f, 'kontaktOsoba', s.kontakt?.meno);
  nastavAk(f, 'telefon', s.kontakt?.telefon);
  nastavAk(f, 'fax', s.kontakt?.fax);
  nastavAk(f, 'email', s.kontakt?.email);
  if (rola === 'dodavatel') {
    nastavAk(f, 'iban', d.platba.ucty.find((u) => neprazdne(u.iban))?.iban);
    nastavAk(f, 'ucet', d.platba.ucty.find((u) => neprazdne(u.cislo))?.cislo);
  }
  if (neprazdne(s.obchodnyNazov)) f.nazov2 = s.obchodnyNazov;
  else delete f.nazov2;
}

const suma = (d: Doklad): number => d.sumy.naUhradu ?? d.sumy.sDph ?? 0;

/** Name, first address line and city folded into one text, as places and moves are compared. */
const miesto = (s: Strana): [string, string, string] => [
  proKluc(s.nazov),
  proKluc(s.adresa?.riadky[0]),
  proKluc(s.adresa?.mesto),
];

let kolator: Intl.Collator | undefined;

/** Merges the parties of the documents into one per identity, sorted by name (Slovak collation). */
export function zlucAdresar(doklady: readonly Doklad[], role: readonly RolaFirmy[]): Firma[] {
  const poradie = doklady
    .map((d, i) => ({ d, i }))
    .sort((a, b) => {
      const x = a.d.datumVystavenia ?? '';
      const y = b.d.datumVystavenia ?? '';
      return x < y ? -1 : x > y ? 1 : a.i - b.i;
    });
  const firmy = new Map<string, Firma>();
  const podpisy = new Map<string, Set<string>>();
  const jeOdberatel = role.includes('odberatel');

  for (const { d } of poradie) {
    const strany: Array<[Strana | undefined, RolaFirmy]> = [
      [d.odberatel, 'odberatel'],
      [d.dodavatel, 'dodavatel'],
      [d.dodanie?.strana, 'prijemca'],
    ];
    for (const [s, rola] of strany) {
      if (!s || !role.includes(rola)) continue;

      if (rola === 'prijemca' && jeOdberatel) {
        const klucOdb = klucStrany(d.odberatel);
        const odberatel = klucOdb ? firmy.get(klucOdb) : undefined;
        if (odberatel && neprazdne(s.nazov)) {
          const [n, u, m] = miesto(s);
          const [bn, bu, bm] = miesto(d.odberatel);
          if (n !== bn || u !== bu || m !== bm) {
            const p: Prevadzka = {};
            if (s.nazov !== undefined) p.nazov = s.nazov;
            if (s.obchodnyNazov !== undefined) p.nazov2 = s.obchodnyNazov;
            const riadok = s.adresa?.riadky[0];
            if (riadok !== undefined) p.ulica = riadok;
            if (s.adresa?.mesto !== undefined) p.mesto = s.adresa.mesto;
            if (s.adresa?.psc !== undefined) p.psc = s.adresa.psc;
            // Map.set keeps the position of a key that is already there.
            odberatel.prevadzky.set(`${n} ${u} ${m}`, p);
          }
        }
        continue;
      }

      const kluc = klucStrany(s);
      if (!kluc) continue;
      let f = firmy.get(kluc);
      if (!f) {
        f = { kluc, nazov: s.nazov ?? '', role: [], pocet: 0, obrat: 0, zmeny: 0, prevadzky: new Map() };
        firmy.set(kluc, f);
        podpisy.set(kluc, new Set());
      }
      if (!f.role.includes(rola)) f.role.push(rola);
      if (rola !== 'prijemca') {
        f.pocet += 1;
        f.obrat += suma(d);
      }

      const datum = d.datumVystavenia;
      const najnovsi = f.posledna === undefined || !datum || datum >= f.posledna;
      if (datum) {
        if (f.prva === undefined || datum < f.prva) f.prva = datum;
        if (f.posledna === undefined || datum > f.posledna) f.posledna = datum;
      }

      const sady = podpisy.get(kluc)!;
      sady.add(proKluc([s.nazov, s.adresa?.riadky[0], s.adresa?.mesto, s.adresa?.psc, s.dic, s.icDph].map((x) => x ?? '').join('|')));
      f.zmeny = sady.size - 1;

      if (najnovsi) prevezmiUdaje(f, s, rola, d);
    }
  }
  kolator ??= new Intl.Collator('sk');
  const k = kolator;
  return [...firmy.values()].sort((a, b) => k.compare(a.nazov, b.nazov));
}
