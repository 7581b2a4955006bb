import { afterEach, describe, expect, it } from 'vitest';
import type { Doklad, Polozka, RiadokDph } from '../../../core/model';
import { novaPolozka, novyDoklad } from '../../../core/model';
import {
  hodnotaSpravy,
  platneIco,
  platnyIban,
  sedi,
  skontrolujDoklad,
  sucet,
  textUpozornenia,
  type Upozornenie,
} from '../../../present/kontrola';
import { nacitajDoklady } from '../../../core/nacitanie';
import { nastavJazyk } from '../../../ui/slovnik';
import { ukazkovaFaktura } from '../../../ui/prijem/ukazka';

afterEach(() => nastavJazyk('sk'));

const PRED_SPLATNOSTOU = '2026-10-20';

function riadok(cislo: string, mnozstvo: number, jednotka: string, nazov: string, cena: number, suma: number, kat: string, sadzba: number): Polozka {
  return { ...novaPolozka(), cislo, mnozstvo, jednotka, nazov, jednCena: cena, suma, dphKategoria: kat, dphSadzba: sadzba };
}

/** The built-in sample invoice as a record: a Peppol UBL invoice whose amounts add up. */
function vzorka(): Doklad {
  const d = novyDoklad('ubl', 'UBL 2.1 Invoice', 'EUR');
  d.profil = 'urn:cen.eu:en16931:2017#compliant#urn:fdc:peppol.eu:2017:poacc:billing:3.0';
  d.proces = 'urn:fdc:peppol.eu:2017:poacc:billing:01:1.0';
  d.typKod = '380';
  d.cislo = '2026045';
  d.datumVystavenia = '2026-10-15';
  d.datumSplatnosti = '2026-10-29';
  d.referencie.kupujuci = '2026045';
  d.poznamky = ['Ďakujeme za objednávku.'];
  d.dodavatel = {
    identifikatory: [],
    nazov: 'Vzorový dodávateľ s.r.o.',
    ico: '12345679',
    icDph: 'SK2020123456',
    endpoint: { schema: '0245', hodnota: '2020123456' },
    adresa: { riadky: ['Ukážková 12'], mesto: 'Bratislava', psc: '81101', krajina: 'SK' },
  };
  d.odberatel = {
    identifikatory: [],
    nazov: 'Testovací odberateľ a.s.',
    ico: '87654326',
    icDph: 'SK2120987654',
    endpoint: { schema: '0245', hodnota: '2120987654' },
    adresa: { riadky: ['Pokusná 7'], mesto: 'Košice', psc: '04001', krajina: 'SK' },
  };
  d.platba = { sposobKod: '30', ucty: [{ iban: 'SK3112000000198742637541' }], vs: '2026045' };
  d.polozky = [
    riadok('1', 1, 'H87', 'Tvorba webovej stránky', 850, 850, 'S', 23),
    riadok('2', 12.5, 'HUR', 'Správa systému', 40, 500, 'S', 23),
    riadok('3', 2, 'H87', 'Odborná kniha', 19.9, 39.8, 'S', 5),
  ];
  d.rozpisDph = [
    { kategoria: 'S', sadzba: 23, zaklad: 1350, dan: 310.5 },
    { kategoria: 'S', sadzba: 5, zaklad: 39.8, dan: 1.99 },
  ];
  d.sumy = { riadky: 1389.8, bezDph: 1389.8, dph: 312.49, sDph: 1702.29, naUhradu: 1702.29 };
  return d;
}

/** Totals made consistent with the lines and the breakdown, so a case isolates its rule. */
function prepocitaj(d: Doklad): Doklad {
  const pocitane = d.polozky.filter((p) => !p.textovyRiadok && !p.mimoSuctu);
  const riadky = sucet(pocitane.map((p) => p.suma));
  const zlavy = sucet(d.zlavyPrirazky.filter((z) => !z.prirazka).map((z) => z.suma));
  const prirazky = sucet(d.zlavyPrirazky.filter((z) => z.prirazka).map((z) => z.suma));
  const bezDph = sucet([riadky, -zlavy, prirazky]);
  const dph = sucet(d.rozpisDph.map((r) => r.dan));
  const sDph = sucet([bezDph, dph]);
  d.sumy = { riadky, bezDph, dph, sDph, naUhradu: sucet([sDph, -(d.sumy.uhradene ?? 0)]) };
  if (zlavy) d.sumy.zlavy = zlavy;
  if (prirazky) d.sumy.prirazky = prirazky;
  return d;
}

