// Document checks: a fixed selection of EN 16931, Peppol and Slovak plausibility rules.
// Pure: the document is never changed and whatever it holds, a list comes back.
import type { Doklad, Platba, Polozka, RiadokDph, Strana, Sumy, ZlavaPrirazka } from '../core/model';
import { preloz } from '../core/preklad';
import { jePrevod } from './ciselniky';
import { formatujDatum, formatujSumu, zaokruhliCenty } from './format';

export type Uroven = 'chyba' | 'varovanie' | 'info';

export type ParametreUpozornenia = Record<string, string | number>;

export interface Upozornenie {
  uroven: Uroven;
  /** Message key without its "k." prefix. */
  kluc: string;
  /** Rule identifier (BR-…, PEPPOL-…, SK-0245); absent for the program's own checks. */
  kod?: string;
  param?: ParametreUpozornenia;
}

/** Comparison of document totals. */
export const TOLERANCIA = 0.011;
/** Line amounts, VAT per rate and taxable amount per category. */
export const TOLERANCIA_RIADKU = 0.02;
/** VAT per rate in currencies without cents. */
export const TOLERANCIA_BEZ_CENTOV = 1;
const MENY_BEZ_CENTOV = new Set(['HUF', 'JPY', 'ISK', 'KRW', 'CLP', 'XOF', 'XAF']);

/** True when either side is absent or both lie within the tolerance. */
export function sedi(a: number | undefined, b: number | undefined, tolerancia = TOLERANCIA): boolean {
  if (a === undefined || b === undefined) return true;
  return Math.abs(a - b) <= tolerancia;
}

/** Sum with absent values as 0, rounded to cents. */
export function sucet(hodnoty: readonly (number | undefined)[]): number {
  let s = 0;
  for (const h of hodnoty) s += h ?? 0;
  return zaokruhliCenty(s);
}

/** `sucet` over a projection, without building the intermediate list. */
function sucetZ<T>(zoznam: readonly T[], hodnota: (x: T) => number | undefined, ber: (x: T) => boolean = () => true): number {
  let s = 0;
  for (const x of zoznam) if (ber(x)) s += hodnota(x) ?? 0;
  return zaokruhliCenty(s);
}

/** How an amount goes into a finding's parameters: cents as a number, "—" when absent. */
export function hodnotaSpravy(x: number | undefined): number | string {
  if (x === undefined) return '—';
  return Math.round(x * 100) / 100;
}

/** ISO 13616 shape and ISO 7064 MOD 97-10 check number; white space and letter case are ignored. */
export function platnyIban(text: string | undefined | null): boolean {
  if (!text) return false;
  const iban = text.replace(/\s+/g, '').toUpperCase();
  if (!/^[A-Z]{2}[0-9]{2}[A-Z0-9]{10,30}$/.test(iban)) return false;
  const presunuty = iban.slice(4) + iban.slice(0, 4);
  let zvysok = 0;
  for (const znak of presunuty) {
    const c = znak.charCodeAt(0);
    const cislo = c >= 65 ? String(c - 55) : znak;
    for (const cifra of cislo) zvysok = (zvysok * 10 + (cifra.charCodeAt(0) - 48)) % 97;
  }
  return zvysok === 1;
}

/** Slovak company ID: 8 digits (white space ignored) with a weighted mod-11 check digit. */
export function platneIco(text: string | undefined | null): boolean {
  if (!text) return false;
  const ico = text.replace(/\s+/g, '');
  if (!/^[0-9]{8}$/.test(ico)) return false;
  let s = 0;
  for (let i = 0; i < 7; i++) s += (8 - i) * (ico.charCodeAt(i) - 48);
  const r = s % 11;
  const ocakavana = r === 0 ? 1 : r === 1 ? 0 : 11 - r;
  return ocakavana === ico.charCodeAt(7) - 48;
}

const KATEGORIE_BEZ_SADZBY = new Set(['O', 'E', 'AE', 'K', 'G', 'Z']);
const KATEGORIE_S_DOVODOM = new Set(['E', 'AE', 'K', 'G', 'O']);
const KATEGORIE_S_DPH_DOD = ['S', 'Z', 'E', 'AE', 'K', 'G'];

