import { describe, expect, it } from 'vitest';
import { novyDoklad, type Doklad, type Strana } from '../../../../core/model';
import { klucStrany, proKluc, zlucAdresar, type RolaFirmy } from '../../../../ui/pracovisko/firmy';

function strana(s: Partial<Strana> & { ulica?: string; mesto?: string; psc?: string; krajina?: string }): Strana {
  const { ulica, mesto, psc, krajina, ...zvysok } = s;
  const v: Strana = { identifikatory: [], ...zvysok };
  if (ulica !== undefined || mesto !== undefined || psc !== undefined || krajina !== undefined) {
    v.adresa = { riadky: ulica === undefined ? [] : [ulica] };
    if (mesto !== undefined) v.adresa.mesto = mesto;
    if (psc !== undefined) v.adresa.psc = psc;
    if (krajina !== undefined) v.adresa.krajina = krajina;
  }
  return v;
}

function doklad(datum: string | undefined, odberatel: Strana, dodavatel: Strana = strana({}), suma = 100, dodanie?: Strana): Doklad {
  const d = novyDoklad('ubl', 'Invoice', 'EUR');
  if (datum) d.datumVystavenia = datum;
  d.odberatel = odberatel;
  d.dodavatel = dodavatel;
  d.sumy.naUhradu = suma;
  if (dodanie) d.dodanie = { strana: dodanie };
  return d;
}

const ODB: RolaFirmy[] = ['odberatel', 'prijemca'];

describe('identity', () => {
  it.each([
    [{ ico: '123456' }, 'ico:00123456'],
    [{ ico: '12 345 678', icDph: 'SK1' }, 'ico:12345678'],
    [{ ico: '123456789', icDph: 'sk 2020-123 456' }, 'icdph:SK2020123456'],
    [{ ico: '12345', dic: '2020 123 456' }, 'dic:2020123456'],
    [{ nazov: 'Čučoriedky, s.r.o.', ulica: 'Hlavná 1', mesto: 'Žilina' }, 'naz:CUCORIEDKY S R O|HLAVNA 1|ZILINA'],
    [{ nazov: 'Ján' }, 'naz:JAN||'],
    [{ nazov: ' -- ' }, undefined],
    [{}, undefined],
  ])('%j has key %s', (s, kluc) => {
    expect(klucStrany(strana(s))).toBe(kluc);
  });

  it('folds differently from the search: upper case, punctuation to one space', () => {
    expect(proKluc('  Ľudová   banka, a.s. | Ňň ')).toBe('LUDOVA BANKA A S NN');
    expect(proKluc(undefined)).toBe('');
  });
});

