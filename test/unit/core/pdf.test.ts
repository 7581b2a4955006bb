// Embedded invoices of hybrid PDFs, against poppler's pdfdetach as the independent reader:
// every corpus PDF as it is and rewritten by qpdf with object and cross-reference streams.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { zlibSync } from 'fflate';
import { dekodujBajty } from '../../../core/dekodovanie';
import { nacitajDoklady } from '../../../core/nacitanie';
import { nazovFormatu } from '../../../core/nazovFormatu';
import { fakturaZPdf } from '../../../core/pdfFaktura';
import { citajPrilohyPdf, jePdf } from '../../../core/pdfPrilohy';
import type { Doklad } from '../../../core/model';
import { objektyPrilohy, zostavPdf } from '../../../tools/nepriatelske.mjs';
import { bajtyKorpusu, cestaKorpusu, suboryKorpusu } from './korpus';

const PDF = suboryKorpusu('pdf').filter((f) => f.endsWith('.pdf'));
const BEZ_FAKTURY = 'pdf/RE-E-974-Hetzner_2016-01-19_R0005532486.pdf';
const DVE_VERZIE = 'pdf/MustangRE-20171118_506_ZUGFeRD1and2.pdf';
let tmp: string;

beforeAll(() => {
  tmp = mkdtempSync(join(tmpdir(), 'qln-pdf-'));
});
afterAll(() => rmSync(tmp, { recursive: true, force: true }));

