import { describe, expect, it } from 'vitest';
import { nacitajDoklady } from '../../../core/nacitanie';
import type { Doklad } from '../../../core/model';

const NS_CBC = 'urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2';
const NS_CAC = 'urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2';

/** A UBL document whose body is written without prefixes for brevity (lookups ignore them). */
function ubl(telo: string, koren: 'Invoice' | 'CreditNote' = 'Invoice'): Doklad {
  const xml =
    `<?xml version="1.0" encoding="UTF-8"?>\n<${koren} xmlns="urn:oasis:names:specification:ubl:schema:xsd:${koren}-2" ` +
    `xmlns:cbc="${NS_CBC}" xmlns:cac="${NS_CAC}">${telo}</${koren}>`;
  const v = nacitajDoklady(xml);
  expect(v.chyba).toBeUndefined();
  expect(v.doklady).toHaveLength(1);
  return v.doklady[0]!;
}

const strana = (telo: string, rola = 'AccountingSupplierParty') => ubl(`<cac:${rola}><cac:Party>${telo}</cac:Party></cac:${rola}>`);

describe('UBL document', () => {
  it('an empty Invoice has every list and the defaults', () => {
    const d = ubl('');
    expect(d).toEqual({
      format: 'ubl',
      syntax: 'UBL 2.1 Invoice',
      druh: 'faktura',
      cislo: '',
      mena: 'EUR',
      referencie: { predchadzajuce: [], ine: [] },
      poznamky: [],
      dodavatel: { identifikatory: [] },
      odberatel: { identifikatory: [] },
      platba: { ucty: [] },
      zlavyPrirazky: [],
      polozky: [],
      rozpisDph: [],
      sumy: {},
      prilohy: [],
      extra: [],
    });
  });

  it('a CreditNote is a credit note whatever its type code, with quantities from CreditedQuantity', () => {
    const d = ubl(
      `<cbc:CustomizationID>urn:x</cbc:CustomizationID><cbc:ProfileID>p1</cbc:ProfileID><cbc:ID> CN-1 </cbc:ID>` +
        `<cbc:IssueDate>2026-03-01</cbc:IssueDate><cbc:CreditNoteTypeCode>380</cbc:CreditNoteTypeCode>` +
        `<cbc:Note>prvá</cbc:Note><cbc:Note> </cbc:Note><cbc:Note>druhá</cbc:Note>` +
        `<cbc:DocumentCurrencyCode>CZK</cbc:DocumentCurrencyCode>` +
        `<cac:CreditNoteLine><cbc:ID>1</cbc:ID><cbc:InvoicedQuantity unitCode="C62">9</cbc:InvoicedQuantity>` +
        `<cbc:CreditedQuantity unitCode="HUR">2.5</cbc:CreditedQuantity></cac:CreditNoteLine>`,
      'CreditNote',
    );
    expect(d).toMatchObject({
      syntax: 'UBL 2.1 CreditNote',
      druh: 'dobropis',
      typKod: '380',
      profil: 'urn:x',
      proces: 'p1',
      cislo: 'CN-1',
      datumVystavenia: '2026-03-01',
      mena: 'CZK',
      poznamky: ['prvá', 'druhá'],
    });
    expect(d.polozky[0]).toMatchObject({ mnozstvo: 2.5, jednotka: 'HUR' });
  });

  it('an Invoice line with only CreditedQuantity still gets the quantity', () => {
    const d = ubl(`<cac:InvoiceLine><cbc:CreditedQuantity unitCode="H87">3</cbc:CreditedQuantity></cac:InvoiceLine>`);
    expect(d.polozky[0]).toMatchObject({ mnozstvo: 3, jednotka: 'H87', nazov: '' });
  });

  it('type codes map to kinds; the due date falls back to the payment means', () => {
    const d = ubl(
      `<cbc:InvoiceTypeCode>386</cbc:InvoiceTypeCode><cac:PaymentMeans><cbc:PaymentMeansCode>30</cbc:PaymentMeansCode>` +
        `<cbc:PaymentDueDate>2026-04-01</cbc:PaymentDueDate></cac:PaymentMeans>`,
    );
    expect(d.druh).toBe('zalohova');
    expect(d.datumSplatnosti).toBe('2026-04-01');
    // Only the first payment means and the first delivery are asked.
    const druhe = ubl(
      `<cac:Delivery/><cac:Delivery><cbc:ActualDeliveryDate>2026-02-27</cbc:ActualDeliveryDate></cac:Delivery>` +
        `<cac:PaymentMeans/><cac:PaymentMeans><cbc:PaymentDueDate>2026-04-01</cbc:PaymentDueDate></cac:PaymentMeans>`,
    );
    expect(druhe.datumDodania).toBeUndefined();
    expect(druhe.datumSplatnosti).toBeUndefined();
    expect(ubl(`<cbc:DueDate>2026-05-01</cbc:DueDate><cac:PaymentMeans><cbc:PaymentDueDate>2026-04-01</cbc:PaymentDueDate></cac:PaymentMeans>`).datumSplatnosti).toBe('2026-05-01');
  });

  it('dates, period and delivery without a party', () => {
    const d = ubl(
      `<cbc:TaxPointDate>2026-02-28</cbc:TaxPointDate><cac:InvoicePeriod><cbc:EndDate>2026-02-28</cbc:EndDate></cac:InvoicePeriod>` +
        `<cac:Delivery><cbc:ActualDeliveryDate>2026-02-27</cbc:ActualDeliveryDate></cac:Delivery>`,
    );
    expect(d.datumDanovy).toBe('2026-02-28');
    expect(d.obdobie).toEqual({ do: '2026-02-28' });
    expect(d.datumDodania).toBe('2026-02-27');
    expect(d.dodanie).toEqual({});
    expect(ubl('<cac:InvoicePeriod/>').obdobie).toEqual({});
  });

  it('delivery with a party name and address', () => {
    const d = ubl(
      `<cac:Delivery><cac:DeliveryLocation><cac:Address><cbc:CityName>Nitra</cbc:CityName></cac:Address></cac:DeliveryLocation>` +
        `<cac:DeliveryParty><cac:PartyName><cbc:Name>Sklad</cbc:Name></cac:PartyName></cac:DeliveryParty></cac:Delivery>`,
    );
    expect(d.dodanie).toEqual({ strana: { identifikatory: [], nazov: 'Sklad', adresa: { riadky: [], mesto: 'Nitra' } } });
  });
});

