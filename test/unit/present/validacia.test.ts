// What a finding carries besides its rule: where it is, and words to explain it.
import { describe, expect, it } from 'vitest';
import { PRAVIDLA, sprava, validuj } from '../../../present/validacia/validacia';
import { maSpravu, textNalezu } from '../../../present/validacia/spravy';
import { jeDesatinne } from '../../../present/validacia/strom';

const UBL = `<?xml version="1.0" encoding="UTF-8"?>
<Invoice xmlns="urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"
  xmlns:cac="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"
  xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2">
  <cbc:CustomizationID>urn:cen.eu:en16931:2017</cbc:CustomizationID>
  <cbc:ID>F1</cbc:ID>
  <cbc:IssueDate>2026-01-05</cbc:IssueDate>
  <cbc:InvoiceTypeCode>380</cbc:InvoiceTypeCode>
  <cbc:DocumentCurrencyCode>EUR</cbc:DocumentCurrencyCode>
  <cac:InvoiceLine>
    <cbc:ID>1</cbc:ID>
    <cbc:InvoicedQuantity unitCode="C62">1</cbc:InvoicedQuantity>
    <cbc:LineExtensionAmount currencyID="EUR">10.00</cbc:LineExtensionAmount>
  </cac:InvoiceLine>
  <cac:InvoiceLine>
    <cbc:ID>2</cbc:ID>
    <cbc:InvoicedQuantity unitCode="KS">1</cbc:InvoicedQuantity>
    <cbc:LineExtensionAmount currencyID="EUR">10.005</cbc:LineExtensionAmount>
  </cac:InvoiceLine>
</Invoice>
`;

describe('findings', () => {
  it.each([
    ['LF', UBL],
    ['CRLF', UBL.replace(/\n/g, '\r\n')],
    ['CR', UBL.replace(/\n/g, '\r')],
  ])('point to the element path and the line of the context (%s line ends)', (_, text) => {
    const v = validuj(text);
    const najdi = (kod: string) => v.nalezy.filter((n) => n.kod === kod).map((n) => [n.cesta, n.riadok]);
    expect(najdi('BR-CL-23')).toEqual([['/Invoice/cac:InvoiceLine[2]/cbc:InvoicedQuantity', 17]]);
    expect(najdi('BR-DEC-23')).toEqual([['/Invoice/cac:InvoiceLine[2]', 15]]);
    expect(najdi('BR-25')).toEqual([
      ['/Invoice/cac:InvoiceLine[1]', 10],
      ['/Invoice/cac:InvoiceLine[2]', 15],
    ]);
    expect(v.platna).toBe(false);
  });

  it('fill the family message with the offending code', () => {
    const n = validuj(UBL).nalezy.find((x) => x.kod === 'BR-CL-23')!;
    expect(n).toMatchObject({ zavaznost: 'fatal', sada: 'cen', sprava: 'ciselnik', hodnota: 'KS', pojem: 'BT-130, BT-150' });
    expect(textNalezu(n, 'sk').sprava).toContain('„KS“');
    expect(textNalezu(n, 'en').sprava).toContain('"KS"');
    expect(textNalezu(n, 'en').rada).toContain('(BT-130, BT-150)');
    // A code-list rule without a business term leaves no empty brackets or dangling words.
    const bezPojmu = { ...n, pojem: undefined };
    for (const jazyk of ['sk', 'en'] as const) expect(textNalezu(bezPojmu, jazyk).rada).not.toMatch(/\(\)|for ;/);
  });

  it('every implemented rule has its own words in both languages', () => {
    const bezSpravy = [...PRAVIDLA.ubl, ...PRAVIDLA.cii].filter((p) => {
      const n = validuj(UBL).nalezy[0]!;
      const id = sprava(p.kod);
      if (!maSpravu(id)) return true;
      const t = [textNalezu({ ...n, kod: p.kod, sprava: id }, 'sk'), textNalezu({ ...n, kod: p.kod, sprava: id }, 'en')];
      return t.some((x) => !x.rada || x.sprava.includes('{') || x.rada.includes('{'));
    });
    expect(bezSpravy.map((p) => p.kod)).toEqual([]);
  });

  it.each([
    ['not well-formed', '<Invoice><a></Invoice>', /line 1/],
    ['another syntax', '<Faktura xmlns="urn:x"/>', /syntax/],
  ])('a document that cannot be validated says why: %s', (_, text, dovod) => {
    const v = validuj(text);
    expect(v).toMatchObject({ platna: false, nalezy: [] });
    expect(v.nemozno).toMatch(dovod);
  });
});

