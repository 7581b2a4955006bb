import { describe, expect, it } from 'vitest';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { dekodujBajty } from '../../../core/dekodovanie';
import { nacitajDoklady } from '../../../core/nacitanie';
import type { Doklad } from '../../../core/model';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const korpus = path.resolve(repoRoot, '../shared/corpus');

function nacitajSubor(rel: string) {
  return nacitajDoklady(dekodujBajty(new Uint8Array(readFileSync(path.join(korpus, rel)))).text);
}

function jedenDoklad(xml: string): Doklad {
  const v = nacitajDoklady(xml);
  expect(v.chyba).toBeUndefined();
  expect(v.doklady).toHaveLength(1);
  return v.doklady[0]!;
}

/** A small ISDOC invoice; `telo` goes inside the root. */
function isdoc(telo: string, ns = 'http://isdoc.cz/namespace/2013', verzia = ' version="6.0.2"'): string {
  return `<?xml version="1.0" encoding="utf-8"?><Invoice xmlns="${ns}"${verzia}>${telo}</Invoice>`;
}

describe('ISDOC corpus', () => {
  const subory = [
    'example1.isdoc',
    'example2.isdoc',
    'multi-partytax.isdoc',
    'no-vat-applicable.isdoc',
    'sample-namespaced-references.isdoc',
    'test001.isdoc',
    'test002.isdoc',
  ];

  it.each(subory)('%s gives one ISDOC document whose VAT rows add up to the net total', (f) => {
    const v = nacitajSubor('isdoc/' + f);
    expect(v.chyba).toBeUndefined();
    expect(v.doklady).toHaveLength(1);
    const d = v.doklady[0]!;
    expect(d.format).toBe('isdoc');
    expect(d.syntax).toMatch(/^ISDOC 6\.0\.\d$/);
    expect(d.polozky.length).toBeGreaterThan(0);
    const zaklady = d.rozpisDph.reduce((s, r) => s + (r.zaklad ?? 0), 0);
    expect(zaklady).toBeCloseTo(d.sumy.bezDph!, 2);
  });

  it('reads the full ABRA sample: parties, references, payment, lines, VAT, totals, extras', () => {
    const d = nacitajSubor('isdoc/example1.isdoc').doklady[0]!;
    expect(d).toMatchObject({
      syntax: 'ISDOC 6.0.1',
      druh: 'faktura',
      typKod: '380',
      cislo: 'FV-111999/2011',
      datumVystavenia: '2013-02-28',
      datumDanovy: '2013-02-28',
      mena: 'CZK',
      kurz: 25.1,
      poznamky: ['Nepovinná poznámka k dokladu'],
    });
    expect(d.referencie).toEqual({
      objednavka: 'OP-111222/2011',
      dodaciList: 'DL-45678/2011',
      predchadzajuce: [{ cislo: 'FV-111999/2011', datum: '2013-02-28' }],
      ine: [],
    });
    expect(d.dodavatel).toEqual({
      identifikatory: [
        { schema: 'UserID', hodnota: '315' },
        { schema: 'GLN/katalóg', hodnota: '0' },
      ],
      ico: '25097563',
      nazov: 'ABRA Software a.s.',
      icDph: 'CZ25097563',
      adresa: { riadky: ['Jeremiášova 1422'], mesto: 'Praha 13', psc: '15300', krajina: 'CZ' },
      registracia: 'Městského soudu v Praze, odd. B, vl. 4475, 1996-12-31',
      kontakt: { meno: 'Josef Novák', telefon: '123456789', email: 'novak@abra.eu' },
    });
    expect(d.odberatel.nazov).toBe('Ministerstvo financí ČR');
    expect(d.odberatel.ico).toBe('00006947');
    expect(d.dodanie?.strana?.adresa?.riadky).toEqual(['Letenská 15']);

    // The first payment is cash with a document reference only: no account, no due date.
    expect(d.platba.sposobKod).toBe('10');
    expect(d.datumSplatnosti).toBeUndefined();
    expect(d.platba.vs).toBeUndefined();
    expect(d.platba.ucty).toEqual([
      { cislo: '45798465465465', kodBanky: '0100', nazov: 'Komerční banka, a.s.', iban: 'CZ1546556565454687987', bic: 'KOBACZPX' },
      { cislo: '98654623265464', kodBanky: '0300', nazov: 'Československá obchodní banka, a.s.', iban: 'CZ1546556565454687987', bic: 'CEKOCZPP' },
    ]);

    expect(d.polozky.map((p) => [p.cislo, p.mnozstvo, p.jednotka, p.jednCena, p.suma, p.dphSadzba, p.dphKategoria])).toEqual([
      ['1', 100, 'Ks', 1.0793, 107.93, 19, 'S'],
      ['2', 1000, 'Ks', 0.21837, 218.37, 9, 'S'],
      ['3', 1, 'Ks', 25.1, 25.1, 5, 'S'],
    ]);
    expect(d.polozky[0]).toMatchObject({
      nazov: 'Kapesník papírový NAPPAX NP458',
      kodPredavajuci: '10000001',
      kodKupujuci: '999988887777766666',
      kodStandard: { hodnota: '1000000000013' },
      poznamka: 'Parfémovaný, vůně strawberry',
    });
    expect(d.polozky[0]!.kodStandard).not.toHaveProperty('schema');

    expect(d.rozpisDph).toEqual([
      { zaklad: 107.93, dan: 22.59, sadzba: 19, kategoria: 'S' },
      { zaklad: 218.37, dan: 20.08, sadzba: 9, kategoria: 'S' },
      { zaklad: 25.1, dan: 2.51, sadzba: 5, kategoria: 'S' },
    ]);
    // dph sums the rows (45.18), not TaxTotal/TaxAmount (2.51, after deposits);
    // uhradene is claimed advances 368.97 minus the negative paid deposits -25.10.
    expect(d.sumy.riadky).toBeCloseTo(351.4, 9);
    expect(d.sumy.bezDph).toBe(351.4);
    expect(d.sumy.dph).toBeCloseTo(45.18, 9);
    expect(d.sumy.sDph).toBe(396.58);
    expect(d.sumy.uhradene).toBeCloseTo(394.07, 9);
    expect(d.sumy.zaokruhlenie).toBe(-2.51);
    expect(d.sumy.naUhradu).toBe(0);

    expect(d.prilohy).toHaveLength(6);
    expect(d.prilohy[4]).toEqual({ nazovSuboru: 'stare doklady\\dalsi.isdoc', popis: 'stare doklady\\dalsi.isdoc' });
    expect(d.extra).toEqual([
      { kluc: 'cudziaMena', hodnota: 'EUR (kurz 25.10 / 1)' },
      { kluc: 'uuid', hodnota: '7B4C5BE0-288C-11D2-8E62-004095452B84' },
    ]);
  });

  it('reads an accounting-system export: Details account, symbols, issuing system, empty fields left out', () => {
    const d = nacitajSubor('isdoc/test001.isdoc').doklady[0]!;
    expect(d.cislo).toBe('FV-1/2021');
    expect(d.datumSplatnosti).toBe('2021-04-15');
    expect(d.kurz).toBe(1);
    expect(d.poznamky).toEqual([]);
    expect(d.platba).toEqual({ sposobKod: '42', vs: '10111', ucty: [{ cislo: '1234567890', kodBanky: '1234', nazov: 'BANKA' }] });
    // An empty UserID adds nothing; the empty contact of the buyer is dropped.
    expect(d.dodavatel.identifikatory).toEqual([{ schema: 'GLN/katalóg', hodnota: '0' }]);
    expect(d.dodavatel.kontakt).toEqual({ telefon: '123123123', email: 'dodavatel@posta.cz' });
    expect(d.odberatel.kontakt).toBeUndefined();
    expect(d.rozpisDph).toEqual([{ zaklad: 5500, dan: 1155, sadzba: 21, kategoria: 'S' }]);
    expect(d.sumy).toMatchObject({ bezDph: 5500, dph: 1155, sDph: 6655, zaokruhlenie: 0, naUhradu: 6655 });
    expect(d.sumy).not.toHaveProperty('uhradene');
    expect(d.extra).toEqual([
      { kluc: 'uuid', hodnota: 'AEC4791C-4BA1-451E-A1DC-2BF634B1C29D' },
      { kluc: 'systemVystavenia', hodnota: 'ABRA Gen® 21.1.4' },
    ]);
  });

  it('sorts tax schemes: VAT to icDph, any other scheme to dic, prefixes kept', () => {
    const d = nacitajSubor('isdoc/multi-partytax.isdoc').doklady[0]!;
    expect(d.dodavatel.icDph).toBe('CZ25097563');
    expect(d.dodavatel.dic).toBe('SK25097563');
  });

  it('an Invoice without a namespace is not ISDOC', () => {
    const v = nacitajSubor('other/sample-no-reference.isdoc');
    expect(v.doklady).toEqual([]);
    expect(v.formatNeznamy).toEqual({ koren: 'Invoice' });
  });
});

