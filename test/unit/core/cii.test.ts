import { describe, expect, it } from 'vitest';
import { nacitajDoklady } from '../../../core/nacitanie';
import type { Doklad } from '../../../core/model';

/** A CII document from its three blocks; elements are unprefixed in the default namespace for brevity. */
function cii(bloky: { ctx?: string; doc?: string; tx?: string; agr?: string; del?: string; set?: string }): Doklad {
  const xml =
    `<rsm:CrossIndustryInvoice xmlns:rsm="urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100" ` +
    `xmlns="urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100">` +
    `<rsm:ExchangedDocumentContext>${bloky.ctx ?? ''}</rsm:ExchangedDocumentContext>` +
    `<rsm:ExchangedDocument>${bloky.doc ?? ''}</rsm:ExchangedDocument>` +
    `<rsm:SupplyChainTradeTransaction>${bloky.tx ?? ''}` +
    `<ApplicableHeaderTradeAgreement>${bloky.agr ?? ''}</ApplicableHeaderTradeAgreement>` +
    `<ApplicableHeaderTradeDelivery>${bloky.del ?? ''}</ApplicableHeaderTradeDelivery>` +
    `<ApplicableHeaderTradeSettlement>${bloky.set ?? ''}</ApplicableHeaderTradeSettlement>` +
    `</rsm:SupplyChainTradeTransaction></rsm:CrossIndustryInvoice>`;
  const v = nacitajDoklady(xml);
  expect(v.chyba).toBeUndefined();
  expect(v.doklady).toHaveLength(1);
  return v.doklady[0]!;
}

const datum = (el: string, d: string) => `<${el}><DateTimeString format="102">${d}</DateTimeString></${el}>`;
const riadok = (telo: string) => `<IncludedSupplyChainTradeLineItem>${telo}</IncludedSupplyChainTradeLineItem>`;

describe('CII document', () => {
  it('an empty document has the defaults', () => {
    expect(cii({})).toEqual({
      format: 'cii', syntax: 'UN/CEFACT CII D16B', druh: 'faktura', cislo: '', mena: 'EUR',
      referencie: { predchadzajuce: [], ine: [] }, poznamky: [],
      dodavatel: { identifikatory: [] }, odberatel: { identifikatory: [] },
      platba: { ucty: [] }, zlavyPrirazky: [], polozky: [], rozpisDph: [], sumy: {}, prilohy: [], extra: [],
    });
  });

  it.each([
    ['381', 'dobropis'],
    ['380', 'faktura'],
    ['386', 'zalohova'],
    ['384', 'opravna'],
  ])('TypeCode %s gives %s', (kod, druh) => {
    expect(cii({ doc: `<TypeCode>${kod}</TypeCode>` })).toMatchObject({ typKod: kod, druh });
  });

  it('header fields, dates in format 102 and notes with subject codes', () => {
    const d = cii({
      ctx: '<BusinessProcessSpecifiedDocumentContextParameter><ID>A1</ID></BusinessProcessSpecifiedDocumentContextParameter>' +
        '<GuidelineSpecifiedDocumentContextParameter><ID>urn:factur-x.eu:1p0:basicwl</ID></GuidelineSpecifiedDocumentContextParameter>',
      doc: '<ID> F-9 </ID>' + datum('IssueDateTime', '20260315') +
        '<IncludedNote><Content>Ďakujeme</Content><SubjectCode>AAI</SubjectCode></IncludedNote>' +
        '<IncludedNote><Content>Bez kódu</Content></IncludedNote><IncludedNote><SubjectCode>REG</SubjectCode></IncludedNote>' +
        '<IncludedNote><Content>prvý</Content><Content>druhý</Content></IncludedNote>',
      del: '<ActualDeliverySupplyChainEvent><OccurrenceDateTime><DateTimeString format="102">20260310</DateTimeString></OccurrenceDateTime></ActualDeliverySupplyChainEvent>',
      set: '<InvoiceCurrencyCode>CZK</InvoiceCurrencyCode><TaxCurrencyCode>EUR</TaxCurrencyCode>' +
        '<ApplicableTradeTax><CategoryCode>S</CategoryCode></ApplicableTradeTax>' +
        '<ApplicableTradeTax><TaxPointDate><DateString format="102">20260301</DateString></TaxPointDate></ApplicableTradeTax>' +
        '<BillingSpecifiedPeriod>' + datum('StartDateTime', '2026-03-01') + '</BillingSpecifiedPeriod>' +
        '<SpecifiedTradePaymentTerms><Description>Splatné do 14 dní</Description></SpecifiedTradePaymentTerms>' +
        '<SpecifiedTradePaymentTerms>' + datum('DueDateDateTime', '20260329') + '</SpecifiedTradePaymentTerms>' +
        '<SpecifiedTradePaymentTerms>' + datum('DueDateDateTime', '20260401') + '</SpecifiedTradePaymentTerms>',
    });
    expect(d).toMatchObject({
      profil: 'urn:factur-x.eu:1p0:basicwl', proces: 'A1', cislo: 'F-9',
      datumVystavenia: '2026-03-15', datumDodania: '2026-03-10', datumDanovy: '2026-03-01', datumSplatnosti: '2026-03-29',
      obdobie: { od: '2026-03-01' }, mena: 'CZK', menaDph: 'EUR',
      poznamky: ['#AAI# Ďakujeme', 'Bez kódu', 'prvý'],
    });
    expect(d.platba.podmienky).toBe('Splatné do 14 dní');
  });
});