describe('UBL VAT and totals', () => {
  const taxTotal = (mena: string | null, dan: string, subtotaly = '') =>
    `<cac:TaxTotal><cbc:TaxAmount${mena ? ` currencyID="${mena}"` : ''}>${dan}</cbc:TaxAmount>${subtotaly}</cac:TaxTotal>`;
  const subtotal = (zaklad: string, dan: string, kat: string, sadzba?: string, dovod = '') =>
    `<cac:TaxSubtotal><cbc:TaxableAmount currencyID="EUR">${zaklad}</cbc:TaxableAmount><cbc:TaxAmount currencyID="EUR">${dan}</cbc:TaxAmount>` +
    `<cac:TaxCategory><cbc:ID>${kat}</cbc:ID>${sadzba ? `<cbc:Percent>${sadzba}</cbc:Percent>` : ''}${dovod}<cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:TaxCategory></cac:TaxSubtotal>`;

  it('EUR total with subtotals is the main one; the CZK total is the accounting VAT', () => {
    const d = ubl(
      `<cbc:DocumentCurrencyCode>EUR</cbc:DocumentCurrencyCode><cbc:TaxCurrencyCode>CZK</cbc:TaxCurrencyCode>` +
        taxTotal('CZK', '575.00') +
        taxTotal('EUR', '23.00', subtotal('100', '23', 'S', '23') + subtotal('50', '0', 'E', undefined,
          '<cbc:TaxExemptionReasonCode>VATEX-EU-132</cbc:TaxExemptionReasonCode><cbc:TaxExemptionReason>Oslobodené</cbc:TaxExemptionReason>')) +
        `<cac:LegalMonetaryTotal><cbc:LineExtensionAmount currencyID="EUR">150</cbc:LineExtensionAmount>` +
        `<cbc:TaxExclusiveAmount currencyID="EUR">150</cbc:TaxExclusiveAmount><cbc:TaxInclusiveAmount currencyID="EUR">173</cbc:TaxInclusiveAmount>` +
        `<cbc:AllowanceTotalAmount currencyID="EUR">0</cbc:AllowanceTotalAmount><cbc:ChargeTotalAmount currencyID="EUR">0.00</cbc:ChargeTotalAmount>` +
        `<cbc:PrepaidAmount currencyID="EUR">10</cbc:PrepaidAmount><cbc:PayableRoundingAmount currencyID="EUR">0.01</cbc:PayableRoundingAmount>` +
        `<cbc:PayableAmount currencyID="EUR">163.01</cbc:PayableAmount></cac:LegalMonetaryTotal>`,
    );
    expect(d.menaDph).toBe('CZK');
    expect(d.rozpisDph).toEqual([
      { zaklad: 100, dan: 23, kategoria: 'S', sadzba: 23 },
      { zaklad: 50, dan: 0, kategoria: 'E', dovod: 'Oslobodené', dovodKod: 'VATEX-EU-132' },
    ]);
    expect(d.sumy).toEqual({
      riadky: 150, zlavy: 0, prirazky: 0, bezDph: 150, dph: 23,
      dphMenaUctovania: { suma: 575, mena: 'CZK' },
      sDph: 173, uhradene: 10, zaokruhlenie: 0.01, naUhradu: 163.01,
    });
  });

  it('without a currency match the first total with subtotals wins, else the first', () => {
    const d = ubl(`<cbc:DocumentCurrencyCode>EUR</cbc:DocumentCurrencyCode>` + taxTotal(null, '7') + taxTotal('USD', '9', subtotal('1', '9', 'S', '20')));
    expect(d.sumy.dph).toBe(9);
    expect(d.rozpisDph).toHaveLength(1);
    expect(ubl(taxTotal(null, '23', subtotal('100', '23', 'S', '23'))).sumy.dph).toBe(23);
  });

  it('accounting VAT only when its currency differs and a total in it exists', () => {
    expect(ubl(`<cbc:TaxCurrencyCode>EUR</cbc:TaxCurrencyCode>${taxTotal('EUR', '5')}`).sumy.dphMenaUctovania).toBeUndefined();
    expect(ubl(`<cbc:TaxCurrencyCode>CZK</cbc:TaxCurrencyCode>${taxTotal('EUR', '5')}`).sumy.dphMenaUctovania).toBeUndefined();
    expect(ubl(`<cbc:TaxCurrencyCode>CZK</cbc:TaxCurrencyCode>${taxTotal('EUR', '5')}${taxTotal('CZK', 'x')}`).sumy.dphMenaUctovania).toEqual({ suma: 0, mena: 'CZK' });
  });
});

