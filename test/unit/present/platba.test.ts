// Payment code: record text, packing and QR drawing, checked against
// independent tools (Python's zlib and base32, xz, librsvg and zbarimg).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { create } from 'qrcode';
import { lzmaLiteraly } from '../../../present/lzma';
import { base32hex, crc32, dataPlatby, kodPayBySquare, ocistiText, type PlatobnyPrikaz } from '../../../present/paybysquare';
import { qrMatica, qrSvg } from '../../../present/qr';
import { platobnyQr } from '../../../present/platba';
import { nacitajDoklady } from '../../../core/nacitanie';
import { novyDoklad, type Doklad } from '../../../core/model';
import { ukazkovaFaktura } from '../../../ui/prijem/ukazka';

const docasny = mkdtempSync(join(tmpdir(), 'qln-platba-'));
afterAll(() => rmSync(docasny, { recursive: true, force: true }));

function xzRaw(data: Uint8Array): Buffer {
  return execFileSync('xz', ['--format=raw', '--lzma1=lc=3,lp=0,pb=2', '-d', '-c'], { input: data });
}

// Decodes a payload with tools that share nothing with the encoder.
const ROZBAL = `
import sys, json, base64, zlib, subprocess
t = sys.stdin.read().strip()
raw = base64.b32hexdecode(t + '=' * (-len(t) % 8))
n = raw[2] | (raw[3] << 8)
blok = subprocess.run(['xz', '--format=raw', '--lzma1=lc=3,lp=0,pb=2', '-d', '-c'], input=raw[4:], check=True, capture_output=True).stdout
print(json.dumps({'hlavicka': list(raw[:2]), 'dlzka': n, 'blok': len(blok),
  'crcSedi': int.from_bytes(blok[:4], 'little') == zlib.crc32(blok[4:]), 'zaznam': blok[4:].decode('utf-8')}))
`;

function rozbal(payload: string): { hlavicka: number[]; dlzka: number; blok: number; crcSedi: boolean; zaznam: string } {
  return JSON.parse(execFileSync('python3', ['-c', ROZBAL], { input: payload, encoding: 'utf8' }));
}

function precitajQr(svg: string, meno: string): string {
  const svgCesta = join(docasny, `${meno}.svg`);
  const pngCesta = join(docasny, `${meno}.png`);
  writeFileSync(svgCesta, svg);
  execFileSync('rsvg-convert', ['-w', '400', '-h', '400', '-o', pngCesta, svgCesta]);
  return execFileSync('zbarimg', ['--raw', '-q', pngCesta], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).replace(/\n$/, '');
}

const UKAZKA: PlatobnyPrikaz = {
  iban: 'SK3112000000198742637541',
  suma: 1702.29,
  mena: 'EUR',
  splatnost: '2026-10-29',
  vs: '2026045',
  poznamka: 'Faktura 2026045',
};

describe('ocistiText', () => {
  it.each([
    ['Faktúra č. 2026–045', 'Faktura c. 2026-045'],
    ['a\u2010b\u2011c\u2012d\u2013e\u2014f\u2015g\u2212h', 'a-b-c-d-e-f-g-h'],
    ['\u2018x\u2019\u201Ay\u2032', "'x''y'"],
    ['\u201Cx\u201D\u201Ey\u2033', '"x""y"'],
    ['koniec\u2026', 'koniec...'],
    ['a\u00A0b\tc', 'a b c'],
    ['ĽŠČŤŽÝÁÍÉ ľščťžýáíéôäň', 'LSCTZYAIE lsctzyaieoan'],
    ['Straße Москва', 'Straße Москва'],
    ['e\u0301', 'e'],
  ])('%s', (vstup, vystup) => {
    expect(ocistiText(vstup)).toBe(vystup);
  });
});