/** One line and one breakdown row per given category; totals consistent. */
function dphDoklad(riadky: [string, number, number][], rozpis: RiadokDph[]): Doklad {
  const d = vzorka();
  d.polozky = riadky.map(([kat, sadzba, suma], i) => riadok(String(i + 1), 1, 'C62', 'Tovar', suma, suma, kat, sadzba));
  d.rozpisDph = rozpis;
  return prepocitaj(d);
}

const isdoc = (): Doklad => {
  const d = vzorka();
  d.format = 'isdoc';
  delete d.profil;
  delete d.proces;
  return d;
};

type Pripad = [string, () => Doklad, Upozornenie[], string?];

const ch = (kluc: string, kod?: string, param?: Upozornenie['param']): Upozornenie => ({
  uroven: 'chyba',
  kluc,
  ...(kod ? { kod } : {}),
  ...(param ? { param } : {}),
});
const va = (kluc: string, param?: Upozornenie['param']): Upozornenie => ({ uroven: 'varovanie', kluc, ...(param ? { param } : {}) });
const inf = (kluc: string, param?: Upozornenie['param']): Upozornenie => ({ uroven: 'info', kluc, ...(param ? { param } : {}) });

function s(uprav: (d: Doklad) => void, zaklad: () => Doklad = vzorka): () => Doklad {
  return () => {
    const d = zaklad();
    uprav(d);
    return d;
  };
}