describe('UBL payment', () => {
  it('accounts, IBAN test, BIC fallback, first code and reference, last card and mandate', () => {
    const d = ubl(
      `<cac:PaymentMeans><cbc:PaymentMeansCode name="Prevod">58</cbc:PaymentMeansCode><cbc:PaymentID>2026045</cbc:PaymentID>` +
        `<cac:PayeeFinancialAccount><cbc:ID>SK31 1200 0000 1987 4263 7541</cbc:ID><cbc:Name>Hlavný</cbc:Name>` +
        `<cac:FinancialInstitutionBranch><cac:FinancialInstitution><cbc:ID>TATRSKBX</cbc:ID></cac:FinancialInstitution></cac:FinancialInstitutionBranch></cac:PayeeFinancialAccount>` +
        `<cac:PayeeFinancialAccount><cbc:ID>SK00 ignorovaný</cbc:ID></cac:PayeeFinancialAccount>` +
        `<cac:CardAccount><cbc:PrimaryAccountNumberID>1234</cbc:PrimaryAccountNumberID><cbc:NetworkID>VISA</cbc:NetworkID></cac:CardAccount></cac:PaymentMeans>` +
        `<cac:PaymentMeans><cbc:PaymentMeansCode>30</cbc:PaymentMeansCode><cbc:PaymentID>VS 999</cbc:PaymentID>` +
        `<cac:PayeeFinancialAccount><cbc:ID>19-2000145399/0800</cbc:ID><cac:FinancialInstitutionBranch><cbc:ID>GIBACZPX</cbc:ID></cac:FinancialInstitutionBranch></cac:PayeeFinancialAccount>` +
        `<cac:CardAccount><cbc:PrimaryAccountNumberID>9999</cbc:PrimaryAccountNumberID></cac:CardAccount>` +
        `<cac:PaymentMandate><cbc:ID>M-1</cbc:ID><cac:PayerFinancialAccount><cbc:ID>DE02</cbc:ID></cac:PayerFinancialAccount></cac:PaymentMandate></cac:PaymentMeans>` +
        `<cac:PaymentTerms><cbc:Note>14 dní</cbc:Note></cac:PaymentTerms><cac:PaymentTerms><cbc:Note/></cac:PaymentTerms><cac:PaymentTerms><cbc:Note>2 % skonto</cbc:Note></cac:PaymentTerms>`,
    );
    expect(d.platba).toEqual({
      sposobKod: '58',
      sposobText: 'Prevod',
      referencia: '2026045',
      vs: '2026045',
      ucty: [
        { iban: 'SK3112000000198742637541', nazov: 'Hlavný', bic: 'TATRSKBX' },
        { cislo: '19-2000145399/0800', bic: 'GIBACZPX' },
      ],
      karta: '9999',
      inkaso: { mandat: 'M-1', ucetPlatitela: 'DE02' },
      podmienky: '14 dní\n2 % skonto',
    });
  });

  it.each([
    ['sk3112000000198742637541', 'iban'],
    ['DE89 3704 0044 0532 0130 00', 'iban'],
    ['SK31120000', 'cislo'],
    ['1234567890/0900', 'cislo'],
    ['S131120000001987', 'cislo'],
  ])('account %j is kept as %s', (ucet, pole) => {
    const d = ubl(`<cac:PaymentMeans><cac:PayeeFinancialAccount><cbc:ID>${ucet}</cbc:ID></cac:PayeeFinancialAccount></cac:PaymentMeans>`);
    expect(Object.keys(d.platba.ucty[0]!)).toEqual([pole]);
  });
});