/**
 * Rule family of a VAT category: K is intra-community (IC); Canary Islands (L) and Ceuta/Melilla (M)
 * have their own families AF and AG, not their category letters.
 */
function rodina(kategoria: string): string {
  if (kategoria === 'K') return 'IC';
  if (kategoria === 'L') return 'AF';
  if (kategoria === 'M') return 'AG';
  return kategoria;
}

const jeSlovenska = (s: Strana): boolean => !s.adresa?.krajina || s.adresa.krajina === 'SK';

/** UTC calendar date, the default "today" of the overdue note. */
export function dnesUtc(): string {
  return new Date().toISOString().slice(0, 10);
}

/** Ordered findings of one document; `dnes` is an ISO date, by default today in UTC. */
export function skontrolujDoklad(d: Doklad, dnes: string = dnesUtc()): Upozornenie[] {
  if (d.neuplny) return [{ uroven: 'chyba', kluc: 'neuplny' }];

  const out: Upozornenie[] = [];
  const k = kontext(d, out);
  // Shown instead of digits that are not in the file; the amounts themselves are left absent.
  for (const hodnota of d.mimoRozsahu ?? []) k.pridaj('chyba', 'mimoRozsahu', undefined, { hodnota });
  skontrolujHlavicku(k);
  skontrolujPolozky(k);
  skontrolujSucty(k);
  skontrolujRozpisDph(k);
  skontrolujIdentifikatoryDph(k);
  skontrolujPlatbu(k);
  skontrolujPeppol(k);
  skontrolujIdentifikatoryStran(k);
  pridajPripomienky(k, dnes);

  // EN 16931 rule ids name rules of the structured syntaxes only
  if (!k.strukt) {
    for (const f of out) if (f.kod?.startsWith('BR-')) delete f.kod;
  }
  return out;
}

/** What every group of rules reads: the document, the parts of it they share, and where findings go. */
interface Kontext {
  d: Doklad;
  /** UBL or CII: the EN 16931 rules apply in full. */
  strukt: boolean;
  dobropis: boolean;
  polozky: Polozka[];
  /** Lines that count towards the totals. */
  pocitane: Polozka[];
  hierarchicky: boolean;
  u: Sumy;
  dod: Strana;
  odb: Strana;
  rozpis: RiadokDph[];
  zlavyDokladu: ZlavaPrirazka[];
  prirazkyDokladu: ZlavaPrirazka[];
  platba: Platba;
  pridaj(uroven: Uroven, kluc: string, kod?: string, param?: ParametreUpozornenia): void;
}

function kontext(d: Doklad, out: Upozornenie[]): Kontext {
  const polozky = d.polozky ?? [];
  return {
    d,
    strukt: d.format === 'ubl' || d.format === 'cii',
    dobropis: d.druh === 'dobropis',
    polozky,
    pocitane: polozky.filter((p) => !p.textovyRiadok && !p.mimoSuctu),
    hierarchicky: polozky.some((p) => !!p.nadradeny),
    u: d.sumy ?? {},
    dod: d.dodavatel ?? { identifikatory: [] },
    odb: d.odberatel ?? { identifikatory: [] },
    rozpis: d.rozpisDph ?? [],
    zlavyDokladu: (d.zlavyPrirazky ?? []).filter((z) => !z.prirazka),
    prirazkyDokladu: (d.zlavyPrirazky ?? []).filter((z) => z.prirazka),
    platba: d.platba ?? { ucty: [] },
    pridaj(uroven, kluc, kod, param) {
      const u: Upozornenie = { uroven, kluc };
      if (kod) u.kod = kod;
      // own copy: several findings of one line are built from the same parameters
      if (param) u.param = { ...param };
      out.push(u);
    },
  };
}

const ocakJe = (ocak: number | undefined, je: number | undefined) => ({
  ocak: hodnotaSpravy(ocak),
  je: hodnotaSpravy(je),
});

