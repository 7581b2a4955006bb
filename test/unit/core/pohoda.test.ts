import { describe, expect, it } from 'vitest';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { dekodujBajty } from '../../../core/dekodovanie';
import { nacitajDoklady } from '../../../core/nacitanie';
import { parsujXml } from '../../../core/xml';
import { citajPohoda, jePohoda, stranaPohoda, zaokruhliNahor } from '../../../core/pohoda';
import type { Doklad } from '../../../core/model';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const korpus = path.resolve(repoRoot, '../shared/corpus');

function nacitajSubor(rel: string) {
  return nacitajDoklady(dekodujBajty(new Uint8Array(readFileSync(path.join(korpus, rel)))).text);
}

const NS =
  'xmlns:dat="http://www.stormware.cz/schema/version_2/data.xsd" ' +
  'xmlns:inv="http://www.stormware.cz/schema/version_2/invoice.xsd" ' +
  'xmlns:typ="http://www.stormware.cz/schema/version_2/type.xsd"';

/** A data pack holding the given inv:invoice bodies. */
function balik(...faktury: string[]): string {
  const polozky = faktury.map(
    (f, i) => `<dat:dataPackItem id="P${i}" version="2.0"><inv:invoice version="2.0">${f}</inv:invoice></dat:dataPackItem>`,
  );
  return `<?xml version="1.0" encoding="UTF-8"?><dat:dataPack id="x" ico="1" application="t" version="2.0" ${NS}>${polozky.join('')}</dat:dataPack>`;
}

function faktura(telo: string): Doklad {
  const v = nacitajDoklady(balik(telo));
  expect(v.chyba).toBeUndefined();
  expect(v.doklady).toHaveLength(1);
  return v.doklady[0]!;
}

const hlavicka = (t: string) => `<inv:invoiceHeader>${t}</inv:invoiceHeader>`;
const suhrn = (hc: string, fc = '') =>
  `<inv:invoiceSummary><inv:homeCurrency>${hc}</inv:homeCurrency>${fc}</inv:invoiceSummary>`;
const detail = (...polozky: string[]) =>
  `<inv:invoiceDetail>${polozky.map((p) => `<inv:invoiceItem>${p}</inv:invoiceItem>`).join('')}</inv:invoiceDetail>`;

