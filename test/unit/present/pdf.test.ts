// The PDF export checked by independent readers: qpdf, poppler's pdftotext, pdffonts, pdfinfo,
// pdftoppm and the zbar QR reader.
import { execFile, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { PDFDocument } from '@cantoo/pdf-lib';
import { afterAll, describe, expect, it } from 'vitest';
import { dekodujBajty } from '../../../core/dekodovanie';
import type { Doklad, Polozka } from '../../../core/model';
import { nacitajDoklady } from '../../../core/nacitanie';
import { nazovFormatu } from '../../../core/nazovFormatu';
import { formatujSumu } from '../../../present/format';
import { dokladNaPdf, spojPdf, textPreFont, zalomRiadky } from '../../../present/pdf';
import { metrika, sirkaTextu, vlozPisma, type Pismo } from '../../../present/pdf/pisma';
import { platobnyQr } from '../../../present/platba';
import { bezpecnyNazov } from '../../../ui/export/nazvy';
import { cestaPdf, nazovPdf, type SchemaPdf } from '../../../ui/export/ulozeniePdf';
import type { Zaznam } from '../../../ui/pracovisko/stav';
import { ukazkovaFaktura } from '../../../ui/prijem/ukazka';
import { cestaKorpusu, korpus } from '../core/korpus';

const priecinok = mkdtempSync(path.join(tmpdir(), 'qln-pdf-'));
afterAll(() => rmSync(priecinok, { recursive: true, force: true }));

let cisloSuboru = 0;
function uloz(bajty: Uint8Array): string {
  const cesta = path.join(priecinok, `d${cisloSuboru++}.pdf`);
  writeFileSync(cesta, bajty);
  return cesta;
}

function spusti(prikaz: string, args: string[]): string {
  return execFileSync(prikaz, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
}

const spustiAsync = (prikaz: string, args: string[]): Promise<string> =>
  new Promise((hotovo, chyba) =>
    execFile(prikaz, args, { encoding: 'utf8' }, (e, vystup) => (e ? chyba(e) : hotovo(vystup))),
  );

const text = (subor: string, ...args: string[]): string => spusti('pdftotext', [...args, subor, '-']);
const pocetStran = (subor: string): number => Number(spusti('qpdf', ['--show-npages', subor]).trim());
/** Runs of white space (including no-break spaces) as one space, for comparing amounts. */
const medzery = (t: string): string => t.replace(/[\s\u00a0\u202f]+/g, ' ');

function qpdfCheck(subor: string): void {
  // qpdf exits non-zero on errors and on warnings.
  expect(spusti('qpdf', ['--check', subor])).toContain('No syntax or stream encoding errors');
}

function fonty(subor: string): string[][] {
  return spusti('pdffonts', [subor])
    .trim()
    .split('\n')
    .slice(2)
    .map((r) => r.trim().split(/\s{2,}|\s(?=yes|no)/));
}

function ukazka(): Doklad {
  return nacitajDoklady(ukazkovaFaktura).doklady[0]!;
}

const ZDROJ = { nazov: 'faktura.xml', relativna: 'prijate/faktura.xml' };

function dokladyKorpusu(rel: string): Doklad[] {
  const bajty = new Uint8Array(readFileSync(cestaKorpusu(rel)));
  return nacitajDoklady(dekodujBajty(bajty).text).doklady;
}

function qrZoStrany(subor: string): string {
  const obrazok = path.join(priecinok, `qr${cisloSuboru++}`);
  spusti('pdftoppm', ['-png', '-r', '200', '-f', '1', '-l', '1', '-singlefile', subor, obrazok]);
  return spusti('zbarimg', ['-q', '--raw', obrazok + '.png']).trim();
}

function polozka(cislo: number, nazov: string, popis?: string): Polozka {
  const p: Polozka = {
    cislo: String(cislo),
    nazov,
    mnozstvo: 1,
    jednotka: 'H87',
    jednCena: 10,
    suma: 10,
    dphKategoria: 'S',
    dphSadzba: 23,
    zlavyPrirazky: [],
    klasifikacia: [],
    atributy: [],
  };
  if (popis !== undefined) p.popis = popis;
  return p;
}

describe('PDF of the sample invoice', async () => {
  const d = ukazka();
  const subor = uloz(await dokladNaPdf(d, ZDROJ));

  it('is a valid PDF with exactly the two fonts embedded as subsets with a Unicode mapping', () => {
    qpdfCheck(subor);
    const f = fonty(subor);
    expect(f.map((r) => r[0]!.replace(/^[A-Z]{6}\+/, '')).sort()).toEqual(['LiberationSans', 'LiberationSans-Bold']);
    for (const r of f) {
      expect(r[0]).toMatch(/^[A-Z]{6}\+/);
      expect(r[1]).toBe('CID TrueType');
      expect(r.slice(3, 6)).toEqual(['yes', 'yes', 'yes']);
    }
    expect(new Set(f.map((r) => r[0])).size).toBe(2);
  });

  it('has copyable text with Slovak diacritics: kind, number, parties, lines, amount due, footer', () => {
    const t = medzery(text(subor, '-layout'));
    for (const cast of [
      'FAKTÚRA',
      '2026045',
      d.dodavatel.nazov!,
      d.odberatel.nazov!,
      ...d.polozky.map((p) => p.nazov),
      'K ÚHRADE',
      medzery(formatujSumu(d.sumy.naUhradu, 'EUR')),
      'Vytlačené z XML: prijate/faktura.xml',
      'Ďakujeme za objednávku.',
    ]) {
      expect(t).toContain(cast);
    }
    // The layout mode closes the narrow gaps of the small footer; reading order keeps them.
    expect(text(subor, '-raw')).toContain('Vytlačené z XML: prijate/faktura.xml 1 / 1');
    // Both parties are Slovak: no country line.
    expect(t).not.toContain('Slovensko');
  });

  it('carries title, subject, producer and creator', () => {
    const info = spusti('pdfinfo', [subor]);
    expect(info).toMatch(/^Title:\s+Faktúra 2026045$/m);
    expect(info).toContain(nazovFormatu(d));
    expect(info).toMatch(/^Subject:\s+Peppol BIS Billing 3\.0 \(UBL Invoice\)$/m);
    expect(info).toMatch(/^Producer:\s+Quillon$/m);
    expect(info).toMatch(/^Creator:\s+Quillon$/m);
    expect(info).toMatch(/^Page size:\s+595\.28 x 841\.89 pts \(A4\)$/m);
  });

  it('draws the PAY by square code that a QR reader reads back as the payload', () => {
    expect(qrZoStrany(subor)).toBe(platobnyQr(d)!.payload);
  });
});

describe('PDF of corpus documents', () => {
  // One or more of each format, with foreign parties, several accounts, credit notes and packs.
  const subory = [
    'ubl/Invoice-Max_content.xml',
    'ubl/base-creditnote-correction.xml',
    'ubl/BIS_Billing_30-Valutor i faktura.xml',
    'cii/CII_example1.xml',
    'cii/Extended___SubInvoiceLines_Kaffee_Bundle_Set_Bsp4__.xml',
    'isdoc/example1.isdoc',
    'pohoda/complete_invoice.xml',
    'pohoda/two_invoices.xml',
  ];
  it.each(subory)('%s: valid, two subset fonts, number and seller as text, the payment code readable', async (rel) => {
    const doklady = dokladyKorpusu(rel);
    expect(doklady.length).toBeGreaterThan(0);
    for (const d of doklady) {
      const subor = uloz(await dokladNaPdf(d, { nazov: path.basename(rel), relativna: rel }));
      qpdfCheck(subor);
      expect(fonty(subor).map((r) => r.slice(3, 6).join(' '))).toEqual(['yes yes yes', 'yes yes yes']);
      const t = medzery(text(subor, '-layout'));
      if (d.cislo) expect(t).toContain(medzery(d.cislo));
      if (d.dodavatel.nazov) expect(t).toContain(medzery(d.dodavatel.nazov));
      const kod = platobnyQr(d);
      if (kod) expect(qrZoStrany(subor)).toBe(kod.payload);
    }
  });

  it('every document of the corpus gives a PDF that qpdf accepts, with its number on page 1', async () => {
    const hotove: Array<{ subor: string; cislo: string }> = [];
    for (const p of ['ubl', 'cii', 'isdoc', 'pohoda', 'other']) {
      for (const f of readdirSync(path.join(korpus, p)).sort()) {
        const rel = `${p}/${f}`;
        for (const d of dokladyKorpusu(rel)) {
          const subor = uloz(await dokladNaPdf(d, { nazov: f, relativna: rel }));
          hotove.push({ subor, cislo: medzery(textPreFont(d.cislo || '—', metrika('tucne'))) });
        }
      }
    }
    expect(hotove.length).toBeGreaterThan(200);
    // The readers run two at a time, as many as the machine has cores.
    const dalsi = hotove.entries();
    const pracovnik = async (): Promise<void> => {
      for (const [, { subor, cislo }] of dalsi) {
        expect(await spustiAsync('qpdf', ['--check', subor])).toContain('No syntax or stream encoding errors');
        expect(medzery(await spustiAsync('pdftotext', ['-f', '1', '-l', '1', subor, '-']))).toContain(cislo);
      }
    };
    await Promise.all([pracovnik(), pracovnik()]);
  }, 240_000);
});

describe('long tables', async () => {
  const d = ukazka();
  d.polozky = Array.from({ length: 100 }, (_, i) => {
    const n = String(i + 1).padStart(3, '0');
    return polozka(i + 1, `Riadok ${n} tovar`, i % 7 === 0 ? `Popis ${n} prvý\nPopis ${n} druhý` : undefined);
  });
  const bajty = await dokladNaPdf(d, ZDROJ);
  const subor = uloz(bajty);
  const n = pocetStran(subor);
  const strany = Array.from({ length: n }, (_, i) => text(subor, '-raw', '-f', String(i + 1), '-l', String(i + 1)));

  it('continue on further pages with "page / N" footers and the header on every page', () => {
    qpdfCheck(subor);
    const sTabulkou = strany.filter((t) => t.includes('Riadok '));
    expect(sTabulkou.length).toBeGreaterThanOrEqual(3);
    strany.forEach((t, i) => expect(t).toContain(`${i + 1} / ${n}`));
    for (const t of sTabulkou) expect(t.match(/Názov \/ popis/g)?.length).toBe(1);
  });

  it('never split a row: a line and its description stay on one page, each line printed once', () => {
    for (let i = 1; i <= 100; i++) {
      const cislo = String(i).padStart(3, '0');
      const naStranach = strany.map((t, s) => (t.includes(`Riadok ${cislo} tovar`) ? s : -1)).filter((s) => s >= 0);
      expect(naStranach, `Riadok ${cislo}`).toHaveLength(1);
      if ((i - 1) % 7 === 0) {
        expect(strany[naStranach[0]!]).toContain(`Popis ${cislo} prvý`);
        expect(strany[naStranach[0]!]).toContain(`Popis ${cislo} druhý`);
      }
    }
  });

  it('a combined file holds the pages of all its parts in order', async () => {
    const dalsie = [await dokladNaPdf(ukazka(), ZDROJ), await dokladNaPdf(dokladyKorpusu('cii/CII_example1.xml')[0]!, ZDROJ)];
    const spolu = uloz(await spojPdf([bajty, ...dalsie]));
    qpdfCheck(spolu);
    const casti = [subor, ...dalsie.map(uloz)].map(pocetStran);
    expect(pocetStran(spolu)).toBe(casti.reduce((a, b) => a + b, 0));
    const poslednaPrvej = text(spolu, '-raw', '-f', String(n), '-l', String(n));
    expect(poslednaPrvej).toContain(`${n} / ${n}`);
    expect(text(spolu, '-f', String(n + 1), '-l', String(n + 1))).toContain('2026045');
  });

  it('a row taller than a whole page continues on the next page instead of running off it', async () => {
    const dlhy = ukazka();
    const riadky = Array.from({ length: 150 }, (_, i) => `Veta ${i + 1}`).join('\n');
    dlhy.polozky = [polozka(1, 'Dlhá položka', riadky)];
    const s = uloz(await dokladNaPdf(dlhy, ZDROJ));
    const t = text(s);
    for (let i = 1; i <= 150; i++) expect(t).toContain(`Veta ${i}\n`);
    // Nothing below the footer line: every text box starts above y = 44 from the bottom.
    const bbox = spusti('pdftotext', ['-bbox', s, '-']);
    const spodky = [...bbox.matchAll(/yMax="([\d.]+)">Veta/g)].map((m) => 841.89 - Number(m[1]));
    expect(Math.min(...spodky)).toBeGreaterThanOrEqual(44 - 3);
  });
});

describe('text the fonts cannot show, and word wrap', async () => {
  const dokument = await PDFDocument.create();
  const { regular, tucne } = await vlozPisma(dokument);

  it.each([
    ['Čaj 中 zelený', 'Čaj ? zelený'],
    ['ǎ ǒ Ǔ', 'a o U'],
    ['a\tb', 'a b'],
    ['e\u0301', 'é'],
    ['riadok\ndruhý', 'riadok\ndruhý'],
    ['😀', '?'],
  ])('textPreFont(%j) = %j', (vstup, vystup) => {
    expect(textPreFont(vstup, regular)).toBe(vystup);
  });

  it.each([
    ['', 100, ['']],
    ['a\n\nb', 100, ['a', '', 'b']],
    ['a\r\nb', 100, ['a', 'b']],
    ['  jeden   dva  ', 1000, ['jeden dva']],
    ['WWWW', 0.1, ['W', 'W', 'W', 'W']],
  ] as const)('zalomRiadky(%j, width %d)', (vstup, sirka, vystup) => {
    expect(zalomRiadky(vstup, regular, 10, sirka)).toEqual(vystup);
  });

  it('fills lines up to the width and cuts a long URL into pieces that each fit', () => {
    const url = 'https://example.com/' + 'a1b2c3d4e5'.repeat(18);
    expect(url).toHaveLength(200);
    const kusy = zalomRiadky('Odkaz ' + url + ' koniec', regular, 8.5, 150);
    expect(kusy[0]).toBe('Odkaz');
    expect(kusy.slice(1).join('')).toBe(url + ' koniec');
    for (const k of kusy) expect(sirkaTextu(k, regular, 8.5)).toBeLessThanOrEqual(150);
    // Every piece but the last is as long as it can be.
    for (const k of kusy.slice(1, -2)) expect(sirkaTextu(k + 'a', regular, 8.5)).toBeGreaterThan(150);
  });

  it('measures text exactly as the PDF library draws it', () => {
    const vzorky = ['Faktúra č. 2026045', 'ŤARCHOPIS (VRUBOPIS)', 'Ľubovoľný 1 702,29 € – “ok”', 'fi fl ffi AVATAR'];
    const pisma: Pismo[] = [regular, tucne];
    for (const p of pisma) {
      for (const v of vzorky) expect(sirkaTextu(v, p, 9)).toBeCloseTo(p.pdf.widthOfTextAtSize(v, 9), 6);
    }
  });

  it('a PDF prints "?" for a character no font has and the base letter of a missing accented one', async () => {
    const d = ukazka();
    const url = 'https://example.com/' + 'a1b2c3d4e5'.repeat(18);
    d.polozky = [polozka(1, 'Čaj 中 Pǔ-erh'), polozka(2, url)];
    const subor = uloz(await dokladNaPdf(d, ZDROJ));
    const t = text(subor, '-layout');
    expect(t).toContain('Čaj ? Pu-erh');
    // The URL comes out in pieces, all inside the name column (x from 62 to 305.28 points).
    const bbox = spusti('pdftotext', ['-bbox', subor, '-']);
    const kusy = [...bbox.matchAll(/xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*a1b2[^<]*)</g)];
    expect(kusy.length).toBeGreaterThan(1);
    expect(kusy.map((k) => k[3]).join('')).toBe(url);
    for (const k of kusy) {
      expect(Number(k[1])).toBeGreaterThanOrEqual(62);
      expect(Number(k[2])).toBeLessThanOrEqual(305.28);
    }
  });
});

describe('page content rules', () => {
  it('shows the country only for a party outside Slovakia and keeps the data box when empty', async () => {
    const d = ukazka();
    d.odberatel.adresa = { riadky: ['Náměstí 1'], mesto: 'Brno', psc: '60200', krajina: 'CZ' };
    d.datumVystavenia = undefined;
    d.datumDanovy = undefined;
    d.datumSplatnosti = undefined;
    d.platba.vs = undefined;
    d.referencie.kupujuci = undefined;
    const subor = uloz(await dokladNaPdf(d, ZDROJ));
    const t = text(subor, '-layout');
    expect(t).toContain('Česko');
    expect(t).not.toContain('Slovensko');
    expect(t).not.toContain('Dátum vystavenia');
    qpdfCheck(subor);
  });

  it('keeps the notes heading on the page of the first note', async () => {
    // This invoice's payment block ends just low enough to leave room for the heading alone.
    const rel = 'cii/Extended___SubInvoiceLines_Kaffee_Bundle_Set_Bsp4__.xml';
    const d = dokladyKorpusu(rel)[0]!;
    const subor = uloz(await dokladNaPdf(d, { nazov: 'kaffee.xml', relativna: rel }));
    const strany = Array.from({ length: pocetStran(subor) }, (_, i) => text(subor, '-raw', '-f', String(i + 1), '-l', String(i + 1)));
    const sNadpisom = strany.findIndex((t) => t.includes('POZNÁMKY'));
    expect(sNadpisom).toBeGreaterThanOrEqual(0);
    expect(strany[sNadpisom]).toContain(d.poznamky[0]!.slice(0, 30));
  });

  it('a document without number, lines or payment code still gives a one-page PDF', async () => {
    const d = ukazka();
    d.cislo = '';
    d.polozky = [];
    d.rozpisDph = [];
    d.platba = { ucty: [] };
    d.poznamky = [];
    d.sumy = {};
    const subor = uloz(await dokladNaPdf(d, { nazov: 'bez-cisla.xml' }));
    qpdfCheck(subor);
    expect(spusti('pdfinfo', [subor])).toMatch(/^Title:\s+Faktúra\s*$/m);
    const t = text(subor, '-layout');
    expect(t).toContain('—');
    expect(t).toContain('Vytlačené z XML: bez-cisla.xml');
    expect(t).not.toContain('Názov / popis');
    expect(t).not.toContain('PAY by square');
    expect(t).toContain('Spolu s DPH');
  });
});

/** Word boxes of every page as pdftotext -bbox reports them. */
function slova(subor: string): Array<{ strana: number; x1: number; y1: number; x2: number; y2: number; t: string }> {
  const out: Array<{ strana: number; x1: number; y1: number; x2: number; y2: number; t: string }> = [];
  spusti('pdftotext', ['-bbox', subor, '-'])
    .split('<page ')
    .slice(1)
    .forEach((strana, i) => {
      for (const m of strana.matchAll(/xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</g)) {
        out.push({ strana: i, x1: Number(m[1]), y1: Number(m[2]), x2: Number(m[3]), y2: Number(m[4]), t: m[5]! });
      }
    });
  return out;
}

/** Pairs of words that are drawn over each other (more than half a point both ways). */
function prekryvy(subor: string): string[] {
  const w = slova(subor);
  const out: string[] = [];
  for (let i = 0; i < w.length; i++) {
    for (let j = i + 1; j < w.length; j++) {
      const a = w[i]!;
      const b = w[j]!;
      if (a.strana !== b.strana) continue;
      const dx = Math.min(a.x2, b.x2) - Math.max(a.x1, b.x1);
      const dy = Math.min(a.y2, b.y2) - Math.max(a.y1, b.y1);
      if (dx > 0.5 && dy > 0.5) out.push(`${a.t} × ${b.t}`);
    }
  }
  return out;
}

describe('long values on the page', () => {
  it.each([
    // Line ids such as "Y100000101" and "Service Fee" beside the item names.
    ['isdoc/test002.isdoc', 'Y100000101'],
    ['cii/test_invoice_note.xml', 'Service'],
  ])('%s: a long line id stays inside its column, nothing is drawn over anything else', async (rel, id) => {
    const d = dokladyKorpusu(rel)[0]!;
    const subor = uloz(await dokladNaPdf(d, { nazov: path.basename(rel), relativna: rel }));
    expect(slova(subor).some((s) => s.t === id)).toBe(true);
    expect(prekryvy(subor)).toEqual([]);
  });

  it('payment terms and references wrap in full instead of being cut', async () => {
    const rel = 'cii/Factur-X_basic.xml';
    const d = dokladyKorpusu(rel)[0]!;
    expect(d.platba.podmienky!.length).toBeGreaterThan(70);
    d.referencie.objednavka = 'Rahmenvertrag 2024/Los 3/Abruf 17 – Büro- und Raumkosten Q4';
    const subor = uloz(await dokladNaPdf(d, { nazov: 'fx.xml', relativna: rel }));
    const t = medzery(text(subor));
    expect(t).toContain(medzery(d.platba.podmienky!.trim()));
    expect(t).toContain(d.referencie.objednavka);
    expect(prekryvy(subor)).toEqual([]);
  });

  it('payment terms longer than a page go on over the next pages', async () => {
    const d = ukazka();
    d.platba.podmienky = Array.from({ length: 900 }, (_, i) => `Bedingung${i + 1}`).join(' ');
    const subor = uloz(await dokladNaPdf(d, ZDROJ));
    const t = text(subor);
    expect(t).toContain('Bedingung900');
    const spodky = slova(subor).filter((s) => s.t.startsWith('Bedingung')).map((s) => 841.89 - s.y2);
    expect(Math.min(...spodky)).toBeGreaterThanOrEqual(44 - 3);
  });
});

describe('file names and folders of exported PDFs', () => {
  function zaznam(uprav: (d: Doklad) => void, nazovSuboru = 'faktura.xml', prijate = false): Zaznam {
    const d = ukazka();
    uprav(d);
    const z: Zaznam = { id: 1, zdroj: { nazov: nazovSuboru }, obsah: '', doklad: d, upozornenia: [] };
    if (prijate) z.zaloha = { smer: 'prijate', integrita: 'ok' };
    return z;
  }
  const dlhy = 'Veľmi dlhý názov firmy '.repeat(6);

  it.each<[string, Zaznam, SchemaPdf, string]>([
    ['number and buyer', zaznam(() => {}), 'plocho', '2026045 Testovací odberateľ a.s.pdf'],
    ['received: the seller', zaznam(() => {}, 'f.xml', true), 'plocho', '2026045 Vzorový dodávateľ s.r.o.pdf'],
    ['no number: file name without .xml', zaznam((d) => (d.cislo = ''), 'FA 12.XML'), 'plocho', 'FA 12 Testovací odberateľ a.s.pdf'],
    ['no number, read out of a PDF: without .pdf', zaznam((d) => (d.cislo = ''), 'FA 13.pdf'), 'plocho', 'FA 13 Testovací odberateľ a.s.pdf'],
    ['no number, out of a package: without .isdocx', zaznam((d) => (d.cislo = ''), 'FA 14.isdocx'), 'plocho', 'FA 14 Testovací odberateľ a.s.pdf'],
    ['forbidden characters', zaznam((d) => (d.cislo = 'FV/2026:7')), 'plocho', 'FV_2026_7 Testovací odberateľ a.s.pdf'],
    ['year and month', zaznam(() => {}), 'rokMesiac', '2026/2026-10/2026045 Testovací odberateľ a.s.pdf'],
    ['no issue date', zaznam((d) => delete d.datumVystavenia), 'rokMesiac', 'bez-datumu/bez-datumu/2026045 Testovací odberateľ a.s.pdf'],
    ['per buyer', zaznam(() => {}), 'firma', 'Testovací odberateľ a.s/2026045 Testovací odberateľ a.s.pdf'],
    ['no buyer name', zaznam((d) => delete d.odberatel.nazov), 'firma', 'bez-odberatela/2026045.pdf'],
  ])('%s', (_, z, schema, cesta) => {
    expect(cestaPdf(z, schema)).toBe(cesta);
  });

  it('cuts the name to 90 characters and a buyer folder to 60', () => {
    const z = zaznam((d) => (d.odberatel.nazov = dlhy));
    const [priecinok, nazov] = cestaPdf(z, 'firma').split('/');
    expect(nazov).toBe(bezpecnyNazov(`2026045 ${dlhy}`, 90) + '.pdf');
    expect(nazov!.length).toBe(94);
    expect(priecinok!.length).toBeLessThanOrEqual(60);
    expect(nazovPdf(z)).toBe(nazov);
  });
});
