// Invoices made from one valid public sample by a single change each, with the
// verdict the official validation artefacts gave on exactly these bytes (taken once
// with the oracle; the test needs no Java): the reported (rule, flag) pairs must match.
import { describe, expect, it } from 'vitest';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { validuj } from '../../../present/validacia/validacia';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const zaklad = readFileSync(path.resolve(repoRoot, '../shared/corpus/cii/CII_example3.xml'), 'utf8');

// [name, text replaced (first occurrence), replacement, official (rule, flag) pairs]
const VARIANTY: ReadonlyArray<readonly [string, string, string, readonly string[]]> = [
  ["bez-mena-predajcu", "<ram:Name>SubscriptionSeller</ram:Name>", "", ["BR-06 fatal"]],
  ["zly-sucet-riadkov", "<ram:LineTotalAmount>800</ram:LineTotalAmount>\n                <ram:ChargeTotalAmount>", "<ram:LineTotalAmount>700</ram:LineTotalAmount>\n                <ram:ChargeTotalAmount>", ["BR-CO-10 fatal", "BR-CO-13 fatal"]],
  ["zly-sucet-poplatkov", "<ram:ChargeTotalAmount>100</ram:ChargeTotalAmount>", "<ram:ChargeTotalAmount>90</ram:ChargeTotalAmount>", ["BR-CO-12 fatal", "BR-CO-13 fatal"]],
  ["zla-dan-spolu", "<ram:TaxTotalAmount currencyID=\"DKK\">225</ram:TaxTotalAmount>", "<ram:TaxTotalAmount currencyID=\"DKK\">220</ram:TaxTotalAmount>", ["BR-CO-14 fatal", "BR-CO-15 fatal"]],
  ["zla-suma-na-uhradu", "<ram:DuePayableAmount>1125</ram:DuePayableAmount>", "<ram:DuePayableAmount>1100</ram:DuePayableAmount>", ["BR-CO-16 fatal"]],
  ["nulova-sadzba-na-riadku", "<ram:RateApplicablePercent>25</ram:RateApplicablePercent>\n                </ram:ApplicableTradeTax>\n                <ram:SpecifiedTradeSettlementLineMonetarySummation>", "<ram:RateApplicablePercent>0</ram:RateApplicablePercent>\n                </ram:ApplicableTradeTax>\n                <ram:SpecifiedTradeSettlementLineMonetarySummation>", ["BR-S-05 fatal", "BR-S-08 fatal"]],
  ["oslobodene-bez-dovodu", "<ram:CategoryCode>S</ram:CategoryCode>", "<ram:CategoryCode>E</ram:CategoryCode>", ["BR-E-01 fatal", "BR-E-05 fatal", "BR-S-08 fatal"]],
  ["neznama-mena", "<ram:InvoiceCurrencyCode>DKK</ram:InvoiceCurrencyCode>", "<ram:InvoiceCurrencyCode>XXY</ram:InvoiceCurrencyCode>", ["BR-CL-04 fatal", "BR-CO-15 fatal"]],
  ["neznama-krajina", "<ram:CountryID>DK</ram:CountryID>", "<ram:CountryID>QQ</ram:CountryID>", ["BR-CL-14 fatal"]],
  ["neznama-jednotka", "unitCode=\"C62\"", "unitCode=\"KS\"", ["BR-CL-23 fatal"]],
  ["datum-s-pomlckami", "<udt:DateTimeString format=\"102\">20130410</udt:DateTimeString>", "<udt:DateTimeString format=\"102\">2013-04-10</udt:DateTimeString>", ["CII-DT-097 fatal"]],
  ["obdobie-naopak", "<udt:DateTimeString format=\"102\">20130401</udt:DateTimeString>", "<udt:DateTimeString format=\"102\">20121231</udt:DateTimeString>", ["BR-29 fatal"]],
  ["nepouzity-nazov-dokladu", "<ram:ID>TOSL108</ram:ID>", "<ram:ID>TOSL108</ram:ID>\n        <ram:Name>Faktura</ram:Name>", ["CII-SR-013 warning"]],
  ["prevod-bez-uctu", "<ram:IBANID>DK1212341234123412</ram:IBANID>", "", ["BR-50 fatal", "BR-61 fatal", "CII-SR-470 fatal"]],
  ["poplatok-bez-dovodu", "<ram:ReasonCode>FC</ram:ReasonCode>\n                <ram:Reason>Freight charge</ram:Reason>", "", ["BR-38 fatal", "BR-CO-22 fatal"]],
  ["zla-predpona-dph", "<ram:ID schemeID=\"VA\">DK16356706</ram:ID>", "<ram:ID schemeID=\"VA\">QQ16356706</ram:ID>", ["BR-CO-09 fatal"]],
  ["mnozstvo-bez-jednotky", " unitCode=\"C62\"", "", ["BR-23 fatal"]],
  ["dovod-pri-zakladnej-sadzbe", "<ram:CalculatedAmount>225</ram:CalculatedAmount>", "<ram:CalculatedAmount>225</ram:CalculatedAmount>\n                <ram:ExemptionReason>bez dane</ram:ExemptionReason>", ["BR-S-10 fatal"]],
  ["adresa-kupujuceho-bez-schemy", "<ram:Name>Buyercompany ltd</ram:Name>", "<ram:Name>Buyercompany ltd</ram:Name>\n                <ram:URIUniversalCommunication><ram:URIID>buyer@example.dk</ram:URIID></ram:URIUniversalCommunication>", ["BR-63 fatal"]],
  ["neznamy-predmet-poznamky", "<ram:Content>Contract was established through our website</ram:Content>", "<ram:Content>Contract was established through our website</ram:Content>\n            <ram:SubjectCode>ZZZ</ram:SubjectCode>", []],
  ["tri-desatinne-miesta", "<ram:LineTotalAmount>800</ram:LineTotalAmount>\n                </ram:SpecifiedTradeSettlementLineMonetarySummation>", "<ram:LineTotalAmount>800.004</ram:LineTotalAmount>\n                </ram:SpecifiedTradeSettlementLineMonetarySummation>", ["BR-DEC-23 fatal"]],
  ["dodanie-bez-krajiny", "<ram:ApplicableHeaderTradeDelivery/>", "<ram:ApplicableHeaderTradeDelivery><ram:ShipToTradeParty><ram:PostalTradeAddress><ram:CityName>Town</ram:CityName></ram:PostalTradeAddress></ram:ShipToTradeParty></ram:ApplicableHeaderTradeDelivery>", ["BR-57 fatal"]],
  ["poplatok-s-neznamym-dovodom", "<ram:ReasonCode>FC</ram:ReasonCode>", "<ram:ReasonCode>QQQ</ram:ReasonCode>", ["BR-CL-20 fatal"]],
  ["dve-platby-rozne-kody", "<ram:TypeCode>30</ram:TypeCode>", "<ram:TypeCode>30</ram:TypeCode>\n                <ram:Information>prevod</ram:Information>\n            </ram:SpecifiedTradeSettlementPaymentMeans>\n            <ram:SpecifiedTradeSettlementPaymentMeans>\n                <ram:TypeCode>58</ram:TypeCode>", ["CII-SR-467 fatal", "CII-SR-470 fatal"]],
];