const SK_FAKTURA = `<Invoice xmlns="urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"
  xmlns:cac="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"
  xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2">
  <cbc:IssueDate>2027-01-05</cbc:IssueDate>
  <cbc:DueDate>2027-01-19</cbc:DueDate>
  <cbc:TaxPointDate>2027-01-04</cbc:TaxPointDate>
  <cac:AccountingSupplierParty><cac:Party>
    <cac:PostalAddress><cbc:StreetName>Hlavná 1</cbc:StreetName><cbc:CityName>Košice</cbc:CityName><cbc:PostalZone>04001</cbc:PostalZone>
      <cac:Country><cbc:IdentificationCode>SK</cbc:IdentificationCode></cac:Country></cac:PostalAddress>
    <cac:PartyTaxScheme><cbc:CompanyID>SK2020123456</cbc:CompanyID><cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:PartyTaxScheme>
    <cac:PartyLegalEntity><cbc:RegistrationName>Dodávateľ s.r.o.</cbc:RegistrationName><cbc:CompanyID>12345678</cbc:CompanyID></cac:PartyLegalEntity>
  </cac:Party></cac:AccountingSupplierParty>
  <cac:AccountingCustomerParty><cac:Party>
    <cac:PostalAddress><cbc:StreetName>Nová 2</cbc:StreetName><cbc:CityName>Žilina</cbc:CityName><cbc:PostalZone>01001</cbc:PostalZone>
      <cac:Country><cbc:IdentificationCode>SK</cbc:IdentificationCode></cac:Country></cac:PostalAddress>
    <cac:PartyTaxScheme><cbc:CompanyID>SK2021987654</cbc:CompanyID><cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:PartyTaxScheme>
  </cac:Party></cac:AccountingCustomerParty>
  <cac:TaxTotal><cbc:TaxAmount currencyID="EUR">23.00</cbc:TaxAmount>
    <cac:TaxSubtotal><cbc:TaxableAmount currencyID="EUR">100.00</cbc:TaxableAmount><cbc:TaxAmount currencyID="EUR">23.00</cbc:TaxAmount>
      <cac:TaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>23</cbc:Percent><cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:TaxCategory></cac:TaxSubtotal>
    <cac:TaxSubtotal><cbc:TaxableAmount currencyID="EUR">0</cbc:TaxableAmount><cbc:TaxAmount currencyID="EUR">0</cbc:TaxAmount>
      <cac:TaxCategory><cbc:ID>E</cbc:ID><cbc:Percent>0</cbc:Percent><cbc:TaxExemptionReason>§ 28</cbc:TaxExemptionReason><cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:TaxCategory></cac:TaxSubtotal>
  </cac:TaxTotal>
</Invoice>`;

