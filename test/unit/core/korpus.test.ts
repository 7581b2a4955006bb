import { describe, expect, it } from 'vitest';
import { execFileSync } from 'node:child_process';
import { dekodujBajty } from '../../../core/dekodovanie';
import { nacitajDoklady, type VysledokNacitania } from '../../../core/nacitanie';
import { nazovFormatu } from '../../../core/nazovFormatu';
import { base64NaBajty } from '../../../core/base64';
import { bajtyKorpusu, cestaKorpusu, suboryKorpusu } from './korpus';

function nacitaj(subor: string): VysledokNacitania {
  return nacitajDoklady(dekodujBajty(bajtyKorpusu(subor)).text);
}

// Independent reading of a few fields with the native XPath engine.
const P = (...mena: string[]) => mena.map((m) => `*[local-name()='${m}']`).join('/');
const XPATH_UBL = [
  `local-name(/*)`,
  `/*/${P('ID')}`,
  `/*/${P('DocumentCurrencyCode')}`,
  `/*/${P('LegalMonetaryTotal', 'PayableAmount')}`,
  `/*/${P('AccountingSupplierParty', 'Party', 'PartyLegalEntity', 'RegistrationName')}`,
  `/*/${P('AccountingSupplierParty', 'Party', 'PartyName', 'Name')}`,
  `/*/${P('AccountingCustomerParty', 'Party', 'PartyLegalEntity', 'RegistrationName')}`,
  `/*/${P('AccountingCustomerParty', 'Party', 'PartyName', 'Name')}`,
  `count(/*/*[local-name()='InvoiceLine' or local-name()='CreditNoteLine'])`,
];
const XPATH_CII = [
  `local-name(/*)`,
  `/*/${P('ExchangedDocument', 'ID')}`,
  `/*/${P('SupplyChainTradeTransaction', 'ApplicableHeaderTradeSettlement', 'InvoiceCurrencyCode')}`,
  `/*/${P('SupplyChainTradeTransaction', 'ApplicableHeaderTradeSettlement', 'SpecifiedTradeSettlementHeaderMonetarySummation', 'DuePayableAmount')}`,
  `/*/${P('SupplyChainTradeTransaction', 'ApplicableHeaderTradeAgreement', 'SellerTradeParty', 'Name')}`,
  `''`,
  `/*/${P('SupplyChainTradeTransaction', 'ApplicableHeaderTradeAgreement', 'BuyerTradeParty', 'Name')}`,
  `''`,
  `count(/*/${P('SupplyChainTradeTransaction', 'IncludedSupplyChainTradeLineItem')})`,
];

const ODDELOVAC = '\u241e';
function xpath(subor: string, vyrazy: string[]): string[] {
  const vyraz = `concat(${vyrazy.map((v) => (v.startsWith('count') || v.startsWith('local-name') || v === "''" ? v : `string(${v})`)).join(`, '${ODDELOVAC}', `)})`;
  const vystup = execFileSync('xmllint', ['--xpath', vyraz, cestaKorpusu(subor)], { encoding: 'utf8', maxBuffer: 1 << 24 });
  return vystup.split(ODDELOVAC).map((s) => s.trim());
}