describe('UBL party', () => {
  it('PartyName alone becomes the name; an equal trading name is dropped', () => {
    expect(strana('<cac:PartyName><cbc:Name>Firma s.r.o.</cbc:Name></cac:PartyName>').dodavatel).toEqual({ identifikatory: [], nazov: 'Firma s.r.o.' });
    const d = strana('<cac:PartyName><cbc:Name>Firma</cbc:Name></cac:PartyName><cac:PartyLegalEntity><cbc:RegistrationName>Firma</cbc:RegistrationName></cac:PartyLegalEntity>');
    expect(d.dodavatel).toEqual({ identifikatory: [], nazov: 'Firma' });
    const r = strana('<cac:PartyName><cbc:Name>Obchod</cbc:Name></cac:PartyName><cac:PartyLegalEntity><cbc:RegistrationName>Firma</cbc:RegistrationName></cac:PartyLegalEntity>');
    expect(r.dodavatel).toMatchObject({ nazov: 'Firma', obchodnyNazov: 'Obchod' });
  });

  it('DIČ from the endpoint only when nothing earlier gives it', () => {
    const ep = '<cbc:EndpointID schemeID="0245">2020123456</cbc:EndpointID>';
    expect(strana(ep).dodavatel).toEqual({ identifikatory: [], endpoint: { schema: '0245', hodnota: '2020123456' }, dic: '2020123456' });
    const sPts = strana(ep + '<cac:PartyTaxScheme><cbc:CompanyID>SK2020999999</cbc:CompanyID><cac:TaxScheme><cbc:ID>TAX</cbc:ID></cac:TaxScheme></cac:PartyTaxScheme>');
    expect(sPts.dodavatel.dic).toBe('2020999999');
  });

  it('identifier precedence and the full party', () => {
    const d = strana(
      `<cbc:EndpointID schemeID="9950">SK2020000000</cbc:EndpointID>` +
        `<cac:PartyIdentification><cbc:ID schemeID="0088">5790000435951</cbc:ID></cac:PartyIdentification>` +
        `<cac:PartyIdentification><cbc:ID schemeID="0158">12 345 679</cbc:ID></cac:PartyIdentification>` +
        `<cac:PartyIdentification><cbc:ID/></cac:PartyIdentification>` +
        `<cac:PartyName><cbc:Name>Obchod</cbc:Name></cac:PartyName>` +
        `<cac:PostalAddress><cbc:StreetName>Hlavná</cbc:StreetName><cbc:BuildingNumber>5</cbc:BuildingNumber><cbc:AdditionalStreetName>Budova B</cbc:AdditionalStreetName>` +
        `<cac:AddressLine><cbc:Line>3. poschodie</cbc:Line></cac:AddressLine><cbc:CityName>Žilina</cbc:CityName><cbc:PostalZone>010 01</cbc:PostalZone>` +
        `<cbc:CountrySubentity>ZA</cbc:CountrySubentity><cac:Country><cbc:IdentificationCode>sk</cbc:IdentificationCode></cac:Country></cac:PostalAddress>` +
        `<cac:PartyTaxScheme><cbc:CompanyID>SK2020123456</cbc:CompanyID><cac:TaxScheme><cbc:ID>vat</cbc:ID></cac:TaxScheme></cac:PartyTaxScheme>` +
        `<cac:PartyTaxScheme><cbc:CompanyID>SK2020123456</cbc:CompanyID><cac:TaxScheme><cbc:ID>TAX</cbc:ID></cac:TaxScheme></cac:PartyTaxScheme>` +
        `<cac:PartyLegalEntity><cbc:RegistrationName>Firma a.s.</cbc:RegistrationName><cbc:CompanyID>87654321</cbc:CompanyID>` +
        `<cbc:CompanyLegalForm>OR OS Žilina, vl. 123/L</cbc:CompanyLegalForm></cac:PartyLegalEntity>` +
        `<cac:Contact><cbc:Telephone>+421 1</cbc:Telephone><cbc:ElectronicMail>a@b.sk</cbc:ElectronicMail></cac:Contact>` +
        `<cbc:WebsiteURI>https://firma.sk</cbc:WebsiteURI>`,
    );
    expect(d.dodavatel).toEqual({
      identifikatory: [{ schema: '0088', hodnota: '5790000435951' }],
      endpoint: { schema: '9950', hodnota: 'SK2020000000' },
      ico: '12345679',
      icDph: 'SK2020123456',
      dic: '2020123456',
      nazov: 'Firma a.s.',
      obchodnyNazov: 'Obchod',
      registracia: 'OR OS Žilina, vl. 123/L',
      adresa: { riadky: ['Hlavná 5', 'Budova B', '3. poschodie'], mesto: 'Žilina', psc: '010 01', oblast: 'ZA', krajina: 'SK' },
      kontakt: { telefon: '+421 1', email: 'a@b.sk' },
      web: 'https://firma.sk',
    });
  });

  it('an endpoint without text is kept with an empty value', () => {
    expect(strana('<cbc:EndpointID schemeID="0088"/>').dodavatel.endpoint).toEqual({ schema: '0088', hodnota: '' });
  });

  it.each([
    ['<cbc:StreetName>Ukážková 12</cbc:StreetName><cbc:BuildingNumber>12</cbc:BuildingNumber>', { riadky: ['Ukážková 12'] }],
    ['<cbc:StreetName>Ukážková</cbc:StreetName><cbc:BuildingNumber>12</cbc:BuildingNumber>', { riadky: ['Ukážková 12'] }],
    ['<cac:AddressLine><cbc:Line>Ukážková</cbc:Line></cac:AddressLine><cbc:BuildingNumber>12</cbc:BuildingNumber>', { riadky: ['Ukážková 12'] }],
    ['<cbc:BuildingNumber>12</cbc:BuildingNumber><cbc:PostalZone>01001</cbc:PostalZone>', { riadky: [], psc: '01001' }],
    ['<cbc:CountrySubentity>ZA</cbc:CountrySubentity>', undefined],
    ['<cac:Country><cbc:IdentificationCode>cz</cbc:IdentificationCode></cac:Country>', { riadky: [], krajina: 'CZ' }],
  ])('address %#', (adresa, ocakavane) => {
    expect(strana(`<cac:PostalAddress>${adresa}</cac:PostalAddress>`).dodavatel.adresa).toEqual(ocakavane);
  });

  it('payee and tax representative only when present', () => {
    const d = ubl('<cac:PayeeParty><cac:PartyName><cbc:Name>Faktor</cbc:Name></cac:PartyName></cac:PayeeParty><cac:TaxRepresentativeParty/>');
    expect(d.prijemcaPlatby).toEqual({ identifikatory: [], nazov: 'Faktor' });
    expect(d.danovyZastupca).toEqual({ identifikatory: [] });
    expect(ubl('')).not.toHaveProperty('prijemcaPlatby');
  });
});

