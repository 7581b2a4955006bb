import { beforeEach, describe, expect, it } from 'vitest';
import { nastavPoleFiltra } from '../../../../ui/pohlady/akcieFiltrov';
import { citajDatum, citajSumu, nazovMesiaca, obsahSuctov, panelFiltrov, popisyAktivnychFiltrov } from '../../../../ui/pohlady/panelFiltrov';
import { nastavJazyk } from '../../../../ui/slovnik';
import { stav, vymazStav, type SuhrnZalohy } from '../../../../ui/pracovisko/stav';
import { prepocitajZobrazene } from '../../../../ui/pracovisko/zobrazene';
import { zaznam } from '../zaznamyZoznamu';

/** Options of one select as value=label pairs, and whether it is disabled. */
function moznosti(h: string, id: string): { vypnuty: boolean; moznosti: string[] } | undefined {
  const m = new RegExp(`<select id="${id}"[^>]*?( disabled)?>(.*?)</select>`, 's').exec(h);
  if (!m) return undefined;
  return {
    vypnuty: !!m[1],
    moznosti: [...m[2]!.matchAll(/<option value="([^"]*)"( selected)?>([^<]*)<\/option>/g)].map((o) => `${o[1]}=${o[3]}${o[2] ? '*' : ''}`),
  };
}

const zaloha: SuhrnZalohy = { firma: '', dokladov: 0, suborov: 0, ok: 0, zmenene: [], chybajuce: [], mimoIndexu: 0 };

beforeEach(() => {
  nastavJazyk('sk');
  vymazStav();
  stav.filter = { text: '' };
  stav.polozky = [
    zaznam({ datum: '2025-12-01', druh: 'dobropis', odberatel: { nazov: 'Beta', ico: '2' }, sDph: 10 }),
    zaznam({ datum: '2026-10-15', odberatel: { nazov: 'Alfa', ico: '1' }, sDph: 30, format: 'cii' }),
    zaznam({ datum: '2026-02-03', druh: 'dodaci', odberatel: { nazov: 'Alfa nová', ico: '1' }, mena: 'CZK', sDph: 500 }),
    zaznam({ datum: '2026-10-01', odberatel: {} }),
    zaznam({ bezDokladu: 'xml:zlé' }),
  ];
  prepocitajZobrazene();
});