describe('dataPlatby', () => {
  it('writes the sample invoice record field by field', () => {
    expect(dataPlatby(UKAZKA).split('\t')).toEqual([
      '', '1', '1', '1702.29', 'EUR', '20261029', '2026045', '', '', '', 'Faktura 2026045',
      '1', 'SK3112000000198742637541', '', '0', '0',
    ]);
  });

  it.each([
    [123.4, '123.40'],
    [1.005, '1.00'], // the double lies just below 1.005
    [1.125, '1.13'], // an exact tie goes up
    [2.675, '2.67'],
    [0.015, '0.01'],
    [0.125, '0.13'],
    [99999999.995, '100000000.00'], // the double lies just above
    [1e6, '1000000.00'],
  ])('amount %d is written as %s', (suma, text) => {
    expect(dataPlatby({ ...UKAZKA, suma }).split('\t')[3]).toBe(text);
  });

  it('cleans symbols, account and note as the bank apps expect', () => {
    const polia = dataPlatby({
      iban: ' sk31 1200 0000 1987 4263 7541 ',
      bic: 'tatr sk bx',
      suma: 5,
      mena: 'EUR',
      vs: '0012-34',
      ks: '030856',
      ss: 'SS 1234567890123',
      poznamka: 'Faktúra „A—1“ ' + 'x'.repeat(200),
      cisloFaktury: 'ČÍSLO-123456789',
    }).split('\t');
    expect(polia).toHaveLength(16);
    expect(polia[0]).toBe('CISLO-1234');
    expect(polia[5]).toBe('');
    expect(polia.slice(6, 9)).toEqual(['001234', '0308', '1234567890']);
    expect(polia[10]).toBe(('Faktura "A-1" ' + 'x'.repeat(200)).slice(0, 140));
    expect(polia[12]).toBe('SK3112000000198742637541');
    expect(polia[13]).toBe('TATRSKBX');
  });
});

describe('crc32', () => {
  it('agrees with zlib', () => {
    const vstupy = ['', 'a', '123456789', dataPlatby(UKAZKA), 'ľščťž'.repeat(50)];
    const zlib = execFileSync('python3', ['-c',
      'import sys, zlib, json; print(json.dumps([zlib.crc32(s.encode()) for s in json.load(sys.stdin)]))'],
      { input: JSON.stringify(vstupy), encoding: 'utf8' });
    expect(vstupy.map((v) => crc32(new TextEncoder().encode(v)))).toEqual(JSON.parse(zlib));
    expect(crc32(new TextEncoder().encode('123456789'))).toBe(0xcbf43926);
  });
});

describe('base32hex', () => {
  it.each([
    [[], ''],
    [[0xff], 'VS'],
    [[0x66, 0x6f, 0x6f, 0x62, 0x61, 0x72], 'CPNMUOJ1E8'], // RFC 4648 "foobar" without padding
    [[0x00, 0x00, 0x00, 0x00, 0x00], '00000000'],
  ])('%j', (bajty, text) => {
    expect(base32hex(Uint8Array.from(bajty))).toBe(text);
  });
});

describe('lzmaLiteraly', () => {
  // A fixed pseudo-random source so that carries through runs of 0xFF in the coder occur reproducibly.
  function nahodne(n: number, semienko: number): Uint8Array {
    const out = new Uint8Array(n);
    let x = semienko;
    for (let i = 0; i < n; i++) {
      x = (Math.imul(x, 1103515245) + 12345) >>> 0;
      out[i] = x >>> 24;
    }
    return out;
  }

  it.each([
    ['empty', new Uint8Array(0)],
    ['one byte', Uint8Array.of(0x41)],
    ['every byte value', Uint8Array.from({ length: 256 }, (_, i) => i)],
    ['a run of 0xFF', new Uint8Array(3000).fill(0xff)],
    ['a run of zeros', new Uint8Array(3000)],
    ['random 1', nahodne(5000, 1)],
    ['random 2', nahodne(777, 42)],
    ['random 3', nahodne(65535, 7)],
  ])('xz decodes %s back to the input', (_, vstup) => {
    const z = lzmaLiteraly(vstup);
    expect(z[0]).toBe(0);
    expect(new Uint8Array(xzRaw(z))).toEqual(vstup);
  });
});

