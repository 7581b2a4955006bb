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