describe('filter panel', () => {
  it('offers what the workspace holds, in the documented order', () => {
    const h = panelFiltrov().text;
    expect(moznosti(h, 'f-rok')).toEqual({ vypnuty: false, moznosti: ['=Všetko', '2026=2026', '2025=2025'] });
    expect(moznosti(h, 'f-mesiac')).toEqual({ vypnuty: true, moznosti: ['=Všetko'] });
    // Alfa's name is from its newest document; a counterparty without IČO or name is a group of its own.
    expect(moznosti(h, 'f-firma')?.moznosti).toEqual(['=Všetko', 'ico:1=Alfa (2)', 'ico:2=Beta (1)', 'n:=bez názvu a IČO (1)']);
    expect(moznosti(h, 'f-druh')?.moznosti).toEqual(['=Všetko', 'faktura=Faktúra', 'dobropis=Dobropis', 'dodaci=Dodací list']);
    expect(moznosti(h, 'f-splatnost')?.moznosti).toEqual(['=Všetko', 'uplynula=Splatnosť uplynula', 'buduca=Pred splatnosťou']);
    expect(moznosti(h, 'f-format')?.moznosti).toEqual(['=Všetko', 'ubl=UBL', 'cii=CII', 'neznamy=neznámy']);
    expect(moznosti(h, 'f-stav')?.moznosti).toEqual(['=Všetko', 'chyby=S chybami', 'ok=Bez chýb']);
    expect(moznosti(h, 'f-smer')).toBeUndefined();
    expect(moznosti(h, 'f-integrita')).toBeUndefined();
    expect(h).toContain('<span>Firma</span><select id="f-firma"');
    expect(h).toMatch(/<input type="search" id="f-text" value="" placeholder="Hľadať \(číslo, firma, IČO, položka…\)"/);
    expect(h).toContain('<input type="text" id="f-sumaOd" data-filter="sumaOd" value="" inputmode="decimal"');
  });

  it('lists the months of the chosen year by name, and backup fields only with backups', () => {
    stav.filter.rok = '2026';
    stav.filter.mesiac = '2026-10';
    stav.zalohy = [zaloha];
    stav.polozky[0]!.zaloha = { smer: 'prijate', integrita: 'ok' };
    let h = panelFiltrov().text;
    expect(moznosti(h, 'f-mesiac')).toEqual({ vypnuty: false, moznosti: ['=Všetko', '2026-02=február 2026', '2026-10=október 2026*'] });
    expect(moznosti(h, 'f-smer')?.moznosti).toEqual(['=Všetko', 'odoslane=Odoslané', 'prijate=Prijaté']);
    expect(moznosti(h, 'f-integrita')?.moznosti).toEqual(['=Všetko', 'problem=Len s problémom']);
    expect(h).toContain('<span>Protistrana</span><select id="f-firma"');
    nastavJazyk('en');
    h = panelFiltrov().text;
    expect(moznosti(h, 'f-mesiac')?.moznosti).toEqual(['=All', '2026-02=February 2026', '2026-10=October 2026*']);
    expect(nazovMesiaca('2026-13')).toBe('2026-13');
  });

  it('lists companies by name, not by amount, with the nameless group labelled and last', () => {
    stav.polozky = [
      zaznam({ odberatel: { nazov: 'Žilinská a.s.', ico: '3' }, sDph: 9000 }),
      zaznam({ odberatel: {}, sDph: 5000 }),
      zaznam({ odberatel: {}, sDph: 1 }),
      zaznam({ odberatel: { nazov: 'Čadca s.r.o.', ico: '4' }, sDph: 2 }),
      zaznam({ odberatel: { nazov: 'Cestné stavby', ico: '5' }, sDph: 3 }),
      zaznam({ odberatel: { ico: '6' }, sDph: 7000 }),
      zaznam({ odberatel: { nazov: 'alfa', ico: '7' }, sDph: 4 }),
    ];
    const firmy = (): string[] | undefined => moznosti(panelFiltrov().text, 'f-firma')?.moznosti;
    expect(firmy()).toEqual(['=Všetko', 'ico:6=6 (1)', 'ico:7=alfa (1)', 'ico:5=Cestné stavby (1)', 'ico:4=Čadca s.r.o. (1)', 'ico:3=Žilinská a.s. (1)', 'n:=bez názvu a IČO (2)']);
    nastavJazyk('en');
    expect(firmy()?.at(-1)).toBe('n:=without name and ID (2)');
  });

  it('names the formats in the format filter, in the interface language where they have no proper name', () => {
    stav.polozky = (['pohoda', 'isdoc', 'nusk', 'nazov-suboru'] as const).map((format) => zaznam({ format }));
    stav.polozky.push(zaznam({ bezDokladu: 'xml:zlé' }));
    expect(moznosti(panelFiltrov().text, 'f-format')?.moznosti).toEqual([
      '=Všetko', 'pohoda=POHODA', 'isdoc=ISDOC', 'nusk=FORM studio (nusk)', 'nazov-suboru=len názov súboru', 'neznamy=neznámy',
    ]);
    nastavJazyk('en');
    expect(moznosti(panelFiltrov().text, 'f-format')?.moznosti?.slice(-2)).toEqual(['nazov-suboru=file name only', 'neznamy=unknown']);
  });

  it('shows the totals of the displayed entries per currency', () => {
    const h = obsahSuctov().text.replace(/<[^>]+>/g, ' ').replace(/\s+/g, ' ').trim();
    expect(h).toBe('Počet 3 Bez DPH 0,00 € DPH 0,00 € S DPH 20,00 € Počet 1 Bez DPH 0,00 CZK DPH 0,00 CZK S DPH 500,00 CZK');
    stav.filter.text = 'alfa';
    prepocitajZobrazene();
    expect(obsahSuctov().text).toContain('30,00');
  });

  it('holds back the options of a select with very many choices until it is reached', () => {
    stav.polozky = Array.from({ length: 400 }, (_, i) => zaznam({ odberatel: { nazov: `Firma ${i}`, ico: String(1000 + i) } }));
    stav.filter.firma = 'ico:1007';
    const h = panelFiltrov().text;
    expect(h).toContain('data-filter="firma" data-doplnit="1"');
    expect(moznosti(h, 'f-firma')?.moznosti).toEqual(['=Všetko', 'ico:1007=Firma 7 (1)*']);
  });
});

describe('amount fields', () => {
  it.each<[string, number | undefined]>([
    ['1000,50', 1000.5],
    ['1000.50', 1000.5],
    ['1 000,50', 1000.5],
    ['1\u00a0000,50', 1000.5],
    ['1\u202f000.5', 1000.5],
    [' 12 ', 12],
    [',5', 0.5],
    ['-20,5', -20.5],
    ['\u221220', -20],
    ['', undefined],
    ['   ', undefined],
    ['1.000,50', NaN],
    ['1,000.50', NaN],
    ['12x', NaN],
    ['1e3', NaN],
    ['--1', NaN],
    [',', NaN],
  ])('%j reads as %s', (text, ocakavane) => {
    expect(citajSumu(text)).toBe(ocakavane);
  });

  it('applies a decimal comma, and keeps an unreadable text in its box, marked, without filtering by it', () => {
    expect(nastavPoleFiltra('sumaOd', '1 000,50')).toBe(true);
    expect(stav.filter.sumaOd).toBe(1000.5);
    expect(panelFiltrov().text).toContain('id="f-sumaOd" data-filter="sumaOd" value="1 000,50" inputmode="decimal"');
    expect(panelFiltrov().text).not.toContain('aria-invalid');
    nastavPoleFiltra('sumaDo', '2.000,00');
    expect(stav.filter).toEqual({ text: '', sumaOd: 1000.5 });
    const h = panelFiltrov().text;
    expect(h).toContain('id="f-sumaDo" data-filter="sumaDo" value="2.000,00" inputmode="decimal" autocomplete="off" aria-invalid="true" aria-describedby="f-suma-chyba"');
    expect(h).toContain('<p class="f-chyba" id="f-suma-chyba">Sumu sa nedá prečítať. Napíšte napr. 1 000,50.</p>');
    nastavPoleFiltra('sumaDo', '2000');
    expect(panelFiltrov().text).not.toContain('f-suma-chyba');
    nastavPoleFiltra('sumaOd', '');
    expect(stav.filter).toEqual({ text: '', sumaDo: 2000 });
    expect(panelFiltrov().text).toContain('id="f-sumaOd" data-filter="sumaOd" value="" inputmode="decimal" autocomplete="off">');
  });
});

