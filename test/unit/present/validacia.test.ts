// What a finding carries besides its rule: where it is, and words to explain it.
import { describe, expect, it } from 'vitest';
import { PRAVIDLA, sprava, validuj } from '../../../present/validacia/validacia';
import { maSpravu, textNalezu } from '../../../present/validacia/spravy';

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
