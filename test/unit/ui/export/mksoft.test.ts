import { describe, expect, it } from 'vitest';
import { novyDoklad, type Doklad, type RiadokDph } from '../../../../core/model';
import type { Firma } from '../../../../ui/pracovisko/firmy';
import { mkSoftAdresy } from '../../../../ui/export/mkSoftAdresy';
import { mkSoftFaktury, slotyDph } from '../../../../ui/export/mkSoftFaktury';
import { docasnyPriecinok, spusti, zapis, zaznamUkazky, zaznamyKorpusu } from './pomocnik';

/** Decodes with iconv and checks well-formedness with xmllint: neither is our own code. */
function precitaj(bajty: Uint8Array): string {
  const cesta = zapis(docasnyPriecinok(), 'mk.xml', bajty);
  spusti('xmllint', ['--noout', cesta]);
  return spusti('iconv', ['-f', 'windows-1250', '-t', 'utf-8', cesta]);
}

const rozpis = (...sadzby: number[]): RiadokDph[] => sadzby.map((sadzba) => ({ sadzba, zaklad: 10, dan: 1 }));

describe('VAT slots', () => {
  it.each([
    [[23, 5], [23, 5, undefined]],
    [[23, 19], [23, undefined, 19]],
    [[19, 5], [19, 5, undefined]],
    [[5, 23, 23, 0], [23, 5, undefined]],
    [[10, 5], [10, 5, undefined]],
    [[20, 15, 12], [20, 15, 12]],
    [[23, 19, 10, 5], [23, 10, 19]],
    [[0], [undefined, undefined, undefined]],
  ])('rates %j fill the slots %j', (sadzby, sloty) => {
    expect(slotyDph(rozpis(...sadzby))).toEqual(sloty);
  });
});

describe('mkSoftFaktury', () => {
  it('writes the sample invoice line by line in Windows-1250', () => {
    const bajty = mkSoftFaktury([zaznamUkazky().doklad!]);
    expect(bajty.includes(0xbe)).toBe(true); // ľ as one byte
    expect(precitaj(bajty)).toBe(
      '<?xml version="1.0" encoding="windows-1250"?>\r\n' +
        '<data verzia="2">\n' +
        '\t<faktura>\n' +
        '\t\t<pz>P</pz><typ>FV</typ><cislo>2026045</cislo>\n' +
        '\t\t<vsymbol>2026045</vsymbol>\n' +
        '\t\t<datum>15.10.2026</datum><datumdodania>15.10.2026</datumdodania><datumsplatnosti>29.10.2026</datumsplatnosti>\n' +
        '\t\t<text>Testovací odberateľ a.s.</text><mena>EUR</mena>\n' +
        '\t\t<odberatel>\n' +
        '\t\t\t<ico>87654326</ico><dic>2120987654</dic><icdph>SK2120987654</icdph>\n' +
        '\t\t\t<nazov1>Testovací odberateľ a.s.</nazov1>\n' +
        '\t\t\t<ulica>Pokusná 7</ulica><psc>04001</psc><obec>Košice</obec><stat>Slovensko</stat><kodstatu>SK</kodstatu>\n' +
        '\t\t\t\n' +
        '\t\t</odberatel>\n' +
        '\t\t<pdph1>23</pdph1><pdph2>5</pdph2>\n' +
        '\t\t<rekapitulaciadph><bezdph1>1350</bezdph1><dph1>310.5</dph1><bezdph2>39.8</bezdph2><dph2>1.99</dph2></rekapitulaciadph>\n' +
        '\t</faktura>\r\n' +
        '</data>\r\n',
    );
  });

  it('writes a foreign prepayment invoice with its delivery place, rate, rounding and escaping; leaves out delivery notes', () => {
    const d: Doklad = novyDoklad('ubl', 'Invoice', 'CZK');
    Object.assign(d, { druh: 'zalohova', cislo: 'ZF-2026/0045', kurz: 25.125, datumVystavenia: '2026-03-01', datumDanovy: '2026-02-28' });
    d.referencie.predchadzajuce = [{ cislo: 'F-1' }, { cislo: 'F-2' }];
    d.referencie.objednavka = 'OBJ <7> & spol';
    d.odberatel = {
      identifikatory: [],
      nazov: 'Velmi dlouhý název české společnosti s ručením omezeným',
      ico: '27082440',
      icDph: 'CZ27082440',
      adresa: { riadky: ['Náměstí 1', 'Budova B'], mesto: 'Brno', psc: '602 00', krajina: 'CZ' },
      kontakt: { meno: 'Jana Nováková', telefon: '+420 777 123 456', email: 'jana@example.cz' },
    };
    d.dodanie = { strana: { identifikatory: [], nazov: 'Sklad Brno', adresa: { riadky: ['Skladová 3', 'Hala 2'], mesto: 'Brno', psc: '602 00' } } };
    d.rozpisDph = [{ sadzba: 21, zaklad: 100.005, dan: 21.0049 }, { sadzba: 0, zaklad: 5 }, { kategoria: 'O', zaklad: 2.5 }];
    d.sumy.zaokruhlenie = -0.01;
    const dodaci = novyDoklad('ubl', 'DespatchAdvice', 'EUR');
    dodaci.druh = 'dodaci';
    const riadky = precitaj(mkSoftFaktury([d, dodaci])).split('\n');
    expect(riadky.filter((r) => r.includes('<faktura>'))).toHaveLength(1);
    expect(riadky.slice(3)).toEqual([
      '\t\t<pz>PX</pz><typ>FV</typ><cislo>20260045</cislo><cislodf>ZF-2026/0045</cislodf>',
      '\t\t<cisloopravy>F-1</cisloopravy>',
      '\t\t<datum>01.03.2026</datum><datumdodania>28.02.2026</datumdodania>',
      '\t\t<objednavka>OBJ &lt;7&gt; &amp; spol</objednavka><text>Velmi dlouhý název české společnosti s ručením omezeným</text><mena>CZK</mena><kurz>25.125</kurz>',
      '\t\t<odberatel>',
      '\t\t\t<regcislozahr>27082440</regcislozahr><icdph>CZ27082440</icdph>',
      '\t\t\t<nazov1>Velmi dlouhý název české společnosti s r</nazov1><kontaktosoba>Jana Nováková</kontaktosoba>',
      '\t\t\t<ulica>Náměstí 1, Budova B</ulica><psc>60200</psc><obec>Brno</obec><stat>Česká republika</stat><kodstatu>CZ</kodstatu>',
      '\t\t\t<telefon>+420 777 123 456</telefon><email>jana@example.cz</email>',
      '\t\t\t<prevadzka><nazov1>Sklad Brno</nazov1><ulica>Skladová 3</ulica><psc>60200</psc><obec>Brno</obec></prevadzka>',
      '\t\t</odberatel>',
      '\t\t<pdph1>21</pdph1>',
      '\t\t<rekapitulaciadph><bezdph1>100.01</bezdph1><dph1>21</dph1><bezdph0>5</bezdph0><bezdph0>2.5</bezdph0><zaokruhlenie>-0.01</zaokruhlenie></rekapitulaciadph>',
      '\t</faktura>\r',
      '</data>\r',
      '',
    ]);
  });

  it('leaves out an empty number and writes the whole corpus as a well-formed file', () => {
    const d = novyDoklad('ubl', 'Invoice', 'EUR');
    expect(precitaj(mkSoftFaktury([d]))).toContain('\t\t<pz>P</pz><typ>FV</typ>\n');
    const doklady = zaznamyKorpusu().flatMap((z) => (z.doklad && !z.doklad.neuplny ? [z.doklad] : []));
    const text = precitaj(mkSoftFaktury(doklady));
    expect(text.split('<faktura>').length - 1).toBe(doklady.filter((x) => x.druh !== 'dodaci').length);
  });
});