describe('Slovak requirements', () => {
  const sk = (text: string) => validuj(text).nalezy.filter((n) => n.sada === 'sk');

  it('a complete Slovak invoice has none, and they never decide validity', () => {
    expect(sk(SK_FAKTURA)).toEqual([]);
    const bez = validuj(SK_FAKTURA.replace('<cbc:TaxPointDate>2027-01-04</cbc:TaxPointDate>', ''));
    expect(bez.nalezy.filter((n) => n.zavaznost === 'fatal' && n.sada === 'sk')).toEqual([]);
  });

  it.each([
    ['SK-01', '<cbc:TaxPointDate>2027-01-04</cbc:TaxPointDate>', ''],
    ['SK-02', '<cbc:DueDate>2027-01-19</cbc:DueDate>', ''],
    ['SK-03', '<cbc:CompanyID>12345678</cbc:CompanyID>', ''],
    ['SK-04', '<cbc:CompanyID>SK2020123456</cbc:CompanyID>', ''],
    ['SK-05', '<cbc:StreetName>Hlavná 1</cbc:StreetName>', ''],
    ['SK-06', '<cbc:CityName>Košice</cbc:CityName>', ''],
    ['SK-07', '<cbc:PostalZone>04001</cbc:PostalZone>', ''],
    ['SK-08', '<cbc:CompanyID>SK2021987654</cbc:CompanyID>', ''],
    ['SK-09', '<cbc:StreetName>Nová 2</cbc:StreetName>', ''],
    ['SK-10', '<cbc:CityName>Žilina</cbc:CityName>', ''],
    ['SK-11', '<cbc:PostalZone>01001</cbc:PostalZone>', ''],
    ['SK-12', '<cbc:TaxAmount currencyID="EUR">23.00</cbc:TaxAmount>\n', ''],
    ['SK-13', '<cbc:Percent>23</cbc:Percent>', ''],
    ['SK-14', '<cbc:TaxExemptionReason>§ 28</cbc:TaxExemptionReason>', ''],
  ])('%s is reported when its detail is missing', (kod, co, cim) => {
    expect(SK_FAKTURA).toContain(co);
    const nalezy = sk(SK_FAKTURA.replace(co, cim));
    expect(nalezy.map((n) => [n.kod, n.zavaznost])).toEqual([[kod, 'warning']]);
    expect(textNalezu(nalezy[0]!, 'sk').sprava).not.toContain('{');
  });

  it('applies only with a Slovak seller or buyer', () => {
    const nemecka = SK_FAKTURA.replace(/>SK</g, '>DE<').replace(/SK20/g, 'DE20').replace('<cbc:TaxPointDate>2027-01-04</cbc:TaxPointDate>', '');
    expect(sk(nemecka)).toEqual([]);
    const lenOdberatel = SK_FAKTURA.replace('>SK<', '>DE<').replace('SK2020', 'DE2020').replace('<cbc:TaxPointDate>2027-01-04</cbc:TaxPointDate>', '');
    expect(sk(lenOdberatel).map((n) => n.kod)).toEqual(['SK-01']);
  });
});

describe('hostile documents', () => {
  // Large enough that spreading the elements into one call would overflow the stack; the
  // generous time limit only keeps a loaded machine from failing a correct run.
  it('validates a CII document with hundreds of thousands of elements of one kind', { timeout: 120_000 }, () => {
    const prvky = '<ram:ZAmount/>'.repeat(200_000);
    const text = `<rsm:CrossIndustryInvoice xmlns:rsm="urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100" xmlns:ram="urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100"><rsm:ExchangedDocument>${prvky}</rsm:ExchangedDocument></rsm:CrossIndustryInvoice>`;
    const v = validuj(text);
    expect(v.nemozno).toBeUndefined();
    expect(v.nalezy.some((n) => n.kod === 'BR-01')).toBe(true);
  });
});

describe('decimal values', () => {
  // What casts to xs:decimal: the rules compare amounts only when it does.
  it.each([
    ['10', true],
    ['  -0.50\n', true],
    ['+.5', true],
    ['7.', true],
    ['\t1\r', true],
    ['', false],
    [' ', false],
    ['.', false],
    ['-', false],
    ['+-1', false],
    ['1.2.3', false],
    ['1e5', false],
    ['0x10', false],
    ['1 000', false],
    ['\u00a01', false],
    ['Infinity', false],
    ['1,5', false],
  ])('%j is a decimal: %s', (text, ano) => {
    expect(jeDesatinne(text)).toBe(ano);
  });
});