/** Mandatory header fields, parties with their addresses, and the four document totals (BR-01 to BR-15). */
function skontrolujHlavicku({ d, strukt, dod, odb, u, pridaj }: Kontext): void {
  if (strukt && !d.profil) pridaj('chyba', 'chybaProfil', 'BR-01');
  if (!d.cislo) pridaj('chyba', 'chybaCislo', 'BR-02');
  if (!d.datumVystavenia) pridaj('chyba', 'chybaDatum', 'BR-03');
  if (strukt && !d.typKod) pridaj('chyba', 'chybaTyp', 'BR-04');
  if (!d.mena) pridaj('chyba', 'chybaMena', 'BR-05');
  if (!dod.nazov) pridaj('chyba', 'chybaNazovDod', 'BR-06');
  if (!odb.nazov) pridaj('chyba', 'chybaNazovOdb', 'BR-07');
  if (!strukt) return;
  if (!dod.adresa) pridaj('chyba', 'chybaAdresaDod', 'BR-08');
  else if (!dod.adresa.krajina) pridaj('chyba', 'chybaKrajinaDod', 'BR-09');
  if (!odb.adresa) pridaj('chyba', 'chybaAdresaOdb', 'BR-10');
  else if (!odb.adresa.krajina) pridaj('chyba', 'chybaKrajinaOdb', 'BR-11');
  if (u.riadky === undefined) pridaj('chyba', 'chybaSuma', 'BR-12', { pole: 'BT-106' });
  if (u.bezDph === undefined) pridaj('chyba', 'chybaSuma', 'BR-13', { pole: 'BT-109' });
  if (u.sDph === undefined) pridaj('chyba', 'chybaSuma', 'BR-14', { pole: 'BT-112' });
  if (u.naUhradu === undefined) pridaj('chyba', 'chybaSuma', 'BR-15', { pole: 'BT-115' });
}

/** At least one line (BR-16), the mandatory fields of each (BR-21 to BR-26, BR-CO-04), its price and its amount. */
function skontrolujPolozky({ d, strukt, pocitane, hierarchicky, pridaj }: Kontext): void {
  // the CII profiles MINIMUM and BASIC WL carry no lines by design
  const profil = (d.profil ?? '').toLowerCase();
  if (pocitane.length === 0 && !profil.includes('minimum') && !profil.includes('basicwl') && d.druh !== 'dodaci') {
    if (strukt) pridaj('chyba', 'ziadnePolozky', 'BR-16');
    else pridaj('varovanie', 'ziadnePolozky');
  }

  for (let i = 0; i < pocitane.length; i++) {
    const p = pocitane[i]!;
    const r = p.cislo ? p.cislo : String(i + 1);
    const param = { r };
    if (strukt && !hierarchicky) {
      if (!p.cislo) pridaj('chyba', 'riadokBezId', 'BR-21', param);
      if (p.mnozstvo === undefined) pridaj('chyba', 'riadokBezMnozstva', 'BR-22', param);
      if (!p.jednotka) pridaj('chyba', 'riadokBezJednotky', 'BR-23', param);
      if (p.suma === undefined) pridaj('chyba', 'riadokBezSumy', 'BR-24', param);
      if (!p.nazov) pridaj('chyba', 'riadokBezNazvu', 'BR-25', param);
      if (p.jednCena === undefined) pridaj('chyba', 'riadokBezCeny', 'BR-26', param);
      if (!p.dphKategoria) pridaj('chyba', 'riadokBezKategorie', 'BR-CO-04', param);
    }
    if ((p.jednCena ?? 0) < 0) pridaj('chyba', 'zapornaCena', 'BR-27', param);
    const x = vypocetRiadku(p);
    if (x !== undefined && !sedi(x, p.suma, TOLERANCIA_RIADKU)) {
      pridaj('info', 'riadokVypocet', undefined, { r, ocak: hodnotaSpravy(x), je: hodnotaSpravy(p.suma) });
    }
  }
}