const nase = (text: string) => [...new Set(validuj(text).nalezy.map((n) => `${n.kod} ${n.zavaznost}`))].sort();

describe('CII variants against the official verdict', () => {
  it('the unchanged sample is valid', () => {
    expect(nase(zaklad)).toEqual([]);
  });

  it.each(VARIANTY)('%s', (_, co, cim, oficialne) => {
    expect(zaklad).toContain(co);
    expect(nase(zaklad.replace(co, cim))).toEqual([...oficialne].sort());
  });
});

const zakladUbl = readFileSync(path.resolve(repoRoot, '../shared/corpus/ubl/BIS_Billing_30-InomstatligFakturering.xml'), 'utf8');

// A Swedish Peppol invoice changed for the national rules of Sweden, Norway and the Netherlands.
const VARIANTY_UBL: ReadonlyArray<readonly [string, string, string, readonly string[]]> = [
  ["plusgiro-nie-cislo", "<cbc:ID>47668033</cbc:ID>", "<cbc:ID>47A68033</cbc:ID>", ["SE-R-007 warning"]],
  ["plusgiro-dlhy", "<cbc:ID>47668033</cbc:ID>", "<cbc:ID>476680331</cbc:ID>", ["SE-R-010 warning"]],
  ["bankgiro-kratky", "<cbc:ID>SE:PLUSGIRO</cbc:ID>", "<cbc:ID>SE:BANKGIRO</cbc:ID>", []],
  ["platba-kodom-50", "<cbc:PaymentMeansCode>30</cbc:PaymentMeansCode>", "<cbc:PaymentMeansCode>50</cbc:PaymentMeansCode>", ["SE-R-011 warning"]],
  ["platba-kodom-31", "<cbc:PaymentMeansCode>30</cbc:PaymentMeansCode>", "<cbc:PaymentMeansCode>31</cbc:PaymentMeansCode>", ["SE-R-012 warning"]],
  ["kratke-ic-dph", "\t\t\t<cac:PartyLegalEntity>\n\t\t\t\t<cbc:RegistrationName>Statsinstitutet</cbc:RegistrationName>", "\t\t\t<cac:PartyTaxScheme><cbc:CompanyID>SE2021004508</cbc:CompanyID><cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:PartyTaxScheme>\n\t\t\t<cac:PartyLegalEntity>\n\t\t\t\t<cbc:RegistrationName>Statsinstitutet</cbc:RegistrationName>", ["BR-O-02 fatal", "SE-R-001 fatal"]],
  ["f-skatt-iny-text", "\t\t\t<cac:PartyLegalEntity>\n\t\t\t\t<cbc:RegistrationName>Statsinstitutet</cbc:RegistrationName>", "\t\t\t<cac:PartyTaxScheme><cbc:CompanyID>F-skatt</cbc:CompanyID><cac:TaxScheme><cbc:ID>TAX</cbc:ID></cac:TaxScheme></cac:PartyTaxScheme>\n\t\t\t<cac:PartyLegalEntity>\n\t\t\t\t<cbc:RegistrationName>Statsinstitutet</cbc:RegistrationName>", ["SE-R-005 fatal"]],
  ["holandsky-dodavatel", "<cbc:IdentificationCode>SE</cbc:IdentificationCode>", "<cbc:IdentificationCode>NL</cbc:IdentificationCode>", ["NL-R-003 fatal"]],
  ["norsky-dodavatel", "<cbc:IdentificationCode>SE</cbc:IdentificationCode>", "<cbc:IdentificationCode>NO</cbc:IdentificationCode>", ["NO-R-002 warning"]],
  ["holandski-obaja", "<cbc:CityName>ÖREBRO</cbc:CityName>", "", ["NL-R-003 fatal", "NL-R-004 fatal"]],
];

