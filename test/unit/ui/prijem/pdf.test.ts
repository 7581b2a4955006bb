// Intake of PDFs and ISDOC packages: the bytes decide, the worker reads the inner invoice, and the
// entry keeps the inner XML as its text while its source names the container.
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { zipSync, zlibSync } from 'fflate';
import { citajBajty, spracujUlohu, zaznamyZBajtov, zaznamyZVysledku } from '../../../../ui/prijem/zaznamy';
import { nacitajZaznamy, rozbalVstupy, type ObmedzeniaPrijmu } from '../../../../ui/prijem/prijem';
import { textZaznamu } from '../../../../ui/pracovisko/obsah';
import { hlaskaStromu } from '../../../../ui/pohlady/detail/strom';
import { formatZaznamu, filtruj } from '../../../../ui/pracovisko/filtrovanie';
import type { Vstup, Zaznam } from '../../../../ui/pracovisko/stav';
import type { PrecitanySubor } from '../../../../ui/prijem/spravyPracovnika';
import { bajtyKorpusu, cestaKorpusu } from '../korpus';
import { objektyPrilohy, zostavPdf } from '../../../../tools/nepriatelske.mjs';
import { textUpozornenia } from '../../../../present/kontrola';
import { nastavJazyk } from '../../../../core/preklad';

let tmp: string;
beforeAll(() => {
  tmp = mkdtempSync(join(tmpdir(), 'qln-prijem-pdf-'));
});
afterAll(() => rmSync(tmp, { recursive: true, force: true }));
afterEach(() => nastavJazyk('sk'));

/** The file pdfdetach extracts under this name: the independent reading of the PDF. */
function pdfdetach(korpus: string, nazov: string): Uint8Array {
  const ciel = mkdtempSync(join(tmp, 'det-'));
  execFileSync('pdfdetach', ['-saveall', '-o', ciel, cestaKorpusu(korpus)], { stdio: 'ignore' });
  return new Uint8Array(readFileSync(join(ciel, nazov)));
}

/** What the page does with a worker's answer: it arrives as a structured clone. */
function cezPracovnika(bajty: Uint8Array, nazov: string, rozbalitNajviac?: number): { zaznamy: Zaznam[]; vysledok: PrecitanySubor } {
  const uloha = rozbalitNajviac === undefined ? { bajty: [bajty], zdroje: [{ nazov }] } : { bajty: [bajty], zdroje: [{ nazov }], rozbalitNajviac };
  const [vysledok] = structuredClone(spracujUlohu(uloha));
  return { zaznamy: zaznamyZVysledku(vysledok!, bajty), vysledok: vysledok as PrecitanySubor };
}

const bezId = (zaznamy: Zaznam[]) => zaznamy.map(({ id: _id, ...z }) => z);
const enc = new TextEncoder();