describe('ISDOC rules', () => {
  it.each([
    ['1', 'faktura', '380'],
    ['2', 'dobropis', '381'],
    ['3', 'vrubopis', '383'],
    ['4', 'zalohova', '386'],
    ['5', 'faktura', '380'],
    ['6', 'dobropis', '381'],
    ['7', 'faktura', '380'],
    ['9', 'faktura', undefined],
    ['constructor', 'faktura', undefined],
  ])('DocumentType %s gives %s with type code %s', (typ, druh, typKod) => {
    const d = jedenDoklad(isdoc(`<DocumentType>${typ}</DocumentType>`));
    expect(d.druh).toBe(druh);
    expect(d.typKod).toBe(typKod);
  });

  it('a document with nothing in it gets the defaults', () => {
    const d = jedenDoklad(isdoc('', 'http://isdoc.cz/namespace/2013', ''));
    expect(d).toMatchObject({ syntax: 'ISDOC', druh: 'faktura', cislo: '', mena: 'CZK', polozky: [], rozpisDph: [], extra: [] });
    expect(d.typKod).toBeUndefined();
    expect(d.dodavatel).toEqual({ identifikatory: [] });
    expect(d.odberatel).toEqual({ identifikatory: [] });
    expect(d.sumy).toEqual({ riadky: 0 });
  });

  it.each([
    ['42', { sposobKod: '42' }],
    ['31', { sposobKod: '30' }],
    ['50', { sposobText: 'Dobierka' }],
    ['', {}],
  ])('PaymentMeansCode "%s"', (kod, cakane) => {
    const d = jedenDoklad(isdoc(`<PaymentMeans><Payment><PaymentMeansCode>${kod}</PaymentMeansCode></Payment></PaymentMeans>`));
    expect(d.platba).toEqual({ ucty: [], ...cakane });
  });

  it('Details without ID and IBAN add no account, alternate accounts still listed; IBAN loses its blanks', () => {
    const d = jedenDoklad(
      isdoc(`<PaymentMeans>
        <Payment><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>2026-03-01</PaymentDueDate>
          <BankCode>0800</BankCode><VariableSymbol>2026045</VariableSymbol><ConstantSymbol>0308</ConstantSymbol><SpecificSymbol>77</SpecificSymbol></Details></Payment>
        <AlternateBankAccounts><AlternateBankAccount><IBAN>SK31 1200 0000 1987 4263 7541</IBAN><BIC>SUBASKBX</BIC></AlternateBankAccount></AlternateBankAccounts>
      </PaymentMeans>`),
    );
    expect(d.datumSplatnosti).toBe('2026-03-01');
    expect(d.platba).toEqual({
      sposobKod: '42',
      vs: '2026045',
      ks: '0308',
      ss: '77',
      ucty: [{ iban: 'SK3112000000198742637541', bic: 'SUBASKBX' }],
    });
  });

  it('Details with only an IBAN come first, before the alternates', () => {
    const d = jedenDoklad(
      isdoc(`<PaymentMeans><Payment><Details><IBAN>CZ65 0800</IBAN></Details></Payment>
        <AlternateBankAccounts><AlternateBankAccount><ID>123</ID><BankCode>0100</BankCode></AlternateBankAccount></AlternateBankAccounts></PaymentMeans>`),
    );
    expect(d.platba.ucty).toEqual([{ iban: 'CZ650800' }, { cislo: '123', kodBanky: '0100' }]);
  });

  it('VATApplicable and the rate decide the line and row categories', () => {
    const riadok = (pct: string, vat: string) =>
      `<InvoiceLine><ID>x</ID><LineExtensionAmount>10</LineExtensionAmount><ClassifiedTaxCategory>${pct}${vat}</ClassifiedTaxCategory></InvoiceLine>`;
    const sub = (pct: string, vat: string) =>
      `<TaxSubTotal><TaxableAmount>10</TaxableAmount><TaxAmount>1</TaxAmount><TaxCategory>${pct}${vat}</TaxCategory></TaxSubTotal>`;
    const pripady: Array<[string, string, string | undefined]> = [
      ['<Percent>21</Percent>', '<VATApplicable>false</VATApplicable>', undefined],
      ['<Percent>21</Percent>', '<VATApplicable>true</VATApplicable>', 'S'],
      ['<Percent>21</Percent>', '', 'S'],
      ['<Percent>0</Percent>', '', undefined],
      ['', '', undefined],
    ];
    const d = jedenDoklad(
      isdoc(
        `<InvoiceLines>${pripady.map(([p, v]) => riadok(p, v)).join('')}</InvoiceLines>` +
          `<TaxTotal>${pripady.map(([p, v]) => sub(p, v)).join('')}</TaxTotal>`,
      ),
    );
    expect(d.polozky.map((p) => p.dphKategoria)).toEqual(pripady.map((c) => c[2]));
    expect(d.rozpisDph.map((r) => r.kategoria)).toEqual(pripady.map((c) => c[2]));
    expect(d.polozky[0]!.dphSadzba).toBe(21);
    expect(d.polozky[4]).not.toHaveProperty('dphSadzba');
    expect(d.sumy.riadky).toBe(50);
    expect(d.sumy.dph).toBe(5);
  });

  it('a negative line rate still counts as a rate for the line, but not for the row', () => {
    const d = jedenDoklad(
      isdoc(
        '<InvoiceLines><InvoiceLine><ClassifiedTaxCategory><Percent>-5</Percent></ClassifiedTaxCategory></InvoiceLine></InvoiceLines>' +
          '<TaxTotal><TaxSubTotal><TaxCategory><Percent>-5</Percent></TaxCategory></TaxSubTotal></TaxTotal>',
      ),
    );
    expect(d.polozky[0]!.dphKategoria).toBe('S');
    expect(d.rozpisDph[0]!.kategoria).toBeUndefined();
  });

  it('a TaxTotal without subtotals gives dph from its TaxAmount and no rows', () => {
    const d = jedenDoklad(isdoc('<TaxTotal><TaxAmount>210</TaxAmount></TaxTotal><TaxTotal><TaxAmount>99</TaxAmount></TaxTotal>'));
    expect(d.rozpisDph).toEqual([]);
    expect(d.sumy.dph).toBe(210);
  });

  it.each([
    ['<AlreadyClaimedTaxInclusiveAmount>1210</AlreadyClaimedTaxInclusiveAmount><PaidDepositsAmount>0</PaidDepositsAmount>', 1210],
    ['<PaidDepositsAmount>-100</PaidDepositsAmount>', 100],
    ['<AlreadyClaimedTaxInclusiveAmount>50</AlreadyClaimedTaxInclusiveAmount><PaidDepositsAmount>50</PaidDepositsAmount>', undefined],
    ['', undefined],
  ])('deposits %s give uhradene %s', (lmt, uhradene) => {
    const d = jedenDoklad(isdoc(`<LegalMonetaryTotal>${lmt}</LegalMonetaryTotal>`));
    expect(d.sumy.uhradene).toBe(uhradene);
  });

  it.each([
    ['<ForeignCurrencyCode>EUR</ForeignCurrencyCode><CurrRate>25.1</CurrRate>', 'EUR (kurz 25.1 / 1)', 25.1],
    ['<ForeignCurrencyCode>USD</ForeignCurrencyCode><RefCurrRate>100</RefCurrRate>', 'USD (kurz ? / 100)', undefined],
  ])('foreign currency %s', (telo, hodnota, kurz) => {
    const d = jedenDoklad(isdoc(telo));
    expect(d.extra).toEqual([{ kluc: 'cudziaMena', hodnota }]);
    expect(d.kurz).toBe(kurz);
    expect(d.mena).toBe('CZK');
  });

  it('parties: BuyerCustomerParty fallback, country-only address, register and tax scheme fallbacks', () => {
    const d = jedenDoklad(
      isdoc(`<LocalCurrencyCode>EUR</LocalCurrencyCode>
        <AccountingSupplierParty><Party>
          <PartyIdentification><ID> 123 456 78 </ID><UserID>U-1</UserID></PartyIdentification>
          <PartyName><Name>Dodávateľ s.r.o.</Name></PartyName>
          <PostalAddress><Country><IdentificationCode>sk</IdentificationCode></Country></PostalAddress>
          <PartyTaxScheme><CompanyID>2020123456</CompanyID><TaxScheme>TIN</TaxScheme></PartyTaxScheme>
          <PartyTaxScheme><CompanyID>SK2020123456</CompanyID><TaxScheme>vat</TaxScheme></PartyTaxScheme>
          <PartyTaxScheme><CompanyID>SK9999999999</CompanyID><TaxScheme>VAT</TaxScheme></PartyTaxScheme>
          <PartyTaxScheme><TaxScheme>TIN</TaxScheme></PartyTaxScheme>
          <RegisterIdentification><Preformatted>OR OS Bratislava I, oddiel Sro</Preformatted><RegisterKeptAt>x</RegisterKeptAt></RegisterIdentification>
        </Party></AccountingSupplierParty>
        <BuyerCustomerParty><Party>
          <PartyName><Name>Kupujúci a.s.</Name></PartyName>
          <PostalAddress><StreetName>Hlavná</StreetName><PostalZone>811 01</PostalZone><Country><IdentificationCode>sk</IdentificationCode></Country></PostalAddress>
          <RegisterIdentification/>
        </Party></BuyerCustomerParty>`),
    );
    expect(d.mena).toBe('EUR');
    expect(d.dodavatel).toEqual({
      identifikatory: [{ schema: 'UserID', hodnota: 'U-1' }],
      ico: '12345678',
      nazov: 'Dodávateľ s.r.o.',
      dic: '2020123456',
      icDph: 'SK2020123456',
      registracia: 'OR OS Bratislava I, oddiel Sro',
    });
    expect(d.odberatel).toEqual({
      identifikatory: [],
      nazov: 'Kupujúci a.s.',
      adresa: { riadky: ['Hlavná'], psc: '811 01', krajina: 'SK' },
      registracia: '',
    });
    expect(d.dodanie).toBeUndefined();
  });

  it.each([
    ['http://isdoc.cz/namespace/2013', true],
    ['http://isdoc.cz/namespace/invoice', true],
    ['http://isdoc.cz/namespace/2030', true],
    ['http://example.com/isdoc.cz/namespace/2013', false],
  ])('namespace %s read as ISDOC: %s', (ns, isdocJe) => {
    const v = nacitajDoklady(isdoc('<ID>A-1</ID>', ns));
    expect(v.doklady.length).toBe(isdocJe ? 1 : 0);
    if (isdocJe) expect(v.doklady[0]!.cislo).toBe('A-1');
  });
});