describe('CII totals and VAT', () => {
  const suma = (telo: string) => `<SpecifiedTradeSettlementHeaderMonetarySummation>${telo}</SpecifiedTradeSettlementHeaderMonetarySummation>`;

  it('EUR and CZK tax totals with TaxCurrencyCode CZK', () => {
    const d = cii({
      set: '<TaxCurrencyCode>CZK</TaxCurrencyCode><InvoiceCurrencyCode>EUR</InvoiceCurrencyCode>' +
        '<ApplicableTradeTax><CalculatedAmount>23.00</CalculatedAmount><TypeCode>VAT</TypeCode><ExemptionReason>-</ExemptionReason>' +
        '<BasisAmount>100.00</BasisAmount><CategoryCode>S</CategoryCode><ExemptionReasonCode>VATEX-X</ExemptionReasonCode>' +
        '<RateApplicablePercent>23</RateApplicablePercent></ApplicableTradeTax>' +
        suma('<LineTotalAmount>100</LineTotalAmount><ChargeTotalAmount>0</ChargeTotalAmount><AllowanceTotalAmount>0</AllowanceTotalAmount>' +
          '<TaxBasisTotalAmount>100</TaxBasisTotalAmount><TaxTotalAmount currencyID="CZK">575.00</TaxTotalAmount>' +
          '<TaxTotalAmount currencyID="EUR">23.00</TaxTotalAmount><GrandTotalAmount>123</GrandTotalAmount>' +
          '<TotalPrepaidAmount>20</TotalPrepaidAmount><RoundingAmount>-0.01</RoundingAmount><DuePayableAmount>102.99</DuePayableAmount>'),
    });
    expect(d.rozpisDph).toEqual([{ zaklad: 100, dan: 23, kategoria: 'S', sadzba: 23, dovod: '-', dovodKod: 'VATEX-X' }]);
    expect(d.sumy).toEqual({
      riadky: 100, zlavy: 0, prirazky: 0, bezDph: 100, dph: 23, dphMenaUctovania: { suma: 575, mena: 'CZK' },
      sDph: 123, uhradene: 20, zaokruhlenie: -0.01, naUhradu: 102.99,
    });
  });

  it('a tax total without currencyID counts as the document currency; otherwise the first', () => {
    expect(cii({ set: suma('<TaxTotalAmount currencyID="USD">1</TaxTotalAmount><TaxTotalAmount>2</TaxTotalAmount>') }).sumy.dph).toBe(2);
    expect(cii({ set: suma('<TaxTotalAmount currencyID="USD">1</TaxTotalAmount><TaxTotalAmount currencyID="GBP">2</TaxTotalAmount>') }).sumy.dph).toBe(1);
  });
});