describe('UBL references and attachments', () => {
  it('references, object identifier and an embedded file without line breaks', () => {
    const d = ubl(
      `<cbc:AccountingCost>NS-1</cbc:AccountingCost><cbc:BuyerReference>BR</cbc:BuyerReference>` +
        `<cac:OrderReference><cbc:ID>PO</cbc:ID><cbc:SalesOrderID>SO</cbc:SalesOrderID></cac:OrderReference>` +
        `<cac:BillingReference><cac:InvoiceDocumentReference><cbc:ID>F-1</cbc:ID><cbc:IssueDate>2026-01-02</cbc:IssueDate></cac:InvoiceDocumentReference></cac:BillingReference>` +
        `<cac:BillingReference><cac:InvoiceDocumentReference/></cac:BillingReference>` +
        `<cac:DespatchDocumentReference><cbc:ID>DL</cbc:ID></cac:DespatchDocumentReference>` +
        `<cac:ReceiptDocumentReference><cbc:ID>PR</cbc:ID></cac:ReceiptDocumentReference>` +
        `<cac:OriginatorDocumentReference><cbc:ID>TN</cbc:ID></cac:OriginatorDocumentReference>` +
        `<cac:ContractDocumentReference><cbc:ID>ZM</cbc:ID></cac:ContractDocumentReference>` +
        `<cac:AdditionalDocumentReference><cbc:ID>OBJ-7</cbc:ID><cbc:DocumentTypeCode>130</cbc:DocumentTypeCode></cac:AdditionalDocumentReference>` +
        `<cac:AdditionalDocumentReference><cbc:ID>P1</cbc:ID><cbc:DocumentType>Výkaz</cbc:DocumentType><cac:Attachment>` +
        `<cbc:EmbeddedDocumentBinaryObject mimeCode="application/pdf" filename="v.pdf">JVBE\r\n  Ri0x\nLjQ=\n</cbc:EmbeddedDocumentBinaryObject></cac:Attachment></cac:AdditionalDocumentReference>` +
        `<cac:AdditionalDocumentReference><cbc:ID>P2</cbc:ID><cbc:DocumentDescription>Web</cbc:DocumentDescription><cbc:DocumentType>x</cbc:DocumentType>` +
        `<cac:Attachment><cbc:EmbeddedDocumentBinaryObject mimeCode="text/plain"> </cbc:EmbeddedDocumentBinaryObject><cac:ExternalReference><cbc:URI>https://x.sk/a</cbc:URI></cac:ExternalReference></cac:Attachment></cac:AdditionalDocumentReference>` +
        `<cac:ProjectReference><cbc:ID>PRJ</cbc:ID></cac:ProjectReference>`,
    );
    expect(d.referencie).toEqual({
      kupujuci: 'BR', objednavka: 'PO', predajnaObjednavka: 'SO', zmluva: 'ZM', projekt: 'PRJ',
      dodaciList: 'DL', prijemka: 'PR', tender: 'TN', nakladoveStredisko: 'NS-1',
      predchadzajuce: [{ cislo: 'F-1', datum: '2026-01-02' }, { cislo: '' }],
      ine: [{ typ: 'objekt', hodnota: 'OBJ-7' }],
    });
    expect(d.prilohy).toEqual([
      { id: 'P1', popis: 'Výkaz', nazovSuboru: 'v.pdf', mime: 'application/pdf', data: 'JVBERi0xLjQ=' },
      { id: 'P2', popis: 'Web', mime: 'text/plain', url: 'https://x.sk/a' },
    ]);
  });
});