describe('date fields', () => {
  it.each<[string, string | null | undefined]>([
    ['1. 1. 2024', '2024-01-01'],
    ['01.01.2024', '2024-01-01'],
    ['1.1.2024', '2024-01-01'],
    [' 31. 12. 2024 ', '2024-12-31'],
    ['29/02/2024', '2024-02-29'],
    ['2024-01-05', '2024-01-05'],
    ['', undefined],
    ['29. 2. 2023', null],
    ['31.04.2024', null],
    ['12/13/2026', null],
    ['1. 1. 24', null],
    ['včera', null],
  ])('%j reads as %s', (text, ocakavane) => {
    expect(citajDatum(text)).toBe(ocakavane);
  });

  it('shows a set date in the interface language, keeps an unreadable one marked, and an empty field is empty', () => {
    expect(panelFiltrov().text).toContain('<input type="text" id="f-od" data-filter="od" value="" inputmode="numeric" autocomplete="off">');
    nastavPoleFiltra('od', '01.01.2024');
    expect(stav.filter.od).toBe('2024-01-01');
    nastavPoleFiltra('do', '32. 1. 2024');
    expect(stav.filter.do).toBeUndefined();
    const h = panelFiltrov().text;
    expect(h).toContain('id="f-od" data-filter="od" value="01.01.2024"');
    expect(h).toContain('id="f-do" data-filter="do" value="32. 1. 2024" inputmode="numeric" autocomplete="off" aria-invalid="true" aria-describedby="f-datum-chyba"');
    expect(h).toContain('<p class="f-chyba" id="f-datum-chyba">Dátum sa nedá prečítať. Napíšte napr. 1. 1. 2024.</p>');
    nastavPoleFiltra('do', '');
    nastavPoleFiltra('od', '');
    stav.filter.od = '2024-03-05';
    expect(panelFiltrov().text).toContain('id="f-od" data-filter="od" value="5. 3. 2024"');
    nastavJazyk('en');
    expect(panelFiltrov().text).toContain('id="f-od" data-filter="od" value="05/03/2024"');
  });
});

describe('active filters in words', () => {
  it('names each set field with its label and shown value, in the interface language', () => {
    stav.filter = { text: ' alfa ', rok: '2026', mesiac: '2026-10', od: '2026-01-05', firma: 'ico:1', druh: 'dobropis', sumaOd: 1000.5, format: 'cii', stav: 'chyby', splatnost: 'uplynula' };
    expect(popisyAktivnychFiltrov()).toEqual([
      'Hľadanie: „alfa“', 'Rok: 2026', 'Mesiac: október 2026', 'Od: 5. 1. 2026', 'Firma: Alfa', 'Typ dokladu: Dobropis',
      'Splatnosť: Splatnosť uplynula', 'Suma s DPH od: 1\u00a0000,50', 'Formát: CII', 'Výsledok kontroly: S chybami',
    ]);
    nastavJazyk('en');
    stav.filter = { text: '', firma: 'n:', sumaDo: 5 };
    expect(popisyAktivnychFiltrov()).toEqual(['Company: without name and ID', 'Amount with VAT to: 5.00']);
  });
});

describe('nastavPoleFiltra', () => {
  it.each<[string, string, Record<string, unknown>]>([
    ['rok', '2026', { text: '', rok: '2026' }],
    ['sumaOd', '12.5', { text: '', sumaOd: 12.5 }],
    ['sumaDo', 'x', { text: '' }],
    ['druh', '', { text: '' }],
    ['text', 'nie', { text: '' }],
    ['neznáme', '1', { text: '' }],
  ])('%s = %s', (pole, hodnota, ocakavane) => {
    nastavPoleFiltra(pole, hodnota);
    expect(stav.filter).toEqual(ocakavane);
  });

  it('drops the month when the year changes', () => {
    nastavPoleFiltra('rok', '2026');
    nastavPoleFiltra('mesiac', '2026-10');
    nastavPoleFiltra('rok', '2025');
    expect(stav.filter).toEqual({ text: '', rok: '2025' });
  });
});