describe('CII references and attachments', () => {
  it('sorts additional documents by type code', () => {
    const d = cii({
      agr: '<BuyerReference>04011000-12345-34</BuyerReference>' +
        '<SellerOrderReferencedDocument><IssuerAssignedID>SO</IssuerAssignedID></SellerOrderReferencedDocument>' +
        '<BuyerOrderReferencedDocument><IssuerAssignedID>PO</IssuerAssignedID></BuyerOrderReferencedDocument>' +
        '<ContractReferencedDocument><IssuerAssignedID>ZM</IssuerAssignedID></ContractReferencedDocument>' +
        '<AdditionalReferencedDocument><IssuerAssignedID>T1</IssuerAssignedID><TypeCode>50</TypeCode></AdditionalReferencedDocument>' +
        '<AdditionalReferencedDocument><IssuerAssignedID>T2</IssuerAssignedID><TypeCode>50</TypeCode></AdditionalReferencedDocument>' +
        '<AdditionalReferencedDocument><TypeCode>130</TypeCode></AdditionalReferencedDocument>' +
        '<AdditionalReferencedDocument><IssuerAssignedID>A1</IssuerAssignedID><URIID>https://x</URIID><TypeCode>916</TypeCode><Name>Rozpis</Name>' +
        '<AttachmentBinaryObject mimeCode="text/csv" filename="r.csv">YSxi\n  LGM=</AttachmentBinaryObject></AdditionalReferencedDocument>' +
        '<AdditionalReferencedDocument><IssuerAssignedID>A2</IssuerAssignedID></AdditionalReferencedDocument>' +
        '<SpecifiedProcuringProject><ID>PRJ</ID><Name>Projekt</Name></SpecifiedProcuringProject>',
      del: '<DespatchAdviceReferencedDocument><IssuerAssignedID>DL</IssuerAssignedID></DespatchAdviceReferencedDocument>' +
        '<ReceivingAdviceReferencedDocument><IssuerAssignedID>PR</IssuerAssignedID></ReceivingAdviceReferencedDocument>',
      set: '<InvoiceReferencedDocument><IssuerAssignedID>F-1</IssuerAssignedID>' +
        '<FormattedIssueDateTime><DateTimeString format="102">20260101</DateTimeString></FormattedIssueDateTime></InvoiceReferencedDocument>' +
        '<ReceivableSpecifiedTradeAccountingAccount><ID>NS</ID></ReceivableSpecifiedTradeAccountingAccount>',
    });
    expect(d.referencie).toEqual({
      kupujuci: '04011000-12345-34', objednavka: 'PO', predajnaObjednavka: 'SO', zmluva: 'ZM', projekt: 'PRJ',
      dodaciList: 'DL', prijemka: 'PR', tender: 'T2', nakladoveStredisko: 'NS',
      predchadzajuce: [{ cislo: 'F-1', datum: '2026-01-01' }],
      ine: [{ typ: 'objekt', hodnota: '' }],
    });
    expect(d.prilohy).toEqual([
      { id: 'A1', popis: 'Rozpis', nazovSuboru: 'r.csv', mime: 'text/csv', data: 'YSxiLGM=', url: 'https://x' },
      { id: 'A2' },
    ]);
  });
});