describe('Peppol national rules against the official verdict', () => {
  it.each(VARIANTY_UBL)('%s', (nazov, co, cim, oficialne) => {
    expect(zakladUbl).toContain(co);
    let text = zakladUbl.replace(co, cim);
    if (nazov === 'holandski-obaja') text = text.replace(/<cbc:IdentificationCode>SE<\/cbc:IdentificationCode>/g, '<cbc:IdentificationCode>NL</cbc:IdentificationCode>');
    expect(nase(text)).toEqual([...oficialne].sort());
  });
});

// Public Peppol samples changed for the national rules of Denmark, Iceland, Greece,
// Italy and Germany. Each change list is applied to the sample with its line ends
// made LF, which is what the official verdict was taken on. Several lists move both
// parties to Iceland first (or a Swedish credit note to Denmark) and then make one change.
// [name, sample, [text replaced everywhere, replacement][], official (rule, flag) pairs]
const VARIANTY_NARODNE: ReadonlyArray<readonly [string, string, ReadonlyArray<readonly [string, string]>, readonly string[]]> = [
  ["dk-bez-cvr", "BIS3_Invoice_positive.XML", [["<cbc:CompanyID schemeID=\"0184\">DK12345678</cbc:CompanyID>", "<cbc:CompanyID schemeID=\"0184\"> </cbc:CompanyID>"]], ["DK-R-002 fatal", "PEPPOL-COMMON-R042 fatal", "PEPPOL-EN16931-R008 fatal"]],
  ["dk-cvr-s-inou-schemou", "BIS3_Invoice_positive.XML", [["<cbc:CompanyID schemeID=\"0184\">DK12345678</cbc:CompanyID>", "<cbc:CompanyID schemeID=\"0198\">DK12345678</cbc:CompanyID>"]], ["DK-R-014 fatal"]],
  ["dk-identifikacia-bez-schemy", "BIS3_Invoice_positive.XML", [["<cbc:ID schemeID=\"0184\">DK87654321</cbc:ID>", "<cbc:ID>DK87654321</cbc:ID>"]], ["DK-R-013 fatal"]],
  ["dk-platba-kodom-30", "BIS3_Invoice_positive.XML", [["<cbc:PaymentMeansCode>58</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>", "<cbc:PaymentMeansCode>30</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>"]], ["DK-R-005 fatal"]],
  ["dk-prevod-31-bez-pobocky", "BIS3_Invoice_positive.XML", [["<cbc:PaymentMeansCode>58</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>", "<cbc:PaymentMeansCode>31</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>"]], ["DK-R-006 fatal"]],
  ["dk-inkaso-49-bez-mandatu", "BIS3_Invoice_positive.XML", [["<cbc:PaymentMeansCode>58</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>", "<cbc:PaymentMeansCode>49</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>"]], ["DK-R-007 fatal", "PEPPOL-EN16931-R061 fatal"]],
  ["dk-giro-50-zly-identifikator", "BIS3_Invoice_positive.XML", [["<cbc:PaymentMeansCode>58</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>", "<cbc:PaymentMeansCode>50</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>"]], ["DK-R-008 fatal"]],
  ["dk-giro-50-kratke-04", "BIS3_Invoice_positive.XML", [["<cbc:PaymentMeansCode>58</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>", "<cbc:PaymentMeansCode>50</cbc:PaymentMeansCode>\n    <cbc:PaymentID>04#123</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567</cbc:ID>"]], ["DK-R-009 fatal"]],
  ["dk-giro-50-spravne", "BIS3_Invoice_positive.XML", [["<cbc:PaymentMeansCode>58</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>", "<cbc:PaymentMeansCode>50</cbc:PaymentMeansCode>\n    <cbc:PaymentID>04#1234567890123456</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>12345678</cbc:ID>"]], []],
  ["dk-fik-93-zly-ucet", "BIS3_Invoice_positive.XML", [["<cbc:PaymentMeansCode>58</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>", "<cbc:PaymentMeansCode>93</cbc:PaymentMeansCode>\n    <cbc:PaymentID>71#123456789012345</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>"]], ["DK-R-010 fatal"]],
  ["dk-fik-93-kratke-71", "BIS3_Invoice_positive.XML", [["<cbc:PaymentMeansCode>58</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>", "<cbc:PaymentMeansCode>93</cbc:PaymentMeansCode>\n    <cbc:PaymentID>71#1234</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>12345678</cbc:ID>"]], ["DK-R-011 fatal"]],
  ["dk-fik-93-spravne-73", "BIS3_Invoice_positive.XML", [["<cbc:PaymentMeansCode>58</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>", "<cbc:PaymentMeansCode>93</cbc:PaymentMeansCode>\n    <cbc:PaymentID>73#1</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>12345678</cbc:ID>"]], []],
  ["dk-tst-bez-verzie", "BIS3_Invoice_positive.XML", [["</cac:OriginCountry>", "</cac:OriginCountry>\n      <cac:CommodityClassification><cbc:ItemClassificationCode listID=\"TST\">43211503</cbc:ItemClassificationCode></cac:CommodityClassification>"]], ["DK-R-003 warning"]],
  ["dk-tst-s-verziou", "BIS3_Invoice_positive.XML", [["</cac:OriginCountry>", "</cac:OriginCountry>\n      <cac:CommodityClassification><cbc:ItemClassificationCode listID=\"TST\" listVersionID=\"26.08.01\">43211503</cbc:ItemClassificationCode></cac:CommodityClassification>"]], []],
  ["dk-ina-dan-text", "BIS3_Invoice_positive.XML", [["<cac:TaxTotal>", "<cac:AllowanceCharge><cbc:ChargeIndicator>true</cbc:ChargeIndicator><cbc:AllowanceChargeReasonCode>ZZZ</cbc:AllowanceChargeReasonCode><cbc:AllowanceChargeReason>poplatok</cbc:AllowanceChargeReason><cbc:Amount currencyID=\"DKK\">0</cbc:Amount><cac:TaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>25</cbc:Percent><cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:TaxCategory></cac:AllowanceCharge>\n  <cac:TaxTotal>"]], ["BR-CO-12 fatal", "DK-R-004 fatal"]],
  ["dk-ina-dan-kod", "BIS3_Invoice_positive.XML", [["<cac:TaxTotal>", "<cac:AllowanceCharge><cbc:ChargeIndicator>true</cbc:ChargeIndicator><cbc:AllowanceChargeReasonCode>ZZZ</cbc:AllowanceChargeReasonCode><cbc:AllowanceChargeReason>0123</cbc:AllowanceChargeReason><cbc:Amount currencyID=\"DKK\">0</cbc:Amount><cac:TaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>25</cbc:Percent><cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:TaxCategory></cac:AllowanceCharge>\n  <cac:TaxTotal>"]], ["BR-CO-12 fatal"]],
  ["dk-ina-dan-s-krizikom", "BIS3_Invoice_positive.XML", [["<cac:TaxTotal>", "<cac:AllowanceCharge><cbc:ChargeIndicator>true</cbc:ChargeIndicator><cbc:AllowanceChargeReasonCode>ZZZ</cbc:AllowanceChargeReasonCode><cbc:AllowanceChargeReason>CO2#afgift</cbc:AllowanceChargeReason><cbc:Amount currencyID=\"DKK\">0</cbc:Amount><cac:TaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>25</cbc:Percent><cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:TaxCategory></cac:AllowanceCharge>\n  <cac:TaxTotal>"]], ["BR-CO-12 fatal"]],
  ["dk-ina-dan-krizik-na-konci", "BIS3_Invoice_positive.XML", [["<cac:TaxTotal>", "<cac:AllowanceCharge><cbc:ChargeIndicator>true</cbc:ChargeIndicator><cbc:AllowanceChargeReasonCode>ZZZ</cbc:AllowanceChargeReasonCode><cbc:AllowanceChargeReason>afgift#</cbc:AllowanceChargeReason><cbc:Amount currencyID=\"DKK\">0</cbc:Amount><cac:TaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>25</cbc:Percent><cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:TaxCategory></cac:AllowanceCharge>\n  <cac:TaxTotal>"]], ["BR-CO-12 fatal", "DK-R-004 fatal"]],
  ["is-zaklad", "BIS3_Invoice_positive.XML", [["<cbc:IdentificationCode>DK</cbc:IdentificationCode>", "<cbc:IdentificationCode>IS</cbc:IdentificationCode>"]], ["IS-R-002 fatal", "IS-R-004 fatal"]],
  ["is-s-kennitalou", "BIS3_Invoice_positive.XML", [["<cbc:IdentificationCode>DK</cbc:IdentificationCode>", "<cbc:IdentificationCode>IS</cbc:IdentificationCode>"], ["schemeID=\"0184\">DK12345678</cbc:CompanyID>", "schemeID=\"0196\">1234567890</cbc:CompanyID>"], ["schemeID=\"0184\">DK87654321</cbc:CompanyID>", "schemeID=\"0196\">0987654321</cbc:CompanyID>"]], []],
  ["is-typ-393", "BIS3_Invoice_positive.XML", [["<cbc:IdentificationCode>DK</cbc:IdentificationCode>", "<cbc:IdentificationCode>IS</cbc:IdentificationCode>"], ["<cbc:InvoiceTypeCode>380</cbc:InvoiceTypeCode>", "<cbc:InvoiceTypeCode>393</cbc:InvoiceTypeCode>"]], ["IS-R-001 warning", "IS-R-002 fatal", "IS-R-004 fatal"]],
  ["is-bez-ulice-predajcu", "BIS3_Invoice_positive.XML", [["<cbc:IdentificationCode>DK</cbc:IdentificationCode>", "<cbc:IdentificationCode>IS</cbc:IdentificationCode>"], ["<cbc:StreetName>Street</cbc:StreetName>\n        <cbc:CityName>Copenhagen</cbc:CityName>\n        <cbc:PostalZone>1057</cbc:PostalZone>\n        <cac:Country>\n          <cbc:IdentificationCode>IS</cbc:IdentificationCode>\n        </cac:Country>\n      </cac:PostalAddress>\n      <cac:PartyTaxScheme>\n        <cbc:CompanyID>DK12345678", "<cbc:CityName>Copenhagen</cbc:CityName>\n        <cbc:PostalZone>1057</cbc:PostalZone>\n        <cac:Country>\n          <cbc:IdentificationCode>IS</cbc:IdentificationCode>\n        </cac:Country>\n      </cac:PostalAddress>\n      <cac:PartyTaxScheme>\n        <cbc:CompanyID>DK12345678"]], ["IS-R-002 fatal", "IS-R-003 fatal", "IS-R-004 fatal"]],
  ["is-krafa-9-kratky-ucet", "BIS3_Invoice_positive.XML", [["<cbc:IdentificationCode>DK</cbc:IdentificationCode>", "<cbc:IdentificationCode>IS</cbc:IdentificationCode>"], ["<cbc:PaymentMeansCode>58</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>", "<cbc:PaymentMeansCode>9</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>"]], ["IS-R-002 fatal", "IS-R-004 fatal", "IS-R-006 fatal"]],
  ["is-prevod-42-12-znakov", "BIS3_Invoice_positive.XML", [["<cbc:IdentificationCode>DK</cbc:IdentificationCode>", "<cbc:IdentificationCode>IS</cbc:IdentificationCode>"], ["<cbc:PaymentMeansCode>58</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>1234567891234</cbc:ID>", "<cbc:PaymentMeansCode>42</cbc:PaymentMeansCode>\n    <cbc:PaymentID>12345667890</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>123456789012</cbc:ID>"]], ["IS-R-002 fatal", "IS-R-004 fatal"]],
  ["is-eindagi-zly-tvar", "BIS3_Invoice_positive.XML", [["<cbc:IdentificationCode>DK</cbc:IdentificationCode>", "<cbc:IdentificationCode>IS</cbc:IdentificationCode>"], ["<cac:OrderReference>\n    <cbc:ID>n/a</cbc:ID>\n  </cac:OrderReference>", "<cac:OrderReference>\n    <cbc:ID>n/a</cbc:ID>\n  </cac:OrderReference>\n  <cac:AdditionalDocumentReference><cbc:ID>2019.03.01</cbc:ID><cbc:DocumentDescription>EINDAGI</cbc:DocumentDescription></cac:AdditionalDocumentReference>"]], ["IS-R-002 fatal", "IS-R-004 fatal", "IS-R-008 fatal"]],
  ["is-eindagi-pred-splatnostou", "BIS3_Invoice_positive.XML", [["<cbc:IdentificationCode>DK</cbc:IdentificationCode>", "<cbc:IdentificationCode>IS</cbc:IdentificationCode>"], ["<cac:OrderReference>\n    <cbc:ID>n/a</cbc:ID>\n  </cac:OrderReference>", "<cac:OrderReference>\n    <cbc:ID>n/a</cbc:ID>\n  </cac:OrderReference>\n  <cac:AdditionalDocumentReference><cbc:ID>2019-02-01</cbc:ID><cbc:DocumentDescription>EINDAGI</cbc:DocumentDescription></cac:AdditionalDocumentReference>"]], ["IS-R-002 fatal", "IS-R-004 fatal", "IS-R-010 fatal"]],
  ["is-eindagi-spravne", "BIS3_Invoice_positive.XML", [["<cbc:IdentificationCode>DK</cbc:IdentificationCode>", "<cbc:IdentificationCode>IS</cbc:IdentificationCode>"], ["<cac:OrderReference>\n    <cbc:ID>n/a</cbc:ID>\n  </cac:OrderReference>", "<cac:OrderReference>\n    <cbc:ID>n/a</cbc:ID>\n  </cac:OrderReference>\n  <cac:AdditionalDocumentReference><cbc:ID>2019-03-01</cbc:ID><cbc:DocumentDescription>EINDAGI</cbc:DocumentDescription></cac:AdditionalDocumentReference>"]], ["IS-R-002 fatal", "IS-R-004 fatal"]],
  ["is-eindagi-neexistujuci-den", "BIS3_Invoice_positive.XML", [["<cbc:IdentificationCode>DK</cbc:IdentificationCode>", "<cbc:IdentificationCode>IS</cbc:IdentificationCode>"], ["<cac:OrderReference>\n    <cbc:ID>n/a</cbc:ID>\n  </cac:OrderReference>", "<cac:OrderReference>\n    <cbc:ID>n/a</cbc:ID>\n  </cac:OrderReference>\n  <cac:AdditionalDocumentReference><cbc:ID>2019-02-30</cbc:ID><cbc:DocumentDescription>EINDAGI</cbc:DocumentDescription></cac:AdditionalDocumentReference>"]], ["IS-R-002 fatal", "IS-R-004 fatal", "IS-R-008 fatal"]],
  ["is-eindagi-bez-splatnosti", "BIS3_Invoice_positive.XML", [["<cbc:IdentificationCode>DK</cbc:IdentificationCode>", "<cbc:IdentificationCode>IS</cbc:IdentificationCode>"], ["<cac:OrderReference>\n    <cbc:ID>n/a</cbc:ID>\n  </cac:OrderReference>", "<cac:OrderReference>\n    <cbc:ID>n/a</cbc:ID>\n  </cac:OrderReference>\n  <cac:AdditionalDocumentReference><cbc:ID>2019-03-01</cbc:ID><cbc:DocumentDescription>EINDAGI</cbc:DocumentDescription></cac:AdditionalDocumentReference>"], ["<cbc:DueDate>2019-02-24</cbc:DueDate>\n", ""]], ["IS-R-002 fatal", "IS-R-004 fatal", "IS-R-009 fatal", "IS-R-010 fatal"]],
  ["is-bez-ulice-kupujuceho", "BIS3_Invoice_positive.XML", [["<cbc:IdentificationCode>DK</cbc:IdentificationCode>", "<cbc:IdentificationCode>IS</cbc:IdentificationCode>"], ["<cbc:StreetName>Bjerkåsholmen 125</cbc:StreetName>", ""]], ["IS-R-002 fatal", "IS-R-004 fatal", "IS-R-005 fatal"]],
  ["dk-dobropis-zaporny", "CreditNote-Min_content_with_VAT.xml", [["<cbc:IdentificationCode>SE</cbc:IdentificationCode>", "<cbc:IdentificationCode>DK</cbc:IdentificationCode>"], ["<cbc:PayableAmount currencyID=\"SEK\">500</cbc:PayableAmount>", "<cbc:PayableAmount currencyID=\"SEK\">-500</cbc:PayableAmount>"]], ["BR-CO-16 fatal", "DK-R-002 fatal", "DK-R-016 fatal", "PEPPOL-COMMON-R049 fatal"]],
  ["dk-dobropis-kladny", "CreditNote-Min_content_with_VAT.xml", [["<cbc:IdentificationCode>SE</cbc:IdentificationCode>", "<cbc:IdentificationCode>DK</cbc:IdentificationCode>"]], ["DK-R-002 fatal", "PEPPOL-COMMON-R049 fatal"]],
  ["gr-cislo-5-casti", "GR-base-example-correct.xml", [["061828591|01/10/2020|0|1.1|0|1<", "061828591|01/10/2020|0|1.1|0<"]], ["GR-R-001-1 fatal", "GR-R-001-7 fatal", "GR-S-008-1 warning"]],
  ["gr-cislo-zly-tin", "GR-base-example-correct.xml", [["061828591|01/10/2020", "061828592|01/10/2020"]], ["GR-R-001-2 fatal", "GR-S-008-1 warning"]],
  ["gr-cislo-iny-datum", "GR-base-example-correct.xml", [["|01/10/2020|", "|02/10/2020|"]], ["GR-R-001-3 fatal", "GR-S-008-1 warning"]],
  ["gr-cislo-pobocka-pismeno", "GR-base-example-correct.xml", [["|01/10/2020|0|", "|01/10/2020|x|"]], ["GR-R-001-4 fatal", "GR-S-008-1 warning"]],
  ["gr-cislo-zly-typ", "GR-base-example-correct.xml", [["|0|1.1|0|1<", "|0|9.9|0|1<"]], ["GR-R-001-5 fatal", "GR-S-008-1 warning"]],
  ["gr-cislo-bez-serie", "GR-base-example-correct.xml", [["|0|1.1|0|1<", "|0|1.1||1<"]], ["GR-R-001-6 fatal", "GR-S-008-1 warning"]],
  ["gr-cislo-koniec-prazdny", "GR-base-example-correct.xml", [["|0|1.1|0|1<", "|0|1.1|0|<"]], ["GR-R-001-7 fatal", "GR-S-008-1 warning"]],
  ["gr-bez-mena-predajcu", "GR-base-example-correct.xml", [["<cbc:Name>SupplierTradingName Ltd.</cbc:Name>", "<cbc:Name></cbc:Name>"]], ["GR-R-002 fatal", "GR-S-008-1 warning", "PEPPOL-EN16931-R008 fatal"]],
  ["gr-bez-mena-kupujuceho", "GR-base-example-correct.xml", [["<cbc:Name>BuyerTradingName AS</cbc:Name>", "<cbc:Name></cbc:Name>"]], ["GR-R-005 fatal", "GR-S-008-1 warning", "PEPPOL-EN16931-R008 fatal"]],
  ["gr-zle-dph-predajcu", "GR-base-example-correct.xml", [["<cbc:CompanyID>EL0618285912</cbc:CompanyID>", "<cbc:CompanyID>GR061828591</cbc:CompanyID>"]], ["GR-R-003 fatal", "GR-S-008-1 warning", "GR-S-011 warning"]],
  ["gr-zle-dph-kupujuceho", "GR-base-example-correct.xml", [["<cbc:CompanyID>EL061828591</cbc:CompanyID>", "<cbc:CompanyID>EL061828592</cbc:CompanyID>"]], ["GR-R-006 fatal", "GR-S-008-1 warning"]],
  ["gr-bez-mark", "GR-base-example-correct.xml", [["##M.AR.K##", "##MARK##"]], ["GR-R-004-1 fatal", "GR-S-008-1 warning"]],
  ["gr-mark-nula", "GR-base-example-correct.xml", [["<cbc:ID>1123</cbc:ID>\n        <cbc:DocumentDescription>##M.AR.K##", "<cbc:ID>0123</cbc:ID>\n        <cbc:DocumentDescription>##M.AR.K##"]], ["GR-R-004-2 fatal", "GR-S-008-1 warning"]],
  ["gr-adresa-faktury", "GR-base-example-correct.xml", [["##INVOICE-URL##", "##INVOICE|URL##"]], []],
  ["gr-adresa-faktury-bez-uri", "GR-base-example-correct.xml", [["##INVOICE-URL##", "##INVOICE|URL##"], ["<cbc:URI>http://url</cbc:URI>", "<cbc:URI> </cbc:URI>"]], ["GR-R-008-3 fatal", "PEPPOL-EN16931-R008 fatal"]],
  ["gr-dve-adresy-faktury", "GR-base-example-correct.xml", [["##INVOICE-URL##", "##INVOICE|URL##"], ["<cbc:DocumentDescription>##M.AR.K##</cbc:DocumentDescription>", "<cbc:DocumentDescription>##M.AR.K##</cbc:DocumentDescription>\n    </cac:AdditionalDocumentReference>\n    <cac:AdditionalDocumentReference>\n        <cbc:ID>2</cbc:ID>\n        <cbc:DocumentDescription>##INVOICE|URL##</cbc:DocumentDescription>"]], ["GR-R-008-2 fatal", "GR-R-008-3 fatal", "GR-S-008-1 warning"]],
  ["gr-adresa-predajcu-zla-schema", "GR-base-example-correct.xml", [["<cbc:EndpointID schemeID=\"9933\">801399030</cbc:EndpointID>", "<cbc:EndpointID schemeID=\"9930\">801399030</cbc:EndpointID>"]], ["GR-R-009 fatal", "GR-S-008-1 warning"]],
  ["gr-adresa-kupujuceho-zly-tin", "GR-base-example-correct.xml", [["<cbc:EndpointID schemeID=\"9933\">061828591</cbc:EndpointID>", "<cbc:EndpointID schemeID=\"9933\">061828590</cbc:EndpointID>"]], ["GR-R-010 fatal", "GR-S-008-1 warning"]],
  ["it-bez-ulice", "FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml", [["<cbc:StreetName>Via Amendola,2</cbc:StreetName>", ""]], ["IT-R-002 fatal"]],
  ["it-bez-psc", "FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml", [["<cbc:PostalZone>42100</cbc:PostalZone>", ""]], ["IT-R-004 fatal"]],
  ["it-bez-mesta", "FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml", [["<cbc:CityName>REGGIO EMILIA</cbc:CityName>", ""]], ["IT-R-003 fatal"]],
  ["it-kratky-danovy-kod", "FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml", [["<cac:PartyLegalEntity>\n        <cbc:RegistrationName>Azienda Unita Sanitaria Locale di Reggio Emilia", "<cac:PartyTaxScheme><cbc:CompanyID>0159857035</cbc:CompanyID><cac:TaxScheme><cbc:ID>TAX</cbc:ID></cac:TaxScheme></cac:PartyTaxScheme>\n\t\t\t<cac:PartyLegalEntity>\n        <cbc:RegistrationName>Azienda Unita Sanitaria Locale di Reggio Emilia"]], ["IT-R-001 fatal"]],
  ["it-danovy-kod-16", "FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml", [["<cac:PartyLegalEntity>\n        <cbc:RegistrationName>Azienda Unita Sanitaria Locale di Reggio Emilia", "<cac:PartyTaxScheme><cbc:CompanyID>RSSMRA85T10A562S</cbc:CompanyID><cac:TaxScheme><cbc:ID>TAX</cbc:ID></cac:TaxScheme></cac:PartyTaxScheme>\n\t\t\t<cac:PartyLegalEntity>\n        <cbc:RegistrationName>Azienda Unita Sanitaria Locale di Reggio Emilia"]], []],
  ["it-ipa-kratky", "FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml", [["<cbc:EndpointID schemeID=\"0201\">UF6WX8</cbc:EndpointID>", "<cbc:EndpointID schemeID=\"0201\">UF6WX</cbc:EndpointID>"]], ["PEPPOL-COMMON-R044 warning"]],
  ["it-codice-fiscale-zly", "FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml", [["<cbc:EndpointID schemeID=\"0201\">UFLCTZ</cbc:EndpointID>", "<cbc:EndpointID schemeID=\"0210\">RSSMRA85T10A56</cbc:EndpointID>"]], ["PEPPOL-COMMON-R045 warning"]],
  ["it-codice-fiscale-16", "FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml", [["<cbc:EndpointID schemeID=\"0201\">UFLCTZ</cbc:EndpointID>", "<cbc:EndpointID schemeID=\"0210\">RSSMRA85T10A562S</cbc:EndpointID>"]], []],
  ["it-partita-iva-zla", "FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml", [["<cbc:EndpointID schemeID=\"0201\">UFLCTZ</cbc:EndpointID>", "<cbc:EndpointID schemeID=\"0211\">IT01598570355</cbc:EndpointID>"]], ["PEPPOL-COMMON-R047 warning"]],
  ["it-partita-iva-dobra", "FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml", [["<cbc:EndpointID schemeID=\"0201\">UFLCTZ</cbc:EndpointID>", "<cbc:EndpointID schemeID=\"0211\">IT01598570354</cbc:EndpointID>"]], []],
  ["de-skonto-bez-zalomenia", "testout-XR-Edge.ubl.xml", [["#SKONTO#TAGE=28#PROZENT=1.00#\n</cbc:Note>", "#SKONTO#TAGE=28#PROZENT=1.00#</cbc:Note>"]], ["DE-R-018 fatal", "PEPPOL-EN16931-R010 fatal", "PEPPOL-EN16931-R020 fatal"]],
  ["de-skonto-male-pismena", "testout-XR-Edge.ubl.xml", [["#SKONTO#TAGE=14#", "#skonto#TAGE=14#"]], ["DE-R-018 fatal", "PEPPOL-EN16931-R010 fatal", "PEPPOL-EN16931-R020 fatal"]],
  ["de-skonto-jedno-desatinne", "testout-XR-Edge.ubl.xml", [["PROZENT=2.25#", "PROZENT=2.5#"]], ["DE-R-018 fatal", "PEPPOL-EN16931-R010 fatal", "PEPPOL-EN16931-R020 fatal"]],
  ["de-skonto-so-zakladom", "testout-XR-Edge.ubl.xml", [["PROZENT=2.25#", "PROZENT=2.25#BASISBETRAG=100.00#"]], ["PEPPOL-EN16931-R010 fatal", "PEPPOL-EN16931-R020 fatal"]],
  ["de-skonto-s-textom", "testout-XR-Edge.ubl.xml", [["#SKONTO#TAGE=14#PROZENT=2.25#\n", "Zahlbar sofort.\n#SKONTO#TAGE=14#PROZENT=2.25#\n"]], ["PEPPOL-EN16931-R010 fatal", "PEPPOL-EN16931-R020 fatal"]],
  ["de-iban-zly", "testout-XR-Edge.ubl.xml", [["<cbc:ID>DE12500105170648489890</cbc:ID>", "<cbc:ID>DE12500105170648489891</cbc:ID>"]], ["DE-R-019 warning", "PEPPOL-EN16931-R010 fatal", "PEPPOL-EN16931-R020 fatal"]],
  ["de-iban-s-medzerami", "testout-XR-Edge.ubl.xml", [["<cbc:ID>DE12500105170648489890</cbc:ID>", "<cbc:ID>DE12 5001 0517 0648 4898 90</cbc:ID>"]], ["PEPPOL-EN16931-R010 fatal", "PEPPOL-EN16931-R020 fatal"]],
  ["de-inkaso-zly-iban", "testout-XR-Edge.ubl.xml", [["<cbc:PaymentMeansCode name=\"SEPA credit transfer\">58</cbc:PaymentMeansCode>\n    <cbc:PaymentID>123</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>DE12500105170648489890</cbc:ID>\n      <cac:FinancialInstitutionBranch>\n        <cbc:ID>COBADEFXXX</cbc:ID>\n      </cac:FinancialInstitutionBranch>\n    </cac:PayeeFinancialAccount>", "<cbc:PaymentMeansCode>59</cbc:PaymentMeansCode>\n    <cbc:PaymentID>123</cbc:PaymentID>\n    <cac:PaymentMandate><cbc:ID>M1</cbc:ID><cac:PayerFinancialAccount><cbc:ID>DE12500105170648489891</cbc:ID></cac:PayerFinancialAccount></cac:PaymentMandate>"]], ["DE-R-020 warning", "DE-R-030 fatal", "PEPPOL-EN16931-R010 fatal", "PEPPOL-EN16931-R020 fatal"]],
  ["de-inkaso-dobry-iban", "testout-XR-Edge.ubl.xml", [["<cbc:PaymentMeansCode name=\"SEPA credit transfer\">58</cbc:PaymentMeansCode>\n    <cbc:PaymentID>123</cbc:PaymentID>\n    <cac:PayeeFinancialAccount>\n      <cbc:ID>DE12500105170648489890</cbc:ID>\n      <cac:FinancialInstitutionBranch>\n        <cbc:ID>COBADEFXXX</cbc:ID>\n      </cac:FinancialInstitutionBranch>\n    </cac:PayeeFinancialAccount>", "<cbc:PaymentMeansCode>59</cbc:PaymentMeansCode>\n    <cbc:PaymentID>123</cbc:PaymentID>\n    <cac:PaymentMandate><cbc:ID>M1</cbc:ID><cac:PayerFinancialAccount><cbc:ID>DE12500105170648489890</cbc:ID></cac:PayerFinancialAccount></cac:PaymentMandate>"]], ["DE-R-030 fatal", "PEPPOL-EN16931-R010 fatal", "PEPPOL-EN16931-R020 fatal"]],
];

const vzorky = new Map<string, string>();
const vzorka = (subor: string) => {
  let t = vzorky.get(subor);
  if (t === undefined) vzorky.set(subor, (t = readFileSync(path.resolve(repoRoot, '../shared/corpus/ubl', subor), 'utf8').replace(/\r\n/g, '\n')));
  return t;
};

describe('Peppol national rules of Denmark, Iceland, Greece, Italy and Germany against the official verdict', () => {
  it.each(VARIANTY_NARODNE)('%s', (_, subor, zmeny, oficialne) => {
    let text = vzorka(subor);
    for (const [co, cim] of zmeny) {
      expect(text).toContain(co);
      text = text.split(co).join(cim);
    }
    expect(nase(text)).toEqual([...oficialne].sort());
  });
});
