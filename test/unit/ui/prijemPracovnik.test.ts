import { describe, expect, it } from 'vitest';
import { spracujUlohu } from '../../../ui/prijemPracovnik';
import type { Zaznam } from '../../../ui/stav';
import { zaznamyZBajtov } from '../../../ui/zaznamy';
import { bajtyKorpusu } from './korpus';

// The page receives the worker's answer as a structured clone; it must equal reading on the
// page's own thread, ids aside (the page gives those).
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
  ])('answers what the page would read itself: %s', (_popis, cesta) => {
    const bajty = bajtyKorpusu(cesta);
    const zdroj = { nazov: cesta.split('/')[1]!, relativna: cesta, zmenene: 5 };
    const [vysledok] = structuredClone(spracujUlohu({ bajty: [bajty], zdroje: [zdroj] }));
    expect(vysledok).toHaveProperty('zaznamy');
    const zWorkera = (vysledok as { zaznamy: Zaznam[] }).zaznamy;
    expect(bezId(zWorkera)).toEqual(bezId(zaznamyZBajtov(bajty, zdroj)));
    // Entries of one pack still share one source record and one text after the clone.
    if (zWorkera.length > 1) {
      expect(zWorkera[1]!.zdroj).toBe(zWorkera[0]!.zdroj);
      expect(zWorkera[1]!.xml).toBe(zWorkera[0]!.xml);
    }
  });

  it('keeps each file of a chunk in its place, with a zero-byte file among them', () => {
    const subory = ['ubl/BIS3_Invoice_positive.XML', 'cii/CII_example1.xml'];
    const bajty = [bajtyKorpusu(subory[0]!), new Uint8Array(0), bajtyKorpusu(subory[1]!)];
    const zdroje = [{ nazov: 'a.xml' }, { nazov: 'b.xml' }, { nazov: 'c.xml' }];
    const v = spracujUlohu({ bajty, zdroje }) as { zaznamy: Zaznam[] }[];
    expect(v.map((x) => x.zaznamy.map((z) => [z.zdroj.nazov, z.chyba, z.doklad?.format]))).toEqual([
      [['a.xml', undefined, 'ubl']],
      [['b.xml', 'prazdny', undefined]],
      [['c.xml', undefined, 'cii']],
    ]);
  });
});
