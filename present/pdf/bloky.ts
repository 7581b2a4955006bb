// The blocks of the PDF page, drawn top to bottom in the order of the invoice sheet.
import type { RGB } from '@cantoo/pdf-lib';
import type { Doklad, Polozka, Strana } from '../../core/model';
import { nazovFormatu } from '../../core/nazovFormatu';
import { preloz } from '../../core/preklad';
import {
  nazovDruhu,
  nazovKrajiny,
  popisJednotky,
  popisKategorieDph,
  popisSposobuUhrady,
} from '../ciselniky';
import { formatujCislo, formatujDatum, formatujJednCenu, formatujSumu } from '../format';
import { kodPayBySquare } from '../paybysquare';
import { platobnyPrikaz } from '../platba';
import { qrMatica, type QrMatica } from '../qr';
import { sirkaTextu, textPreFont, zalomRiadky, type Pismo } from './pisma';
import {
  AKCENT,
  ATRAMENT,
  BIELA,
  BOX,
  CIARA,
  CIERNA,
  OKRAJ,
  PRAVY_OKRAJ,
  SIRKA_OBSAHU,
  SPODOK,
  TLMENA,
  VRCH,
  ciara,
  novaStrana,
  obdlznik,
  obdlzniky,
  orez,
  pisText,
  pisVpravo,
  zabezpecMiesto,
  type Rozlozenie,
} from './rozlozenie';

const velke = (kluc: string): string => preloz(kluc).toUpperCase();

/** Title: kind, number and format label, then the accent rule. */
export function blokNadpis(r: Rozlozenie, d: Doklad): void {
  pisText(r, nazovDruhu(d).toUpperCase(), OKRAJ, r.y - 16, 20, r.tucne, AKCENT);
  pisVpravo(r, d.cislo || '—', PRAVY_OKRAJ, r.y - 16, 16, r.tucne, ATRAMENT);
  pisVpravo(r, nazovFormatu(d), PRAVY_OKRAJ, r.y - 30, 7.5, r.regular, TLMENA);
  r.y -= 44;
  ciara(r, OKRAJ, PRAVY_OKRAJ, r.y, 1, AKCENT);
  r.y -= 16;
}

/** One party at x from the top t within width w; returns the height used. */
export function blokStrany(r: Rozlozenie, nadpis: string, s: Strana, x: number, t: number, w: number): number {
  const riadky: Array<{ text: string; pismo: Pismo; velkost: number; krok: number }> = [];
  const pridaj = (text: string | undefined, tucne = false): void => {
    if (!text) return;
    riadky.push(tucne ? { text, pismo: r.tucne, velkost: 10, krok: 13 } : { text, pismo: r.regular, velkost: 9, krok: 11.5 });
  };
  pridaj(s.nazov, true);
  pridaj(s.obchodnyNazov);
  const a = s.adresa;
  if (a) {
    for (const riadok of a.riadky) pridaj(riadok);
    pridaj([a.psc, a.mesto].filter(Boolean).join(' '));
    if (a.krajina && a.krajina.toUpperCase() !== 'SK') pridaj(nazovKrajiny(a.krajina) ?? a.krajina);
  }
  const udaje: Array<[string, string | undefined]> = [
    ['ico', s.ico],
    ['dic', s.dic],
    ['icDph', s.icDph],
    ['registracia', s.registracia],
    ['tel', s.kontakt?.telefon],
    ['email', s.kontakt?.email],
  ];
  const riadkyUdajov = udaje.filter((u): u is [string, string] => !!u[1]).map(([k, v]) => [preloz(k) + ':', v] as const);

  let y = t;
  pisText(r, nadpis.toUpperCase(), x, y, 7.5, r.tucne, AKCENT);
  y -= 13;
  for (const riadok of riadky) {
    for (const kus of zalomRiadky(riadok.text, riadok.pismo, riadok.velkost, w)) {
      pisText(r, kus, x, y, riadok.velkost, riadok.pismo, ATRAMENT);
      y -= riadok.krok;
    }
  }
  y -= 3;
  let d = 44;
  if (riadkyUdajov.length > 0) {
    const najsirsi = Math.max(...riadkyUdajov.map(([k]) => sirkaTextu(k, r.regular, 8)));
    d = Math.min(110, Math.max(44, najsirsi + 8));
  }
  for (const [stitok, hodnota] of riadkyUdajov) {
    pisText(r, stitok, x, y, 8, r.regular, TLMENA);
    for (const kus of zalomRiadky(hodnota, r.regular, 8.5, w - d)) {
      pisText(r, kus, x + d, y, 8.5, r.regular, ATRAMENT);
      y -= 11;
    }
  }
  return t - y;
}

