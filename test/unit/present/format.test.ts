import { afterEach, describe, expect, it } from 'vitest';
import {
  formatujCislo,
  formatujDatum,
  formatujJednCenu,
  formatujSumu,
  formatujVelkost,
  zaokruhliCenty,
} from '../../../present/format';
import { nastavJazyk, type Jazyk } from '../../../ui/slovnik';

const NB = '\u00a0';

afterEach(() => nastavJazyk('sk'));

function v(jazyk: Jazyk, f: () => string): string {
  nastavJazyk(jazyk);
  return f();
}

describe('formatujSumu', () => {
  it.each<[number | undefined | null, string | undefined, string, string]>([
    [12345.6, 'EUR', `12${NB}345,60${NB}€`, '€12,345.60'],
    [-12.5, 'EUR', `-12,50${NB}€`, '-€12.50'],
    [-0.004, undefined, '-0,00', '-0.00'],
    [-0.004, 'EUR', `-0,00${NB}€`, '-€0.00'],
    [0, undefined, '0,00', '0.00'],
    [-0, 'EUR', `0,00${NB}€`, '€0.00'],
    [1234, 'JPY', `1${NB}234,00${NB}JPY`, 'JP¥1,234.00'],
    [1.005, undefined, '1,01', '1.01'],
    [2.5, 'eur', '2,50', '2.50'],
    [2.5, 'EURO', '2,50', '2.50'],
    [2.5, '', '2,50', '2.50'],
    [1234567.891, 'CZK', `1${NB}234${NB}567,89${NB}CZK`, `CZK${NB}1,234,567.89`],
    [NaN, 'EUR', '', ''],
    [Infinity, 'EUR', '', ''],
    [undefined, 'EUR', '', ''],
    [null, undefined, '', ''],
  ])('%s %s', (x, mena, sk, en) => {
    expect(v('sk', () => formatujSumu(x, mena))).toBe(sk);
    expect(v('en', () => formatujSumu(x, mena))).toBe(en);
  });

  it('shows a well-formed code unknown to the locale data as the code', () => {
    expect(v('sk', () => formatujSumu(5, 'XQZ'))).toContain('XQZ');
    expect(v('en', () => formatujSumu(5, 'XQZ'))).toContain('5.00');
  });
});

describe('formatujCislo and formatujJednCenu', () => {
  it.each<[number | undefined, number | undefined, string, string]>([
    [2, undefined, '2', '2'],
    [1.5, undefined, '1,5', '1.5'],
    [1234.56789, 4, `1${NB}234,5679`, '1,234.5679'],
    [0, undefined, '0', '0'],
    [12.345, 2, '12,35', '12.35'],
    [1.23456789, 6, '1,234568', '1.234568'],
    [NaN, undefined, '', ''],
    [-Infinity, 2, '', ''],
    [undefined, undefined, '', ''],
  ])('formatujCislo(%s, %s)', (x, d, sk, en) => {
    expect(v('sk', () => formatujCislo(x, d))).toBe(sk);
    expect(v('en', () => formatujCislo(x, d))).toBe(en);
  });

  it.each<[number | undefined, string, string]>([
    [12.5, '12,50', '12.50'],
    [0.1234567, '0,123457', '0.123457'],
    [1000, `1${NB}000,00`, '1,000.00'],
    [NaN, '', ''],
    [undefined, '', ''],
  ])('formatujJednCenu(%s)', (x, sk, en) => {
    expect(v('sk', () => formatujJednCenu(x))).toBe(sk);
    expect(v('en', () => formatujJednCenu(x))).toBe(en);
  });
});

describe('formatujDatum', () => {
  it.each<[string | undefined, string, string]>([
    ['2024-03-05', '5. 3. 2024', '05/03/2024'],
    ['2026-11-30', '30. 11. 2026', '30/11/2026'],
    ['2024-3', '2024-3', '2024-3'],
    ['20240305', '20240305', '20240305'],
    ['2024--05', '2024--05', '2024--05'],
    ['', '', ''],
    [undefined, '', ''],
  ])('%s', (d, sk, en) => {
    expect(v('sk', () => formatujDatum(d))).toBe(sk);
    expect(v('en', () => formatujDatum(d))).toBe(en);
  });
});

describe('formatujVelkost', () => {
  it.each<[number, string, string]>([
    [0, '0 B', '0 B'],
    [1023, '1023 B', '1023 B'],
    [1024, '1 kB', '1 kB'],
    [1536, '1,5 kB', '1.5 kB'],
    [1024 * 1024 - 1, `1${NB}024 kB`, '1,024 kB'],
    [1024 * 1024, '1 MB', '1 MB'],
    [5 * 1024 * 1024 * 1024, `5${NB}120 MB`, '5,120 MB'],
  ])('%i bytes', (n, sk, en) => {
    expect(v('sk', () => formatujVelkost(n))).toBe(sk);
    expect(v('en', () => formatujVelkost(n))).toBe(en);
  });
});

describe('zaokruhliCenty', () => {
  it.each<[number, number]>([
    [1.005, 1.01],
    [2.675, 2.68],
    [1.004, 1],
    [-1.005, -1],
    [-1.006, -1.01],
    [0.125, 0.13],
    [123456.785, 123456.79],
    [10, 10],
  ])('%s → %s', (x, out) => {
    expect(zaokruhliCenty(x)).toBe(out);
  });
});