describe('zlucAdresar', () => {
  it('merges 123456 and 00123456 into one party with the padded IČO and two invoices', () => {
    const [f, ...ine] = zlucAdresar(
      [doklad('2026-01-10', strana({ nazov: 'Alfa', ico: '123456' })), doklad('2026-02-10', strana({ nazov: 'Alfa', ico: '00123456' }), strana({}), 50)],
      ODB,
    );
    expect(ine).toEqual([]);
    expect(f).toMatchObject({ kluc: 'ico:00123456', ico: '00123456', pocet: 2, obrat: 150, prva: '2026-01-10', posledna: '2026-02-10', zmeny: 0 });
  });

  it('takes the newest address of a buyer that moved, whatever the document order, and counts one change', () => {
    const stara = doklad('2026-01-10', strana({ nazov: 'Beta', ico: '11111111', ulica: 'Stará 1', mesto: 'Nitra', psc: '949 01', obchodnyNazov: 'B' }));
    const nova = doklad('2026-05-10', strana({ nazov: 'Beta', ico: '11111111', ulica: 'Nová 2', mesto: 'Trnava', psc: '917 01' }));
    const bezDatumu = doklad(undefined, strana({ nazov: 'Beta', ico: '11111111', ulica: 'Nová 2', mesto: 'Trnava', psc: '917 01' }));
    const [f] = zlucAdresar([nova, stara, bezDatumu], ODB);
    expect(f).toMatchObject({ ulica: 'Nová 2', mesto: 'Trnava', psc: '91701', zmeny: 1, pocet: 3, prva: '2026-01-10', posledna: '2026-05-10' });
    // The newest document had no trading name: it is dropped, not kept from the older one.
    expect(f!.nazov2).toBeUndefined();
  });

  it.each([
    ['equal to the buyer up to case and diacritics', strana({ nazov: 'GAMA s.r.o.', ulica: 'Dlha 5', mesto: 'KOSICE' }), []],
    ['a different place', strana({ nazov: 'Gama sklad', ulica: 'Priemyselná 9', mesto: 'Prešov', psc: '080 01' }), ['GAMA SKLAD PRIEMYSELNA 9 PRESOV']],
    ['without a name', strana({ ulica: 'Priemyselná 9', mesto: 'Prešov' }), []],
  ])('a delivery party %s adds its places', (_, dodanie, miesta) => {
    const odb = strana({ nazov: 'Gama s.r.o.', ico: '22222222', ulica: 'Dlhá 5', mesto: 'Košice' });
    const firmy = zlucAdresar([doklad('2026-03-01', odb, strana({}), 10, dodanie)], ODB);
    expect(firmy).toHaveLength(1);
    expect([...firmy[0]!.prevadzky.keys()]).toEqual(miesta);
    expect(firmy[0]!.role).toEqual(['odberatel']);
  });

  it('replaces a delivery place with the same key in its first position', () => {
    const odb = strana({ nazov: 'Delta', ico: '33333333' });
    const sklad = (psc: string) => strana({ nazov: 'Sklad', ulica: 'A 1', mesto: 'X', psc });
    const firmy = zlucAdresar(
      [
        doklad('2026-01-01', odb, strana({}), 1, sklad('111')),
        doklad('2026-02-01', odb, strana({}), 1, strana({ nazov: 'Predajňa', mesto: 'Y' })),
        doklad('2026-03-01', odb, strana({}), 1, sklad('222')),
      ],
      ODB,
    );
    expect([...firmy[0]!.prevadzky.entries()]).toEqual([
      ['SKLAD A 1 X', { nazov: 'Sklad', ulica: 'A 1', mesto: 'X', psc: '222' }],
      ['PREDAJNA  Y', { nazov: 'Predajňa', mesto: 'Y' }],
    ]);
  });

  it('lists a company that sells and buys once, with both roles and both counts, only when suppliers are included', () => {
    const epsilon = strana({ nazov: 'Epsilon', ico: '44444444' });
    const ina = strana({ nazov: 'Zeta', ico: '55555555' });
    const doklady = [doklad('2026-01-01', epsilon, ina, 10), doklad('2026-02-01', ina, epsilon, 20)];
    const s = zlucAdresar(doklady, ['odberatel', 'dodavatel', 'prijemca']);
    expect(s.map((f) => [f.nazov, f.role, f.pocet, f.obrat])).toEqual([
      ['Epsilon', ['odberatel', 'dodavatel'], 2, 30],
      ['Zeta', ['dodavatel', 'odberatel'], 2, 30],
    ]);
    expect(zlucAdresar(doklady, ODB).map((f) => [f.nazov, f.role, f.pocet])).toEqual([
      ['Epsilon', ['odberatel'], 1],
      ['Zeta', ['odberatel'], 1],
    ]);
  });

  it('takes bank details only from a supplier, and counts a credit note as stored', () => {
    const dod = strana({ nazov: 'Eta', ico: '66666666' });
    const d = doklad('2026-01-01', strana({ nazov: 'Theta', ico: '77777777' }), dod, -40);
    d.platba.ucty = [{ cislo: '123/0900' }, { iban: 'SK31 1200', cislo: '9/1100' }];
    const [eta, theta] = zlucAdresar([d], ['odberatel', 'dodavatel']);
    expect(eta).toMatchObject({ nazov: 'Eta', iban: 'SK31 1200', ucet: '123/0900', obrat: -40 });
    expect(theta!.iban).toBeUndefined();
  });

  it('merges a delivery party as a party of its own without count when buyers are not included', () => {
    const [f] = zlucAdresar([doklad('2026-01-01', strana({ nazov: 'Iota', ico: '88888888' }), strana({}), 5, strana({ nazov: 'Kappa' }))], ['prijemca']);
    expect(f).toMatchObject({ nazov: 'Kappa', role: ['prijemca'], pocet: 0, obrat: 0, prva: '2026-01-01' });
  });

  it('sorts by name with Slovak collation and skips parties without identity', () => {
    const mena = ['Chata', 'Hora', 'Čaj', 'Cesta', 'Ďateľ', 'Dom'];
    const firmy = zlucAdresar([...mena.map((n) => doklad('2026-01-01', strana({ nazov: n }))), doklad('2026-01-01', strana({}))], ODB);
    expect(firmy.map((f) => f.nazov)).toEqual(['Cesta', 'Čaj', 'Ďateľ', 'Dom', 'Hora', 'Chata']);
  });
});