const SIRKA_STLPCA_STRANY = SIRKA_OBSAHU / 2 - 10;
const X_PRAVEJ_STRANY = OKRAJ + SIRKA_OBSAHU / 2 + 10;

export function blokStran(r: Rozlozenie, d: Doklad): void {
  const v1 = blokStrany(r, preloz('dodavatel'), d.dodavatel, OKRAJ, r.y, SIRKA_STLPCA_STRANY);
  const v2 = blokStrany(r, preloz('odberatel'), d.odberatel, X_PRAVEJ_STRANY, r.y, SIRKA_STLPCA_STRANY);
  r.y -= Math.max(v1, v2) + 8;

  const dodanie = d.dodanie?.strana;
  const prijemca = d.prijemcaPlatby;
  if (dodanie?.nazov || prijemca?.nazov) {
    const v3 = dodanie ? blokStrany(r, preloz('miestoDodania'), dodanie, X_PRAVEJ_STRANY, r.y, SIRKA_STLPCA_STRANY) : 0;
    const v4 = prijemca ? blokStrany(r, preloz('prijemcaPlatby'), prijemca, OKRAJ, r.y, SIRKA_STLPCA_STRANY) : 0;
    r.y -= Math.max(v3, v4) + 8;
  }
}

/** The dates and references, three to a row; drawn even when empty. */
export function blokUdajov(r: Rozlozenie, d: Doklad): void {
  const pary: Array<[string, string | undefined]> = [
    ['datumVystavenia', formatujDatum(d.datumVystavenia)],
    ['datumDodania', formatujDatum(d.datumDodania)],
    ['datumDanovy', formatujDatum(d.datumDanovy)],
    ['datumSplatnosti', formatujDatum(d.datumSplatnosti)],
    ['vs', d.platba.vs],
    ['ref.objednavka', d.referencie.objednavka],
    ['ref.kupujuci', d.referencie.kupujuci],
    ['ref.zmluva', d.referencie.zmluva],
    ['ref.dodaciList', d.referencie.dodaciList],
    ...d.referencie.predchadzajuce.map((p): [string, string] => ['ref.predchadzajuce', p.cislo]),
    ...d.referencie.ine.map((i): [string, string] => ['ref.' + i.typ, i.hodnota]),
    ...d.extra
      .filter((e) => e.kluc === 'vystavil' || e.kluc === 'doprava')
      .map((e): [string, string] => ['extra.' + e.kluc, e.hodnota]),
  ];
  const plne = pary.filter((p): p is [string, string] => !!p[1]);
  // Three to a row; a long value wraps inside its column and makes its row taller.
  const sirka = SIRKA_OBSAHU / 3 - 12;
  const kusy = plne.map(([, hodnota]) => zalomRiadky(hodnota, r.tucne, 9, sirka));
  const vysky: number[] = [];
  for (let i = 0; i < plne.length; i += 3) vysky.push(13 + 11 * Math.max(...kusy.slice(i, i + 3).map((k) => k.length)));
  const h = vysky.reduce((s, v) => s + v, 0) + 10;
  zabezpecMiesto(r, h);
  obdlznik(r, OKRAJ, r.y - h, SIRKA_OBSAHU, h, BOX);
  let vrch = r.y;
  plne.forEach(([kluc], i) => {
    const x = 48 + (i % 3) * (SIRKA_OBSAHU / 3);
    const y = vrch - 14;
    pisText(r, preloz(kluc), x, y, 7, r.regular, TLMENA);
    kusy[i]!.forEach((kus, j) => pisText(r, kus, x, y - 10 - 11 * j, 9, r.tucne, ATRAMENT));
    if (i % 3 === 2) vrch -= vysky[Math.floor(i / 3)]!;
  });
  r.y -= h + 14;
}