describe('every corpus file loads', () => {
  const vsetky = suboryKorpusu('ubl', 'cii', 'isdoc', 'pohoda', 'other');

  it('into documents or an error code, never a reader failure', () => {
    const riadky: string[] = [];
    for (const subor of vsetky) {
      const v = nacitaj(subor);
      const stav = v.doklady.length ? `${v.doklady.length} doc` : (v.chyba ?? `neznamy:${v.formatNeznamy?.koren}`);
      riadky.push(`${subor}\t${stav}`);
      const zle =
        (v.chyba?.startsWith('parsovanie:') ?? false) ||
        (v.doklady.length > 0) === (v.chyba !== undefined || v.formatNeznamy !== undefined) ||
        (v.chyba !== undefined && v.formatNeznamy !== undefined);
      if (zle) riadky.push('  ^ unexpected');
    }
    expect(riadky.filter((r) => r.includes('unexpected')), riadky.join('\n')).toEqual([]);
  });

  it.each([
    ['other/import_faktury.xml', 'prazdny'],
    ['other/con-ritenuta-acconto-e-cassa-previdenziale.xml', 'xml:line 102, column 30: unclosed tag: p:FatturaElettronica'],
    // Prefixes dat and inv are never declared: not namespace-well-formed.
    ['pohoda/invoice.xml', 'xml:line 2, column 1: unbound namespace prefix: "dat".'],
  ])('%s gives %j', (subor, chyba) => {
    expect(nacitaj(subor).chyba).toBe(chyba);
  });

  it.each([
    ['other/EDIFACT_EXAMPLE3.xml', { koren: 'M_INVOIC' }],
    ['other/good-hybrid-invoice.xml', { koren: 'StandardBusinessDocument', ns: 'http://www.unece.org/cefact/namespaces/StandardBusinessDocumentHeader' }],
    ['other/sample-no-reference.isdoc', { koren: 'Invoice' }],
  ])('%s is of no known format', (subor, neznamy) => {
    expect(nacitaj(subor).formatNeznamy).toEqual(neznamy);
  });

  it('reads the ZUGFeRD 1.0 invoice by its own structure', () => {
    const d = nacitaj('other/ZUGFeRD1_COMFORT_Einfach.xml').doklady[0]!;
    expect(nazovFormatu(d)).toBe('ZUGFeRD 1.0');
    expect(d).toMatchObject({
      format: 'cii',
      profil: 'urn:ferd:CrossIndustryDocument:invoice:1p0:comfort',
      cislo: '471102',
      datumVystavenia: '2013-03-05',
      dodavatel: { nazov: 'Lieferant GmbH' },
      odberatel: { nazov: 'Kunden AG Mitte' },
      sumy: { sDph: 529.87, naUhradu: 529.87 },
    });
    expect(d.polozky).toHaveLength(2);
    // The amounts of its own element names: line totals and VAT rates.
    expect(d.polozky.every((p) => p.suma !== undefined && p.dphSadzba !== undefined)).toBe(true);
    expect(d.rozpisDph.every((r) => r.sadzba !== undefined && r.zaklad !== undefined)).toBe(true);
  });

  it('reads the UBL invoice inside the business document envelope', () => {
    const v = nacitaj('other/good.xml');
    expect(v.doklady).toHaveLength(1);
    expect(v.doklady[0]).toMatchObject({ format: 'ubl', cislo: 'orderNumber' });
    expect(v.doklady[0]!.extra.at(-1)).toEqual({
      kluc: 'obalka',
      hodnota: 'StandardBusinessDocument (http://www.unece.org/cefact/namespaces/StandardBusinessDocumentHeader)',
    });
  });
});

describe.each([
  ['ubl', XPATH_UBL],
  ['cii', XPATH_CII],
])('%s corpus agrees with xmllint', (priecinok, vyrazy) => {
  it('on number, currency, amount due, party names and line count', () => {
    const tabulka: string[] = [];
    let chyby = 0;
    for (const subor of suboryKorpusu(priecinok)) {
      const [koren, cislo, mena, naUhradu, predReg, predMeno, kupReg, kupMeno, riadkov] = xpath(subor, vyrazy);
      const v = nacitaj(subor);
      const d = v.doklady[0];
      const ocakavane = {
        format: priecinok,
        syntax: priecinok === 'ubl' ? `UBL 2.1 ${koren}` : 'UN/CEFACT CII D16B',
        cislo: cislo!,
        mena: mena || 'EUR',
        naUhradu: naUhradu ? Number(naUhradu) : undefined,
        dodavatel: predReg || predMeno || undefined,
        odberatel: kupReg || kupMeno || undefined,
        polozky: Number(riadkov),
      };
      const skutocne = d && {
        format: d.format,
        syntax: d.syntax,
        cislo: d.cislo,
        mena: d.mena,
        naUhradu: d.sumy.naUhradu,
        dodavatel: d.dodavatel.nazov,
        odberatel: d.odberatel.nazov,
        polozky: d.polozky.length,
      };
      const ok = v.doklady.length === 1 && JSON.stringify(skutocne) === JSON.stringify(ocakavane) && d!.cislo !== '' && ocakavane.dodavatel && ocakavane.odberatel;
      if (!ok) {
        chyby++;
        tabulka.push(`${subor}\n  expected ${JSON.stringify(ocakavane)}\n  read     ${JSON.stringify(skutocne)} (${v.doklady.length} documents, ${v.chyba ?? ''})`);
      }
    }
    expect(chyby, tabulka.join('\n')).toBe(0);
  });
});

