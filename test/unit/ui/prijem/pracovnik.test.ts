import { describe, expect, it } from 'vitest';
import { spracujUlohu } from '../../../../ui/prijem/zaznamy';
import type { Zaznam } from '../../../../ui/pracovisko/stav';
import { zaznamyZBajtov, zaznamyZVysledku } from '../../../../ui/prijem/zaznamy';
import { textZaznamu } from '../../../../ui/pracovisko/obsah';
import { bajtyKorpusu } from '../korpus';

// The page receives the worker's answer as a structured clone, numbers the entries and gives
// them their bytes; the result must equal reading on the page's own thread, ids aside.
const bezId = (zaznamy: Zaznam[]) => zaznamy.map(({ id: _id, ...z }) => z);

describe('intake worker', () => {
  it.each([
    ['UBL in UTF-8', 'ubl/BIS3_Invoice_positive.XML'],
    ['CII', 'cii/CII_example1.xml'],
    ['ISDOC', 'isdoc/example1.isdoc'],
    ['POHODA pack of three invoices in Windows-1250', 'pohoda/invoice_01_v2.0.xml'],
    ['document in an envelope', 'other/good.xml'],
    ['not well-formed', 'other/con-ritenuta-acconto-e-cassa-previdenziale.xml'],
    ['data pack without invoices', 'pohoda/empty_data_pack.xml'],
    ['empty file', 'other/import_faktury.xml'],
  ])('gives what the page would read itself: %s', (_popis, cesta) => {
    const bajty = bajtyKorpusu(cesta);
    const zdroj = { nazov: cesta.split('/')[1]!, relativna: cesta, zmenene: 5 };
    const [vysledok] = structuredClone(spracujUlohu({ bajty: [bajty], zdroje: [zdroj] }));
    // Neither the bytes nor an id travel back: the page has the bytes and numbers the entries.
    expect(vysledok).toHaveProperty('zaznamy');
    for (const z of (vysledok as { zaznamy: object[] }).zaznamy) {
      expect(Object.keys(z)).not.toContain('obsah');
      expect(Object.keys(z)).not.toContain('id');
    }
    const zWorkera = zaznamyZVysledku(vysledok!, bajty);
    const naMieste = zaznamyZBajtov(bajty, zdroj);
    expect(bezId(zWorkera)).toEqual(bezId(naMieste));
    expect(zWorkera.map(textZaznamu)).toEqual(naMieste.map(textZaznamu));
    expect(new Set(zWorkera.map((z) => z.id)).size).toBe(zWorkera.length);
    // Entries of one pack still share one source record after the clone.
    if (zWorkera.length > 1) expect(zWorkera[1]!.zdroj).toBe(zWorkera[0]!.zdroj);
  });

  it('keeps each file of a chunk in its place, with a zero-byte file among them', () => {
    const subory = ['ubl/BIS3_Invoice_positive.XML', 'cii/CII_example1.xml'];
    const bajty = [bajtyKorpusu(subory[0]!), new Uint8Array(0), bajtyKorpusu(subory[1]!)];
    const zdroje = [{ nazov: 'a.xml' }, { nazov: 'b.xml' }, { nazov: 'c.xml' }];
    const v = spracujUlohu({ bajty, zdroje }).map((x, i) => zaznamyZVysledku(x, bajty[i]!));
    expect(v.map((x) => x.map((z) => [z.zdroj.nazov, z.chyba, z.doklad?.format, textZaznamu(z).slice(0, 5)]))).toEqual([
      [['a.xml', undefined, 'ubl', '<?xml']],
      [['b.xml', 'prazdny', undefined, '']],
      [['c.xml', undefined, 'cii', '<?xml']],
    ]);
  });

  it('a worker\'s fault for one file is thrown, for the page to make that file\'s error entry', () => {
    expect(() => zaznamyZVysledku({ chyba: 'zlé' }, new Uint8Array([1]))).toThrow('zlé');
  });
});
