// No public FORM studio forms exist; the fixtures are built from the form's field table.
import { describe, expect, it } from 'vitest';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { dekodujBajty } from '../../../core/dekodovanie';
import { nacitajDoklady } from '../../../core/nacitanie';
import { parsujXml } from '../../../core/xml';
import { jeFormularNusk } from '../../../core/formular';
import type { Doklad } from '../../../core/model';

const fixtures = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixtures');

function nacitajFixture(nazov: string): { doklad: Doklad; kodovanie: string } {
  const t = dekodujBajty(new Uint8Array(readFileSync(path.join(fixtures, nazov))));
  const v = nacitajDoklady(t.text);
  expect(v.chyba).toBeUndefined();
  expect(v.doklady).toHaveLength(1);
  return { doklad: v.doklady[0]!, kodovanie: t.kodovanie };
}

/** A form with the given values, in the given order. */
function formular(hodnoty: Array<[string, string]>, defId = 'nusk_10Faktura', mimo = ''): string {
  const v = hodnoty.map(([k, h]) => `<${k}>${h}</${k}>`).join('');
  return `<FORM><FORMHEAD><DefID>${defId}</DefID><DefVersion>1</DefVersion></FORMHEAD>${mimo}<VALUES>${v}</VALUES></FORM>`;
}

function doklad(hodnoty: Array<[string, string]>, defId?: string, mimo?: string): Doklad {
  const v = nacitajDoklady(formular(hodnoty, defId, mimo));
  expect(v.chyba).toBeUndefined();
  expect(v.doklady).toHaveLength(1);
  return v.doklady[0]!;
}

describe('FORM studio invoice form', () => {
  const { doklad: d } = nacitajFixture('nusk_faktura.xml');

  it('header, dates, references, notes and extras', () => {
    expect(d).toMatchObject({
      format: 'nusk',
      syntax: 'FORM nusk_10Faktura',
      druh: 'faktura',
      cislo: 'FV-2026/0042',
      datumVystavenia: '2026-03-15',
      datumDodania: '2026-03-14',
      datumSplatnosti: '2026-03-29',
      mena: 'CZK',
    });
    expect(d).not.toHaveProperty('kurz');
    expect(d.referencie).toEqual({ objednavka: 'OBJ 77/2026', predchadzajuce: [], ine: [{ typ: 'suvisiaci', hodnota: 'DL-2026/0031' }] });
    expect(d.poznamky).toEqual(['Fakturujeme Vám:', 'Děkujeme za objednávku', 'Interní poznámka']);
    // The empty later ZPUSOBDOPRAVY does not erase the earlier one.
    expect(d.extra).toEqual([
      { kluc: 'vystavil', hodnota: 'Jana Nováková' },
      { kluc: 'doprava', hodnota: 'PPL' },
      { kluc: 'dna', hodnota: '15. 3. 2026' },
      { kluc: 'formular', hodnota: 'nusk_10Faktura v2.1' },
    ]);
  });

  it('parties and delivery', () => {
    expect(d.dodavatel).toEqual({
      identifikatory: [],
      nazov: 'Dodavatel s.r.o.',
      ico: '12345678',
      dic: 'CZ12345678',
      registracia: 'KS v Brně, oddíl C, vložka 1',
      adresa: { riadky: ['Česká 1'], mesto: 'Brno', psc: '602 00' },
      kontakt: { telefon: '+420 541 000 000', email: 'fakturace@dodavatel.cz' },
    });
    expect(d.odberatel).toEqual({
      identifikatory: [],
      nazov: 'Odběratel a.s.',
      obchodnyNazov: 'Nákup',
      ico: '87654321',
      dic: 'CZ87654321',
      icDph: 'SK2020123456',
      adresa: { riadky: ['Dlhá 5'], mesto: 'Bratislava', psc: '811 01' },
    });
    expect(d.dodanie).toEqual({
      strana: { identifikatory: [], nazov: 'Sklad Odběratel', adresa: { riadky: [], mesto: 'Senec' } },
    });
  });

  it('payment: IBAN with the domestic number as its name, the later VARSYM wins', () => {
    expect(d.platba).toEqual({
      sposobKod: '30',
      vs: '20260042',
      ucty: [{ iban: 'CZ6508000000192000145399', nazov: '19-2000145399 / 0800' }],
    });
  });

  it('lines: R01 and R1 are one row, numeric order, a text line, other keys ignored', () => {
    expect(d.polozky).toEqual([
      {
        cislo: '1',
        nazov: 'Konzultace',
        mnozstvo: 10,
        jednotka: 'hod',
        jednCena: 100,
        suma: 1000,
        dphSadzba: 21,
        dphKategoria: 'S',
        zlavaPercento: 0,
        textovyRiadok: false,
        zlavyPrirazky: [],
        klasifikacia: [],
        atributy: [],
      },
      { cislo: '2', nazov: 'Doprava', suma: 50, dphSadzba: 0, textovyRiadok: false, zlavyPrirazky: [], klasifikacia: [], atributy: [] },
      { cislo: '10', nazov: 'Děkujeme za spolupráci.', textovyRiadok: true, zlavyPrirazky: [], klasifikacia: [], atributy: [] },
    ]);
  });

  it('VAT rows and totals', () => {
    expect(d.rozpisDph).toEqual([
      { sadzba: 21, zaklad: 1000, dan: 210, kategoria: 'S' },
      { sadzba: 0, zaklad: 50, dan: 0 },
    ]);
    expect(d.sumy).toEqual({ riadky: 1050, bezDph: 1050, dph: 210, sDph: 1260, uhradene: 200, zaokruhlenie: 0, naUhradu: 1060 });
  });
});