const pripady: Pripad[] = [
  ['valid sample', vzorka, []],
  ['incomplete document: only neuplny', s((d) => { d.neuplny = true; d.cislo = ''; d.polozky = []; }), [ch('neuplny')]],
  // header
  ['BR-01 no profile', s((d) => { delete d.profil; }), [ch('chybaProfil', 'BR-01')]],
  ['BR-02 no number', s((d) => { d.cislo = ''; }), [ch('chybaCislo', 'BR-02')]],
  ['BR-03 no issue date', s((d) => { delete d.datumVystavenia; }), [ch('chybaDatum', 'BR-03')]],
  ['BR-04 no type code', s((d) => { delete d.typKod; }), [ch('chybaTyp', 'BR-04')]],
  ['BR-05 no currency', s((d) => { d.mena = ''; }), [ch('chybaMena', 'BR-05')]],
  ['BR-06 no seller name', s((d) => { d.dodavatel.nazov = ''; }), [ch('chybaNazovDod', 'BR-06')]],
  ['BR-07 no buyer name', s((d) => { delete d.odberatel.nazov; }), [ch('chybaNazovOdb', 'BR-07')]],
  ['BR-08 no seller address', s((d) => { delete d.dodavatel.adresa; }), [ch('chybaAdresaDod', 'BR-08')]],
  ['BR-09 seller address without country', s((d) => { delete d.dodavatel.adresa!.krajina; }), [ch('chybaKrajinaDod', 'BR-09')]],
  ['BR-10 no buyer address', s((d) => { delete d.odberatel.adresa; }), [ch('chybaAdresaOdb', 'BR-10')]],
  ['BR-11 buyer address without country', s((d) => { d.odberatel.adresa!.krajina = ''; }), [ch('chybaKrajinaOdb', 'BR-11')]],
  ['BR-12 no line total', s((d) => { delete d.sumy.riadky; }), [ch('chybaSuma', 'BR-12', { pole: 'BT-106' })]],
  ['BR-13 no net total', s((d) => { delete d.sumy.bezDph; }), [ch('chybaSuma', 'BR-13', { pole: 'BT-109' })]],
  ['BR-14 no gross total', s((d) => { delete d.sumy.sDph; }), [ch('chybaSuma', 'BR-14', { pole: 'BT-112' })]],
  ['BR-15 no amount due', s((d) => { delete d.sumy.naUhradu; }), [ch('chybaSuma', 'BR-15', { pole: 'BT-115' })]],
  // lines
  ['BR-16 no lines', s((d) => { d.polozky = []; }), [ch('ziadnePolozky', 'BR-16')]],
  ['BR-16 only text lines count as none', s((d) => { d.polozky = [{ ...novaPolozka(), nazov: 'x', textovyRiadok: true }]; }), [ch('ziadnePolozky', 'BR-16')]],
  ['BR-16 spares CII BASIC WL, which has no lines by design', s((d) => { d.format = 'cii'; d.profil = 'urn:factur-x.eu:1p0:BasicWL'; d.polozky = []; }), []],
  ['BR-16 spares a delivery note', s((d) => { d.druh = 'dodaci'; d.polozky = []; }), []],
  ['no lines, not structured: warning without code', s((d) => { d.polozky = []; }, isdoc), [va('ziadnePolozky')]],
  ['BR-21 line without id, labelled by its place among counted lines', s((d) => {
    d.polozky.unshift({ ...novaPolozka(), nazov: 'Úvod', textovyRiadok: true });
    delete d.polozky[2]!.cislo;
  }), [ch('riadokBezId', 'BR-21', { r: '2' })]],
  ['BR-22 no quantity', s((d) => { delete d.polozky[1]!.mnozstvo; }), [ch('riadokBezMnozstva', 'BR-22', { r: '2' })]],
  ['BR-23 no unit', s((d) => { delete d.polozky[1]!.jednotka; }), [ch('riadokBezJednotky', 'BR-23', { r: '2' })]],
  ['BR-24 no line amount, with the totals and base that follow', s((d) => { delete d.polozky[1]!.suma; }), [
    ch('riadokBezSumy', 'BR-24', { r: '2' }),
    ch('nesediRiadky', 'BR-CO-10', { ocak: 889.8, je: 1389.8 }),
    ch('nesediZakladKategorie', 'BR-S-08', { kat: 'S', sadzba: 23, ocak: 850, je: 1350 }),
  ]],
  ['BR-25 no item name', s((d) => { d.polozky[1]!.nazov = ''; }), [ch('riadokBezNazvu', 'BR-25', { r: '2' })]],
  ['BR-26 no net price', s((d) => { delete d.polozky[1]!.jednCena; }), [ch('riadokBezCeny', 'BR-26', { r: '2' })]],
  ['BR-CO-04 no VAT category', s((d) => { delete d.polozky[1]!.dphKategoria; }), [
    ch('riadokBezKategorie', 'BR-CO-04', { r: '2' }),
    ch('nesediZakladKategorie', 'BR-S-08', { kat: 'S', sadzba: 23, ocak: 850, je: 1350 }),
  ]],
  ['BR-27 negative price, and the line amount note', s((d) => { d.polozky[1]!.jednCena = -40; }), [
    ch('zapornaCena', 'BR-27', { r: '2' }),
    inf('riadokVypocet', { r: '2', ocak: -500, je: 500 }),
  ]],
  ['line amount 0.01 off quantity times price passes', s((d) => { d.polozky[2]!.jednCena = 19.905; }), []],
  ['line amount 0.03 off quantity times price is a note', s((d) => { d.polozky[2]!.jednCena = 19.915; }), [inf('riadokVypocet', { r: '3', ocak: 39.83, je: 39.8 })]],
  ['line amount from price per base quantity, percentage and own allowance/charge', s((d) => {
    Object.assign(d.polozky[1]!, { jednCena: 400, zakladMnozstva: 10 });
    Object.assign(d.polozky[0]!, { jednCena: 1000, zlavaPercento: 15 });
    Object.assign(d.polozky[2]!, { jednCena: 25, zlavyPrirazky: [
      { prirazka: false, suma: 12.2 },
      { prirazka: true, suma: 2 },
    ] });
  }), []],
  ['hierarchical lines skip mandatory line fields and per-category bases', s((d) => {
    d.polozky[2]!.nadradeny = '1';
    delete d.polozky[1]!.cislo;
    delete d.polozky[1]!.jednotka;
    d.polozky[1]!.jednCena = -40;
    d.sumy.riadky = 1000;
  }), [
    ch('zapornaCena', 'BR-27', { r: '2' }),
    inf('riadokVypocet', { r: '2', ocak: -500, je: 500 }),
    ch('nesediRiadky', 'BR-CO-10', { ocak: 1389.8, je: 1000 }),
    ch('nesediBezDph', 'BR-CO-13', { ocak: 1000, je: 1389.8 }),
  ]],
  ['lines outside the sums are not counted', s((d) => {
    d.polozky.push({ ...riadok('4', 1, 'C62', 'Detail', 99, 99, 'S', 23), nadradeny: '1', mimoSuctu: true });
  }), []],
  // totals
  ['totals 0.01 apart pass', s((d) => { d.sumy.bezDph = 1389.81; }), []],
  ['totals 0.02 apart fail', s((d) => { d.sumy.bezDph = 1389.82; }), [
    ch('nesediBezDph', 'BR-CO-13', { ocak: 1389.8, je: 1389.82 }),
    ch('nesediSDph', 'BR-CO-15', { ocak: 1702.31, je: 1702.29 }),
  ]],
  ['BR-CO-11 allowances without their total', s((d) => {
    d.zlavyPrirazky = [{ prirazka: false, suma: 10, dphKategoria: 'S', dphSadzba: 23 }];
  }), [
    ch('nesediZlavy', 'BR-CO-11', { ocak: 10, je: '—' }),
    ch('nesediZakladKategorie', 'BR-S-08', { kat: 'S', sadzba: 23, ocak: 1340, je: 1350 }),
  ]],
  ['BR-CO-12 charge total without charges', s((d) => { d.sumy.prirazky = 5; }), [
    ch('nesediPrirazky', 'BR-CO-12', { ocak: 0, je: 5 }),
    ch('nesediBezDph', 'BR-CO-13', { ocak: 1394.8, je: 1389.8 }),
  ]],
  ['allowances and charges that add up', s((d) => {
    d.zlavyPrirazky = [
      { prirazka: false, suma: 100, dphKategoria: 'S', dphSadzba: 23 },
      { prirazka: true, suma: 20, dphKategoria: 'S', dphSadzba: 5 },
    ];
    d.rozpisDph = [
      { kategoria: 'S', sadzba: 23, zaklad: 1250, dan: 287.5 },
      { kategoria: 'S', sadzba: 5, zaklad: 59.8, dan: 2.99 },
    ];
    prepocitaj(d);
  }), []],
  ['BR-CO-14 VAT total off the breakdown', s((d) => { d.sumy.dph = 312.52; }), [
    ch('nesediDph', 'BR-CO-14', { ocak: 312.49, je: 312.52 }),
    ch('nesediSDph', 'BR-CO-15', { ocak: 1702.32, je: 1702.29 }),
  ]],
  ['BR-CO-16 paid amount not deducted', s((d) => { d.sumy.uhradene = 100; }), [
    ch('nesediNaUhradu', 'BR-CO-16', { ocak: 1602.29, je: 1702.29 }),
  ]],
  ['BR-CO-16 rounding amount counts', s((d) => { d.sumy.zaokruhlenie = 0.01; d.sumy.naUhradu = 1702.3; }), []],
  ['BR-CO-18 no breakdown, and the first line category missing from it', s((d) => { d.rozpisDph = []; }), [
    ch('chybaRozpis', 'BR-CO-18'),
    ch('kategoriaBezRozpisu', 'BR-CO-18', { kat: 'S' }),
  ]],
  // VAT breakdown
  ['BR-CO-17 EUR VAT 0.03 off', s((d) => { d.rozpisDph[0]!.dan = 310.53; prepocitaj(d); }), [
    ch('nesediDanSadzby', 'BR-CO-17', { kat: 'S', sadzba: 23, ocak: 310.5, je: 310.53 }),
  ]],
  ['BR-CO-17 HUF VAT 1 off passes', s((d) => { d.mena = 'HUF'; d.rozpisDph[0]!.dan = 311.5; prepocitaj(d); }), []],
  ['BR-CO-17 HUF VAT 1.5 off fails', s((d) => { d.mena = 'HUF'; d.rozpisDph[0]!.dan = 312; prepocitaj(d); }), [
    ch('nesediDanSadzby', 'BR-CO-17', { kat: 'S', sadzba: 23, ocak: 310.5, je: 312 }),
  ]],
  ['BR-S-08 each S row against the lines of its own rate', s((d) => {
    Object.assign(d.polozky[2]!, { jednCena: 24.9, suma: 49.8 });
    prepocitaj(d);
  }), [ch('nesediZakladKategorie', 'BR-S-08', { kat: 'S', sadzba: 5, ocak: 49.8, je: 39.8 })]],
  ['BR-E-08 skips two E rows', () => dphDoklad([['E', 0, 1000], ['E', 0, 389.8]], [
    { kategoria: 'E', sadzba: 0, zaklad: 1300, dan: 0, dovod: 'a' },
    { kategoria: 'E', sadzba: 0, zaklad: 300, dan: 0, dovod: 'b' },
  ]), []],
  ['BR-E-08 checks a single E row whatever the line rate', () => dphDoklad([['E', 5, 1000], ['E', 0, 389.8]], [
    { kategoria: 'E', zaklad: 1300, dan: 0, dovodKod: 'VATEX-EU-132' },
  ]), [ch('nesediZakladKategorie', 'BR-E-08', { kat: 'E', sadzba: 0, ocak: 1389.8, je: 1300 })]],
  ['K without reason and with VAT: the intra-community rules BR-IC-09 and BR-IC-10', () => dphDoklad([['K', 0, 100]], [
    { kategoria: 'K', sadzba: 0, zaklad: 100, dan: 5 },
  ]), [
    ch('nesediDanSadzby', 'BR-CO-17', { kat: 'K', sadzba: 0, ocak: 0, je: 5 }),
    ch('chybaDovod', 'BR-IC-10', { kat: 'K' }),
    ch('nenulovaDan', 'BR-IC-09', { kat: 'K' }),
  ]],
  ['Canary Islands (L) base rule is BR-AF-08', () => dphDoklad([['L', 7, 100]], [
    { kategoria: 'L', sadzba: 7, zaklad: 90, dan: 6.3 },
  ]), [ch('nesediZakladKategorie', 'BR-AF-08', { kat: 'L', sadzba: 7, ocak: 100, je: 90 })]],
  ['Ceuta and Melilla (M) base rule is BR-AG-08', () => dphDoklad([['M', 4, 100]], [
    { kategoria: 'M', sadzba: 4, zaklad: 90, dan: 3.6 },
  ]), [ch('nesediZakladKategorie', 'BR-AG-08', { kat: 'M', sadzba: 4, ocak: 100, je: 90 })]],
  ['BR-Z-05 Z with a non-zero rate', () => dphDoklad([['Z', 0, 100]], [
    { kategoria: 'Z', sadzba: 5, zaklad: 100, dan: 5 },
  ]), [ch('nulovaSadzba', 'BR-Z-05', { kat: 'Z' })]],
  ['breakdown row without category: VAT checked, rules by category skipped', () => dphDoklad([['S', 20, 100]], [
    { sadzba: 20, zaklad: 100, dan: 25 },
  ]), [ch('nesediDanSadzby', 'BR-CO-17', { kat: '', sadzba: 20, ocak: 20, je: 25 }), ch('kategoriaBezRozpisu', 'BR-CO-18', { kat: 'S' })]],
  // VAT identifiers
  ['BR-S-02 seller without any VAT or tax ID', s((d) => { delete d.dodavatel.icDph; }), [ch('chybaIcDphDod', 'BR-S-02')]],
  ['BR-S-02 tax representative VAT ID suffices', s((d) => {
    delete d.dodavatel.icDph;
    d.danovyZastupca = { identifikatory: [], icDph: 'SK2020999999' };
  }), []],
  ['BR-S-02 seller DIČ suffices', s((d) => { delete d.dodavatel.icDph; d.dodavatel.dic = '2020123456'; }), []],
  ['BR-IC-02 for seller and buyer when K is the only category', s((d) => {
    delete d.dodavatel.icDph;
    delete d.odberatel.icDph;
  }, () => dphDoklad([['K', 0, 100]], [{ kategoria: 'K', sadzba: 0, zaklad: 100, dan: 0, dovodKod: 'vatex-eu-ic' }])), [
    ch('chybaIcDphDod', 'BR-IC-02'),
    ch('chybaIcDphOdb', 'BR-IC-02'),
  ]],
  ['BR-AE-02 reverse charge without buyer VAT ID', s((d) => { delete d.odberatel.icDph; },
    () => dphDoklad([['AE', 0, 100], ['K', 0, 50]], [
      { kategoria: 'AE', sadzba: 0, zaklad: 100, dan: 0, dovod: 'Prenesenie' },
      { kategoria: 'K', sadzba: 0, zaklad: 50, dan: 0, dovod: 'EU' },
    ])), [ch('chybaIcDphOdb', 'BR-AE-02')]],
  ['BR-O-02 O with a VAT ID', () => dphDoklad([['O', 0, 100]], [{ kategoria: 'O', zaklad: 100, dan: 0, dovod: 'Mimo' }]), [
    ch('oSIcDph', 'BR-O-02'),
  ]],
  ['BR-O-11 O mixed with S', s((d) => { delete d.dodavatel.icDph; delete d.odberatel.icDph; d.dodavatel.dic = '2020123456'; },
    () => dphDoklad([['O', 0, 100], ['S', 20, 100]], [
      { kategoria: 'O', zaklad: 100, dan: 0, dovod: 'Mimo' },
      { kategoria: 'S', sadzba: 20, zaklad: 100, dan: 20 },
    ])), [ch('oZmiesane', 'BR-O-11')]],
  ['BR-CO-18 only the first line whose category is not in the breakdown', () => dphDoklad([['S', 20, 100], ['S', 20, 50]], [
    { kategoria: 'Z', sadzba: 0, zaklad: 0, dan: 0 },
  ]), [ch('kategoriaBezRozpisu', 'BR-CO-18', { kat: 'S' })]],
  // payment and dates
  ['BR-61 credit transfer without account', s((d) => { d.platba.ucty = []; }), [ch('prevodBezUctu', 'BR-61')]],
  ['BR-61 a domestic account number suffices', s((d) => { d.platba.ucty = [{ cislo: '2600123456', kodBanky: '1100' }]; }), []],
  ['IBAN with spaces and lower case is fine', s((d) => { d.platba.ucty = [{ iban: 'sk31 1200 0000 1987 4263 7541' }]; }), []],
  ['IBAN with hyphens and a wrong check number', s((d) => {
    d.platba.ucty = [{ iban: 'SK31-1200-0000-1987-4263-7541' }, { iban: 'SK3212000000198742637541' }];
  }), [va('ibanNeplatny', { iban: 'SK31-1200-0000-1987-4263-7541' }), va('ibanNeplatny', { iban: 'SK3212000000198742637541' })]],
  ['BR-CO-25 no due date nor terms', s((d) => { delete d.datumSplatnosti; }), [ch('chybaSplatnost', 'BR-CO-25')]],
  ['BR-CO-25 payment terms suffice', s((d) => { delete d.datumSplatnosti; d.platba.podmienky = '14 dní'; }), []],
  ['due before issue', s((d) => { d.datumVystavenia = '2026-10-25'; d.datumSplatnosti = '2026-10-24'; }), [va('splatnostPredVystavenim')]],
  // Peppol
  ['Peppol rules in order', s((d) => {
    delete d.referencie.kupujuci;
    delete d.dodavatel.endpoint;
    d.odberatel.endpoint = { hodnota: '' };
    delete d.proces;
  }), [
    ch('chybaReferencia', 'PEPPOL-EN16931-R003'),
    ch('chybaEndpoint', 'PEPPOL-EN16931-R020', { kto: 'dod' }),
    ch('chybaEndpoint', 'PEPPOL-EN16931-R010', { kto: 'odb' }),
    ch('chybaProces', 'PEPPOL-EN16931-R001'),
  ]],
  ['PEPPOL-EN16931-R003 order reference stands in for the buyer reference', s((d) => { delete d.referencie.kupujuci; d.referencie.objednavka = 'PO-1'; }), []],
  ['Peppol rules skip a document that is not Peppol', s((d) => { d.profil = 'urn:cen.eu:en16931:2017'; delete d.proces; delete d.referencie.kupujuci; }), []],
  // party identifiers
  ['SK-0245 address must be 10 digits', s((d) => { d.dodavatel.endpoint = { schema: '0245', hodnota: 'SK2020123456' }; }), [
    ch('endpointDic', 'SK-0245', { kto: 'dod' }),
  ]],
  ['Slovak identifiers: shapes and check digit', s((d) => {
    d.dodavatel.icDph = 'sk 2020 123 456';
    d.dodavatel.ico = '12 345 679';
    d.dodavatel.dic = 'SK2020123456';
    d.odberatel.icDph = 'SK21209876';
    d.odberatel.ico = '123456';
    d.odberatel.dic = '2120 987 654';
  }), [
    va('icDphFormat', { kto: 'odb', v: 'SK21209876' }),
    va('icoNeplatne', { kto: 'odb', v: '123456' }),
    va('dicFormat', { kto: 'odb', v: '2120 987 654' }),
  ]],
  ['foreign party identifiers are not judged', s((d) => {
    d.odberatel.adresa!.krajina = 'CZ';
    d.odberatel.icDph = 'SK123';
    d.odberatel.ico = '123456';
    d.odberatel.dic = 'CZ123';
  }), []],
  ['a party without address counts as Slovak', s((d) => { d.odberatel.ico = '87654321'; }, isdoc), [
    va('icoNeplatne', { kto: 'odb', v: '87654321' }),
  ]],
  ['one IČO for seller and buyer', s((d) => { d.odberatel.ico = '12345679'; }), [inf('rovnakeIco')]],
  // not structured
  ['not structured: structured-only rules do not apply', s((d) => {
    delete d.typKod;
    delete d.dodavatel.adresa;
    delete d.odberatel.adresa;
    d.sumy = { sDph: 1702.29 };
    d.rozpisDph = [];
    delete d.datumSplatnosti;
    delete d.dodavatel.icDph;
    d.polozky[1]!.cislo = '';
  }, isdoc), []],
  ['not structured: no BR- codes, the negative price check without a code', s((d) => {
    d.cislo = '';
    d.polozky[1]!.jednCena = -40;
    d.sumy.bezDph = 1300;
  }, isdoc), [
    ch('chybaCislo'),
    ch('zapornaCena', undefined, { r: '2' }),
    inf('riadokVypocet', { r: '2', ocak: -500, je: 500 }),
    ch('nesediBezDph', undefined, { ocak: 1389.8, je: 1300 }),
    ch('nesediSDph', undefined, { ocak: 1612.49, je: 1702.29 }),
  ]],
  ['not structured: line without VAT category at rate 0', s((d) => {
    d.polozky[2] = { ...riadok('3', 1, 'H87', 'Kniha', 39.8, 39.8, 'S', 0) };
    delete d.polozky[2].dphKategoria;
  }, isdoc), [inf('bezKategorie')]],
  ['SK-0245 keeps its code outside structured formats', s((d) => { d.odberatel.endpoint = { schema: '0245', hodnota: '12' }; }, isdoc), [
    ch('endpointDic', 'SK-0245', { kto: 'odb' }),
  ]],
];

