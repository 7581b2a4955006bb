import { describe, expect, it } from 'vitest';
import { zaradIdentifikator } from '../../../core/identifikatory';
import { symbolyZReferencie } from '../../../core/symboly';
import { dokladZNazvu } from '../../../core/nazovSuboru';
import { nazovFormatu, nazovProfiluCii } from '../../../core/nazovFormatu';
import { novaStrana, novyDoklad, type FormatDokladu, type Identifikator, type Platba, type Strana } from '../../../core/model';

describe('zaradIdentifikator', () => {
  type Pripad = [string, Identifikator, boolean, boolean, Partial<Strana>];
  it.each<Pripad>([
    ['0245 sets DIČ without SK', { schema: '0245', hodnota: 'SK2020123456' }, false, false, { dic: '2020123456' }],
    ['0245 with lower-case sk', { schema: ' 0245 ', hodnota: ' sk2020123456 ' }, false, false, { dic: '2020123456' }],
    ['0158 sets IČO without blanks', { schema: '0158', hodnota: '123 456 79' }, false, false, { ico: '12345679' }],
    ['0154 sets IČO', { schema: '0154', hodnota: '12345679' }, false, false, { ico: '12345679' }],
    ['9950 with country prefix sets IČ DPH', { schema: '9950', hodnota: 'SK2020123456' }, false, false, { icDph: 'SK2020123456' }],
    ['9950 without letters is a further identifier', { schema: '9950', hodnota: '2020123456' }, false, false,
      { identifikatory: [{ schema: '9950', hodnota: '2020123456' }] }],
    ['legal entity, no scheme, 8 digits sets IČO', { hodnota: '1234 5679' }, true, false, { ico: '12345679' }],
    ['legal entity, no scheme, 9 digits stays', { hodnota: '123456789' }, true, false,
      { identifikatory: [{ hodnota: '123456789' }] }],
    ['party identification without scheme stays', { hodnota: '12345679' }, false, false,
      { identifikatory: [{ hodnota: '12345679' }] }],
    ['endpoint of another scheme is dropped', { schema: '0088', hodnota: '5790000435951' }, false, true, {}],
    ['endpoint 0245 still sets DIČ', { schema: '0245', hodnota: '2020123456' }, false, true, { dic: '2020123456' }],
    ['GLN is a further identifier', { schema: '0088', hodnota: '5790000435951' }, false, false,
      { identifikatory: [{ schema: '0088', hodnota: '5790000435951' }] }],
    ['blank value is ignored', { schema: '0158', hodnota: '  ' }, false, false, {}],
  ])('%s', (_, id, pravnicka, endpoint, ocakavane) => {
    const s = novaStrana();
    zaradIdentifikator(s, id, pravnicka, endpoint);
    expect(s).toEqual({ identifikatory: [], ...ocakavane });
  });

  it('never overwrites and never repeats an identifier', () => {
    const s = novaStrana();
    zaradIdentifikator(s, { schema: '0158', hodnota: '11111111' });
    zaradIdentifikator(s, { schema: '0158', hodnota: '22222222' });
    zaradIdentifikator(s, { hodnota: '33333333' }, true);
    zaradIdentifikator(s, { schema: '0245', hodnota: '1111111111' });
    zaradIdentifikator(s, { schema: '0245', hodnota: '2222222222' });
    zaradIdentifikator(s, { schema: '0088', hodnota: 'X' });
    zaradIdentifikator(s, { schema: '0088', hodnota: 'X' });
    zaradIdentifikator(s, { hodnota: 'X' });
    expect(s).toEqual({
      identifikatory: [{ schema: '0088', hodnota: 'X' }, { hodnota: 'X' }],
      ico: '11111111',
      dic: '1111111111',
    });
  });
});

describe('symbolyZReferencie', () => {
  it.each<[string, Partial<Platba>, Partial<Platba>]>([
    ['VS 2026045 KS 0308', {}, { vs: '2026045', ks: '0308' }],
    ['vs:123/ss: 99 ks 1', {}, { vs: '123', ss: '99', ks: '1' }],
    ['2026045', {}, { vs: '2026045' }],
    [' 2026045 ', {}, { vs: '2026045' }],
    ['Faktúra 2026045', {}, {}],
    ['12345678901', {}, {}],
    ['KS 0308', {}, { ks: '0308' }],
    ['VS 1 KS 2', { ks: '9' }, { vs: '1', ks: '9' }],
    ['VS 1', { vs: '5' }, { vs: '5' }],
  ])('%j', (referencia, pred, po) => {
    const p: Platba = { ucty: [], referencia, ...pred };
    symbolyZReferencie(p);
    expect(p).toEqual({ ucty: [], referencia, ...po });
  });
});