describe('a PDF with an embedded invoice becomes the entry of that invoice', () => {
  it.each([
    ['Factur-X', 'pdf/Facture_FR_EN16931.pdf', 'factur-x.xml', 'cii', undefined],
    ['ZUGFeRD 1.0', 'pdf/MustangGnuaccountingBeispielRE-20151008_504.pdf', 'ZUGFeRD-invoice.xml', 'cii', undefined],
    ['ZUGFeRD 1.0 beside 2.x', 'pdf/MustangRE-20171118_506_ZUGFeRD1and2.pdf', 'factur-x.xml', 'cii', ['ZUGFeRD-invoice.xml']],
    ['ISDOC in PDF', 'pdf/test001.isdoc.pdf', 'invoice.isdoc', 'isdoc', undefined],
    ['XRechnung in a 1.3 MB PDF', 'pdf/zugferd_2p1_EN16931_Betriebskostenabrechnung_XRechnung_embedded.pdf', 'factur-x.xml', 'cii', undefined],
  ])('%s', (_popis, korpus, vnutorny, format, ine) => {
    const pdf = bajtyKorpusu(korpus);
    const nazov = korpus.slice(4);
    const xml = pdfdetach(korpus, vnutorny);
    const { zaznamy, vysledok } = cezPracovnika(pdf, nazov);
    expect(zaznamy).toHaveLength(1);
    const [z] = zaznamy;
    // The text is the inner XML byte for byte, sent back alone (not the PDF it was a view of).
    expect(z!.obsah).toEqual(xml);
    expect(vysledok.obsah!.byteLength).toBe(xml.byteLength);
    expect(vysledok.rozbalene).toBeGreaterThanOrEqual(xml.byteLength);
    // The same document and checks as the extracted XML opened alone; the source stays the PDF.
    const [samotne] = zaznamyZBajtov(xml, { nazov });
    expect(z!.doklad).toEqual(samotne!.doklad);
    expect(z!.doklad!.format).toBe(format);
    expect(z!.zdroj).toEqual({ ...samotne!.zdroj, velkost: pdf.length, obal: { druh: 'pdf', subor: vnutorny, ...(ine ? { ine } : {}) } });
    expect(z!.upozornenia).toEqual(samotne!.upozornenia);
    expect(textZaznamu(z!)).toBe(textZaznamu(samotne!));
    // The page's own reading (the stand-in worker) gives the same.
    expect(bezId(zaznamy)).toEqual(bezId(zaznamyZBajtov(pdf, { nazov })));
    // Recognised by its bytes, whatever its name.
    expect(citajBajty(pdf, { nazov: 'priloha.bin' })[0]!.doklad).toEqual(z!.doklad);
  });
});