/** The document totals against their parts (BR-CO-10 to BR-CO-16) and a VAT breakdown at all (BR-CO-18). */
function skontrolujSucty({ strukt, pocitane, zlavyDokladu, prirazkyDokladu, u, rozpis, pridaj }: Kontext): void {
  const L = sucetZ(pocitane, (p) => p.suma);
  const A = sucetZ(zlavyDokladu, (z) => z.suma);
  const C = sucetZ(prirazkyDokladu, (z) => z.suma);
  if (pocitane.length > 0 && u.riadky !== undefined && !sedi(L, u.riadky)) {
    pridaj('chyba', 'nesediRiadky', 'BR-CO-10', ocakJe(L, u.riadky));
  }
  if (strukt && !sedi(A, u.zlavy ?? 0)) pridaj('chyba', 'nesediZlavy', 'BR-CO-11', ocakJe(A, u.zlavy));
  if (strukt && !sedi(C, u.prirazky ?? 0)) pridaj('chyba', 'nesediPrirazky', 'BR-CO-12', ocakJe(C, u.prirazky));
  if (u.riadky !== undefined && u.bezDph !== undefined) {
    if (strukt) {
      const n = zaokruhliCenty(u.riadky - (u.zlavy ?? 0) + (u.prirazky ?? 0));
      if (!sedi(n, u.bezDph)) pridaj('chyba', 'nesediBezDph', 'BR-CO-13', ocakJe(n, u.bezDph));
    } else if (pocitane.length > 0 && !sedi(u.riadky, u.bezDph)) {
      pridaj('chyba', 'nesediBezDph', undefined, ocakJe(u.riadky, u.bezDph));
    }
  }
  if (rozpis.length > 0 && u.dph !== undefined) {
    const D = sucetZ(rozpis, (r) => r.dan);
    if (!sedi(D, u.dph)) pridaj('chyba', 'nesediDph', 'BR-CO-14', ocakJe(D, u.dph));
  }
  if (u.bezDph !== undefined && u.sDph !== undefined) {
    const m = zaokruhliCenty(u.bezDph + (u.dph ?? 0));
    if (!sedi(m, u.sDph)) pridaj('chyba', 'nesediSDph', 'BR-CO-15', ocakJe(m, u.sDph));
  }
  if (u.sDph !== undefined && u.naUhradu !== undefined) {
    const p = zaokruhliCenty(u.sDph - (u.uhradene ?? 0) + (u.zaokruhlenie ?? 0));
    if (!sedi(p, u.naUhradu)) pridaj('chyba', 'nesediNaUhradu', 'BR-CO-16', ocakJe(p, u.naUhradu));
  }
  if (strukt && rozpis.length === 0) pridaj('chyba', 'chybaRozpis', 'BR-CO-18');
}

/**
 * Each row of the VAT breakdown: its tax against base and rate (BR-CO-17), its base against the
 * lines, allowances and charges of its category (BR-…-08), and the exemption reason and zero tax
 * of the categories without VAT (BR-…-09, BR-…-10, BR-Z-05).
 */
function skontrolujRozpisDph({ d, strukt, pocitane, hierarchicky, zlavyDokladu, prirazkyDokladu, rozpis, pridaj }: Kontext): void {
  const tolDane = MENY_BEZ_CENTOV.has(d.mena) ? TOLERANCIA_BEZ_CENTOV : TOLERANCIA_RIADKU;
  for (const riadok of rozpis) {
    const k = riadok.kategoria ?? '';
    if (riadok.zaklad !== undefined && riadok.sadzba !== undefined && riadok.dan !== undefined) {
      const e = zaokruhliCenty((riadok.zaklad * riadok.sadzba) / 100);
      if (!sedi(e, riadok.dan, tolDane)) {
        pridaj('chyba', 'nesediDanSadzby', 'BR-CO-17', { kat: k, sadzba: riadok.sadzba, ...ocakJe(e, riadok.dan) });
      }
    }
    if (!strukt || !k) continue;
    const sadzba = riadok.sadzba ?? 0;
    const bezSadzby = KATEGORIE_BEZ_SADZBY.has(k);
    const patri = (x: { dphKategoria?: string; dphSadzba?: number }): boolean =>
      x.dphKategoria === k && (bezSadzby || (x.dphSadzba ?? 0) === sadzba);
    const b = zaokruhliCenty(
      sucetZ(pocitane, (p) => p.suma, patri) +
        sucetZ(prirazkyDokladu, (z) => z.suma, patri) -
        sucetZ(zlavyDokladu, (z) => z.suma, patri),
    );
    const jedinyRiadok = rozpis.filter((r) => r.kategoria === k).length === 1;
    if (
      pocitane.length > 0 &&
      !hierarchicky &&
      riadok.zaklad !== undefined &&
      (jedinyRiadok || k === 'S') &&
      !sedi(b, riadok.zaklad, TOLERANCIA_RIADKU)
    ) {
      pridaj('chyba', 'nesediZakladKategorie', `BR-${rodina(k)}-08`, { kat: k, sadzba, ...ocakJe(b, riadok.zaklad) });
    }
    if (KATEGORIE_S_DOVODOM.has(k)) {
      if (!riadok.dovod && !riadok.dovodKod) pridaj('chyba', 'chybaDovod', `BR-${rodina(k)}-10`, { kat: k });
      if ((riadok.dan ?? 0) !== 0) pridaj('chyba', 'nenulovaDan', `BR-${rodina(k)}-09`, { kat: k });
    }
    if (k === 'Z' && sadzba !== 0) pridaj('chyba', 'nulovaSadzba', 'BR-Z-05', { kat: k });
  }
}

