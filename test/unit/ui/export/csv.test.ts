import { describe, expect, it } from 'vitest';
import { naCsv } from '../../../../ui/export/naCsv';
import { sBom } from '../../../../ui/export/sBom';
import { tabulkaDokladov } from '../../../../ui/export/tabulkaDokladov';
import type { Riadok } from '../../../../ui/export/tabulka';
import { zaznamyZTextu } from '../../../../ui/prijem/zaznamy';
import { ukazkovaFaktura } from '../../../../ui/prijem/ukazka';
import { docasnyPriecinok, python, zapis, zaznamUkazky, zaznamyKorpusu } from './pomocnik';

// Python's csv module reads the file as a spreadsheet program would.
const CITAJ_CSV = `
import csv, json, sys
with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:
    print(json.dumps(list(csv.reader(f, delimiter=';'))))
`;

const akoText = (riadky: Riadok[]): string[][] =>
  riadky.map((r) => r.map((b) => (b === undefined ? '' : typeof b === 'number' ? String(b).replace('.', ',') : b)));

describe('document list as CSV', () => {
  it('writes the sample invoice with a byte-order mark, 29 columns and quoted decimal amounts', () => {
    const bajty = sBom(naCsv(tabulkaDokladov([zaznamUkazky()])));
    expect([...bajty.slice(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
    const text = new TextDecoder().decode(bajty.slice(3));
    const [hlavicka, riadok] = text.split('\r\n');
    expect(hlavicka!.split(';')).toHaveLength(29);
    expect(riadok).toContain(';"1389,8";"312,49";"1702,29";');
    expect(text.endsWith('\r\n')).toBe(true);

    const citane = python<string[][]>(CITAJ_CSV, zapis(docasnyPriecinok(), 'u.csv', bajty));
    expect(citane[1]!.slice(0, 8)).toEqual([
      'ukazka-peppol-bis3.xml', 'Faktúra', '2026045', '2026045', '2026-10-15', '', '2026-10-29', 'Testovací odberateľ a.s.',
    ]);
    expect(citane[1]!.slice(15, 20)).toEqual(['1389,8', '312,49', '1702,29', '', '1702,29']);
  });

  it('reads back cell for cell over the whole corpus', () => {
    const tabulka = tabulkaDokladov(zaznamyKorpusu());
    const cesta = zapis(docasnyPriecinok(), 'k.csv', sBom(naCsv(tabulka)));
    const citane = python<string[][]>(CITAJ_CSV, cesta);
    expect(citane).toEqual(akoText(tabulka));
    expect(citane.length).toBeGreaterThan(100);
  });

  it('quotes a name with a double quote and a semicolon once, the inner quote doubled', () => {
    const riadky: Riadok[] = [['Firma "Alfa"; s.r.o.', 'a,b', ' x', 'x ', 'riadok\nďalší', 'obyčajný', -12.5, 3, undefined]];
    const csv = naCsv(riadky);
    expect(csv).toBe('"Firma ""Alfa""; s.r.o.";"a,b";" x";"x ";"riadok\nďalší";obyčajný;"-12,5";3;\r\n');
    const citane = python<string[][]>(CITAJ_CSV, zapis(docasnyPriecinok(), 'q.csv', sBom(csv)));
    expect(citane).toEqual([['Firma "Alfa"; s.r.o.', 'a,b', ' x', 'x ', 'riadok\nďalší', 'obyčajný', '-12,5', '3', '']]);
  });

  it('writes no digits that are not in the file: a 40-digit amount is named out of range, -0 is 0', () => {
    const STO = '1234567890123456789012345678901234567890';
    const text = ukazkovaFaktura
      .replace('>1702.29</cbc:PayableAmount>', `>${STO}</cbc:PayableAmount>`)
      .replace('>1389.80</cbc:TaxExclusiveAmount>', '>-0</cbc:TaxExclusiveAmount>');
    const z = zaznamyZTextu(text, { nazov: 'velka.xml' })[0]!;
    expect(z.doklad!.sumy.naUhradu).toBeUndefined();
    expect(z.upozornenia).toContainEqual({ uroven: 'chyba', kluc: 'mimoRozsahu', param: { hodnota: STO } });
    const riadok = naCsv(tabulkaDokladov([z])).split('\r\n')[1]!;
    expect(riadok).not.toMatch(/12345678901234/);
    expect(riadok.split(';').slice(15, 20)).toEqual(['0', '"312,49"', '"1702,29"', '', '']);
  });

  it.each([
    [1702.29, '"1702,29"'],
    [0.1 + 0.2, '"0,30000000000000004"'],
    [1e-7, '"0,0000001"'],
    [1e21, '1000000000000000000000'],
    [-0, '0'],
  ])('writes %s in its shortest decimal form as %s', (x, ocakavane) => {
    expect(naCsv([[x]])).toBe(ocakavane + '\r\n');
  });
});
