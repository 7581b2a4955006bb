import { describe, expect, it } from 'vitest';
import { doCp1250 } from '../../../../ui/export/doCp1250';
import { docasnyPriecinok, spusti, zapis } from './pomocnik';

const iconv = (bajty: Uint8Array): string =>
  spusti('iconv', ['-f', 'windows-1250', '-t', 'utf-8', zapis(docasnyPriecinok(), 'x.txt', bajty)]);

describe('doCp1250', () => {
  it('writes Slovak letters and the euro sign as single bytes that iconv reads back', () => {
    const text = 'č ľ ť ô ä € Šťastný Žofia ŔÁÉÍÓÚÝ „úvodzovky“ – §';
    const bajty = doCp1250(text);
    expect(bajty.length).toBe([...text].length);
    expect([...doCp1250('čľťôä€')]).toEqual([0xe8, 0xbe, 0x9d, 0xf4, 0xe4, 0x80]);
    expect(iconv(bajty)).toBe(text);
  });

  it.each([
    ['ñ', 'n'],
    ['Ñandú', 'Nandú'],
    ['✓', '?'],
    ['日本', '??'],
    ['😀', '?'],
    ['c\u030C', 'č'],
    ['\u030C', '?'],
    ['Ø', '?'],
    ['ǅ', '?'],
  ])('%j falls back to %j', (vstup, ocakavany) => {
    expect(iconv(doCp1250(vstup))).toBe(ocakavany);
  });

  it('keeps bytes 0x81 and 0x83, which the code page maps to control characters, as themselves', () => {
    expect([...doCp1250('\u0081\u0083A')]).toEqual([0x81, 0x83, 0x41]);
  });
});