describe('FORM studio delivery note (windows-1250)', () => {
  const { doklad: d, kodovanie } = nacitajFixture('nusk_dodaci_list.xml');

  it('is read as a delivery note with its Czech texts intact', () => {
    expect(kodovanie).toBe('WINDOWS-1250');
    expect(d).toMatchObject({ druh: 'dodaci', syntax: 'FORM nusk_03DodList', cislo: 'DL-2026/0031', datumVystavenia: '2026-03-12', mena: 'EUR' });
    expect(d.platba).toEqual({ sposobKod: '10', sposobText: 'Hotově', ucty: [] });
    // No name on the buyer: its department becomes the name.
    expect(d.odberatel).toEqual({ identifikatory: [], nazov: 'Příjem zboží', adresa: { riadky: [], mesto: 'Žilina' } });
    expect(d.polozky.map((p) => [p.cislo, p.nazov, p.mnozstvo, p.jednotka, p.suma, p.dphSadzba, p.textovyRiadok])).toEqual([
      ['1', 'Šroub M8', 100, 'ks', undefined, undefined, false],
      ['2', 'Matice M8', 100, 'ks', undefined, undefined, false],
    ]);
    expect(d.rozpisDph).toEqual([]);
    expect(d.sumy).toEqual({ riadky: 0 });
    expect(d.extra).toEqual([
      { kluc: 'dna', hodnota: '12.3.2026' },
      { kluc: 'formular', hodnota: 'nusk_03DodList v?' },
    ]);
  });
});