describe('CII payment', () => {
  it('accounts, card, direct debit and symbols from the payment reference', () => {
    const d = cii({
      set: '<CreditorReferenceID>DE98ZZZ09999999999</CreditorReferenceID><PaymentReference>VS 2026045 SS 77</PaymentReference>' +
        '<SpecifiedTradeSettlementPaymentMeans><TypeCode>58</TypeCode><Information>Prevod</Information>' +
        '<PayeePartyCreditorFinancialAccount><IBANID>SK31 1200 0000 1987 4263 7541</IBANID><AccountName>Účet</AccountName>' +
        '<ProprietaryID>2000145399/0800</ProprietaryID></PayeePartyCreditorFinancialAccount>' +
        '<PayeeSpecifiedCreditorFinancialInstitution><BICID>TATRSKBX</BICID></PayeeSpecifiedCreditorFinancialInstitution>' +
        '<ApplicableTradeSettlementFinancialCard><ID>1234</ID></ApplicableTradeSettlementFinancialCard></SpecifiedTradeSettlementPaymentMeans>' +
        '<SpecifiedTradeSettlementPaymentMeans><TypeCode>59</TypeCode><Information>Inkaso</Information>' +
        '<PayerPartyDebtorFinancialAccount><IBANID>DE02120300000000202051</IBANID></PayerPartyDebtorFinancialAccount>' +
        '<ApplicableTradeSettlementFinancialCard><CardholderName>X</CardholderName></ApplicableTradeSettlementFinancialCard></SpecifiedTradeSettlementPaymentMeans>' +
        '<SpecifiedTradePaymentTerms><Description>Inkaso</Description></SpecifiedTradePaymentTerms>' +
        '<SpecifiedTradePaymentTerms><DirectDebitMandateID>MANDAT-1</DirectDebitMandateID></SpecifiedTradePaymentTerms>',
    });
    expect(d.platba).toEqual({
      referencia: 'VS 2026045 SS 77', vs: '2026045', ss: '77', sposobKod: '58', sposobText: 'Prevod',
      ucty: [{ iban: 'SK3112000000198742637541', cislo: '2000145399/0800', nazov: 'Účet', bic: 'TATRSKBX' }],
      inkaso: { ucetPlatitela: 'DE02120300000000202051', mandat: 'MANDAT-1', veritel: 'DE98ZZZ09999999999' },
      podmienky: 'Inkaso',
    });
  });
});

describe('CII parties', () => {
  const predavajuci = (telo: string) => cii({ agr: `<SellerTradeParty>${telo}</SellerTradeParty>` }).dodavatel;

  it('reads the full party with identifier precedence', () => {
    expect(
      predavajuci(
        '<ID>K-1</ID><GlobalID schemeID="0088">5790000435951</GlobalID><GlobalID schemeID="0158">12345679</GlobalID>' +
          '<Name>Firma a.s.</Name><Description>OR OS BA I, vl. 1/B</Description>' +
          '<SpecifiedLegalOrganization><ID>87654321</ID><TradingBusinessName>Obchod</TradingBusinessName></SpecifiedLegalOrganization>' +
          '<DefinedTradeContact><DepartmentName>Predaj</DepartmentName><TelephoneUniversalCommunication><CompleteNumber>+421</CompleteNumber></TelephoneUniversalCommunication>' +
          '<FaxUniversalCommunication><CompleteNumber>+422</CompleteNumber></FaxUniversalCommunication>' +
          '<EmailURIUniversalCommunication><URIID>a@b.sk</URIID></EmailURIUniversalCommunication></DefinedTradeContact>' +
          '<PostalTradeAddress><PostcodeCode>811 01</PostcodeCode><LineOne>Hlavná 1</LineOne><LineThree>3</LineThree>' +
          '<CityName>Bratislava</CityName><CountryID>sk</CountryID><CountrySubDivisionName>BA</CountrySubDivisionName></PostalTradeAddress>' +
          '<URIUniversalCommunication><URIID schemeID="9950">SK2020000000</URIID></URIUniversalCommunication>' +
          '<SpecifiedTaxRegistration><ID schemeID="VA">SK2020123456</ID></SpecifiedTaxRegistration>' +
          '<SpecifiedTaxRegistration><ID schemeID="fc">SK2020123456</ID></SpecifiedTaxRegistration>',
      ),
    ).toEqual({
      identifikatory: [{ hodnota: 'K-1' }, { schema: '0088', hodnota: '5790000435951' }],
      ico: '12345679',
      nazov: 'Firma a.s.',
      obchodnyNazov: 'Obchod',
      registracia: 'OR OS BA I, vl. 1/B',
      kontakt: { meno: 'Predaj', telefon: '+421', email: 'a@b.sk', fax: '+422' },
      adresa: { riadky: ['Hlavná 1', '3'], mesto: 'Bratislava', psc: '811 01', oblast: 'BA', krajina: 'SK' },
      endpoint: { schema: '9950', hodnota: 'SK2020000000' },
      icDph: 'SK2020000000',
      dic: '2020123456',
    });
  });

  it('a trading name does not stand in for a missing name; an equal one is dropped', () => {
    const bezMena = '<SpecifiedLegalOrganization><TradingBusinessName>Obchod</TradingBusinessName></SpecifiedLegalOrganization>';
    expect(predavajuci(bezMena)).toEqual({ identifikatory: [], obchodnyNazov: 'Obchod' });
    expect(predavajuci('<Name>X</Name>' + bezMena.replace('Obchod', 'X'))).toEqual({ identifikatory: [], nazov: 'X' });
  });

  it('the legal organization ID without scheme sets IČO when it is 6 to 8 digits', () => {
    expect(predavajuci('<SpecifiedLegalOrganization><ID>123456</ID></SpecifiedLegalOrganization>').ico).toBe('123456');
    expect(predavajuci('<SpecifiedLegalOrganization><ID schemeID="0245">SK2020123456</ID></SpecifiedLegalOrganization>').dic).toBe('2020123456');
  });

  it('an empty ShipToTradeParty still gives a delivery party; payee and representative only when present', () => {
    const d = cii({
      del: '<ShipToTradeParty/>',
      set: '<PayeeTradeParty><Name>Faktor</Name></PayeeTradeParty>',
      agr: '<SellerTaxRepresentativeTradeParty><Name>Zástupca</Name></SellerTaxRepresentativeTradeParty>',
    });
    expect(d.dodanie).toEqual({ strana: { identifikatory: [] } });
    expect(d.prijemcaPlatby).toEqual({ identifikatory: [], nazov: 'Faktor' });
    expect(d.danovyZastupca).toEqual({ identifikatory: [], nazov: 'Zástupca' });
    expect(cii({})).not.toHaveProperty('dodanie');
  });

  it('an address with only a subdivision is absent', () => {
    expect(predavajuci('<PostalTradeAddress><CountrySubDivisionName>BA</CountrySubDivisionName></PostalTradeAddress>').adresa).toBeUndefined();
  });
});