describe('skontrolujDoklad', () => {
  it.each(pripady)('%s', (_n, doklad, ocak) => {
    const d = doklad();
    const kopia = structuredClone(d);
    expect(skontrolujDoklad(d, PRED_SPLATNOSTOU)).toEqual(ocak);
    expect(d).toEqual(kopia);
  });

  it.each<[string, string, (d: Doklad) => void, Upozornenie[]]>([
    ['after the due date', '2026-10-30', () => {}, [inf('poSplatnosti', { datum: '2026-10-29' })]],
    ['on the due date', '2026-10-29', () => {}, []],
    ['credit note after the due date, nothing due by date', '2027-01-01', (d) => { d.druh = 'dobropis'; delete d.datumSplatnosti; }, []],
    ['credit note with a past due date', '2027-01-01', (d) => { d.druh = 'dobropis'; }, []],
    ['nothing left to pay', '2027-01-01', (d) => { d.sumy.uhradene = 1702.29; d.sumy.naUhradu = 0; }, []],
    ['ISDOC is reminded too', '2027-01-01', (d) => { d.format = 'isdoc'; }, [inf('poSplatnosti', { datum: '2026-10-29' })]],
    ['POHODA is not', '2027-01-01', (d) => { d.format = 'pohoda'; }, []],
  ])('overdue note: %s', (_n, dnes, uprav, ocak) => {
    const d = vzorka();
    uprav(d);
    expect(skontrolujDoklad(d, dnes)).toEqual(ocak);
  });

  it('the built-in sample invoice: clean before its due date, one overdue note after it', () => {
    const [d] = nacitajDoklady(ukazkovaFaktura).doklady;
    expect(d).toBeDefined();
    expect(skontrolujDoklad(d!, '2026-10-15')).toEqual([]);
    expect(skontrolujDoklad(d!, '2026-10-30')).toEqual([inf('poSplatnosti', { datum: '2026-10-29' })]);
  });

  it('defaults today to the UTC date', () => {
    const d = vzorka();
    d.datumSplatnosti = new Date(Date.now() - 86_400_000).toISOString().slice(0, 10);
    d.datumVystavenia = '2000-01-01';
    expect(skontrolujDoklad(d).map((u) => u.kluc)).toEqual(['poSplatnosti']);
  });

  it('never fails on a bare record', () => {
    const d = novyDoklad('cii', 'UN/CEFACT CII D16B', '');
    const f = skontrolujDoklad(d, PRED_SPLATNOSTOU);
    expect(f.map((u) => u.kod)).toEqual([
      'BR-01', 'BR-02', 'BR-03', 'BR-04', 'BR-05', 'BR-06', 'BR-07', 'BR-08', 'BR-10',
      'BR-12', 'BR-13', 'BR-14', 'BR-15', 'BR-16', 'BR-CO-18',
    ]);
  });
});