interface Stlpec {
  kluc: string;
  x: number;
  sirka: number;
  vpravo: boolean;
}

/** The line id column fits the widest id up to this width; a longer id wraps inside it. */
const NAJSIRSIE_CISLO = 64;

function stlpceTabulky(d: Doklad, pismo: Pismo): Stlpec[] {
  const cisla = d.polozky.map((p) => sirkaTextu(textPreFont(p.cislo ?? '', pismo), pismo, 8.5));
  const sirkaCisla = Math.min(NAJSIRSIE_CISLO, Math.max(22, Math.ceil(Math.max(0, ...cisla)) + 8));
  const sJednotkou = d.polozky.some((p) => !!p.jednotka);
  const soZlavou = d.polozky.some((p) => (p.zlavaPercento ?? 0) !== 0 || p.zlavyPrirazky.length > 0);
  const pevne: Array<[string, number, boolean]> = [
    ['p.c', sirkaCisla, false],
    ['p.nazov', 0, false],
    ['p.mnozstvo', 52, true],
    ...(sJednotkou ? [['p.jednotka', 30, false] as [string, number, boolean]] : []),
    ['p.jednCena', 62, true],
    ...(soZlavou ? [['p.zlava', 40, true] as [string, number, boolean]] : []),
    ['p.dph', 36, true],
    ['p.suma', 70, true],
  ];
  const zvysok = SIRKA_OBSAHU - pevne.reduce((s, [, w]) => s + w, 0);
  let x = OKRAJ;
  return pevne.map(([kluc, w, vpravo]) => {
    const sirka = kluc === 'p.nazov' ? zvysok : w;
    const s = { kluc, x, sirka, vpravo };
    x += sirka;
    return s;
  });
}

function hlavickaTabulky(r: Rozlozenie, stlpce: Stlpec[]): void {
  zabezpecMiesto(r, 30);
  obdlznik(r, OKRAJ, r.y - 16, SIRKA_OBSAHU, 16, AKCENT);
  for (const s of stlpce) {
    if (s.vpravo) pisVpravo(r, preloz(s.kluc), s.x + s.sirka - 4, r.y - 11.5, 7.5, r.tucne, BIELA);
    else pisText(r, preloz(s.kluc), s.x + 4, r.y - 11.5, 7.5, r.tucne, BIELA);
  }
  r.y -= 20;
}

function bunky(p: Polozka): Record<string, string> {
  if (p.textovyRiadok) return { 'p.c': p.cislo ?? '' };
  return {
    'p.c': p.cislo ?? '',
    'p.mnozstvo': formatujCislo(p.mnozstvo),
    'p.jednotka': popisJednotky(p.jednotka),
    'p.jednCena': formatujJednCenu(p.jednCena),
    'p.zlava': p.zlavaPercento ? formatujCislo(p.zlavaPercento, 2) + ' %' : '',
    'p.dph': p.dphSadzba !== undefined ? formatujCislo(p.dphSadzba, 2) + ' %' : (p.dphKategoria ?? ''),
    'p.suma': formatujSumu(p.suma),
  };
}

const KROK_NAZVU = 10.5;