describe('FORM studio rules', () => {
  it.each([
    ['<FORM><FORMHEAD><DefID>nusk_10Faktura</DefID></FORMHEAD></FORM>', true],
    ['<FORM><FORMHEAD><DefID> NUSK_x</DefID></FORMHEAD></FORM>', true],
    ['<FORM><FORMHEAD><DefID>other_10Faktura</DefID></FORMHEAD></FORM>', false],
    ['<FORM><FORMHEAD/></FORM>', false],
    ['<FORMX><FORMHEAD><DefID>nusk_1</DefID></FORMHEAD></FORMX>', false],
  ])('jeFormularNusk %s → %s', (xml, je) => {
    expect(jeFormularNusk(parsujXml(xml).dok!.koren)).toBe(je);
  });

  it('a FORM that is not a nusk form goes on to the later loader rules', () => {
    expect(nacitajDoklady(formular([['CISLO', '1']], 'faktura_1'))).toMatchObject({ doklady: [], formatNeznamy: { koren: 'FORM' } });
  });

  it.each<[string, Array<[string, string]>, string]>([
    ['invoice form', [], 'faktura'],
    ['proforma invoice', [['PROFORMA', 'True']], 'zalohova'],
    ['proforma other than True', [['PROFORMA', 'true']], 'faktura'],
  ])('kind: %s', (_n, hodnoty, druh) => {
    expect(doklad(hodnoty).druh).toBe(druh);
  });

  it.each([
    ['nusk_03DodList', 'dodaci'],
    ['NUSK_10Faktura', 'ine'],
    ['nusk_20Objednavka', 'ine'],
  ])('DefID %s gives %s, PROFORMA wins over any form', (defId, druh) => {
    expect(doklad([], defId).druh).toBe(druh);
    expect(doklad([['PROFORMA', 'True']], defId).druh).toBe('zalohova');
  });

  it.each([
    ['eur', 'EUR'],
    [' czk ', 'CZK'],
    ['Kč', 'K'],
    ['€', 'EUR'],
    ['1 2', 'EUR'],
  ])('MENA "%s" gives %s', (mena, cakane) => {
    expect(doklad([['MENA', mena]]).mena).toBe(cakane);
  });

  it.each<[string, number | undefined]>([
    ['1', undefined],
    ['1,000', undefined],
    ['25,1', 25.1],
    ['x', undefined],
  ])('KURZ "%s" gives %s', (kurz, cakane) => {
    expect(doklad([['KURZ', kurz]]).kurz).toBe(cakane);
  });

  it.each<[string, Array<[string, string]>, Record<string, unknown>]>([
    ['BP', [['ZPUSOBUHRADY', 'BP']], { sposobKod: '30' }],
    ['cash', [['ZPUSOBUHRADY', 'V HOTOVOSTI']], { sposobKod: '10', sposobText: 'V HOTOVOSTI' }],
    ['other', [['ZPUSOBUHRADY', 'Dobírka']], { sposobText: 'Dobírka' }],
    ['account only', [['DODUCET', ' 123456789 / 0100 ']], { ucty: [{ cislo: '123456789 / 0100' }] }],
    ['IBAN only', [['DODIBAN', 'SK31 1200 0000 1987 4263 7541']], { ucty: [{ iban: 'SK3112000000198742637541' }] }],
  ])('payment: %s', (_n, hodnoty, cakane) => {
    expect(doklad(hodnoty).platba).toEqual({ ucty: [], ...cakane });
  });

  it('buyer without a name takes the recipient name; an equal trading name is cleared', () => {
    const d = doklad([
      ['ODBICO', '1'],
      ['PRIJNAZEV', 'Príjemca'],
      ['PRIJULICE', 'Hlavná 1'],
    ]);
    expect(d.odberatel).toEqual({ identifikatory: [], nazov: 'Príjemca', ico: '1' });
    expect(d.dodanie?.strana).toEqual({ identifikatory: [], nazov: 'Príjemca', adresa: { riadky: ['Hlavná 1'] } });

    const e = doklad([['ODBJMENO', 'Ján  Novák'], ['PRIJTELEFON', '0900']]);
    expect(e.odberatel.nazov).toBe('Ján Novák');
    // A recipient with only a phone is no delivery place.
    expect(e.dodanie).toBeUndefined();
  });

  it.each<[string, Array<[string, string]>, Record<string, unknown>]>([
    ['amount without rate column has rate 0', [['CENAR3', '10']], { suma: 10, dphSadzba: 0, textovyRiadok: false }],
    ['VAT payer with rate 20', [['PLATCEDPH', 'True'], ['CENAR3', '10'], ['DPHR3', '20']], { dphSadzba: 20, dphKategoria: 'S' }],
    ['not a VAT payer', [['PLATCEDPH', 'False'], ['CENAR3', '10'], ['DPHR3', '20']], { dphSadzba: 20 }],
    ['rate 0 from a VAT payer', [['PLATCEDPH', 'True'], ['CENAR3', '10'], ['DPHR3', '0']], { dphSadzba: 0 }],
    ['unit price alone is no text line', [['JEDNCENAR3', '5']], { jednCena: 5, textovyRiadok: false }],
    ['discount', [['POLOZKAR3', 'a'], ['SLEVAR3', '10']], { nazov: 'a', zlavaPercento: 10, textovyRiadok: true }],
  ])('line: %s', (_n, hodnoty, cakane) => {
    const d = doklad(hodnoty);
    expect(d.polozky).toHaveLength(1);
    expect(d.polozky[0]!.cislo).toBe('3');
    if (!('dphKategoria' in cakane)) expect(d.polozky[0]).not.toHaveProperty('dphKategoria');
    expect(d.polozky[0]).toMatchObject(cakane);
  });

  it('keys MNOZSTVIR02 and CENAR2 fall into row 2; rows sort by number, not text', () => {
    const d = doklad([
      ['CENAR11', '1'],
      ['MNOZSTVIR02', '3'],
      ['CENAR2', '6'],
      ['POLOZKAR002', 'dva'],
      ['CENAR', '9'],
      ['cenaR4', '9'],
    ]);
    expect(d.polozky.map((p) => [p.cislo, p.nazov, p.mnozstvo, p.suma])).toEqual([
      ['2', 'dva', 3, 6],
      ['11', '', undefined, 1],
    ]);
    expect(d.sumy.riadky).toBe(7);
  });

  it('VAT rows: zero rows are left out, the reduced row and the exempt row', () => {
    const d = doklad([
      ['SAZBADPHZAKL', '20'],
      ['ZAKLBEZDANE', '0'],
      ['ZAKLDAN', '0'],
      ['SAZBADPHSN', '10'],
      ['SNDAN', '5'],
      ['BEZDANECELKEM', '100'],
    ]);
    expect(d.rozpisDph).toEqual([
      { sadzba: 10, dan: 5 },
      { sadzba: 0, zaklad: 100, dan: 0 },
    ]);
  });

  it('an empty form keeps every default', () => {
    const d = nacitajDoklady('<FORM><FORMHEAD><DefID>nusk_x</DefID></FORMHEAD></FORM>').doklady[0]!;
    expect(d).toMatchObject({ druh: 'ine', cislo: '', mena: 'EUR', polozky: [], rozpisDph: [], poznamky: [], sumy: { riadky: 0 } });
    expect(d.dodavatel).toEqual({ identifikatory: [] });
    expect(d.extra).toEqual([{ kluc: 'formular', hodnota: 'nusk_x v?' }]);
  });

  it('DNE equal to the issue moment adds no "dna" entry', () => {
    const d = doklad([
      ['OKAMZIKVYSTAVEN', '2026-03-01'],
      ['DNE', '2026-03-01'],
    ]);
    expect(d.extra.map((e) => e.kluc)).toEqual(['formular']);
  });
});