describe('auxiliary functions', () => {
  it.each<[number | undefined, number | undefined, number | undefined, boolean]>([
    [1, undefined, undefined, true],
    [1, 1.01, undefined, true],
    [1, 1.02, undefined, false],
    [1, 1.019, 0.02, true],
    [1, 1.03, 0.02, false],
  ])('sedi(%s, %s, %s)', (a, b, t, out) => {
    expect(sedi(a, b, t)).toBe(out);
  });

  it('sucet counts absent values as 0 and rounds to cents', () => {
    expect(sucet([0.1, 0.2, undefined, 1.005])).toBe(1.31);
    expect(sucet([])).toBe(0);
  });

  it('hodnotaSpravy', () => {
    expect(hodnotaSpravy(undefined)).toBe('—');
    expect(hodnotaSpravy(20.034)).toBe(20.03);
    expect(hodnotaSpravy(-0.125)).toBe(-0.12);
  });

  it.each<[string, boolean]>([
    ['SK3112000000198742637541', true],
    ['sk31 1200 0000 1987 4263 7541', true],
    ['GB82 WEST 1234 5698 7654 32', true],
    ['DE89370400440532013000', true],
    ['SK31-1200-0000-1987-4263-7541', false],
    ['SK3212000000198742637541', false],
    ['SK31120000000', false],
    ['1231120000000198742637541', false],
    ['', false],
  ])('platnyIban(%s)', (iban, out) => {
    expect(platnyIban(iban)).toBe(out);
  });

  it.each<[string, boolean]>([
    ['12345679', true],
    ['87654326', true],
    ['12 345 679', true],
    ['12345678', false],
    ['123456', false],
    ['00000018', false],
    ['1234567a', false],
  ])('platneIco(%s)', (ico, out) => {
    expect(platneIco(ico)).toBe(out);
  });

  it.each<[string, boolean]>([
    ['10000101', true], // weighted sum 11: remainder 0 expects 1
    ['10000100', false],
    ['10001000', true], // weighted sum 12: remainder 1 expects 0
    ['10001001', false],
    ['10001010', false],
  ])('IČO check digit edge: %s', (ico, out) => {
    expect(platneIco(ico)).toBe(out);
  });
});

