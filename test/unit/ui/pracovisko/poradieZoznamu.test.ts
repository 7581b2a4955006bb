import { describe, expect, it } from 'vitest';
import { klucTextu, porovnajText, zmenZoradenie, zoradZaznamy } from '../../../../ui/pracovisko/poradieZoznamu';
import type { Zaznam } from '../../../../ui/pracovisko/stav';
import { zaznam } from '../zaznamyZoznamu';

const popis = (zz: Zaznam[]) => zz.map((z) => z.doklad?.cislo ?? z.zdroj.nazov);

describe('zoradZaznamy', () => {
  it('orders numbers inside text by value and letters by Slovak collation', () => {
    const zz = ['F10', 'F2', 'F1', 'Ch1', 'H1', 'C1', 'Č1'].map((cislo) => zaznam({ cislo }));
    expect(popis(zoradZaznamy(zz, { stlpec: 'cislo', zostupne: false }))).toEqual(['C1', 'Č1', 'F1', 'F2', 'F10', 'H1', 'Ch1']);
    expect(popis(zoradZaznamy(zz, { stlpec: 'cislo', zostupne: true }))).toEqual(['Ch1', 'H1', 'F10', 'F2', 'F1', 'Č1', 'C1']);
  });

  it('puts missing amounts last when descending, the number deciding among them', () => {
    const zz = [
      zaznam({ cislo: 'B', sDph: 5 }),
      zaznam({ cislo: 'X2' }),
      zaznam({ nazov: 'zle.xml', bezDokladu: 'xml:zlé' }),
      zaznam({ cislo: 'A', sDph: -20 }),
      zaznam({ cislo: 'X10' }),
      zaznam({ cislo: 'C', sDph: 1000 }),
    ];
    expect(popis(zoradZaznamy(zz, { stlpec: 'sDph', zostupne: true }))).toEqual(['C', 'B', 'A', 'X10', 'X2', 'zle.xml']);
    expect(popis(zoradZaznamy(zz, { stlpec: 'sDph', zostupne: false }))).toEqual(['zle.xml', 'X2', 'X10', 'A', 'B', 'C']);
  });

  it('breaks ties by number and keeps workspace order among equal entries', () => {
    const zz = [
      zaznam({ cislo: 'F2', datum: '2026-01-01', nazov: 'a' }),
      zaznam({ cislo: 'F1', datum: '2026-01-01', nazov: 'b' }),
      zaznam({ cislo: 'F1', datum: '2026-01-01', nazov: 'c' }),
      zaznam({ cislo: 'F1', datum: '2026-02-01', nazov: 'd' }),
    ];
    const nazvy = (zoradenie: { stlpec: string; zostupne: boolean }) => zoradZaznamy(zz, zoradenie).map((z) => z.zdroj.nazov);
    expect(nazvy({ stlpec: 'datum', zostupne: false })).toEqual(['b', 'c', 'a', 'd']);
    expect(nazvy({ stlpec: 'datum', zostupne: true })).toEqual(['d', 'a', 'b', 'c']);
    expect(nazvy({ stlpec: 'cislo', zostupne: true })).toEqual(['a', 'b', 'c', 'd']);
    expect(zz.map((z) => z.zdroj.nazov)).toEqual(['a', 'b', 'c', 'd']);
  });

  it.each([
    ['odberatel', [{ odberatel: { nazov: 'Žaba' } }, { odberatel: { nazov: 'čaj' } }, { odberatel: { nazov: 'Cesta' } }], [1, 2, 0]],
    ['bezDph', [{ bezDph: 10 }, { bezDph: 9.5 }, {}], [2, 1, 0]],
    ['naUhradu', [{ naUhradu: 3 }, {}, { naUhradu: 1 }], [1, 2, 0]],
    ['splatnost', [{ splatnost: '2026-03-01' }, {}, { splatnost: '2026-01-01' }], [1, 2, 0]],
  ] as const)('sorts by %s ascending', (stlpec, navrhy, poradie) => {
    const zz = navrhy.map((n, i) => zaznam({ ...n, cislo: String(i) }));
    expect(zoradZaznamy(zz, { stlpec, zostupne: false })).toEqual(poradie.map((i) => zz[i]));
  });

  it.each(['cislo', 'datum', 'odberatel', 'sDph', 'splatnost'])(
    'orders by %s the same whether or not every key has a plain form',
    (stlpec) => {
      const navrhy = ['F10', 'f2', 'F1', 'ch3', 'H1', 'A-1', 'a 1', 'F1', ''].map((cislo, i) =>
        zaznam({ cislo, datum: `2026-0${(i % 3) + 1}-01`, sDph: i % 4 === 0 ? undefined : i % 3, odberatel: { nazov: ['Beta', 'alfa', 'Chata'][i % 3] }, ...(i % 2 ? { splatnost: '2026-05-05' } : {}) }),
      );
      const cudzi = zaznam({ cislo: 'Č-1', datum: '2026-02-01', sDph: 1, odberatel: { nazov: 'Ďateľ' } });
      for (const zostupne of [false, true]) {
        const bez = zoradZaznamy(navrhy, { stlpec, zostupne });
        const s = zoradZaznamy([...navrhy, cudzi], { stlpec, zostupne });
        expect(s.filter((z) => z !== cudzi)).toEqual(bez);
      }
    },
  );

  it('agrees with a plain collator sort on random entries, plain-form keys mixed with others', () => {
    let x = 99;
    const r = () => ((x = (x * 1103515245 + 12345) % 2147483648), x / 2147483648);
    const ZNAKY = ['a', 'B', 'c', 'h', 'Č', 'ž', '1', '0', '2', ' ', '-', 'ø'];
    const slovo = () => Array.from({ length: Math.floor(r() * 4) }, () => ZNAKY[Math.floor(r() * ZNAKY.length)]).join('');
    const zz = Array.from({ length: 400 }, () =>
      zaznam({ cislo: slovo(), odberatel: { nazov: slovo() }, ...(r() < 0.8 ? { sDph: Math.floor(r() * 5) } : {}) }),
    );
    const kluc = (z: Zaznam, stlpec: string): string | number | undefined =>
      stlpec === 'sDph' ? z.doklad!.sumy.sDph : stlpec === 'cislo' ? z.doklad!.cislo : z.doklad!.odberatel.nazov!.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
    for (const stlpec of ['cislo', 'odberatel', 'sDph']) {
      for (const zostupne of [false, true]) {
        const ocakavane = zz
          .map((z, i) => ({ z, i }))
          .sort((a, b) => {
            const ka = kluc(a.z, stlpec);
            const kb = kluc(b.z, stlpec);
            let v =
              typeof ka === 'string' && typeof kb === 'string'
                ? porovnajText(ka, kb)
                : ka === kb ? 0 : ka === undefined ? -1 : kb === undefined ? 1 : (ka as number) - (kb as number);
            if (v === 0 && stlpec !== 'cislo') v = porovnajText(a.z.doklad!.cislo, b.z.doklad!.cislo);
            return (zostupne ? -v : v) || a.i - b.i;
          })
          .map((y) => y.z);
        expect(zoradZaznamy(zz, { stlpec, zostupne })).toEqual(ocakavane);
      }
    }
  });

  it('sorts by file path, else name', () => {
    const a = zaznam({ nazov: 'b.xml' });
    const b = zaznam({ nazov: 'a.xml' });
    b.zdroj.relativna = 'z/a.xml';
    const c = zaznam({ nazov: 'y.xml' });
    expect(zoradZaznamy([a, b, c], { stlpec: 'subor', zostupne: false })).toEqual([a, c, b]);
  });

  it('counts a received document by its supplier for the company column', () => {
    const a = zaznam({ odberatel: { nazov: 'Z' }, dodavatel: { nazov: 'A' }, zaloha: { smer: 'prijate', integrita: 'ok' } });
    const b = zaznam({ odberatel: { nazov: 'M' } });
    expect(zoradZaznamy([b, a], { stlpec: 'odberatel', zostupne: false })).toEqual([a, b]);
  });
});