describe('a PDF without a readable invoice is one plain entry', () => {
  it('a plain PDF: no document, one line, its own filter value', () => {
    const nazov = 'RE-E-974-Hetzner_2016-01-19_R0005532486.pdf';
    const { zaznamy } = cezPracovnika(bajtyKorpusu('pdf/' + nazov), nazov);
    expect(zaznamy.map((z) => [z.chyba, z.zdroj.obal, z.doklad, z.upozornenia, z.obsah])).toEqual([['pdfBezFaktury', { druh: 'pdf' }, undefined, [], '']]);
    expect(formatZaznamu(zaznamy[0]!)).toBe('pdf-bez-faktury');
    const xml = zaznamyZBajtov(bajtyKorpusu('cii/CII_example1.xml'), { nazov: 'a.xml' });
    expect(filtruj([...xml, ...zaznamy], { text: '', format: 'pdf-bez-faktury' })).toEqual(zaznamy);
  });

  it.each([
    ['a user password', ['--encrypt', 'heslo', 'vlastnik', '256', '--']],
    ['an empty user password', ['--encrypt', '', 'vlastnik', '256', '--']],
  ])('a PDF encrypted with %s says so', (_p, volby) => {
    const ciel = join(tmp, `sifrovany-${volby[1]}.pdf`);
    execFileSync('qpdf', [...volby, cestaKorpusu('pdf/Facture_FR_BASIC.pdf'), ciel]);
    const { zaznamy } = cezPracovnika(new Uint8Array(readFileSync(ciel)), 'f.pdf');
    expect(zaznamy.map((z) => [z.chyba, z.zdroj.obal, z.doklad])).toEqual([['pdfSifrovany', { druh: 'pdf', sifrovany: true }, undefined]]);
    expect(formatZaznamu(zaznamy[0]!)).toBe('pdf-sifrovane');
  });

  it('an invoice past the unpacking budget is skipped with the reader message, and what was unpacked is reported', () => {
    const pdf = bajtyKorpusu('pdf/Facture_FR_EN16931.pdf');
    const velkost = pdfdetach('pdf/Facture_FR_EN16931.pdf', 'factur-x.xml').length;
    const { zaznamy, vysledok } = cezPracovnika(pdf, 'f.pdf', velkost - 1);
    expect(zaznamy.map((z) => [z.chyba, z.upozornenia.map((u) => [u.kluc, u.param?.subor])])).toEqual([
      ['pdfBezFaktury', [['pdfPrilisVelky', 'factur-x.xml']]],
    ]);
    expect(vysledok.rozbalene).toBe(0);
  });

  it('a damaged PDF says in its one line why nothing was found', () => {
    const [z] = cezPracovnika(enc.encode('%PDF-1.7\n1 0 obj <<'), 'zle.pdf').zaznamy;
    expect([z!.chyba, z!.upozornenia.map((u) => u.kluc)]).toEqual(['pdfBezFaktury', ['pdfOpravenaTabulka', 'pdfNeplatne']]);
    const riadok = hlaskaStromu(z!).text;
    expect(riadok).toContain('Toto PDF neobsahuje údaje e-faktúry. Tabuľka objektov PDF je poškodená; obsah sa našiel prehľadaním celého súboru. PDF je poškodené a nedá sa celé prečítať (');
  });

  const vlozeny = (slovnik: string, data: Uint8Array) => zostavPdf(objektyPrilohy('', { data: { slovnik: ' /Type /EmbeddedFile' + slovnik, data } }));
  const PODOBA_SK = 'Súbor factur-x.xml vložený v PDF je poškodený alebo v nepodporovanom tvare';
  const PODOBA_EN = 'The file factur-x.xml embedded in the PDF is damaged or in an unsupported form';
  it.each([
    ['unsupported filter', vlozeny(' /Filter /JBIG2Decode', enc.encode('x')), `${PODOBA_SK} (nepodporovaný filter JBIG2Decode).`, `${PODOBA_EN} (unsupported filter JBIG2Decode).`],
    ['unsupported predictor', vlozeny(' /Filter /FlateDecode /DecodeParms << /Predictor 2 >>', zlibSync(enc.encode('<a/>'))),
      `${PODOBA_SK} (nepodporovaný prediktor 2).`, `${PODOBA_EN} (unsupported predictor 2).`],
    ['damaged Flate data', vlozeny(' /Filter /FlateDecode', enc.encode('no zlib')), `${PODOBA_SK} (poškodené dáta Flate).`, `${PODOBA_EN} (damaged Flate data).`],
    ['data in another file', vlozeny(' /F (x.xml)', enc.encode('x')), `${PODOBA_SK} (dáta toku sú v inom súbore).`, `${PODOBA_EN} (the stream's data lie in another file).`],
    ['truncated file', enc.encode('%PDF-1.7\n1 0 obj <<'), 'PDF je poškodené a nedá sa celé prečítať (chýba katalóg dokumentu).',
      'The PDF is damaged and cannot be read in full (the document catalogue is missing).'],
  ])('the reader\'s reason is worded in the language it is read in: %s', (_, pdf, sk, en) => {
    const [z] = cezPracovnika(pdf, 'zle.pdf').zaznamy;
    const u = z!.upozornenia.at(-1)!;
    expect(textUpozornenia(u)).toBe(sk);
    nastavJazyk('en');
    expect(textUpozornenia(u)).toBe(en);
    expect(textUpozornenia(u)).not.toMatch(/[áäčďéíĺľňóôŕšťúýž]/i);
  });

  it('a PDF whose table is damaged is read by scanning and says so', () => {
    const pdf = bajtyKorpusu('pdf/Facture_FR_EN16931.pdf').slice();
    const i = Buffer.from(pdf).lastIndexOf('startxref');
    pdf.set(enc.encode('startxerf'), i);
    const [z] = cezPracovnika(pdf, 'f.pdf').zaznamy;
    expect(z!.doklad?.format).toBe('cii');
    expect(z!.upozornenia[0]).toEqual({ uroven: 'varovanie', kluc: 'pdfOpravenaTabulka', param: {} });
  });
});