/** The lines table; a row never splits unless it is taller than a whole page. */
export function blokPoloziek(r: Rozlozenie, d: Doklad): void {
  if (d.polozky.length === 0) return;
  const stlpce = stlpceTabulky(d, r.regular);
  const nazov = stlpce.find((s) => s.kluc === 'p.nazov')!;
  const cislo = stlpce.find((s) => s.kluc === 'p.c')!;
  // The most name lines that fit between a fresh page's table header and the bottom limit.
  const naStranu = Math.max(1, Math.floor((VRCH - 20 - SPODOK - 5) / KROK_NAZVU));
  const nazvy = d.polozky.map((p) =>
    zalomRiadky(p.popis && p.popis !== p.nazov ? p.nazov + '\n' + p.popis : p.nazov, r.regular, 8.5, nazov.sirka - 8),
  );
  const cisla = d.polozky.map((p) => zalomRiadky(p.cislo ?? '', r.regular, 8.5, cislo.sirka - 8));
  // The header never stays alone at the foot of a page: it needs room for the first row too.
  zabezpecMiesto(r, 20 + Math.min(Math.max(nazvy[0]!.length, cisla[0]!.length), naStranu) * KROK_NAZVU + 5);
  hlavickaTabulky(r, stlpce);
  for (const [i, p] of d.polozky.entries()) {
    let kusy = nazvy[i]!;
    const farba = p.textovyRiadok ? TLMENA : ATRAMENT;
    let prvy = true;
    while (kusy.length > 0) {
      const teraz = kusy.slice(0, naStranu);
      // The first piece of a row also holds the whole line id.
      const riadkov = prvy ? Math.min(naStranu, Math.max(teraz.length, cisla[i]!.length)) : teraz.length;
      const vyska = riadkov * KROK_NAZVU + 5;
      if (r.y - vyska < SPODOK) {
        novaStrana(r);
        hlavickaTabulky(r, stlpce);
      }
      teraz.forEach((kus, i) => pisText(r, kus, nazov.x + 4, r.y - 8 - i * KROK_NAZVU, 8.5, r.regular, farba));
      if (prvy) {
        const b = bunky(p);
        for (const s of stlpce) {
          const hodnota = b[s.kluc];
          if (!hodnota || s.kluc === 'p.nazov') continue;
          if (s.kluc === 'p.c') {
            cisla[i]!.slice(0, riadkov).forEach((kus, j) => pisText(r, kus, s.x + 4, r.y - 8 - j * KROK_NAZVU, 8.5, r.regular, ATRAMENT));
            continue;
          }
          if (s.vpravo) pisVpravo(r, hodnota, s.x + s.sirka - 4, r.y - 8, 8.5, r.regular, ATRAMENT);
          else pisText(r, hodnota, s.x + 4, r.y - 8, 8.5, r.regular, ATRAMENT);
        }
      }
      r.y -= vyska;
      ciara(r, OKRAJ, PRAVY_OKRAJ, r.y + 2, 0.4, CIARA);
      kusy = kusy.slice(teraz.length);
      prvy = false;
    }
  }
  r.y -= 10;
}

