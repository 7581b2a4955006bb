import { describe, expect, it } from 'vitest';
import { suctyPodlaMeny, zoskupZaznamy } from '../../../../ui/pracovisko/sucty';
import { zaznam } from '../zaznamyZoznamu';

describe('suctyPodlaMeny', () => {
  it('subtracts a credit note stored positive and adds one stored negative', () => {
    const s = suctyPodlaMeny([
      zaznam({ sDph: 300, bezDph: 250, dph: 50, naUhradu: 300 }),
      zaznam({ druh: 'dobropis', sDph: 100, bezDph: 80, dph: 20, naUhradu: 100 }),
      zaznam({ druh: 'dobropis', sDph: -100, bezDph: -80, dph: -20 }),
    ]);
    expect(s).toEqual([{ mena: 'EUR', pocet: 3, bezDph: 90, dph: 10, sDph: 100, naUhradu: 200 }]);
  });

  it('groups by currency in order of first appearance, rounds to cents, skips incomplete and missing documents', () => {
    const s = suctyPodlaMeny([
      zaznam({ mena: 'CZK', sDph: 0.1 }),
      zaznam({ mena: 'EUR', sDph: 10 }),
      zaznam({ mena: 'CZK', sDph: 0.2 }),
      zaznam({ mena: 'EUR', sDph: 999, neuplny: true }),
      zaznam({ bezDokladu: 'prazdny' }),
    ]);
    expect(s).toEqual([
      { mena: 'CZK', pocet: 2, bezDph: 0, dph: 0, sDph: 0.3, naUhradu: 0 },
      { mena: 'EUR', pocet: 1, bezDph: 0, dph: 0, sDph: 10, naUhradu: 0 },
    ]);
    expect(suctyPodlaMeny([])).toEqual([]);
  });
});

describe('zoskupZaznamy', () => {
  it('names a company from its newest document and orders companies by EUR gross, then name', () => {
    const zz = [
      zaznam({ datum: '2026-05-01', sDph: 100, odberatel: { ico: '111', nazov: 'Stará s.r.o.' } }),
      zaznam({ datum: '2026-07-01', sDph: 100, odberatel: { ico: '1 1 1', nazov: 'Nová s.r.o.' } }),
      zaznam({ datum: '2026-06-01', sDph: 100, odberatel: { ico: '111', nazov: 'Medzitým s.r.o.' } }),
      zaznam({ datum: '2026-01-01', sDph: 50, odberatel: { nazov: 'Čierna a.s.' } }),
      zaznam({ datum: '2026-02-01', sDph: 50, odberatel: { nazov: 'Biela a.s.' } }),
      zaznam({ datum: '2026-03-01', mena: 'CZK', sDph: 9000, odberatel: { nazov: 'Koruna' } }),
      zaznam({ bezDokladu: 'xml:zlé' }),
    ];
    const g = zoskupZaznamy(zz, 'firma');
    expect(g.map((s) => [s.kluc, s.nazov, s.polozky.length, s.prva, s.posledna])).toEqual([
      ['ico:111', 'Nová s.r.o.', 3, '2026-05-01', '2026-07-01'],
      ['n:biela a s', 'Biela a.s.', 1, '2026-02-01', '2026-02-01'],
      ['n:cierna a s', 'Čierna a.s.', 1, '2026-01-01', '2026-01-01'],
      ['—', '—', 1, undefined, undefined],
      ['n:koruna', 'Koruna', 1, '2026-03-01', '2026-03-01'],
    ]);
    expect(g[0]!.sucty).toEqual([{ mena: 'EUR', pocet: 3, bezDph: 0, dph: 0, sDph: 300, naUhradu: 0 }]);
  });

  it('groups by year and by month, newest first, the group without a date last', () => {
    const zz = [
      zaznam({ datum: '2025-12-31' }),
      zaznam({}),
      zaznam({ datum: '2026-01-15' }),
      zaznam({ datum: '2026-11-02' }),
      zaznam({ datum: '2026-01-01' }),
    ];
    expect(zoskupZaznamy(zz, 'rok').map((s) => [s.kluc, s.nazov, s.polozky.length])).toEqual([
      ['2026', '2026', 3],
      ['2025', '2025', 1],
      ['—', '—', 1],
    ]);
    expect(zoskupZaznamy(zz, 'mesiac').map((s) => [s.kluc, s.prva, s.posledna])).toEqual([
      ['2026-11', '2026-11-02', '2026-11-02'],
      ['2026-01', '2026-01-01', '2026-01-15'],
      ['2025-12', '2025-12-31', '2025-12-31'],
      ['—', undefined, undefined],
    ]);
  });
});