describe('kodPayBySquare', () => {
  it('packs the record so that independent tools unpack it', () => {
    const payload = kodPayBySquare(UKAZKA);
    expect(payload).toMatch(/^[0-9A-V]+$/);
    const r = rozbal(payload);
    const zaznam = dataPlatby(UKAZKA);
    expect(r.hlavicka).toEqual([0, 0]);
    expect(r.zaznam).toBe(zaznam);
    expect(r.crcSedi).toBe(true);
    // The length field counts CRC plus record, not the compressed bytes.
    expect(r.dlzka).toBe(4 + new TextEncoder().encode(zaznam).length);
    expect(r.blok).toBe(r.dlzka);
    expect(kodPayBySquare({ ...UKAZKA })).toBe(payload);
  });

  it('keeps non-Latin letters as UTF-8', () => {
    const prikaz = { ...UKAZKA, poznamka: 'Straße Москва' };
    expect(rozbal(kodPayBySquare(prikaz)).zaznam.split('\t')[10]).toBe('Straße Москва');
  });
});

describe('qrMatica and qrSvg', () => {
  const dlhy = kodPayBySquare({ ...UKAZKA, bic: 'TATRSKBX', ks: '0308', ss: '1234567890', poznamka: 'x'.repeat(140) });

  it.each([
    ['sample', kodPayBySquare(UKAZKA)],
    ['long note', dlhy],
    ['digit runs', '0123456789012345678901234567890ABCDEF0123456789012345'],
  ])('zbarimg reads the %s code back exactly', (meno, payload) => {
    expect(precitajQr(qrSvg(payload, 150), meno)).toBe(payload);
  });

  it('uses no larger symbol than a mixed-mode encoder would', () => {
    for (const payload of [kodPayBySquare(UKAZKA), dlhy, '1234567890'.repeat(30) + 'ABC']) {
      const m = qrMatica(payload);
      const kniznica = create(payload, { errorCorrectionLevel: 'M' });
      expect(m.velkost).toBeLessThanOrEqual(kniznica.modules.size);
      expect((m.velkost - 17) % 4).toBe(0);
    }
  });

  it('draws one unit square per dark module, shifted by the quiet zone', () => {
    const payload = kodPayBySquare(UKAZKA);
    const m = qrMatica(payload);
    const svg = qrSvg(payload, 150);
    const n = m.velkost + 8;
    expect(svg).toContain(`viewBox="0 0 ${n} ${n}" width="150" height="150"`);
    expect(svg).toMatch(/^<svg xmlns="http:\/\/www\.w3\.org\/2000\/svg" /);
    expect(svg).toContain('shape-rendering="crispEdges" role="img" aria-label="QR"');
    expect(svg).toContain(`<rect x="0" y="0" width="${n}" height="${n}" fill="#fff"/>`);
    const d = /<path fill="#000" d="([^"]*)"\/>/.exec(svg)![1]!;
    const ocakavane: string[] = [];
    for (let r = 0; r < m.velkost; r++) for (let s = 0; s < m.velkost; s++) if (m.je(r, s)) ocakavane.push(`M${s + 4} ${r + 4}h1v1h-1z`);
    expect(d).toBe(ocakavane.join(''));
    // The finder pattern's corner is dark.
    expect(d.startsWith('M4 4h1v1h-1z')).toBe(true);
    expect(qrSvg(payload)).toContain('width="168" height="168"');
  });

  it('fails beyond version 40', () => {
    expect(() => qrMatica('A'.repeat(5000))).toThrow();
  });
});