describe('POHODA corpus', () => {
  // The manifest's independent counts of invoice and list-invoice elements per pack.
  const manifest = readFileSync(path.join(korpus, 'MANIFEST.tsv'), 'utf8').trim().split('\n');
  const hlava = manifest[0]!.split('\t');
  const stlpec = (n: string) => hlava.indexOf(n);
  const riadky = manifest
    .slice(1)
    .map((r) => r.split('\t'))
    .filter((r) => r[0]!.startsWith('pohoda/'));

  it('the manifest lists the POHODA packs', () => {
    expect(riadky.length).toBe(12);
  });

  it.each(riadky.map((r) => [r[0]!, r]))('%s gives as many documents as it has invoice elements', (subor, r) => {
    const v = nacitajSubor(subor);
    const pocet = Number(r[stlpec('pohoda_invoice_elements')] || 0) + Number(r[stlpec('pohoda_list_invoice_elements')] || 0);
    expect(v.doklady).toHaveLength(pocet);
    for (const [i, d] of v.doklady.entries()) {
      expect(d.format).toBe('pohoda');
      expect(d.syntax).toBe('POHODA XML 2.0');
      expect(d.extra).toEqual(pocet > 1 ? [{ kluc: 'dokladVBaliku', hodnota: `${i + 1} / ${pocet}` }] : []);
      // Totals exist when there are VAT rows or a stated foreign total, and then they add up.
      if (d.rozpisDph.length || d.sumy.naUhradu !== undefined) {
        expect(d.sumy.naUhradu).toBeCloseTo(d.sumy.sDph! + (d.sumy.zaokruhlenie ?? 0), 2);
      } else expect(d.sumy).toEqual({});
    }
    if (pocet === 0 && r[stlpec('well_formed')] === 'yes' && r[stlpec('root_namespace')]) {
      // No invoices: the loader falls through to an unknown format.
      expect(v.formatNeznamy).toEqual({ koren: r[stlpec('root_local_name')], ns: r[stlpec('root_namespace')] });
    }
  });

  it('reads a windows-1250 export response: parties, payment, lines, inferred rate, rounding', () => {
    const v = nacitajSubor('pohoda/faktury_03_v2.0.xml');
    const d = v.doklady[0]!;
    expect(d).toMatchObject({
      druh: 'faktura',
      cislo: '290100007',
      datumVystavenia: '2009-06-30',
      datumDanovy: '2009-06-30',
      datumSplatnosti: '2009-07-14',
      // Neither a partner DIČ nor a seller country marks it as Czech.
      mena: 'EUR',
      poznamky: ['Fakturujeme Vám zboží dle Vaší objednávky:'],
    });
    expect(d.odberatel).toEqual({
      identifikatory: [],
      nazov: 'Jiří Batula',
      obchodnyNazov: 'Josef Stéblo',
      ico: '15966674',
      adresa: { riadky: ['Zahradní 30'], mesto: 'Bruntál 1', psc: '792 01' },
    });
    expect(d.dodavatel).toEqual({
      identifikatory: [],
      nazov: 'Novák',
      obchodnyNazov: 'Jan',
      ico: '12345678',
      icDph: 'CZ12345678',
      adresa: { riadky: ['Horní'], mesto: 'Jihlava 1', psc: '586 01' },
      kontakt: { telefon: '569 876 542', email: 'info@novak.cz', fax: '564 563 216' },
    });
    expect(d.platba).toEqual({ sposobKod: '30', sposobText: 'příkazem', vs: '290100007', ks: '0308', ucty: [{ cislo: 'KB' }] });
    expect(d.polozky.map((p) => [p.cislo, p.nazov, p.popis, p.mnozstvo, p.jednotka, p.jednCena, p.suma, p.kodPredavajuci])).toEqual([
      ['1', 'Sanorin', 'Nosní kapky', 30, 'bal', 58.5, 1755, 'KPSAN'],
      ['2', 'Acylpyrin', undefined, 35, 'bal', 19.5, 682.5, 'AC'],
    ]);
    // No line states a percentage, so 19 % comes from 463.13 / 2437.5.
    expect(d.polozky[0]).not.toHaveProperty('dphSadzba');
    expect(d.rozpisDph).toEqual([{ zaklad: 2437.5, dan: 463.13, sadzba: 19, kategoria: 'S' }]);
    expect(d.sumy).toEqual({ riadky: 2437.5, bezDph: 2437.5, dph: 463.13, sDph: 2900.63, zaokruhlenie: 0.37, naUhradu: 2901 });

    const druha = v.doklady[1]!;
    expect(druha.mena).toBe('CZK');
    expect(druha.odberatel.adresa?.mesto).toBe('Přerov I - Město');
    expect(druha.odberatel.icDph).toBe('CZ48365960');
    expect(druha.polozky).toEqual([]);
    expect(druha.sumy).toEqual({ bezDph: 7561.86, dph: 1437.14, sDph: 8999, zaokruhlenie: 0, naUhradu: 8999 });
  });

  it('a foreign-currency invoice takes its amounts from the foreign block only', () => {
    const d = nacitajSubor('pohoda/all-invoices-response.xml').doklady[14]!;
    expect(d.cislo).toBe('250100013');
    expect(d.mena).toBe('EUR');
    expect(d.kurz).toBe(27.68);
    expect(d.odberatel.icDph).toBe('DE256874545');
    expect(d.odberatel).not.toHaveProperty('dic');
    // The EUR block states only the total; the CZK classes converted at the rate add up to it.
    expect(d.rozpisDph).toEqual([{ zaklad: 10000, dan: 0, sadzba: 0 }]);
    expect(d.sumy).toEqual({ bezDph: 10000, dph: 0, sDph: 10000, zaokruhlenie: 0, naUhradu: 10000 });
  });

  it('reads the sample import invoice: computed line amount, link-only line, ship-to party', () => {
    const d = nacitajSubor('pohoda/basic_invoice.xml').doklady[0]!;
    expect(d).toMatchObject({ cislo: '2016001938', mena: 'EUR', kurz: 21.232, extra: [] });
    expect(d.referencie).toEqual({ objednavka: '2016001748', zmluva: '10Zak00002', nakladoveStredisko: 'BRNO', predchadzajuce: [], ine: [] });
    expect(d.poznamky).toEqual([
      'Faktura za zboží s adresou bez vazby na Adresář',
      'Načteno z XML',
      'Tento doklad byl vytvořen importem přes XML.',
    ]);
    expect(d.odberatel).toMatchObject({
      nazov: 'firma',
      obchodnyNazov: 'Obchodní oddělení, John Doe',
      ico: '789456',
      icDph: 'CZ789456',
      adresa: { riadky: ['Studený Zejf 7'], mesto: 'Písečná', psc: '79082', krajina: 'CZE' },
    });
    expect(d.odberatel).not.toHaveProperty('dic');
    expect(d.dodanie).toEqual({
      strana: { identifikatory: [], nazov: 'Soukop Bohumil', adresa: { riadky: ['Nová 1475'], mesto: 'Praha' } },
    });
    expect(d.platba).toEqual({ sposobKod: '30', sposobText: 'Master Card', vs: '2016001938', ucty: [{ cislo: '1117780287', kodBanky: '0300' }] });
    // Line 1 has only a foreign unit price: 3 × 1000. The advance-payment item is not a line.
    expect(d.polozky.map((p) => [p.nazov, p.jednCena, p.suma, p.kodPredavajuci])).toEqual([
      ['Perla přání', 1000, 3000, '83'],
      ['', undefined, undefined, undefined],
      ['Česká pošta - Balík do ruky', 0, 0, undefined],
    ]);
    // The CZK classes (300) do not convert to the stated 580 EUR: only the gross total is known.
    expect(d.rozpisDph).toEqual([]);
    expect(d.sumy).toEqual({ riadky: 3000, sDph: 580, naUhradu: 580 });
  });

  it('three invoices of an import pack, CDATA text and an empty invoice', () => {
    const v = nacitajSubor('pohoda/invoice_01_v2.0.xml');
    expect(v.doklady.map((d) => d.extra[0]!.hodnota)).toEqual(['1 / 3', '2 / 3', '3 / 3']);
    const [a, b] = v.doklady;
    // priceLow without its VAT gives a row without rate; priceHighSum alone gives none.
    expect(a!.rozpisDph).toEqual([{ zaklad: 3018, dan: 0, sadzba: 0 }, { zaklad: 60000, kategoria: 'S' }]);
    expect(a!.sumy).toEqual({ bezDph: 63018, dph: 0, sDph: 63018, zaokruhlenie: 0, naUhradu: 63018 });
    expect(a!.platba).toEqual({ sposobKod: '30', ucty: [{ cislo: 'KB' }] });
    expect(b!.mena).toBe('CZK');
    expect(b!.cislo).toBe('1212');
    expect(b!.platba.sposobText).toBe('Master Card');
    expect(b!.platba.sposobKod).toBeUndefined();

    expect(nacitajSubor('pohoda/invoice_with_cdata.xml').doklady[0]!.poznamky).toEqual([
      'Faktura za zboží s adresou bez vazby na Adresář',
    ]);
    const prazdna = nacitajSubor('pohoda/blank_invoice.xml').doklady[0]!;
    expect(prazdna).toMatchObject({ druh: 'faktura', cislo: '', mena: 'EUR', polozky: [], rozpisDph: [], sumy: {} });
    expect(prazdna.dodavatel).toEqual({ identifikatory: [] });
  });
});

