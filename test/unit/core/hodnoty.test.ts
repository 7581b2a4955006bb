import { describe, expect, it } from 'vitest';
import { cisloZTextu, datumZTextu, sKontrolouRozsahu } from '../../../core/hodnoty';
import { novyDoklad } from '../../../core/model';
import { base64NaBajty, bajtyNaBase64 } from '../../../core/base64';
import { druhZTypKodu } from '../../../core/druh';

describe('cisloZTextu', () => {
  it.each([
    ['1 234,56', 1234.56],
    ['1\u00a0234,56', 1234.56],
    ['1.234,56', 1234.56],
    ['1.234.567,8', 1234567.8],
    ['1234.5', 1234.5],
    ['-0,5', -0.5],
    ['-0', 0],
    ['-0,00', 0],
    ['999999999999999', 999999999999999],
    ['0.123456789012345', 0.123456789012345],
    ['+7', 7],
    ['1e3', 1000],
    ['2.5E-1', 0.25],
    ['.5', 0.5],
    ['5.', 5],
    [' 12\t', 12],
    ['1,234.56', undefined],
    ['12 EUR', undefined],
    ['', undefined],
    ['   ', undefined],
    ['.', undefined],
    ['1e', undefined],
    ['0x10', undefined],
    ['1e999', undefined],
    ['1000000000000000', undefined],
    ['1234567890123456789012345678901234567890', undefined],
    ['1.0000000000000001', undefined],
    ['Infinity', undefined],
    ['1,2,3', undefined],
    [undefined, undefined],
  ])('%j gives %j', (vstup, vysledok) => {
    expect(cisloZTextu(vstup)).toBe(vysledok);
  });
});

describe('sKontrolouRozsahu', () => {
  it('notes the numbers of one document that cannot be held exactly, and only while it is read', () => {
    const d = sKontrolouRozsahu(() => {
      cisloZTextu(' 12345678901234567 ');
      cisloZTextu('12.5');
      const vnutri = sKontrolouRozsahu(() => (cisloZTextu('1e20'), novyDoklad('ubl', 'UBL', 'EUR')));
      expect(vnutri.mimoRozsahu).toEqual(['1e20']);
      return novyDoklad('ubl', 'UBL', 'EUR');
    });
    expect(d.mimoRozsahu).toEqual(['12345678901234567']);
    expect(sKontrolouRozsahu(() => novyDoklad('ubl', 'UBL', 'EUR')).mimoRozsahu).toBeUndefined();
    expect(cisloZTextu('1e20')).toBeUndefined();
  });
});

describe('datumZTextu', () => {
  it.each([
    ['2026-10-15T08:30:00+02:00', '2026-10-15'],
    ['2026-10-15', '2026-10-15'],
    ['  2026-10-15  ', '2026-10-15'],
    ['20261015', '2026-10-15'],
    ['5. 3. 2026', '2026-03-05'],
    ['05.03.2026', '2026-03-05'],
    ['5.3.2026 10:00', '2026-03-05'],
    ['2026-13-45', '2026-13-45'],
    ['05/03/2026', undefined],
    ['202610150', undefined],
    ['2026-1-5', undefined],
    ['', undefined],
    [undefined, undefined],
  ])('%j gives %j', (vstup, vysledok) => {
    expect(datumZTextu(vstup)).toBe(vysledok);
  });
});

describe('druhZTypKodu', () => {
  it.each([
    ['380', false, 'faktura'],
    [undefined, false, 'faktura'],
    ['999', false, 'faktura'],
    ['381', false, 'dobropis'],
    ['261', false, 'dobropis'],
    ['458', false, 'dobropis'],
    ['380', true, 'dobropis'],
    [undefined, true, 'dobropis'],
    ['383', false, 'vrubopis'],
    ['80', false, 'vrubopis'],
    ['527', false, 'vrubopis'],
    ['384', false, 'opravna'],
    ['386', false, 'zalohova'],
    ['325', false, 'zalohova'],
    ['389', false, 'samozdanenie'],
  ] as const)('%j (credit note %j) gives %j', (kod, dobropis, druh) => {
    expect(druhZTypKodu(kod, dobropis)).toBe(druh);
  });
});

describe('Base64', () => {
  it('round-trips every length and byte value', () => {
    const vsetky = Uint8Array.from({ length: 256 }, (_, i) => i);
    for (let n = 0; n <= 7; n++) {
      const b = vsetky.subarray(250 - n, 250);
      const t = bajtyNaBase64(b);
      expect(t.length % 4).toBe(0);
      expect(base64NaBajty(t)).toEqual(b);
    }
    expect(base64NaBajty(bajtyNaBase64(vsetky))).toEqual(vsetky);
  });

  it('matches the standard encoding', () => {
    // Reference values from RFC 4648, section 10.
    const pary: Array<[string, string]> = [
      ['', ''],
      ['f', 'Zg=='],
      ['fo', 'Zm8='],
      ['foo', 'Zm9v'],
      ['foobar', 'Zm9vYmFy'],
    ];
    for (const [text, b64] of pary) {
      expect(bajtyNaBase64(new TextEncoder().encode(text))).toBe(b64);
      expect(new TextDecoder().decode(base64NaBajty(b64))).toBe(text);
    }
    expect(bajtyNaBase64(Uint8Array.of(0xfb, 0xff))).toBe('+/8=');
  });

  it('ignores white space and missing padding', () => {
    expect(new TextDecoder().decode(base64NaBajty(' Zm9v\r\n YmE\t'))).toBe('fooba');
    expect(new TextDecoder().decode(base64NaBajty('Zm8'))).toBe('fo');
  });

  it.each(['Zm9v!', 'Zm9vY', 'Zm=9v', 'Zm9v-_', 'Zm9vé'])('rejects %j', (zle) => {
    expect(() => base64NaBajty(zle)).toThrow();
  });

  it('agrees with Node on a large input, without line breaks', () => {
    const b = new Uint8Array(100_001).map((_, i) => (i * 7 + (i >> 8)) & 0xff);
    const t = bajtyNaBase64(b);
    expect(t).toBe(Buffer.from(b).toString('base64'));
    expect(Buffer.from(base64NaBajty(t)).equals(Buffer.from(b))).toBe(true);
  });
});