function firma(f: Partial<Firma>): Firma {
  return { kluc: 'k', nazov: '', role: ['odberatel'], pocet: 1, obrat: 0, zmeny: 0, prevadzky: new Map(), ...f };
}

describe('mkSoftAdresy', () => {
  it('numbers parties without identifiers, treats a party without country as domestic and lists delivery places', () => {
    const firmy = [
      firma({ nazov: 'Česká firma', ico: '27082440', icDph: 'CZ27082440', dic: 'CZ27082440' }),
      firma({
        nazov: 'Rakúska GmbH & Co', ico: 'FN 123', krajina: 'AT', psc: '1010 Wien', telefon: '+43 1 234 5678 9012 3456 7890 1234 5678',
        prevadzky: new Map([
          ['A', { nazov: 'Sklad', ulica: 'Hauptstraße 1', psc: '4020 ', mesto: 'Linz' }],
          ['B', { nazov: 'Predajňa', nazov2: 'Shop' }],
        ]),
      }),
      firma({ nazov: 'Ján Malý', mesto: 'Žilina' }),
    ];
    expect(precitaj(mkSoftAdresy(firmy))).toBe(
      '<?xml version="1.0" encoding="windows-1250"?>\r\n<data>\r\n\t<firmy>' +
        '\n\t\t<firma>' +
        '\n\t\t\t<ico>27082440</ico><dic>CZ27082440</dic><icdph>CZ27082440</icdph>' +
        '\n\t\t\t<nazov1>Česká firma</nazov1>' +
        '\n\t\t\t<stat>Slovensko</stat><kodstatu>SK</kodstatu><eu>A</eu>' +
        '\n\t\t\t' +
        '\n\t\t</firma>' +
        '\n\t\t<firma>' +
        '\n\t\t\t<regcislozahr>FN 123</regcislozahr>' +
        '\n\t\t\t<nazov1>Rakúska GmbH &amp; Co</nazov1>' +
        '\n\t\t\t<psc>1010 </psc><stat>Rakúsko</stat><kodstatu>AT</kodstatu><eu>A</eu>' +
        '\n\t\t\t<telefon>+43 1 234 5678 9012 3456 7890 </telefon>' +
        '\n\t\t\t<prevadzky>' +
        '\n\t\t\t<prevadzka><kod>001</kod><nazov1>Sklad</nazov1><ulica>Hauptstraße 1</ulica><psc>4020</psc><obec>Linz</obec></prevadzka>' +
        '\n\t\t\t<prevadzka><kod>002</kod><nazov1>Predajňa</nazov1><nazov2>Shop</nazov2></prevadzka>' +
        '\n\t\t\t</prevadzky>' +
        '\n\t\t</firma>' +
        '\n\t\t<firma>' +
        '\n\t\t\t<id>3</id>' +
        '\n\t\t\t<nazov1>Ján Malý</nazov1>' +
        '\n\t\t\t<obec>Žilina</obec><stat>Slovensko</stat><kodstatu>SK</kodstatu><eu>A</eu>' +
        '\n\t\t\t' +
        '\n\t\t</firma>' +
        '\r\n\t</firmy>\r\n</data>\r\n',
    );
  });
});