describe('UBL lines and allowances', () => {
  it('reads every line field', () => {
    const d = ubl(
      `<cac:InvoiceLine><cbc:ID>10</cbc:ID><cbc:Note>a</cbc:Note><cbc:Note>b</cbc:Note>` +
        `<cbc:InvoicedQuantity unitCode="KGM">1 000,5</cbc:InvoicedQuantity><cbc:LineExtensionAmount currencyID="EUR">90.00</cbc:LineExtensionAmount>` +
        `<cac:InvoicePeriod><cbc:StartDate>2026-01-01</cbc:StartDate><cbc:EndDate>2026-01-31</cbc:EndDate></cac:InvoicePeriod>` +
        `<cac:OrderLineReference><cbc:LineID>3</cbc:LineID></cac:OrderLineReference>` +
        `<cac:AllowanceCharge><cbc:ChargeIndicator>false</cbc:ChargeIndicator><cbc:AllowanceChargeReasonCode>95</cbc:AllowanceChargeReasonCode>` +
        `<cbc:AllowanceChargeReason>Zľava</cbc:AllowanceChargeReason><cbc:MultiplierFactorNumeric>10</cbc:MultiplierFactorNumeric>` +
        `<cbc:Amount currencyID="EUR">10</cbc:Amount><cbc:BaseAmount currencyID="EUR">100</cbc:BaseAmount></cac:AllowanceCharge>` +
        `<cac:AllowanceCharge><cbc:ChargeIndicator> TRUE </cbc:ChargeIndicator></cac:AllowanceCharge>` +
        `<cac:Item><cbc:Description>d1</cbc:Description><cbc:Description>d2</cbc:Description><cbc:Name>Tovar</cbc:Name>` +
        `<cac:BuyersItemIdentification><cbc:ID>K</cbc:ID></cac:BuyersItemIdentification>` +
        `<cac:SellersItemIdentification><cbc:ID>P</cbc:ID></cac:SellersItemIdentification>` +
        `<cac:StandardItemIdentification><cbc:ID schemeID="0160">4000862141404</cbc:ID></cac:StandardItemIdentification>` +
        `<cac:OriginCountry><cbc:IdentificationCode>de</cbc:IdentificationCode></cac:OriginCountry>` +
        `<cac:CommodityClassification><cbc:ItemClassificationCode listID="STI">03</cbc:ItemClassificationCode></cac:CommodityClassification>` +
        `<cac:CommodityClassification><cbc:ItemClassificationCode>9</cbc:ItemClassificationCode></cac:CommodityClassification>` +
        `<cac:ClassifiedTaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>23</cbc:Percent></cac:ClassifiedTaxCategory>` +
        `<cac:AdditionalItemProperty><cbc:Name>Farba</cbc:Name><cbc:Value>modrá</cbc:Value></cac:AdditionalItemProperty>` +
        `<cac:AdditionalItemProperty><cbc:Name>Prázdna</cbc:Name></cac:AdditionalItemProperty></cac:Item>` +
        `<cac:Price><cbc:PriceAmount currencyID="EUR">0.09</cbc:PriceAmount><cbc:BaseQuantity unitCode="KGM">1</cbc:BaseQuantity>` +
        `<cac:AllowanceCharge><cbc:ChargeIndicator>false</cbc:ChargeIndicator><cbc:Amount currencyID="EUR">0.01</cbc:Amount>` +
        `<cbc:BaseAmount currencyID="EUR">0.10</cbc:BaseAmount></cac:AllowanceCharge></cac:Price></cac:InvoiceLine>`,
    );
    expect(d.polozky).toEqual([
      {
        cislo: '10', nazov: 'Tovar', popis: 'd1\nd2', mnozstvo: 1000.5, jednotka: 'KGM', jednCena: 0.09,
        zakladMnozstva: 1, hrubaCena: 0.1, zlavaZCeny: 0.01, suma: 90, dphKategoria: 'S', dphSadzba: 23,
        zlavyPrirazky: [
          { prirazka: false, suma: 10, zaklad: 100, percento: 10, dovod: 'Zľava', dovodKod: '95' },
          { prirazka: true, suma: 0 },
        ],
        kodPredavajuci: 'P', kodKupujuci: 'K', kodStandard: { schema: '0160', hodnota: '4000862141404' },
        klasifikacia: ['STI: 03', '9'], krajinaPovodu: 'de', poznamka: 'a\nb',
        obdobie: { od: '2026-01-01', do: '2026-01-31' }, objednavkaRiadok: '3',
        atributy: [{ nazov: 'Farba', hodnota: 'modrá' }, { nazov: 'Prázdna', hodnota: '' }],
      },
    ]);
  });

  it('document allowances and charges keep their order and VAT category', () => {
    const d = ubl(
      `<cac:AllowanceCharge><cbc:ChargeIndicator>true</cbc:ChargeIndicator><cbc:Amount currencyID="EUR">5</cbc:Amount>` +
        `<cac:TaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>20</cbc:Percent></cac:TaxCategory></cac:AllowanceCharge>` +
        `<cac:AllowanceCharge><cbc:ChargeIndicator>false</cbc:ChargeIndicator><cbc:Amount currencyID="EUR">2</cbc:Amount></cac:AllowanceCharge>`,
    );
    expect(d.zlavyPrirazky).toEqual([
      { prirazka: true, suma: 5, dphKategoria: 'S', dphSadzba: 20 },
      { prirazka: false, suma: 2 },
    ]);
  });

  it('InvoiceLine elements come before CreditNoteLine elements', () => {
    const d = ubl('<cac:CreditNoteLine><cbc:ID>2</cbc:ID></cac:CreditNoteLine><cac:InvoiceLine><cbc:ID>1</cbc:ID></cac:InvoiceLine>');
    expect(d.polozky.map((p) => p.cislo)).toEqual(['1', '2']);
  });
});
