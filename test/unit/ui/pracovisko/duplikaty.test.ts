import { describe, expect, it } from 'vitest';
import type { ObalZdroja } from '../../../../core/model';
import { inePodoby, skupinyDokladov } from '../../../../ui/pracovisko/duplikaty';
import type { Zaznam } from '../../../../ui/pracovisko/stav';
import { suctyPodlaMeny, zoskupZaznamy } from '../../../../ui/pracovisko/sucty';
import { zaznam } from '../zaznamyZoznamu';

// Entries named by form: "x" an XML file, "p" a PDF with the invoice inside, "i" an ISDOC package;
// a digit after it picks the invoice (1 and 2 differ in number, 3 is invoice 1's number on an advance invoice).
function vstup(kod: string): Zaznam {
  const forma = kod[0] as 'x' | 'p' | 'i';
  const faktura = kod[1] ?? '1';
  const z = zaznam({
    nazov: kod,
    cislo: faktura === '2' ? 'F-2' : 'F-1',
    druh: faktura === '3' ? 'zalohova' : 'faktura',
    dodavatel: { ico: '12345678', nazov: 'Dodávateľ' },
    datum: '2026-03-01',
    bezDph: 100,
    dph: 23,
    sDph: 123,
  });
  if (forma !== 'x') {
    const obal: ObalZdroja = { druh: forma === 'p' ? 'pdf' : 'isdocx', subor: 'factur-x.xml' };
    z.zdroj = { nazov: kod, obal };
  }
  return z;
}

const mena = (zz: Iterable<Zaznam>): string[] => [...zz].map((z) => z.zdroj.nazov);

describe('one invoice in several forms beside possible duplicates', () => {
  it.each([
    // entries, marked as one invoice in several forms, possible duplicates, counted in totals
    { zz: ['x', 'p'], podoby: ['x', 'p'], dup: [], pocet: 1 },
    { zz: ['p', 'x'], podoby: ['p', 'x'], dup: [], pocet: 1 },
    { zz: ['x', 'p', 'i'], podoby: ['x', 'p', 'i'], dup: [], pocet: 1 },
    { zz: ['x', 'x'], podoby: [], dup: ['x', 'x'], pocet: 2 },
    { zz: ['p', 'p'], podoby: [], dup: ['p', 'p'], pocet: 2 },
    // Two XML copies beside the PDF: still possible duplicates; the PDF is one of the copies' forms.
    { zz: ['x', 'p', 'x'], podoby: [], dup: ['x', 'p', 'x'], pocet: 2 },
    { zz: ['x', 'p', 'p'], podoby: [], dup: ['x', 'p', 'p'], pocet: 2 },
    { zz: ['x1', 'p2'], podoby: [], dup: [], pocet: 2 },
    { zz: ['x1', 'p3'], podoby: [], dup: [], pocet: 2 },
    { zz: ['x1', 'p1', 'x2', 'p2'], podoby: ['x1', 'p1', 'x2', 'p2'], dup: [], pocet: 2 },
    { zz: ['p'], podoby: [], dup: [], pocet: 1 },
  ])('$zz', ({ zz, podoby, dup, pocet }) => {
    const zaznamy = zz.map(vstup);
    const s = skupinyDokladov(zaznamy);
    expect(mena(s.podoby.keys())).toEqual(podoby);
    expect(mena(s.duplikaty.keys())).toEqual(dup);
    const sucty = suctyPodlaMeny(zaznamy);
    expect(sucty).toEqual([{ mena: 'EUR', pocet, bezDph: 100 * pocet, dph: 23 * pocet, sDph: 123 * pocet, naUhradu: 0 }]);
    const [rok] = zoskupZaznamy(zaznamy, 'rok');
    expect(rok).toMatchObject({ pocet, polozky: zaznamy, sucty });
  });

  it('groups the whole group for the detail and leaves the later form out of totals', () => {
    const zz = ['x', 'p', 'i'].map(vstup);
    expect(skupinyDokladov(zz).podoby.get(zz[1]!)).toEqual(zz);
    expect(mena(inePodoby(zz))).toEqual(['p', 'i']);
    // Shown alone, the PDF counts: its XML is not among the entries totalled.
    expect(mena(inePodoby(zz.slice(1, 2)))).toEqual([]);
  });

  it('costs nothing for a list without containers', () => {
    const zz = ['x', 'x'].map(vstup);
    expect(inePodoby(zz).size).toBe(0);
    expect(suctyPodlaMeny(zz)[0]!.pocet).toBe(2);
  });
});