describe('ISDOC packages', () => {
  const faktura = bajtyKorpusu('isdoc/test001.isdoc');
  const manifest = (hlavny: string | undefined, prilohy: string[]): Uint8Array =>
    enc.encode(
      `<?xml version="1.0"?><manifest xmlns="http://isdoc.cz/namespace/2013/manifest">${hlavny ? `<maindocument filename="${hlavny}"/>` : ''}<supplementslist>${prilohy
        .map((p) => `<supplement filename="${p}"/>`)
        .join('')}</supplementslist></manifest>`,
    );
  const balik = zipSync({
    'manifest.xml': manifest('faktura.isdoc', ['objednavka.pdf', 'chyba.png']),
    'faktura.isdoc': [faktura, { level: 0 }],
    'objednavka.pdf': enc.encode('%PDF-1.4 objednávka'),
  });
  const [samotna] = zaznamyZBajtov(faktura, { nazov: 'faktura.isdoc' });

  it.each([
    ['by its name', 'faktura.isdocx'],
    ['by its manifest under another name', 'faktura.zip'],
  ])('is one entry %s, the supplements its attachments, a missing one named', (_p, nazov) => {
    const { zaznamy, vysledok } = cezPracovnika(balik, nazov);
    expect(zaznamy).toHaveLength(1);
    const [z] = zaznamy;
    expect(z!.zdroj.obal).toEqual({ druh: 'isdocx', subor: 'faktura.isdoc' });
    // A stored member is a view of the package: its own copy comes back.
    expect(z!.obsah).toEqual(faktura);
    expect(vysledok.obsah!.buffer.byteLength).toBe(faktura.byteLength);
    expect({ ...z!.doklad!, prilohy: samotna!.doklad!.prilohy }).toEqual(samotna!.doklad);
    expect(z!.doklad!.prilohy.slice(samotna!.doklad!.prilohy.length).map((p) => p.nazovSuboru)).toEqual(['objednavka.pdf']);
    expect(z!.upozornenia[0]).toEqual({ uroven: 'varovanie', kluc: 'isdocxChybaPriloha', param: { subor: 'chyba.png' } });
  });

  it.each([
    ['no manifest', zipSync({ 'faktura.isdoc': faktura }), 'b.isdocx', 'isdocxNeplatny'],
    ['a manifest naming a missing file', zipSync({ 'manifest.xml': manifest('ina.isdoc', []), 'faktura.isdoc': faktura }), 'b.isdocx', 'isdocxBezFaktury'],
    ['a broken archive', balik.subarray(0, 200), 'b.isdocx', 'isdocxNeplatny'],
    ['no ZIP at all', faktura, 'b.isdocx', 'isdocxNeplatny'],
  ])('with %s is one entry that says so', (_p, bajty, nazov, chyba) => {
    expect(cezPracovnika(bajty, nazov).zaznamy.map((z) => [z.chyba, z.zdroj.obal])).toEqual([[chyba, { druh: 'isdocx' }]]);
  });

  it('unpacks no more than the budget left: an invoice past it is missing, not read', () => {
    const velky = zipSync({ 'manifest.xml': manifest('faktura.isdoc', []), 'faktura.isdoc': faktura });
    const { zaznamy, vysledok } = cezPracovnika(velky, 'b.isdocx', faktura.length - 1);
    expect(zaznamy.map((z) => z.chyba)).toEqual(['isdocxBezFaktury']);
    expect(vysledok.rozbalene).toBeLessThan(faktura.length);
  });

  it('a ZIP without a manifest under another name is no package', () => {
    const [z] = cezPracovnika(zipSync({ 'faktura.isdoc': faktura }), 'x.xml').zaznamy;
    expect(z!.zdroj.obal).toBeUndefined();
    expect(z!.chyba).toMatch(/^xml:/);
  });
});

function vstup(nazov: string, bajty: Uint8Array, relativna?: string): Vstup {
  return { nazov, ...(relativna ? { relativna } : {}), velkost: bajty.length, nacitaj: () => Promise.resolve(bajty) };
}