describe('zmenZoradenie', () => {
  it.each([
    [{ stlpec: 'datum', zostupne: true }, 'datum', { stlpec: 'datum', zostupne: false }],
    [{ stlpec: 'cislo', zostupne: false }, 'cislo', { stlpec: 'cislo', zostupne: true }],
    [{ stlpec: 'cislo', zostupne: false }, 'sDph', { stlpec: 'sDph', zostupne: true }],
    [{ stlpec: 'cislo', zostupne: false }, 'bezDph', { stlpec: 'bezDph', zostupne: true }],
    [{ stlpec: 'cislo', zostupne: false }, 'datum', { stlpec: 'datum', zostupne: true }],
    [{ stlpec: 'datum', zostupne: true }, 'odberatel', { stlpec: 'odberatel', zostupne: false }],
    [{ stlpec: 'datum', zostupne: true }, 'splatnost', { stlpec: 'splatnost', zostupne: false }],
  ])('from %o choosing %s gives %o', (teraz, stlpec, po) => {
    expect(zmenZoradenie(teraz, stlpec)).toEqual(po);
  });
});

describe('klucTextu', () => {
  // A small generator so that a failure can be replayed from its seed.
  function nahodne(seed: number): () => number {
    let x = seed;
    return () => {
      x = (x * 1103515245 + 12345) % 2147483648;
      return x / 2147483648;
    };
  }
  const ABECEDA = ['a', 'A', 'b', 'c', 'C', 'd', 'D', 'h', 'H', 'z', 'Z', 's', 'x', 'y', '0', '0', '1', '2', '9', ' ', '-', '/', '.', '_', ',', '&', '(', '+', '~', '\n', '\t', 'č', 'á', 'ß'];

  it('orders like the Slovak numeric collator wherever it gives a key', () => {
    const r = nahodne(2026);
    const texty = Array.from({ length: 3000 }, () => {
      const n = Math.floor(r() * 9);
      let t = '';
      for (let i = 0; i < n; i++) t += ABECEDA[Math.floor(r() * ABECEDA.length)];
      return t;
    });
    const skKlucom = texty.filter((t) => klucTextu(t) !== undefined);
    expect(skKlucom.length).toBeGreaterThan(1000);
    const znamienko = (x: number) => Math.sign(x);
    let porovnani = 0;
    for (let i = 0; i + 1 < skKlucom.length; i++) {
      for (const j of [i + 1, (i * 7919) % skKlucom.length]) {
        const a = skKlucom[i]!;
        const b = skKlucom[j]!;
        const ka = klucTextu(a)!;
        const kb = klucTextu(b)!;
        expect([a, b, znamienko(ka < kb ? -1 : ka > kb ? 1 : 0)]).toEqual([a, b, znamienko(porovnajText(a, b))]);
        porovnani++;
      }
    }
    expect(porovnani).toBeGreaterThan(2000);
  });

  it('orders texts that differ only in letter case or leading zeros like the collator', () => {
    const r = nahodne(45);
    let porovnani = 0;
    for (let i = 0; i < 3000; i++) {
      let a = '';
      for (let j = 0; j < 1 + Math.floor(r() * 7); j++) a += ABECEDA[Math.floor(r() * 20)];
      const b = [...a].map((z) => (r() < 0.5 ? z.toUpperCase() : z.toLowerCase())).join('').replace(/(^|\D)(?=\d)/, (m) => m + (r() < 0.5 ? '0' : ''));
      const ka = klucTextu(a);
      const kb = klucTextu(b);
      if (ka === undefined || kb === undefined) continue;
      expect([a, b, Math.sign(ka < kb ? -1 : ka > kb ? 1 : 0)]).toEqual([a, b, Math.sign(porovnajText(a, b))]);
      porovnani++;
    }
    expect(porovnani).toBeGreaterThan(2000);
  });

  it.each([
    ['F2', 'F10', -1],
    ['f01', 'F1', -1],
    ['a01', 'a1', 0],
    ['a00', 'a0', 0],
    ['a0', 'a', 1],
    ['a-b', 'ab', -1],
    ['aB', 'Ab', -1],
    ['2026-10-15', '2026-9-1', 1],
    ['', ' ', -1],
    ['hz', 'ch', -1],
    ['cha', 'cHa', -1],
    ['cH', 'Ch', -1],
    ['Ch', 'CH', -1],
    ['cc', 'ch', -1],
    ['cz', 'ch', -1],
  ])('%s against %s', (a, b, ocakavane) => {
    const ka = klucTextu(a)!;
    const kb = klucTextu(b)!;
    expect(Math.sign(ka < kb ? -1 : ka > kb ? 1 : 0)).toBe(ocakavane);
    expect(Math.sign(porovnajText(a, b))).toBe(ocakavane);
  });

  it.each(['Košice', 'straße', '1'.repeat(201)])('leaves %s to the collator', (t) => {
    expect(klucTextu(t)).toBeUndefined();
  });
});