describe('CII lines, allowances and charges', () => {
  const polozka = (id: string, rodic?: string) =>
    riadok(`<AssociatedDocumentLineDocument><LineID>${id}</LineID>${rodic ? `<ParentLineID>${rodic}</ParentLineID>` : ''}</AssociatedDocumentLineDocument>`);

  it('reads every line field', () => {
    const d = cii({
      tx: riadok(
        '<AssociatedDocumentLineDocument><LineID>1</LineID><IncludedNote><Content>n1</Content></IncludedNote><IncludedNote><Content>n2</Content></IncludedNote></AssociatedDocumentLineDocument>' +
          '<SpecifiedTradeProduct><GlobalID schemeID="0160">4000862141404</GlobalID><SellerAssignedID>P</SellerAssignedID><BuyerAssignedID>K</BuyerAssignedID>' +
          '<Name>Káva</Name><Description>Zrnková</Description>' +
          '<ApplicableProductCharacteristic><Description>Pražená</Description><Value>stredne</Value></ApplicableProductCharacteristic>' +
          '<DesignatedProductClassification><ClassCode listID="HS">0901</ClassCode></DesignatedProductClassification>' +
          '<OriginTradeCountry><ID>BR</ID></OriginTradeCountry></SpecifiedTradeProduct>' +
          '<SpecifiedLineTradeAgreement><BuyerOrderReferencedDocument><LineID>7</LineID></BuyerOrderReferencedDocument>' +
          '<GrossPriceProductTradePrice><ChargeAmount>12</ChargeAmount><BasisQuantity unitCode="KGM">1</BasisQuantity>' +
          '<AppliedTradeAllowanceCharge><ChargeIndicator><Indicator>false</Indicator></ChargeIndicator><ActualAmount>2</ActualAmount></AppliedTradeAllowanceCharge></GrossPriceProductTradePrice>' +
          '<NetPriceProductTradePrice><ChargeAmount>10</ChargeAmount></NetPriceProductTradePrice></SpecifiedLineTradeAgreement>' +
          '<SpecifiedLineTradeDelivery><BilledQuantity unitCode="KGM">3</BilledQuantity></SpecifiedLineTradeDelivery>' +
          '<SpecifiedLineTradeSettlement><ApplicableTradeTax><CategoryCode>S</CategoryCode><RateApplicablePercent>19</RateApplicablePercent></ApplicableTradeTax>' +
          '<BillingSpecifiedPeriod>' + datum('EndDateTime', '20260131') + '</BillingSpecifiedPeriod>' +
          '<SpecifiedTradeAllowanceCharge><ChargeIndicator><Indicator>true</Indicator></ChargeIndicator><CalculationPercent>5</CalculationPercent>' +
          '<BasisAmount>30</BasisAmount><ActualAmount>1.5</ActualAmount><ReasonCode>FC</ReasonCode><Reason>Doprava</Reason></SpecifiedTradeAllowanceCharge>' +
          '<SpecifiedTradeSettlementLineMonetarySummation><LineTotalAmount>31.5</LineTotalAmount></SpecifiedTradeSettlementLineMonetarySummation></SpecifiedLineTradeSettlement>',
      ),
    });
    expect(d.polozky).toEqual([
      {
        cislo: '1', nazov: 'Káva', popis: 'Zrnková', mnozstvo: 3, jednotka: 'KGM', jednCena: 10, zakladMnozstva: 1,
        hrubaCena: 12, zlavaZCeny: 2, suma: 31.5, dphKategoria: 'S', dphSadzba: 19,
        zlavyPrirazky: [{ prirazka: true, suma: 1.5, zaklad: 30, percento: 5, dovod: 'Doprava', dovodKod: 'FC' }],
        kodPredavajuci: 'P', kodKupujuci: 'K', kodStandard: { schema: '0160', hodnota: '4000862141404' },
        klasifikacia: ['HS: 0901'], krajinaPovodu: 'BR', poznamka: 'n1\nn2', obdobie: { do: '2026-01-31' },
        objednavkaRiadok: '7', atributy: [{ nazov: 'Pražená', hodnota: 'stredne' }],
      },
    ]);
  });

  it('marks sub-lines and leaves their parents counted', () => {
    const d = cii({ tx: polozka('1') + polozka('1.1', '1') + polozka('1.2', '1') + polozka('2') });
    expect(d.polozky.map((p) => [p.cislo, p.nadradeny ?? null, p.mimoSuctu ?? null])).toEqual([
      ['1', null, null],
      ['1.1', '1', true],
      ['1.2', '1', true],
      ['2', null, null],
    ]);
    expect(cii({ tx: polozka('1') + polozka('2') }).polozky.some((p) => 'mimoSuctu' in p)).toBe(false);
  });

  it('header allowances and charges, then logistics service charges', () => {
    const d = cii({
      set: '<SpecifiedLogisticsServiceCharge><Description>Doprava</Description><AppliedAmount>10.00</AppliedAmount>' +
        '<AppliedTradeTax><TypeCode>VAT</TypeCode><CategoryCode>S</CategoryCode><RateApplicablePercent>19</RateApplicablePercent></AppliedTradeTax></SpecifiedLogisticsServiceCharge>' +
        '<SpecifiedTradeAllowanceCharge><ChargeIndicator><Indicator>false</Indicator></ChargeIndicator><ActualAmount>5</ActualAmount>' +
        '<CategoryTradeTax><CategoryCode>S</CategoryCode><RateApplicablePercent>19</RateApplicablePercent></CategoryTradeTax></SpecifiedTradeAllowanceCharge>' +
        '<SpecifiedTradeAllowanceCharge><ChargeIndicator>TRUE</ChargeIndicator></SpecifiedTradeAllowanceCharge>',
    });
    expect(d.zlavyPrirazky).toEqual([
      { prirazka: false, suma: 5, dphKategoria: 'S', dphSadzba: 19 },
      { prirazka: true, suma: 0 },
      { prirazka: true, suma: 10, dovod: 'Doprava', dphKategoria: 'S', dphSadzba: 19 },
    ]);
  });
});
