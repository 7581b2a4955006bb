import { describe, expect, it } from 'vitest';
import { SIRKY_ADRIES, tabulkaAdries } from '../../../../ui/export/tabulkaAdries';
import { tabulkaDokladov } from '../../../../ui/export/tabulkaDokladov';
import { zlucAdresar } from '../../../../ui/pracovisko/firmy';
import type { Riadok } from '../../../../ui/export/tabulka';
import { pismenoStlpca, zosit } from '../../../../ui/export/zosit';
import { docasnyPriecinok, python, spusti, zapis, zaznamyKorpusu } from './pomocnik';

// openpyxl is a real spreadsheet reader: it rejects a workbook whose parts or relations are wrong.
const CITAJ_XLSX = `
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = []
for ws in wb.worksheets:
    out.append({
        'nazov': ws.title,
        'pane': ws.freeze_panes,
        'filter': ws.auto_filter.ref,
        'bunky': [[c.value for c in r] for r in ws.iter_rows()],
        'bold': [c.font.b for c in ws[1]] if ws.max_row >= 1 else [],
        'formaty': {c.coordinate: c.number_format for r in ws.iter_rows(min_row=2) for c in r if isinstance(c.value, float)},
        'sirky': {k: v.width for k, v in ws.column_dimensions.items() if v.customWidth},
    })
print(json.dumps(out))
`;

interface Harok {
  nazov: string;
  pane: string | null;
  filter: string | null;
  bunky: Array<Array<string | number | null>>;
  bold: boolean[];
  formaty: Record<string, string>;
  sirky: Record<string, number>;
}

const citaj = (bajty: Uint8Array): Harok[] => python<Harok[]>(CITAJ_XLSX, zapis(docasnyPriecinok(), 'z.xlsx', bajty));

const ocakavaneBunky = (riadky: Riadok[]): Array<Array<string | number | null>> => {
  const sirka = Math.max(...riadky.map((r) => r.length));
  return riadky.map((r) => Array.from({ length: sirka }, (_, i) => (r[i] === undefined || r[i] === '' ? null : r[i]!)));
};

describe('zosit', () => {
  it('writes the document list so that a spreadsheet reader sees every cell, the frozen row and the filter', () => {
    const tabulka = tabulkaDokladov(zaznamyKorpusu().slice(0, 56));
    const [h] = citaj(zosit([{ nazov: 'Doklady', riadky: tabulka }]));
    expect(h!.nazov).toBe('Doklady');
    expect(h!.pane).toBe('A2');
    expect(h!.filter).toBe('A1:AC57');
    expect(h!.bunky).toEqual(ocakavaneBunky(tabulka));
    expect(h!.bold.every((b) => b)).toBe(true);
    expect(Object.values(h!.formaty).length).toBeGreaterThan(10);
    expect(new Set(Object.values(h!.formaty))).toEqual(new Set(['#,##0.00']));
  });

  it('writes the address book of the corpus with its column widths', () => {
    const doklady = zaznamyKorpusu().flatMap((z) => (z.doklad && !z.doklad.neuplny ? [z.doklad] : []));
    const tabulka = tabulkaAdries(zlucAdresar(doklady, ['odberatel', 'dodavatel', 'prijemca']));
    const [h] = citaj(zosit([{ nazov: 'Adresar', riadky: tabulka, sirky: SIRKY_ADRIES }]));
    expect(h!.nazov).toBe('Adresar');
    expect(h!.pane).toBe('A2');
    expect(h!.filter).toBe(`A1:Y${tabulka.length}`);
    expect(h!.bunky).toEqual(ocakavaneBunky(tabulka));
    expect(Object.values(h!.sirky)).toEqual(SIRKY_ADRIES);
    expect(tabulka.length).toBeGreaterThan(50);
  });

  it('keeps text that looks like markup or numbers as text, writes widths, and escapes sheet names', () => {
    const riadky: Riadok[] = [
      ['A', 'B', 'C'],
      ['<b>&"x"</b>', '007', 12],
      [' medzery ', Number.NaN, 0.5],
      ['riadok\u0001s riadiacim znakom', undefined, ''],
    ];
    const [h] = citaj(zosit([{ nazov: 'Adresy/2026 [a]:b*c?d\\e-veľmi-dlhý-názov-hárku', riadky, sirky: [10, 6.5, 30] }]));
    expect(h!.nazov).toBe('Adresy 2026  a  b c d e-veľmi-d');
    expect(h!.bunky).toEqual([
      ['A', 'B', 'C'],
      ['<b>&"x"</b>', '007', 12],
      [' medzery ', 'NaN', 0.5],
      ['riadoks riadiacim znakom', null, null],
    ]);
    expect(h!.sirky).toEqual({ A: 10, B: 6.5, C: 30 });
    expect(h!.filter).toBe('A1:C4');
  });

  it('relates three sheets as rId1-rId3 and the styles as rId4, and passes unzip -t', () => {
    const bajty = zosit(['Jeden', 'Dva', 'Tri'].map((nazov) => ({ nazov, riadky: [[nazov]] })));
    const cesta = zapis(docasnyPriecinok(), 't.xlsx', bajty);
    expect(spusti('unzip', ['-t', cesta])).toContain('No errors detected');
    const vztahy = spusti('unzip', ['-p', cesta, 'xl/_rels/workbook.xml.rels']);
    expect([...vztahy.matchAll(/Id="(rId\d)"[^>]*Target="([^"]+)"/g)].map((m) => `${m[1]} ${m[2]}`)).toEqual([
      'rId1 worksheets/sheet1.xml', 'rId2 worksheets/sheet2.xml', 'rId3 worksheets/sheet3.xml', 'rId4 styles.xml',
    ]);
    const harky = citaj(bajty);
    expect(harky.map((h) => [h.nazov, h.bunky, h.filter])).toEqual([
      ['Jeden', [['Jeden']], null], ['Dva', [['Dva']], null], ['Tri', [['Tri']], null],
    ]);
    expect(spusti('unzip', ['-Z1', cesta]).trim().split('\n')).toEqual([
      '[Content_Types].xml', '_rels/.rels', 'xl/workbook.xml', 'xl/_rels/workbook.xml.rels', 'xl/styles.xml',
      'xl/worksheets/sheet1.xml', 'xl/worksheets/sheet2.xml', 'xl/worksheets/sheet3.xml',
    ]);
  });

  it.each([
    [1, 'A'], [26, 'Z'], [27, 'AA'], [29, 'AC'], [52, 'AZ'], [53, 'BA'], [702, 'ZZ'], [703, 'AAA'], [16384, 'XFD'],
  ])('column %i is %s', (n, pismena) => {
    expect(pismenoStlpca(n)).toBe(pismena);
  });
});
