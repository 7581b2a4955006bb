import { describe, expect, it } from 'vitest';
import { zipBezKompresie } from '../../../../ui/export/zipBezKompresie';
import { docasnyPriecinok, python, spusti, zapis } from './pomocnik';

const CITAJ_ZIP = `
import json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    print(json.dumps([[i.filename, i.compress_type, i.flag_bits, list(i.date_time), z.read(i).decode('utf-8')] for i in z.infolist()]))
`;

describe('zipBezKompresie', () => {
  const cas = new Date(2026, 9, 15, 13, 45, 31);
  const subory = [
    { cesta: '2026/2026-10/Faktúra č. 1.xml', data: new TextEncoder().encode('<a>ľšč</a>'), datum: cas },
    { cesta: 'Odberateľ\\dobropis.xml', data: new TextEncoder().encode(''), datum: cas },
    { cesta: 'prázdny.txt', data: new Uint8Array(0) },
  ];

  it('passes unzip -t and lists names with diacritics as written', () => {
    const cesta = zapis(docasnyPriecinok(), 'a.zip', zipBezKompresie(subory));
    expect(spusti('unzip', ['-t', cesta])).toContain('No errors detected');
    const zoznam = spusti('unzip', ['-l', cesta]);
    for (const m of ['2026/2026-10/Faktúra č. 1.xml', 'Odberateľ/dobropis.xml', 'prázdny.txt']) expect(zoznam).toContain(m);
  });

  it('stores members unchanged with the UTF-8 flag and the local time to two seconds', () => {
    const cesta = zapis(docasnyPriecinok(), 'b.zip', zipBezKompresie(subory));
    const clenovia = python<Array<[string, number, number, number[], string]>>(CITAJ_ZIP, cesta);
    expect(clenovia[0]).toEqual(['2026/2026-10/Faktúra č. 1.xml', 0, 0x0800, [2026, 10, 15, 13, 45, 30], '<a>ľšč</a>']);
    expect(clenovia.map((c) => c[0])).toEqual(['2026/2026-10/Faktúra č. 1.xml', 'Odberateľ/dobropis.xml', 'prázdny.txt']);
  });

  it('makes an empty archive that unzip accepts', () => {
    const bajty = zipBezKompresie([]);
    expect(bajty.length).toBe(22);
    expect(python<unknown[]>(CITAJ_ZIP, zapis(docasnyPriecinok(), 'c.zip', bajty))).toEqual([]);
  });
});