describe('POHODA rules', () => {
  it('a pack with three invoices gives three documents in order, numbered 1 to 3 of 3', () => {
    const v = nacitajDoklady(
      balik(
        hlavicka('<inv:number><typ:numberRequested>A</typ:numberRequested><typ:ids>x</typ:ids></inv:number>'),
        hlavicka('<inv:number><typ:ids>B</typ:ids></inv:number><inv:symVar>y</inv:symVar>'),
        hlavicka('<inv:symVar>C</inv:symVar>'),
      ),
    );
    expect(v.doklady.map((d) => [d.cislo, d.extra])).toEqual([
      ['A', [{ kluc: 'dokladVBaliku', hodnota: '1 / 3' }]],
      ['B', [{ kluc: 'dokladVBaliku', hodnota: '2 / 3' }]],
      ['C', [{ kluc: 'dokladVBaliku', hodnota: '3 / 3' }]],
    ]);
  });

  it('a pack of address-book records gives nothing and ends as an unknown format', () => {
    const xml =
      `<dat:dataPack version="2.0" ${NS} xmlns:adb="http://www.stormware.cz/schema/version_2/addressbook.xsd">` +
      '<dat:dataPackItem id="1"><adb:addressbook version="2.0"><adb:addressbookHeader><adb:identity><typ:address>' +
      '<typ:company>Firma</typ:company></typ:address></adb:identity></adb:addressbookHeader></adb:addressbook></dat:dataPackItem></dat:dataPack>';
    const koren = parsujXml(xml).dok!.koren;
    expect(jePohoda(koren)).toBe(true);
    expect(citajPohoda(koren)).toEqual([]);
    expect(nacitajDoklady(xml)).toMatchObject({
      doklady: [],
      formatNeznamy: { koren: 'dataPack', ns: 'http://www.stormware.cz/schema/version_2/data.xsd' },
    });
  });

  it('invoice elements count only in the invoice and list namespaces, anywhere below the root', () => {
    const xml =
      '<rsp:responsePack xmlns:rsp="http://www.stormware.cz/schema/version_2/response.xsd" ' +
      'xmlns:lst="http://www.stormware.cz/schema/version_2/list.xsd" xmlns:inv="http://www.stormware.cz/schema/version_2/invoice.xsd" ' +
      'xmlns:ord="http://www.stormware.cz/schema/version_2/order.xsd">' +
      '<rsp:responsePackItem><lst:listInvoice><lst:invoice version="2.0"><inv:invoiceHeader><inv:invoiceType>issuedCreditNotice</inv:invoiceType></inv:invoiceHeader></lst:invoice></lst:listInvoice></rsp:responsePackItem>' +
      '<rsp:responsePackItem><ord:invoice/><x><y><inv:invoice version="2.1"/></y></x></rsp:responsePackItem></rsp:responsePack>';
    const d = nacitajDoklady(xml).doklady;
    expect(d.map((x) => [x.druh, x.syntax, x.extra[0]?.hodnota])).toEqual([
      ['dobropis', 'POHODA XML 2.0', '1 / 2'],
      ['faktura', 'POHODA XML 2.1', '2 / 2'],
    ]);
  });

  it.each([
    ['issuedInvoice', 'faktura'],
    ['receivedCreditNotice', 'dobropis'],
    ['issuedDebitNote', 'vrubopis'],
    ['receivedAdvanceInvoice', 'zalohova'],
    ['issuedProformaInvoice', 'zalohova'],
    ['commitment', 'ine'],
    ['receivable', 'ine'],
    ['toString', 'faktura'],
    ['', 'faktura'],
  ])('invoiceType "%s" gives %s', (typ, druh) => {
    expect(faktura(hlavicka(`<inv:invoiceType>${typ}</inv:invoiceType>`)).druh).toBe(druh);
  });

  it.each([
    ['partner dic CZ', '<inv:partnerIdentity><typ:address><typ:dic>cz123</typ:dic></typ:address></inv:partnerIdentity>', '', 'CZK'],
    ['seller country CZ', '<inv:myIdentity><typ:address><typ:country><typ:ids>CZ</typ:ids></typ:country></typ:address></inv:myIdentity>', '', 'CZK'],
    [
      'Slovak partner and seller',
      '<inv:partnerIdentity><typ:address><typ:dic>SK2020123456</typ:dic></typ:address></inv:partnerIdentity><inv:myIdentity><typ:address><typ:country><typ:ids>SK</typ:ids></typ:country></typ:address></inv:myIdentity>',
      '',
      'EUR',
    ],
    ['nothing', '', '', 'EUR'],
    [
      'foreign currency wins',
      '<inv:partnerIdentity><typ:address><typ:dic>CZ1</typ:dic></typ:address></inv:partnerIdentity>',
      '<inv:foreignCurrency><typ:currency><typ:ids>USD</typ:ids></typ:currency></inv:foreignCurrency>',
      'USD',
    ],
  ])('currency: %s', (_n, hdr, fc, mena) => {
    expect(faktura(hlavicka(hdr) + suhrn('', fc)).mena).toBe(mena);
  });

  it('foreign currency: rate, line prices and totals from the foreign blocks', () => {
    const d = faktura(
      detail(
        '<inv:quantity>2</inv:quantity><inv:rateVAT>high</inv:rateVAT><inv:percentVAT>21</inv:percentVAT>' +
          '<inv:homeCurrency><typ:unitPrice>250</typ:unitPrice><typ:price>500</typ:price></inv:homeCurrency>' +
          '<inv:foreignCurrency><typ:unitPrice>10</typ:unitPrice><typ:price>20</typ:price></inv:foreignCurrency>',
        // No foreign block on this line: its home block is used.
        '<inv:quantity>1</inv:quantity><inv:homeCurrency><typ:unitPrice>7</typ:unitPrice></inv:homeCurrency>',
      ) +
        suhrn(
          '<typ:priceHigh>500</typ:priceHigh><typ:priceHighVAT>105</typ:priceHighVAT>',
          '<inv:foreignCurrency><typ:currency><typ:ids>EUR</typ:ids></typ:currency><typ:rate>25</typ:rate>' +
            '<typ:priceHigh>20</typ:priceHigh><typ:priceHighVAT>4.2</typ:priceHighVAT><typ:round><typ:priceRound>-0.2</typ:priceRound></typ:round></inv:foreignCurrency>',
        ),
    );
    expect(d.mena).toBe('EUR');
    expect(d.kurz).toBe(25);
    expect(d.polozky.map((p) => [p.jednCena, p.suma, p.dphSadzba, p.dphKategoria])).toEqual([
      [10, 20, 21, 'S'],
      [7, 7, undefined, undefined],
    ]);
    expect(d.rozpisDph).toEqual([{ zaklad: 20, dan: 4.2, sadzba: 21, kategoria: 'S' }]);
    expect(d.sumy).toEqual({ riadky: 27, bezDph: 20, dph: 4.2, sDph: 24.2, zaokruhlenie: -0.2, naUhradu: 24 });
  });

  // A foreign block that states only its gross total: the amounts come from it, never nothing.
  const cudzi = (celkom: string, g = '0') =>
    '<inv:foreignCurrency><typ:currency><typ:ids>EUR</typ:ids></typ:currency><typ:rate>25</typ:rate><typ:amount>1</typ:amount>' +
    `<typ:priceSum>${celkom}</typ:priceSum><typ:round><typ:priceRound>${g}</typ:priceRound></typ:round></inv:foreignCurrency>`;
  const riadokCudzi = (slovo: string, sadzba: string, zaklad: string, dan: string) =>
    `<inv:quantity>1</inv:quantity><inv:rateVAT>${slovo}</inv:rateVAT><inv:percentVAT>${sadzba}</inv:percentVAT>` +
    `<inv:foreignCurrency><typ:unitPrice>${zaklad}</typ:unitPrice><typ:price>${zaklad}</typ:price><typ:priceVAT>${dan}</typ:priceVAT></inv:foreignCurrency>`;
  it.each([
    [
      'VAT rows from the lines\' foreign amounts',
      detail(riadokCudzi('high', '23', '100', '23'), riadokCudzi('high', '23', '50.5', '11.62'), riadokCudzi('none', '0', '10', '0')) +
        suhrn('<typ:priceHigh>3787.5</typ:priceHigh><typ:priceHighVAT>871.13</typ:priceHighVAT>', cudzi('195.12')),
      [{ zaklad: 10, dan: 0, sadzba: 0 }, { zaklad: 150.5, dan: 34.62, sadzba: 23, kategoria: 'S' }],
      { riadky: 160.5, bezDph: 160.5, dph: 34.62, sDph: 195.12, zaokruhlenie: 0, naUhradu: 195.12 },
    ],
    [
      'home rows converted at the rate when they add up to the foreign total',
      suhrn('<typ:priceNone>250</typ:priceNone><typ:priceHigh>2500</typ:priceHigh><typ:priceHighVAT>575</typ:priceHighVAT>', cudzi('133')),
      [{ zaklad: 10, dan: 0, sadzba: 0 }, { zaklad: 100, dan: 23, sadzba: 23, kategoria: 'S' }],
      { bezDph: 110, dph: 23, sDph: 133, zaokruhlenie: 0, naUhradu: 133 },
    ],
    [
      'only the gross total when the home block does not match it',
      suhrn('<typ:priceNone>100</typ:priceNone>', cudzi('580.4', '-0.4')),
      [],
      { sDph: 580.8, zaokruhlenie: -0.4, naUhradu: 580.4 },
    ],
  ])('foreign total without rate classes: %s', (_n, telo, rozpis, sumy) => {
    const d = faktura(telo);
    expect(d.mena).toBe('EUR');
    expect(d.rozpisDph).toEqual(rozpis);
    expect(d.sumy).toEqual(sumy);
  });

  it.each([
    // quantity, unit price, discount, price, expected amount
    ['2', '10.00', '10', undefined, 18],
    ['1', '0.125', undefined, undefined, 0.13],
    ['1', '-0.125', undefined, undefined, -0.12],
    ['1', '1.005', undefined, undefined, 1.01],
    ['3', '0.335', undefined, undefined, 1.01],
    ['2', '10', '10', '99', 99],
    [undefined, '10', undefined, undefined, undefined],
  ])('line amount: quantity %s, unit price %s, discount %s, price %s gives %s', (q, up, d, p, suma) => {
    const prvky =
      (q !== undefined ? `<inv:quantity>${q}</inv:quantity>` : '') +
      (d !== undefined ? `<inv:discountPercentage>${d}</inv:discountPercentage>` : '') +
      `<inv:homeCurrency><typ:unitPrice>${up}</typ:unitPrice>${p !== undefined ? `<typ:price>${p}</typ:price>` : ''}</inv:homeCurrency>`;
    expect(faktura(detail(prvky)).polozky[0]!.suma).toBe(suma);
  });

  it('line fields: name from the stock item, code fallback, categories by rate word', () => {
    const d = faktura(
      detail(
        '<inv:note>pozn</inv:note><inv:unit>ks</inv:unit><inv:rateVAT>none</inv:rateVAT><inv:percentVAT>20</inv:percentVAT><inv:discountPercentage>5</inv:discountPercentage>' +
          '<inv:stockItem><typ:stockItem><typ:ids>SKL-1</typ:ids></typ:stockItem></inv:stockItem>',
        '<inv:text>Služba</inv:text><inv:code>K1</inv:code><inv:rateVAT>low</inv:rateVAT><inv:percentVAT>0</inv:percentVAT>',
      ),
    );
    expect(d.polozky[0]).toEqual({
      cislo: '1',
      nazov: 'SKL-1',
      popis: 'pozn',
      jednotka: 'ks',
      dphSadzba: 20,
      zlavaPercento: 5,
      kodPredavajuci: 'SKL-1',
      zlavyPrirazky: [],
      klasifikacia: [],
      atributy: [],
    });
    expect(d.polozky[1]).toMatchObject({ cislo: '2', nazov: 'Služba', kodPredavajuci: 'K1', dphSadzba: 0 });
    expect(d.polozky[1]).not.toHaveProperty('dphKategoria');
  });

  it.each<[string, string, string[], Record<string, unknown>[]]>([
    ['rate inferred from amounts', '<typ:priceLow>1000</typ:priceLow><typ:priceLowVAT>120</typ:priceLowVAT>', [], [{ zaklad: 1000, dan: 120, sadzba: 12, kategoria: 'S' }]],
    [
      'rate from the first low line with a rate',
      '<typ:priceLow>1000</typ:priceLow><typ:priceLowVAT>120</typ:priceLowVAT>',
      [
        '<inv:rateVAT>high</inv:rateVAT><inv:percentVAT>23</inv:percentVAT>',
        '<inv:rateVAT>low</inv:rateVAT><inv:percentVAT>0</inv:percentVAT>',
        '<inv:rateVAT>low</inv:rateVAT><inv:percentVAT>12.5</inv:percentVAT>',
        '<inv:rateVAT>low</inv:rateVAT><inv:percentVAT>5</inv:percentVAT>',
      ],
      [{ zaklad: 1000, dan: 120, sadzba: 12.5, kategoria: 'S' }],
    ],
    ['inferred rate rounds its half up', '<typ:price3>1000</typ:price3><typ:price3VAT>102.5</typ:price3VAT>', [], [{ zaklad: 1000, dan: 102.5, sadzba: 10.3, kategoria: 'S' }]],
    ['base from total minus VAT', '<typ:priceHighSum>1230</typ:priceHighSum><typ:priceHighVAT>230</typ:priceHighVAT>', [], [{ zaklad: 1000, dan: 230, sadzba: 23, kategoria: 'S' }]],
    ['only priceNone', '<typ:priceNone>100</typ:priceNone>', [], [{ zaklad: 100, dan: 0, sadzba: 0 }]],
    ['VAT without base', '<typ:priceHighVAT>5</typ:priceHighVAT>', [], [{ dan: 5, kategoria: 'S' }]],
    ['zero classes give no rows', '<typ:priceNone>0</typ:priceNone><typ:priceLow>0</typ:priceLow><typ:priceLowVAT>0</typ:priceLowVAT><typ:priceHighSum>50</typ:priceHighSum>', [], []],
    [
      'classes in fixed order: none, low, third, high',
      '<typ:priceHigh>100</typ:priceHigh><typ:priceHighVAT>20</typ:priceHighVAT><typ:price3>10</typ:price3><typ:price3VAT>1</typ:price3VAT><typ:priceNone>5</typ:priceNone><typ:priceLow>10</typ:priceLow><typ:priceLowVAT>1</typ:priceLowVAT>',
      [],
      [
        { zaklad: 5, dan: 0, sadzba: 0 },
        { zaklad: 10, dan: 1, sadzba: 10, kategoria: 'S' },
        { zaklad: 10, dan: 1, sadzba: 10, kategoria: 'S' },
        { zaklad: 100, dan: 20, sadzba: 20, kategoria: 'S' },
      ],
    ],
  ])('VAT rows: %s', (_n, hc, polozky, riadky) => {
    const d = faktura((polozky.length ? detail(...polozky) : '') + suhrn(hc));
    expect(d.rozpisDph).toEqual(riadky);
    if (!riadky.length) expect(d.sumy).toEqual({});
  });

  it('rounding 0.40 on 1000 + 210 is added to the amount due', () => {
    const d = faktura(
      suhrn('<typ:priceHigh>1000</typ:priceHigh><typ:priceHighVAT>210</typ:priceHighVAT><typ:round><typ:priceRound>0.40</typ:priceRound></typ:round>'),
    );
    expect(d.sumy).toEqual({ bezDph: 1000, dph: 210, sDph: 1210, zaokruhlenie: 0.4, naUhradu: 1210.4 });
  });

  it('no class amounts: no rows and no totals, even with line amounts', () => {
    const d = faktura(detail('<inv:homeCurrency><typ:price>10</typ:price></inv:homeCurrency>') + suhrn(''));
    expect(d.polozky[0]!.suma).toBe(10);
    expect(d.rozpisDph).toEqual([]);
    expect(d.sumy).toEqual({});
  });

  it.each([
    ['<typ:paymentType>draft</typ:paymentType>', { sposobKod: '30' }],
    ['<typ:paymentType>cash</typ:paymentType>', { sposobKod: '10' }],
    ['<typ:paymentType>creditcard</typ:paymentType><typ:ids>Karta</typ:ids>', { sposobKod: '48', sposobText: 'Karta' }],
    ['<typ:paymentType>postal</typ:paymentType>', { sposobKod: '30' }],
    ['<typ:paymentType>delivery</typ:paymentType>', { sposobText: 'delivery' }],
    ['<typ:paymentType>advance</typ:paymentType><typ:ids>Záloha</typ:ids>', { sposobText: 'Záloha' }],
    ['<typ:paymentType>barter</typ:paymentType>', { sposobText: 'barter' }],
    ['<typ:paymentType>constructor</typ:paymentType>', { sposobText: 'constructor' }],
  ])('payment type %s', (pt, cakane) => {
    expect(faktura(hlavicka(`<inv:paymentType>${pt}</inv:paymentType>`)).platba).toEqual({ ucty: [], ...cakane });
  });

  it('payment account and symbols', () => {
    const d = faktura(
      hlavicka(
        '<inv:account><typ:ids>TB</typ:ids><typ:bankCode>1100</typ:bankCode></inv:account><inv:symVar>123</inv:symVar><inv:symConst>0308</inv:symConst><inv:symSpec>9</inv:symSpec>',
      ),
    );
    expect(d.platba).toEqual({ ucty: [{ cislo: 'TB', kodBanky: '1100' }], vs: '123', ks: '0308', ss: '9' });
    expect(d.cislo).toBe('123');
  });

  it.each<[string, string, Record<string, unknown> | undefined]>([
    ['SK VAT number in dic moves to icDph', '<typ:name>Ján</typ:name><typ:dic>SK2020123456</typ:dic>', { nazov: 'Ján', icDph: 'SK2020123456' }],
    ['ten-digit dic stays', '<typ:dic>2020123456</typ:dic>', { dic: '2020123456' }],
    ['lower-case prefix stays', '<typ:dic>sk2020123456</typ:dic>', { dic: 'sk2020123456' }],
    ['dic kept next to an icDph', '<typ:dic>CZ1</typ:dic><typ:icDph>CZ2</typ:icDph>', { dic: 'CZ1', icDph: 'CZ2' }],
    ['zip alone makes no address', '<typ:zip>81101</typ:zip>', {}],
    ['city alone makes an address', '<typ:city>Nitra</typ:city><typ:country><typ:ids>sk</typ:ids></typ:country>', { adresa: { riadky: [], mesto: 'Nitra', krajina: 'sk' } }],
    ['division without company', '<typ:name>Eva</typ:name><typ:division>Sklad</typ:division>', { nazov: 'Eva', obchodnyNazov: 'Sklad' }],
    ['mobile when no phone', '<typ:mobilPhone>0900</typ:mobilPhone>', { kontakt: { telefon: '0900' } }],
  ])('party: %s', (_n, adresa, cakane) => {
    const el = parsujXml(`<typ:address xmlns:typ="http://www.stormware.cz/schema/version_2/type.xsd">${adresa}</typ:address>`).dok!.koren;
    expect(stranaPohoda(el)).toEqual({ identifikatory: [], ...cakane });
  });

  it('halves round towards positive infinity', () => {
    expect([0.005, -0.005, 2.675, -2.675, 1.125].map((x) => zaokruhliNahor(x, 2))).toEqual([0.01, 0, 2.68, -2.67, 1.13]);
  });
});