/**
 * VAT identifiers of the parties against the categories of the breakdown (BR-…-02, BR-O-02),
 * category O alone (BR-O-11), and every line's category present in the breakdown (BR-CO-18).
 */
function skontrolujIdentifikatoryDph({ d, strukt, dod, odb, rozpis, pocitane, pridaj }: Kontext): void {
  if (!strukt) return;
  const V = new Set(rozpis.map((r) => r.kategoria).filter((k): k is string => !!k));
  const g = KATEGORIE_S_DPH_DOD.find((k) => V.has(k));
  if (g && !dod.icDph && !d.danovyZastupca?.icDph && !dod.dic) {
    pridaj('chyba', 'chybaIcDphDod', `BR-${g === 'K' ? 'IC' : g}-02`);
  }
  if ((V.has('AE') || V.has('K')) && !odb.icDph && !odb.dic) {
    pridaj('chyba', 'chybaIcDphOdb', V.has('AE') ? 'BR-AE-02' : 'BR-IC-02');
  }
  if (V.has('O')) {
    if (dod.icDph || odb.icDph) pridaj('chyba', 'oSIcDph', 'BR-O-02');
    if (V.size > 1) pridaj('chyba', 'oZmiesane', 'BR-O-11');
  }
  const mimo = pocitane.find((p) => p.dphKategoria && !V.has(p.dphKategoria));
  if (mimo) pridaj('chyba', 'kategoriaBezRozpisu', 'BR-CO-18', { kat: mimo.dphKategoria! });
}

/** An account for a credit transfer (BR-61), valid IBANs, a due date or terms (BR-CO-25), and due not before issue. */
function skontrolujPlatbu({ d, strukt, dobropis, u, platba, pridaj }: Kontext): void {
  const ucty = platba.ucty ?? [];
  if (jePrevod(platba.sposobKod) && !ucty.some((c) => c.iban || c.cislo)) {
    pridaj('chyba', 'prevodBezUctu', 'BR-61');
  }
  for (const c of ucty) {
    if (c.iban && !platnyIban(c.iban)) pridaj('varovanie', 'ibanNeplatny', undefined, { iban: c.iban });
  }
  if (strukt && !dobropis && (u.naUhradu ?? 0) > 0 && !d.datumSplatnosti && !platba.podmienky) {
    pridaj('chyba', 'chybaSplatnost', 'BR-CO-25');
  }
  if (d.datumSplatnosti && d.datumVystavenia && d.datumSplatnosti < d.datumVystavenia) {
    pridaj('varovanie', 'splatnostPredVystavenim');
  }
}

/** A Peppol UBL document: a buyer or order reference, both electronic addresses, the business process. */
function skontrolujPeppol({ d, dod, odb, pridaj }: Kontext): void {
  if (d.format !== 'ubl' || !(d.profil ?? '').includes('peppol')) return;
  if (!d.referencie?.kupujuci && !d.referencie?.objednavka) {
    pridaj('chyba', 'chybaReferencia', 'PEPPOL-EN16931-R003');
  }
  if (!dod.endpoint?.hodnota) pridaj('chyba', 'chybaEndpoint', 'PEPPOL-EN16931-R020', { kto: 'dod' });
  if (!odb.endpoint?.hodnota) pridaj('chyba', 'chybaEndpoint', 'PEPPOL-EN16931-R010', { kto: 'odb' });
  if (!d.proces) pridaj('chyba', 'chybaProces', 'PEPPOL-EN16931-R001');
}