describe('intake of PDFs and packages from every source', () => {
  const hybrid = bajtyKorpusu('pdf/Facture_FR_EN16931.pdf');
  const isdocx = zipSync({ 'manifest.xml': enc.encode('<manifest><maindocument filename="f.isdoc"/></manifest>'), 'f.isdoc': bajtyKorpusu('isdoc/test001.isdoc') });

  it('takes PDFs and packages from a folder and a ZIP, a ZIP that is a package as one item, and not the printouts a backup lists', async () => {
    const index = enc.encode(
      JSON.stringify({
        format: 'vantor-efaktura-zaloha/1',
        doklady: [{ subory: [{ cesta: 'z/f.xml', typ: 'xml', sha256: 'x' }, { cesta: 'z/f.pdf', typ: 'pdf', sha256: 'y' }] }],
      }),
    );
    const archiv = zipSync({ 'v/h.pdf': hybrid, 'v/b.isdocx': isdocx, 'v/n.txt': enc.encode('x') });
    const { faktury } = await rozbalVstupy([
      vstup('a.pdf', hybrid, 'p/a.pdf'),
      vstup('c.isdocx', isdocx, 'p/c.isdocx'),
      vstup('archiv.zip', archiv, 'p/archiv.zip'),
      vstup('balik.zip', isdocx, 'p/balik.zip'),
      vstup('index.json', index, 'zal/index.json'),
      vstup('f.xml', bajtyKorpusu('cii/CII_example1.xml'), 'zal/z/f.xml'),
      vstup('f.pdf', hybrid, 'zal/z/f.pdf'),
    ]);
    expect(faktury.map((f) => f.relativna)).toEqual(['p/a.pdf', 'p/c.isdocx', 'archiv/v/h.pdf', 'archiv/v/b.isdocx', 'p/balik.zip', 'zal/z/f.xml']);
    const zaznamy = await nacitajZaznamy(faktury);
    expect(zaznamy.map((z) => [z.zdroj.obal?.druh, z.doklad?.format])).toEqual([
      ['pdf', 'cii'],
      ['isdocx', 'isdoc'],
      ['pdf', 'cii'],
      ['isdocx', 'isdoc'],
      ['isdocx', 'isdoc'],
      [undefined, 'cii'],
    ]);
  });

  it('takes what PDFs unpack from the intake budget and gives them no more than is left', async () => {
    const vzate: number[] = [];
    let zostava = 10_000_000;
    const obmedzenia: ObmedzeniaPrijmu = {
      zostava: () => zostava,
      vezmi: (n) => {
        vzate.push(n);
        zostava -= n;
      },
      otvoreny: () => false,
    };
    const xml = pdfdetach('pdf/Facture_FR_EN16931.pdf', 'factur-x.xml').length;
    const prve = await nacitajZaznamy([vstup('a.pdf', hybrid), vstup('b.pdf', hybrid)], undefined, obmedzenia);
    expect(vzate).toEqual([2 * xml]);
    expect(prve.map((z) => z.doklad?.format)).toEqual(['cii', 'cii']);
    zostava = xml - 1;
    const [druhy] = await nacitajZaznamy([vstup('c.pdf', hybrid)], undefined, obmedzenia);
    expect([druhy!.chyba, druhy!.upozornenia.map((u) => u.kluc)]).toEqual(['pdfBezFaktury', ['pdfPrilisVelky']]);
  });
});

describe('the workspace budget', () => {
  it('counts the invoice an entry holds beside its PDF', async () => {
    const { stav } = await import('../../../../ui/pracovisko/stav');
    const { bajtyPracoviska } = await import('../../../../ui/prijem/rozpocet');
    const pdf = bajtyKorpusu('pdf/Facture_FR_EN16931.pdf');
    const xml = bajtyKorpusu('cii/CII_example1.xml');
    const zPdf = zaznamyZBajtov(pdf, { nazov: 'a.pdf' });
    const zXml = zaznamyZBajtov(xml, { nazov: 'b.xml' });
    const [polozky, vstupy] = [stav.polozky.splice(0), new Map(stav.vstupy)];
    stav.vstupy.clear();
    try {
      stav.polozky.push(...zPdf, ...zXml);
      stav.vstupy.set(zPdf[0]!.id, vstup('a.pdf', pdf));
      stav.vstupy.set(zXml[0]!.id, vstup('b.xml', xml));
      expect(bajtyPracoviska()).toBe(pdf.length + (zPdf[0]!.obsah as Uint8Array).byteLength + xml.length);
    } finally {
      stav.polozky.splice(0, stav.polozky.length, ...polozky);
      stav.vstupy.clear();
      for (const [k, v] of vstupy) stav.vstupy.set(k, v);
    }
  });
});