/** VAT breakdown on the left, totals and the amount-due bar on the right. */
export function blokSum(r: Rozlozenie, d: Doklad): void {
  const s = d.sumy;
  const sumy: Array<{ kluc: string; hodnota: number | undefined; tucne: boolean }> = [
    { kluc: 'sum.bezDph', hodnota: s.bezDph, tucne: false },
    { kluc: 'sum.dph', hodnota: s.dph, tucne: false },
    { kluc: 'sum.sDph', hodnota: s.sDph, tucne: true },
  ];
  if (s.uhradene) sumy.push({ kluc: 'sum.uhradene', hodnota: -s.uhradene, tucne: false });
  if (s.zaokruhlenie) sumy.push({ kluc: 'sum.zaokruhlenie', hodnota: s.zaokruhlenie, tucne: false });
  const vyska = Math.max(d.rozpisDph.length * 13 + 22, sumy.length * 14 + 40);
  zabezpecMiesto(r, vyska);
  const e = r.y;

  if (d.rozpisDph.length > 0) {
    pisText(r, velke('rekapitulacia'), OKRAJ, e - 8, 7.5, r.tucne, AKCENT);
    const X_SADZBA = 159.03;
    const X_ZAKLAD = 238.38;
    const X_DAN = 323.4;
    pisText(r, preloz('kategoria'), OKRAJ, e - 22, 7, r.regular, TLMENA);
    pisVpravo(r, preloz('sadzba'), X_SADZBA, e - 22, 7, r.regular, TLMENA);
    pisVpravo(r, preloz('zakladDane'), X_ZAKLAD, e - 22, 7, r.regular, TLMENA);
    pisVpravo(r, preloz('dan'), X_DAN, e - 22, 7, r.regular, TLMENA);
    d.rozpisDph.forEach((riadok, k) => {
      const y = e - 35 - 13 * k;
      let kategoria = '';
      if (riadok.kategoria) {
        kategoria = orez([riadok.kategoria, popisKategorieDph(riadok.kategoria)].filter(Boolean).join(' '), 26);
      } else if (!riadok.sadzba) {
        kategoria = preloz('bezDphKat');
      }
      pisText(r, kategoria, OKRAJ, y, 8, r.regular, ATRAMENT);
      if (riadok.sadzba !== undefined) pisVpravo(r, formatujCislo(riadok.sadzba, 2) + ' %', X_SADZBA, y, 8);
      pisVpravo(r, formatujSumu(riadok.zaklad), X_ZAKLAD, y, 8);
      pisVpravo(r, formatujSumu(riadok.dan), X_DAN, y, 8);
    });
  }

  const xSum = OKRAJ + SIRKA_OBSAHU * 0.62;
  sumy.forEach((riadok, j) => {
    const y = e - 12 - 14 * j;
    pisText(r, preloz(riadok.kluc), xSum, y, 8.5, riadok.tucne ? r.tucne : r.regular, riadok.tucne ? ATRAMENT : TLMENA);
    pisVpravo(r, formatujSumu(riadok.hodnota, d.mena), PRAVY_OKRAJ, y, 9, riadok.tucne ? r.tucne : r.regular, ATRAMENT);
  });
  if (s.naUhradu !== undefined) {
    const b = e - 12 - 14 * sumy.length - 10;
    obdlznik(r, xSum - 8, b - 8, PRAVY_OKRAJ - (xSum - 8), 24, AKCENT);
    pisText(r, velke('sum.naUhradu'), xSum, b, 8.5, r.tucne, BIELA);
    pisVpravo(r, formatujSumu(s.naUhradu, d.mena), PRAVY_OKRAJ - 6, b, 11, r.tucne, BIELA);
  }
  r.y = e - vyska - 12;
}

function ibanPoStvoriciach(iban: string): string {
  return iban.replace(/\s+/g, '').replace(/(.{4})/g, '$1 ').trim();
}

/** The QR matrix of the document's PAY by square payload, or nothing (silently) when it has none. */
export function maticaPlatby(d: Doklad): QrMatica | undefined {
  try {
    const prikaz = platobnyPrikaz(d);
    return prikaz ? qrMatica(kodPayBySquare(prikaz)) : undefined;
  } catch {
    return undefined;
  }
}

/**
 * The dark modules as filled rectangles with a small overlap against hairline gaps. Adjacent
 * dark modules of a row are one rectangle: the same area as the modules drawn one by one.
 */
function kresliQr(r: Rozlozenie, m: QrMatica, x: number, vrch: number, strana: number, farba: RGB): void {
  const modul = strana / m.velkost;
  const behy: Array<[number, number, number, number]> = [];
  for (let riadok = 0; riadok < m.velkost; riadok++) {
    let k = 0;
    while (k < m.velkost) {
      if (!m.je(riadok, k)) {
        k++;
        continue;
      }
      const zaciatok = k;
      while (k < m.velkost && m.je(riadok, k)) k++;
      behy.push([x + zaciatok * modul, vrch - (riadok + 1) * modul, (k - zaciatok) * modul + 0.05, modul + 0.05]);
    }
  }
  obdlzniky(r, farba, behy);
}