/** A Slovak tax number as electronic address (SK-0245), the shape of Slovak party identifiers, and one company as both parties. */
function skontrolujIdentifikatoryStran({ dod, odb, pridaj }: Kontext): void {
  for (const [kto, s] of [['dod', dod], ['odb', odb]] as const) {
    if (s.endpoint?.schema === '0245' && !/^[0-9]{10}$/.test(s.endpoint.hodnota ?? '')) {
      pridaj('chyba', 'endpointDic', 'SK-0245', { kto });
    }
    if (!jeSlovenska(s)) continue;
    if (s.icDph && /^sk/i.test(s.icDph) && !/^SK[0-9]{10}$/i.test(s.icDph.replace(/\s+/g, ''))) {
      pridaj('varovanie', 'icDphFormat', undefined, { kto, v: s.icDph });
    }
    if (s.ico && !platneIco(s.ico)) pridaj('varovanie', 'icoNeplatne', undefined, { kto, v: s.ico });
    if (s.dic && !/^[0-9]{10}$/.test(s.dic.replace(/^sk/i, ''))) {
      pridaj('varovanie', 'dicFormat', undefined, { kto, v: s.dic });
    }
  }

  if (dod.ico && odb.ico && dod.ico === odb.ico) pridaj('info', 'rovnakeIco');
}

/** Notes, not faults: an unpaid document past its due date, zero-rate lines without a VAT category. */
function pridajPripomienky({ d, strukt, dobropis, u, polozky, pridaj }: Kontext, dnes: string): void {
  if (
    (strukt || d.format === 'isdoc') &&
    !dobropis &&
    d.datumSplatnosti &&
    d.datumSplatnosti < dnes &&
    (u.naUhradu ?? 0) > 0
  ) {
    pridaj('info', 'poSplatnosti', undefined, { datum: d.datumSplatnosti });
  }

  if (!strukt && polozky.some((p) => !p.textovyRiadok && p.dphSadzba === 0 && !p.dphKategoria)) {
    pridaj('info', 'bezKategorie');
  }
}

/** Expected line amount in cents, or undefined when quantity, price or amount is missing. */
function vypocetRiadku(p: Polozka): number | undefined {
  if (p.mnozstvo === undefined || p.jednCena === undefined || p.suma === undefined) return undefined;
  const zaklad = p.zakladMnozstva !== undefined && p.zakladMnozstva !== 0 ? p.zakladMnozstva : 1;
  let x = (p.mnozstvo * p.jednCena) / zaklad;
  if (p.zlavaPercento !== undefined && p.zlavaPercento !== 0) x = x * (1 - p.zlavaPercento / 100);
  if (p.zlavyPrirazky?.length) x += sucetZ(p.zlavyPrirazky, (z) => (z.prirazka ? z.suma : -z.suma));
  return zaokruhliCenty(x);
}

/** Display form of one parameter in the current language. */
function zobrazParameter(meno: string, hodnota: string | number): string {
  if ((meno === 'ocak' || meno === 'je') && typeof hodnota === 'number') return formatujSumu(hodnota);
  if (meno === 'datum') return formatujDatum(String(hodnota));
  return String(hodnota);
}

/** The message of a finding in the current language. */
export function textUpozornenia(u: Upozornenie): string {
  if (!u.param) return preloz('k.' + u.kluc);
  const param: Record<string, string> = {};
  for (const [meno, hodnota] of Object.entries(u.param)) {
    // `kto` stays raw: the translation resolves it to the party role
    param[meno] = meno === 'kto' ? String(hodnota) : zobrazParameter(meno, hodnota);
  }
  // `dovod` is a PDF reader's reason by key, worded with the same parameters
  if (typeof u.param.dovod === 'string') param.dovod = preloz('pdf.dovod.' + u.param.dovod, param);
  return preloz('k.' + u.kluc, param);
}
