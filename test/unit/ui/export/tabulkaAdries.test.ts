import { describe, expect, it } from 'vitest';
import type { Firma } from '../../../../ui/pracovisko/firmy';
import { doCp1250 } from '../../../../ui/export/doCp1250';
import { naCsv } from '../../../../ui/export/naCsv';
import { HLAVICKA_ADRIES, tabulkaAdries } from '../../../../ui/export/tabulkaAdries';
import { docasnyPriecinok, python, zapis } from './pomocnik';

function firma(f: Partial<Firma>): Firma {
  return { kluc: 'k', nazov: 'X', role: ['odberatel'], pocet: 1, obrat: 0, zmeny: 0, prevadzky: new Map(), ...f };
}

const stlpec = (riadok: unknown[], meno: (typeof HLAVICKA_ADRIES)[number]): unknown => riadok[HLAVICKA_ADRIES.indexOf(meno)];

describe('tabulkaAdries', () => {
  it('treats a party with a Czech VAT number and no country as foreign', () => {
    const [hlavicka, r] = tabulkaAdries([firma({ ico: '27082440', dic: 'CZ27082440', icDph: 'CZ27082440' })]);
    expect(hlavicka).toHaveLength(25);
    expect([stlpec(r!, 'Ico'), stlpec(r!, 'Dic'), stlpec(r!, 'RegCisloZahr'), stlpec(r!, 'Stat'), stlpec(r!, 'KodStatu'), stlpec(r!, 'EU')]).toEqual([
      '', '', '27082440', 'Česká republika', 'CZ', 'A',
    ]);
  });

  it.each([
    [{ telefon: '0905 123 456' }, '', '0905 123 456'],
    [{ telefon: '+421 905 123 456' }, '', '+421 905 123 456'],
    [{ telefon: '+421 2 1234 5678' }, '+421 2 1234 5678', ''],
    [{ telefon: '02/1234 5678' }, '02/1234 5678', ''],
    [{}, '', ''],
  ])('phone %j goes to Telefon %j and Mobil %j', (f, telefon, mob) => {
    const r = tabulkaAdries([firma(f)])[1]!;
    expect([stlpec(r, 'Telefon'), stlpec(r, 'Mobil')]).toEqual([telefon, mob]);
  });

  it.each([
    [{ krajina: 'US', icDph: 'SK123' }, 'US', 'US', ''],
    [{ icDph: 'GR123' }, 'GR', 'GR', 'A'],
    [{ icDph: 'EL123' }, 'EL', 'EL', ''],
    [{ icDph: 'sk123' }, 'SK', 'Slovensko', 'A'],
    [{ krajina: 'DE' }, 'DE', 'Nemecko', 'A'],
  ])('%j has country code %s, name %s, EU %j', (f, kod, stat, eu) => {
    const r = tabulkaAdries([firma(f)])[1]!;
    expect([stlpec(r, 'KodStatu'), stlpec(r, 'Stat'), stlpec(r, 'EU')]).toEqual([kod, stat, eu]);
  });

  it('cuts long values, joins roles and rounds the turnover; Windows-1250 CSV reads back', () => {
    const f = firma({
      nazov: 'Ž'.repeat(45), psc: '0123456', ico: '00123456', role: ['odberatel', 'dodavatel'], pocet: 3,
      obrat: 1234.565, prva: '2026-01-02', posledna: '2026-03-04', email: 'a'.repeat(70),
    });
    const tabulka = tabulkaAdries([f]);
    const r = tabulka[1]!;
    expect([stlpec(r, 'Nazov1'), stlpec(r, 'Psc'), stlpec(r, 'Rola'), stlpec(r, 'PocetFaktur'), stlpec(r, 'ObratSDph')]).toEqual([
      'Ž'.repeat(40), '01234', 'odberatel,dodavatel', 3, 1234.57,
    ]);
    expect((stlpec(r, 'Email') as string).length).toBe(60);
    const cesta = zapis(docasnyPriecinok(), 'a.csv', doCp1250(naCsv(tabulka)));
    const citane = python<string[][]>(
      "import csv,json,sys\nprint(json.dumps(list(csv.reader(open(sys.argv[1], encoding='cp1250', newline=''), delimiter=';'))))",
      cesta,
    );
    expect(citane[1]!.slice(20)).toEqual(['odberatel,dodavatel', '3', '2026-01-02', '2026-03-04', '1234,57']);
    expect(citane[1]![5]).toBe('Ž'.repeat(40));
  });
});