describe('dokladZNazvu', () => {
  it('reads kind, date, counterparty and number', () => {
    const d = dokladZNazvu('Dobropis, 3.2.2026 Firma a.s. DB-12.xml')!;
    expect(d).toMatchObject({
      format: 'nazov-suboru',
      syntax: 'názov súboru',
      druh: 'dobropis',
      cislo: 'DB-12',
      datumVystavenia: '2026-02-03',
      mena: 'EUR',
      neuplny: true,
      odberatel: { nazov: 'Firma a.s.', identifikatory: [] },
      dodavatel: { identifikatory: [] },
      sumy: {},
    });
    expect(d.polozky).toEqual([]);
    expect(d.rozpisDph).toEqual([]);
    expect(d.platba).toEqual({ ucty: [] });
    expect(d.referencie).toEqual({ predchadzajuce: [], ine: [] });
  });

  it.each([
    ['Faktúra, 15.10.2026 ACME s.r.o. 2026001.XML', 'faktura'],
    ['Dodací list, 1.1.2026 X Y DL1.xml', 'dodaci'],
    ['Zálohová faktúra, 1.1.2026 X Y Z1.xml', 'zalohova'],
    ['Zalohova faktura, 1.1.2026 X Y Z1.xml', 'zalohova'],
    // Decomposed "á" must still match after normalization.
    ['Za\u0301lohova\u0301, 1.1.2026 X Y Z1.xml', 'zalohova'],
    ['DOBROPIS, 1.1.2026 X Y Z1.xml', 'dobropis'],
  ])('%j is a %s', (nazov, druh) => {
    expect(dokladZNazvu(nazov)?.druh).toBe(druh);
  });

  it.each(['faktura 2026.xml', 'Faktúra, 3.2.2026 Firma F-12.isdoc', 'Faktúra, 3/2/2026 Firma F-12.xml', 'Faktúra, 3.2.2026 F-12.xml'])(
    '%j gives nothing',
    (nazov) => {
      expect(dokladZNazvu(nazov)).toBeUndefined();
    },
  );
});

describe('format labels', () => {
  function doklad(format: FormatDokladu, syntax: string, profil?: string) {
    const d = novyDoklad(format, syntax, 'EUR');
    if (profil !== undefined) d.profil = profil;
    return d;
  }
  it.each([
    [doklad('ubl', 'UBL 2.1 CreditNote', 'urn:cen.eu:en16931:2017#compliant#urn:fdc:peppol.eu:2017:poacc:billing:3.0'),
      'Peppol BIS Billing 3.0 (UBL CreditNote)'],
    [doklad('ubl', 'UBL 2.1 Invoice', 'urn:cen.eu:en16931:2017#compliant#urn:XRechnung:3.0'), 'XRechnung (UBL Invoice)'],
    [doklad('ubl', 'UBL 2.1 Invoice', 'urn:cen.eu:en16931:2017'), 'EN 16931 (UBL Invoice)'],
    [doklad('ubl', 'UBL 2.1 Invoice'), 'UBL 2.1 Invoice'],
    [doklad('cii', 'UN/CEFACT CII D16B', 'urn:factur-x.eu:1p0:basicwl'), 'Factur-X / ZUGFeRD BASIC WL'],
    [doklad('cii', 'UN/CEFACT CII D16B', 'urn:cen.eu:en16931:2017'), 'EN 16931 (Factur-X / ZUGFeRD COMFORT)'],
    [doklad('cii', 'UN/CEFACT CII D16B', 'something else'), 'UN/CEFACT CII'],
    [doklad('cii', 'UN/CEFACT CII D16B'), 'UN/CEFACT CII'],
    [doklad('isdoc', 'ISDOC 6.0.2'), 'ISDOC 6.0.2'],
    [doklad('pohoda', 'POHODA XML 2.0'), 'POHODA XML 2.0'],
    [doklad('nusk', 'FORM nusk_10Faktura'), 'FORM studio – faktúra (nusk)'],
    [{ ...doklad('nusk', 'FORM nusk_03DodList'), druh: 'dodaci' as const }, 'FORM studio – dodací list (nusk)'],
    [doklad('nazov-suboru', 'názov súboru'), 'Len názov súboru'],
  ])('%#: %s', (d, label) => {
    expect(nazovFormatu(d)).toBe(label);
  });

  it.each([
    ['urn:cen.eu:en16931:2017#compliant#urn:xeinkauf.de:kosit:xrechnung_3.0', 'XRechnung (CII)'],
    ['urn:factur-x.eu:1p0:minimum', 'Factur-X / ZUGFeRD MINIMUM'],
    ['URN:FACTUR-X.EU:1P0:BASICWL', 'Factur-X / ZUGFeRD BASIC WL'],
    ['urn:cen.eu:en16931:2017#compliant#urn:factur-x.eu:1p0:basic', 'Factur-X / ZUGFeRD BASIC'],
    ['urn:cen.eu:en16931:2017#conformant#urn:factur-x.eu:1p0:extended', 'Factur-X / ZUGFeRD EXTENDED'],
    ['urn:zugferd.de:2p0:extended', 'ZUGFeRD'],
    ['urn:cen.eu:en16931:2017#conformant#urn:zugferd.de:2p0:extended', 'EN 16931 (Factur-X / ZUGFeRD COMFORT)'],
    ['urn:cen.eu:en16931:2017:cii:extended', 'Factur-X / ZUGFeRD EXTENDED'],
    ['urn:fdc:peppol.eu:2017:poacc:billing:3.0', 'Peppol (CII)'],
    ['urn:ferd:invoice:1.0:comfort', undefined],
    [undefined, undefined],
  ])('CII profile %j', (p, label) => {
    expect(nazovProfiluCii(p)).toBe(label);
  });
});