export function blokPlatby(r: Rozlozenie, d: Doklad): void {
  const p = d.platba;
  const pary: Array<{ kluc: string; hodnota: string | undefined; tucne?: boolean }> = [];
  const sposob = [popisSposobuUhrady(p.sposobKod), p.sposobText].filter(Boolean).join(' – ') || p.sposobKod;
  pary.push({ kluc: 'sposobUhrady', hodnota: sposob });
  for (const u of p.ucty) {
    pary.push({ kluc: 'iban', hodnota: u.iban ? ibanPoStvoriciach(u.iban) : undefined, tucne: true });
    pary.push({ kluc: 'ucet', hodnota: u.cislo });
    pary.push({ kluc: 'bic', hodnota: u.bic });
  }
  pary.push({ kluc: 'vs', hodnota: p.vs, tucne: true });
  pary.push({ kluc: 'ks', hodnota: p.ks });
  pary.push({ kluc: 'ss', hodnota: p.ss });
  pary.push({ kluc: 'podmienky', hodnota: p.podmienky });
  const plne = pary.filter((x) => !!x.hodnota);
  const matica = maticaPlatby(d);
  if (plne.length === 0 && !matica) return;
  // Values wrap in full beside the payment code, never cut.
  const sirka = (matica ? PRAVY_OKRAJ - 96 - 12 : PRAVY_OKRAJ) - 150;
  const kusy = plne.map((par) => zalomRiadky(par.hodnota!, par.tucne ? r.tucne : r.regular, 8.5, sirka));
  const riadkov = kusy.reduce((s, k) => s + k.length, 0);
  const vyska = Math.max(riadkov * 12 + 22, matica ? 120 : 0);
  zabezpecMiesto(r, Math.min(vyska, VRCH - SPODOK));
  pisText(r, velke('platba'), OKRAJ, r.y - 8, 7.5, r.tucne, AKCENT);
  if (matica) {
    const x = PRAVY_OKRAJ - 96;
    const vrch = r.y - 6;
    kresliQr(r, matica, x, vrch, 96, CIERNA);
    pisVpravo(r, 'PAY by square', x + 78, vrch - 96 - 10, 7.5, r.tucne, ATRAMENT);
  }
  const strana = r.strana;
  const dno = r.y - (matica ? 120 : 0);
  let y = r.y - 22;
  plne.forEach((par, j) => {
    pisText(r, preloz(par.kluc), OKRAJ, y, 7.5, r.regular, TLMENA);
    for (const kus of kusy[j]!) {
      // Text longer than the page goes on to the next one.
      if (y < SPODOK) {
        novaStrana(r);
        y = r.y - 8;
      }
      pisText(r, kus, 150, y, 8.5, par.tucne ? r.tucne : r.regular, ATRAMENT);
      y -= 12;
    }
  });
  r.y = (r.strana === strana ? Math.min(y, dno) : y) - 8;
}

export function blokPoznamok(r: Rozlozenie, d: Doklad): void {
  if (d.poznamky.length === 0) return;
  // Room for the heading and the first line of the notes, so that the heading never stays alone.
  zabezpecMiesto(r, 32);
  pisText(r, velke('poznamky'), OKRAJ, r.y - 8, 7.5, r.tucne, AKCENT);
  r.y -= 20;
  for (const poznamka of d.poznamky) {
    for (const kus of zalomRiadky(poznamka, r.regular, 8.5, SIRKA_OBSAHU)) {
      zabezpecMiesto(r, 12);
      pisText(r, kus, OKRAJ, r.y, 8.5);
      r.y -= 11;
    }
  }
}

/** "page / N" and the source line on every page, once the content is complete. */
export function paticky(r: Rozlozenie, zdroj: { nazov: string; relativna?: string }): void {
  const n = r.strany.length;
  const text = orez(textPreFont(preloz('tlacHlavicka') + ': ' + (zdroj.relativna || zdroj.nazov), r.regular), 110);
  r.strany.forEach((strana, i) => {
    r.strana = strana;
    ciara(r, OKRAJ, PRAVY_OKRAJ, 30, 0.5, CIARA);
    pisText(r, text, OKRAJ, 18, 7, r.regular, TLMENA);
    pisVpravo(r, `${i + 1} / ${n}`, PRAVY_OKRAJ, 18, 7, r.regular, TLMENA);
  });
}