/** What pdfdetach extracts: file name to bytes, in its listing order. */
function pdfdetach(cesta: string): Map<string, Uint8Array> {
  const ciel = mkdtempSync(join(tmp, 'det-'));
  const zoznam = execFileSync('pdfdetach', ['-list', cesta], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  execFileSync('pdfdetach', ['-saveall', '-o', ciel, cesta], { stdio: 'ignore' });
  const mena = zoznam.split('\n').slice(1).filter(Boolean).map((r) => r.replace(/^\d+: /, ''));
  return new Map(mena.map((m) => [m, new Uint8Array(readFileSync(join(ciel, m)))]));
}

function qpdf(cesta: string, nazov: string, ...volby: string[]): string {
  const ciel = join(tmp, nazov);
  execFileSync('qpdf', [...volby, cesta, ciel]);
  return ciel;
}

function nacitaj(bajty: Uint8Array) {
  const { doklady, chyba, formatNeznamy } = nacitajDoklady(dekodujBajty(bajty).text);
  return { doklady, chyba, formatNeznamy };
}

function doklady(bajty: Uint8Array): Doklad[] {
  return nacitaj(bajty).doklady;
}

/**
 * The whole road for one file: the files we take equal pdfdetach's, and the reading of the one
 * taken equals the reading of pdfdetach's copy. Gives the number of documents.
 */
function porovnaj(cesta: string): number {
  const bajty = new Uint8Array(readFileSync(cesta));
  expect(jePdf(bajty)).toBe(true);
  const r = fakturaZPdf(bajty);
  const ocakavane = pdfdetach(cesta);
  expect(r.spravy).toEqual([]);
  expect(r.subory.map((s) => s.nazov)).toEqual([...ocakavane.keys()]);
  for (const s of r.subory) expect(s.data, s.nazov).toEqual(ocakavane.get(s.nazov));
  if (ocakavane.size === 0) {
    expect(r.faktura).toBeUndefined();
    return 0;
  }
  const { doklady, chyba, formatNeznamy } = r.faktura!.vysledok;
  expect({ doklady, chyba, formatNeznamy }).toEqual(nacitaj(ocakavane.get(r.faktura!.subor.nazov)!));
  return doklady.length;
}

describe('embedded files of every corpus PDF are byte for byte what pdfdetach extracts', () => {
  // Two early Mustang samples carry a pre-release ZUGFeRD XML (root Invoice, CBFBUY:5): no known format.
  const bezDokladu = new Set([BEZ_FAKTURY, 'pdf/MustangGnuaccountingBeispielRE-20140519_499.pdf', 'pdf/MustangGnuaccountingBeispielRE-20140522_501.pdf']);
  const dokladov = (subor: string) => (bezDokladu.has(subor) ? 0 : 1);
  it.each(PDF)('%s', (subor) => expect(porovnaj(cestaKorpusu(subor))).toBe(dokladov(subor)));
  it.each(PDF)('%s with object and cross-reference streams', (subor) =>
    expect(porovnaj(qpdf(cestaKorpusu(subor), subor.replace('pdf/', 'objstm-'), '--object-streams=generate'))).toBe(dokladov(subor)),
  );
});

it.each([
  ['%PDF-1.7\n', true],
  ['\r\n\0junk from a mail gateway %PDF-1.4\n', true],
  ['<?xml version="1.0"?><!-- %PDF-1.4 --><r/>', false],
  ['%PD', false],
  ['', false],
])('%j is a PDF: %s', (zaciatok, pdf) => {
  expect(jePdf(new TextEncoder().encode(zaciatok))).toBe(pdf);
});

describe('choosing the invoice', () => {
  it('a PDF with ZUGFeRD 1.0 and 2.x takes the newer and names the other', () => {
    const r = fakturaZPdf(bajtyKorpusu(DVE_VERZIE));
    expect(r.faktura!.subor.nazov).toBe('factur-x.xml');
    expect(r.ine.map((s) => s.nazov)).toEqual(['ZUGFeRD-invoice.xml']);
  });

  it('a plain PDF holds no e-invoice data', () => {
    const r = fakturaZPdf(bajtyKorpusu(BEZ_FAKTURY));
    expect(r).toMatchObject({ subory: [], ine: [], sifrovany: false, spravy: [] });
    expect(r.faktura).toBeUndefined();
  });

  it('an ISDOC attachment is read as ISDOC', () => {
    const r = fakturaZPdf(bajtyKorpusu('pdf/test001.isdoc.pdf'));
    expect(r.faktura!.vysledok.doklady[0]!.format).toBe('isdoc');
    // The same invoice as the ISDOC file published beside it.
    expect(r.faktura!.vysledok.doklady).toEqual(doklady(bajtyKorpusu('isdoc/test001.isdoc')));
  });

  it.each([
    ['with a user password', ['--encrypt', 'heslo', 'vlastnik', '256', '--']],
    ['with an empty user password', ['--encrypt', '', 'vlastnik', '256', '--']],
  ])('an encrypted PDF (%s) is reported as encrypted', (_, volby) => {
    const cesta = qpdf(cestaKorpusu('pdf/Facture_FR_BASIC.pdf'), `sifrovany-${volby[1]}.pdf`, ...volby);
    const r = fakturaZPdf(new Uint8Array(readFileSync(cesta)));
    expect(r.sifrovany).toBe(true);
    expect(r.faktura).toBeUndefined();
  });
});

describe('revisions and damage', () => {
  const stara = '<r>stará</r>';
  const nova = '<r>nová, väčšia verzia</r>';

  it('an incremental update that replaces the embedded file: the newest object wins', () => {
    const prva = zostavPdf(objektyPrilohy(stara));
    // Object 5 again, in a second revision whose trailer links back to the first.
    const druha = zostavPdf([{ slovnik: ' /Type /EmbeddedFile /Filter /FlateDecode', data: zlibSync(new TextEncoder().encode(nova)) }], { predtym: prva, prvy: 5 });
    const cesta = join(tmp, 'revizie.pdf');
    writeFileSync(cesta, druha);
    const r = citajPrilohyPdf(druha);
    expect(new TextDecoder().decode(r.subory[0]!.data)).toBe(nova);
    expect(r.subory[0]!.data).toEqual(pdfdetach(cesta).get('factur-x.xml'));
    expect(r.spravy).toEqual([]);
  });

  it.each([
    ['startxref pointing elsewhere', (t: string) => t.replace(/startxref\s+\d+/, (m) => m.replace(/\d/g, '1'))],
    ['every offset of the table off by 3', (t: string) => t.replace(/^(\d{10}) (\d{5}) n/gm, (_, o: string, g: string) => `${String(Number(o) + 3).padStart(10, '0')} ${g} n`)],
    ['the table and trailer overwritten', (t: string) => t.replace(/xref[\s\S]*?startxref/, (m) => ' '.repeat(m.length - 9) + 'startxref')],
  ])('a corpus PDF with %s is read by scanning its objects', (_, pokaz) => {
    const bajty = bajtyKorpusu('pdf/zugferd_2p1_EN16931_1_Teilrechnung.pdf');
    const text = pokaz(new TextDecoder('latin1').decode(bajty));
    const poskodeny = Uint8Array.from(text, (c) => c.charCodeAt(0));
    expect(poskodeny.length).toBe(bajty.length);
    const r = fakturaZPdf(poskodeny);
    expect(r.spravy.map((s) => s.kluc)).toEqual(['pdfOpravenaTabulka']);
    expect(r.faktura!.subor.data).toEqual(fakturaZPdf(bajty).faktura!.subor.data);
  });

  it('files past the bound of one file or of all files together are skipped with a message', () => {
    const prud = (n: number) => ({ slovnik: ' /Type /EmbeddedFile /Filter /FlateDecode', data: zlibSync(new Uint8Array(n)) });
    const opis = (meno: string, data: number) => `<< /Type /Filespec /F (${meno}) /EF << /F ${data} 0 R >> >>`;
    const pdf = zostavPdf([
      '<< /Type /Catalog /Names << /EmbeddedFiles 2 0 R >> >>',
      '<< /Names [(a) 3 0 R (b) 4 0 R (c) 5 0 R (d) 6 0 R] >>',
      opis('a', 7),
      opis('b', 8),
      opis('c', 9),
      opis('d', 10),
      prud(600),
      prud(1200),
      prud(300),
      prud(300),
    ]);
    const r = citajPrilohyPdf(pdf, { subor: 1000, spolu: 1000 });
    expect(r.subory.map((s) => [s.nazov, s.data?.length])).toEqual([['a', 600], ['b', undefined], ['c', 300], ['d', undefined]]);
    expect(r.spravy).toEqual([{ kluc: 'pdfPrilisVelky', subor: 'b' }, { kluc: 'pdfPrilisVelky', subor: 'd' }]);
  });

  it('files attached to pages come after the name tree, as pdfdetach lists them', () => {
    const opis = (meno: string, data: number) => `<< /Type /Filespec /F (${meno}) /EF << /F ${data} 0 R >> >>`;
    const prud = (text: string) => ({ slovnik: ' /Type /EmbeddedFile', data: new TextEncoder().encode(text) });
    const pdf = zostavPdf([
      '<< /Type /Catalog /Pages 2 0 R /Names << /EmbeddedFiles 3 0 R >> >>',
      // The second kid repeats the first: a loop in the page tree must end.
      '<< /Type /Pages /Kids [4 0 R 2 0 R] /Count 1 >>',
      '<< /Names [(a.xml) 5 0 R] >>',
      '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Annots [7 0 R 10 0 R] >>',
      opis('a.xml', 6),
      prud('<a/>'),
      '<< /Type /Annot /Subtype /FileAttachment /Rect [0 0 10 10] /FS 8 0 R >>',
      opis('b.xml', 9),
      prud('<b/>'),
      '<< /Type /Annot /Subtype /Text /Rect [0 0 10 10] /Contents (poznámka) >>',
    ]);
    const cesta = join(tmp, 'strany.pdf');
    writeFileSync(cesta, pdf);
    const r = citajPrilohyPdf(pdf);
    const poppler = pdfdetach(cesta);
    expect(r.subory.map((s) => s.nazov)).toEqual([...poppler.keys()]);
    expect(r.subory.map((s) => s.data)).toEqual([...poppler.values()]);
    expect([...poppler.keys()]).toEqual(['a.xml', 'b.xml']);
  });

  it('a name tree with nested kids is walked in order, /AF adds only what the tree lacks', () => {
    const subor = (meno: string, data: number): string =>
      `<< /Type /Filespec /F (${meno}) /EF << /F ${data} 0 R >> >>`;
    const prud = (text: string) => ({ slovnik: ' /Type /EmbeddedFile', data: new TextEncoder().encode(text) });
    const pdf = zostavPdf([
      '<< /Type /Catalog /Names << /EmbeddedFiles 2 0 R >> /AF [9 0 R 5 0 R] >>',
      '<< /Kids [3 0 R 4 0 R] >>',
      '<< /Limits [(a) (b)] /Names [(a.xml) 5 0 R (b.xml) 6 0 R] >>',
      '<< /Limits [(c) (c)] /Names [(c.xml) 7 0 R] >>',
      subor('a.xml', 10),
      subor('b.xml', 11),
      subor('c.xml', 12),
      '<< >>',
      // Only in /AF, with a UTF-16 name.
      '<< /Type /Filespec /UF <FEFF017E0061002E0078006D006C> /F (za.xml) /EF << /F 13 0 R >> /AFRelationship /Source >>',
      prud('<a/>'),
      prud('<b/>'),
      prud('<c/>'),
      prud('<z/>'),
    ]);
    const r = citajPrilohyPdf(pdf);
    expect(r.subory.map((s) => [s.nazov, new TextDecoder().decode(s.data)])).toEqual([
      ['a.xml', '<a/>'],
      ['b.xml', '<b/>'],
      ['c.xml', '<c/>'],
      ['ža.xml', '<z/>'],
    ]);
    expect(r.subory[3]!.vztah).toBe('Source');
  });
});

describe('ZUGFeRD 1.0 and 2.x readings of one invoice agree', () => {
  it('on everything but the payment terms, whose texts differ in the two files', () => {
    const r = fakturaZPdf(bajtyKorpusu(DVE_VERZIE));
    const [v1] = doklady(r.ine[0]!.data!);
    const [v2] = r.faktura!.vysledok.doklady;
    expect(nazovFormatu(v1!)).toBe('ZUGFeRD 1.0');
    expect(nazovFormatu(v2!)).not.toBe('ZUGFeRD 1.0');
    // Only what names the format itself differs.
    const bezFormatu = ({ syntax: _s, profil: _p, ...zvysok }: Doklad) => ({ ...zvysok, platba: { ...zvysok.platba, podmienky: undefined } });
    expect(bezFormatu(v1!)).toEqual(bezFormatu(v2!));
    expect(v1!.platba.podmienky).toBe('Zahlbar ohne Abzug bis zum 09.12.2017');
    expect(v2!.platba.podmienky).toBe('Zahlbar ohne Abzug bis 09.12.2017');
    expect(v1!.polozky).toHaveLength(3);
    expect(v1!.sumy.naUhradu).toBe(571.04);
  });

  it('every ZUGFeRD 1.0 PDF of the corpus gives a document with parties, lines and totals', () => {
    const prve = PDF.map((f) => fakturaZPdf(bajtyKorpusu(f)).faktura).filter((f) => f?.vysledok.doklady[0]?.syntax === 'ZUGFeRD 1.0');
    expect(prve).toHaveLength(5);
    for (const f of prve) {
      const d = f!.vysledok.doklady[0]!;
      expect(d.cislo, f!.subor.nazov).not.toBe('');
      expect(d.dodavatel.nazov).toBeDefined();
      expect(d.odberatel.nazov).toBeDefined();
      expect(d.polozky.length).toBeGreaterThan(0);
      expect(d.polozky.every((p) => p.suma !== undefined)).toBe(true);
      expect(d.sumy.naUhradu).toBeDefined();
    }
  });
});

it('the table covers the 55 PDFs the corpus README lists', () => {
  expect(PDF).toHaveLength(55);
});