describe('reader facts on real files (values read from the files by hand)', () => {
  const doklad = (subor: string) => {
    const v = nacitaj(subor);
    expect(v.doklady, subor).toHaveLength(1);
    return v.doklady[0]!;
  };

  it('foreign-currency UBL invoice: VAT in the document and the accounting currency', () => {
    const d = doklad('ubl/BIS_Billing_30-Valutor i faktura.xml');
    expect([d.mena, d.menaDph, d.sumy.dph, d.sumy.dphMenaUctovania]).toEqual(['USD', 'SEK', 23000, { suma: 205845.4, mena: 'SEK' }]);
    expect(nazovFormatu(d)).toBe('Peppol BIS Billing 3.0 (UBL Invoice)');
  });

  it('UBL credit note: kind, type code and credited quantities', () => {
    const d = doklad('ubl/CreditNote-Max_content.xml');
    expect([d.druh, d.typKod, d.syntax]).toEqual(['dobropis', '381', 'UBL 2.1 CreditNote']);
    expect(d.polozky.map((p) => [p.mnozstvo, p.jednotka])).toEqual([[500, 'EA'], [10000, 'EA']]);
  });

  it('UBL domestic account with a bank-giro branch and an 11-digit payment id', () => {
    const d = doklad('ubl/BIS_Billing_30-Elnat.xml');
    expect(d.platba.ucty[0]).toEqual({ cislo: '3334444', bic: 'SE:BANKGIRO' });
    expect(d.platba.referencia).toBe('82202787022');
    expect(d.platba.vs).toBeUndefined();
  });

  it('UBL embedded PDF of 3 MB arrives as one Base64 text that decodes to a PDF', () => {
    const d = doklad('ubl/FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml');
    expect(d.prilohy).toHaveLength(1);
    const p = d.prilohy[0]!;
    expect([p.mime, p.nazovSuboru, p.data?.length]).toEqual(['application/pdf', 'mappatura_ubl_sdi.pdf', 3285640]);
    expect(new TextDecoder().decode(base64NaBajty(p.data!).subarray(0, 5))).toBe('%PDF-');
  });

  it('CII sub-lines: every line naming a parent is out of the sums, parents stay in', () => {
    const d = doklad('cii/Extended___SubInvoiceLines_Kaffee_Bundle_Set_Bsp4__.xml');
    expect(d.polozky.map((p) => `${p.cislo}${p.mimoSuctu ? '*' : ''}`)).toEqual(['1', '1.1*', '1.2*', '1.3*', '1.3.1*', '1.3.2*']);
  });

  it('CII notes with subject codes and line notes', () => {
    const d = doklad('cii/test_invoice_note.xml');
    expect(d.poznamky).toEqual(['#TXD# This service is tax-exempt.']);
    expect(d.polozky[0]!.poznamka).toBe('Associated document note for test');
  });

  it('CII BASIC WL without lines', () => {
    const d = doklad('cii/Facture_FR_BASICWL.factur-x.xml');
    expect(nazovFormatu(d)).toBe('Factur-X / ZUGFeRD BASIC WL');
    expect(d.polozky).toEqual([]);
  });
});