describe('textUpozornenia', () => {
  it.each<['sk' | 'en', Upozornenie, string]>([
    ['sk', inf('riadokVypocet', { r: '1', ocak: 20, je: 20.03 }), 'Riadok 1: množstvo × cena dáva 20,00, na doklade je 20,03.'],
    ['en', inf('riadokVypocet', { r: '1', ocak: 1234.5, je: '—' }), 'Line 1: quantity × price gives 1,234.50, document says —.'],
    ['en', ch('nesediDanSadzby', 'BR-CO-17', { kat: 'S', sadzba: 5.5, ocak: 1, je: 2 }), 'VAT for rate 5.5 % (S) does not match: base × rate = 1.00, document 2.00.'],
    ['sk', ch('nesediDanSadzby', 'BR-CO-17', { kat: 'S', sadzba: 5.5, ocak: 1, je: 2 }), 'DPH pre sadzbu 5.5 % (S) nesedí: základ × sadzba = 1,00, na doklade 2,00.'],
    ['sk', inf('poSplatnosti', { datum: '2026-10-29' }), 'Splatnosť uplynula 29. 10. 2026 (stav úhrady XML nepozná).'],
    ['en', inf('poSplatnosti', { datum: '2026-10-29' }), 'Due date passed on 29/10/2026 (payment status is not part of the XML).'],
    ['sk', va('icoNeplatne', { kto: 'odb', v: '123456' }), 'IČO (odberateľ) 123456 nemá platnú kontrolnú číslicu.'],
    ['en', ch('chybaSuma', 'BR-12', { pole: 'BT-106' }), 'Mandatory amount is missing (BT-106).'],
    ['sk', ch('neuplny'), 'Súbor je prázdny alebo poškodený — zobrazené sú len údaje z názvu súboru.'],
  ])('%s %j', (jazyk, u, text) => {
    nastavJazyk(jazyk);
    expect(textUpozornenia(u)).toBe(text);
  });
});