describe('platobnyQr', () => {
  function faktura(uprav: (d: Doklad) => void = () => {}): Doklad {
    const d = novyDoklad('ubl', 'UBL 2.1 Invoice', 'EUR');
    d.cislo = 'FV-2026/7';
    d.sumy = { sDph: 130, naUhradu: 123.4 };
    d.platba = { ucty: [{ iban: 'SK3112000000198742637541' }] };
    uprav(d);
    return d;
  }
  const zaznam = (d: Doklad): string[] => {
    const kod = platobnyQr(d);
    if (!kod) throw new Error('no code');
    return rozbal(kod.payload).zaznam.split('\t');
  };

  it('gives the built-in sample invoice exactly its payment record', () => {
    const { doklady } = nacitajDoklady(ukazkovaFaktura);
    const kod = platobnyQr(doklady[0]!);
    expect(kod).toBeDefined();
    expect(rozbal(kod!.payload).zaznam.split('\t')).toEqual([
      '', '1', '1', '1702.29', 'EUR', '20261029', '2026045', '', '', '', 'Faktura 2026045',
      '1', 'SK3112000000198742637541', '', '0', '0',
    ]);
    expect(kod!.svg).toContain('width="150" height="150"');
    expect(precitajQr(kod!.svg, 'ukazka')).toBe(kod!.payload);
    expect(platobnyQr(nacitajDoklady(ukazkovaFaktura).doklady[0]!)).toEqual(kod);
  });

  it('uses the amount due, else the total', () => {
    expect(zaznam(faktura()).slice(0, 5)).toEqual(['', '1', '1', '123.40', 'EUR']);
    expect(zaznam(faktura((d) => { d.sumy = { sDph: 130 }; }))[3]).toBe('130.00');
  });

  it.each<[string, (d: Doklad) => void]>([
    ['no account', (d) => { d.platba.ucty = []; }],
    ['only invalid IBANs', (d) => { d.platba.ucty = [{ iban: 'SK3112000000198742637542' }, { cislo: '123/0200' }]; }],
    ['CZK', (d) => { d.mena = 'CZK'; }],
    ['lower-case eur', (d) => { d.mena = 'eur'; }],
    ['credit note', (d) => { d.druh = 'dobropis'; }],
    ['delivery note', (d) => { d.druh = 'dodaci'; }],
    ['amount due 0', (d) => { d.sumy.naUhradu = 0; }],
    ['negative amount due', (d) => { d.sumy.naUhradu = -5; }],
    ['no amount at all', (d) => { d.sumy = { bezDph: 100 }; }],
    ['cash', (d) => { d.platba.sposobKod = '10'; }],
    ['card', (d) => { d.platba.sposobKod = '48'; }],
    ['direct debit', (d) => { d.platba.sposobKod = '59'; }],
  ])('no code: %s', (_, uprav) => {
    expect(platobnyQr(faktura(uprav))).toBeUndefined();
  });

  it.each(['1', '30', '31', '42', '58', undefined])('a code with payment means %s', (kod) => {
    expect(platobnyQr(faktura((d) => { if (kod) d.platba.sposobKod = kod; }))).toBeDefined();
  });

  it('takes the first account with a valid IBAN, and its BIC', () => {
    const polia = zaznam(faktura((d) => {
      d.platba.ucty = [{ iban: 'SK3112000000198742637542', bic: 'ZLEBSKBX' }, { iban: 'sk3112000000198742637541', bic: 'tatrskbx' }];
    }));
    expect(polia.slice(12, 14)).toEqual(['SK3112000000198742637541', 'TATRSKBX']);
  });

  it.each<[string, (d: Doklad) => void, string, string]>([
    ['VS from a 7-digit number', (d) => { d.cislo = '2026045'; }, '2026045', 'Faktura 2026045'],
    ['no VS from a number with letters', (d) => { d.cislo = 'FV2026045'; }, '', 'Faktura FV2026045'],
    ['no VS from an 11-digit number', (d) => { d.cislo = '12345678901'; }, '', 'Faktura 12345678901'],
    ['explicit VS wins', (d) => { d.cislo = '2026045'; d.platba.vs = '0012-34'; }, '001234', 'Faktura 2026045'],
    ['no number', (d) => { d.cislo = ''; }, '', 'Faktura '],
    ['plain letters in the note', (d) => { d.cislo = 'Č–2026—ž'; }, '', 'Faktura C-2026-z'],
  ])('%s', (_, uprav, vs, poznamka) => {
    const polia = zaznam(faktura(uprav));
    expect(polia[6]).toBe(vs);
    expect(polia[10]).toBe(poznamka);
  });

  it('carries the due date and symbols, cutting KS to four digits', () => {
    const polia = zaznam(faktura((d) => {
      d.datumSplatnosti = '2026-01-31';
      d.platba.ks = '030856';
      d.platba.ss = '77';
    }));
    expect(polia[5]).toBe('20260131');
    expect(polia.slice(7, 9)).toEqual(['0308', '77']);
    expect(polia[0]).toBe('');
  });
});
