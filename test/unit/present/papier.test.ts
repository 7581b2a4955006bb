// The invoice sheet, read back through a real HTML parser (jsdom).
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { JSDOM } from 'jsdom';
import { afterEach, describe, expect, it } from 'vitest';
import { nacitajDoklady } from '../../../core/nacitanie';
import { novaPolozka, novaStrana, novyDoklad, type Doklad, type Polozka } from '../../../core/model';
import { blokStrany, obsahPolozky, papierDokladu, riadokKv, textDph } from '../../../present/papier';
import { html } from '../../../present/html';
import type { Upozornenie } from '../../../present/kontrola';
import { zaznamyZBajtov } from '../../../ui/prijem/zaznamy';
import { nastavJazyk } from '../../../ui/slovnik';
import { ukazkovaFaktura } from '../../../ui/prijem/ukazka';

const repoRoot = path.resolve(import.meta.dirname, '../../..');
const korpus = path.resolve(repoRoot, '../shared/corpus');

afterEach(() => nastavJazyk('sk'));

// One window; each fragment is parsed into a fresh document as innerHTML would in the viewer.
const okno = new JSDOM('<!doctype html>').window;

function dom(fragment: string): Document {
  const d = okno.document.implementation.createHTMLDocument('');
  d.body.innerHTML = fragment;
  return d;
}

function ukazka(): Doklad {
  return nacitajDoklady(ukazkovaFaktura).doklady[0]!;
}

const ZDROJ = { nazov: 'f.xml' };

function papier(d: Doklad, upozornenia: Upozornenie[] = []): Document {
  return dom(papierDokladu(d, ZDROJ, upozornenia));
}

const text = (e: Element | null | undefined): string => (e?.textContent ?? '').replace(/\s+/g, ' ').trim();
/** Texts of the child elements, joined by a space (adjacent spans carry no space of their own). */
const deti = (e: Element): string => [...e.children].map(text).join(' ');

/** Label → value of every key-value row under `koren`. */
function kv(koren: Element | Document): Map<string, string> {
  return new Map([...koren.querySelectorAll('.kv')].map((r) => [text(r.querySelector('.k')), text(r.querySelector('.v'))]));
}

// Markup this sheet itself writes; anything else in the DOM came from document data.
const ZNACKY = new Set([
  'ARTICLE', 'HEADER', 'FOOTER', 'SECTION', 'DIV', 'SPAN', 'H3', 'B', 'I', 'BR', 'P', 'UL', 'LI', 'BUTTON',
  'TABLE', 'THEAD', 'TBODY', 'TR', 'TH', 'TD', 'FIGURE', 'FIGCAPTION', 'svg', 'rect', 'path',
]);

describe('papierDokladu on the corpus', () => {
  const subory = ['ubl', 'cii', 'isdoc', 'pohoda', 'other'].flatMap((p) =>
    readdirSync(path.join(korpus, p)).sort().map((f) => `${p}/${f}`),
  );

  it('renders every document of every sample file into well-formed sheet markup', () => {
    let listov = 0;
    for (const rel of subory) {
      const zaznamy = zaznamyZBajtov(new Uint8Array(readFileSync(path.join(korpus, rel))), { nazov: path.basename(rel), relativna: rel });
      for (const z of zaznamy) {
        if (!z.doklad) continue;
        const d = dom(papierDokladu(z.doklad, z.zdroj, z.upozornenia));
        const clanky = d.body.children;
        expect(clanky.length, rel).toBe(1);
        expect(clanky[0]!.className).toBe('papier');
        for (const e of d.body.querySelectorAll('*')) expect(ZNACKY.has(e.tagName), `${rel}: <${e.tagName}>`).toBe(true);
        expect(text(d.querySelector('.p-paticka span'))).toBe(`Vytlačené z XML: ${rel}`);
        listov++;
      }
    }
    expect(listov).toBeGreaterThan(100);
  }, 120_000);
});

describe('escaping of document data', () => {
  const ZLE = '<img src=x onerror=alert(1)>"\'&<b>';

  // Every text anywhere in the record becomes the hostile text, codes included.
  function otrav<T>(h: T): T {
    if (typeof h === 'string') return ZLE as T;
    if (Array.isArray(h)) return h.map(otrav) as T;
    if (h && typeof h === 'object') return Object.fromEntries(Object.entries(h).map(([k, v]) => [k, otrav(v)])) as T;
    return h;
  }

  function plny(): Doklad {
    const d = ukazka();
    const strana = {
      ...d.dodavatel,
      obchodnyNazov: 'x', registracia: 'x', web: 'x', kontakt: { meno: 'x', telefon: 'x', fax: 'x', email: 'x' },
      identifikatory: [{ hodnota: 'x' }, { schema: 'x', hodnota: 'x' }],
      adresa: { riadky: ['x', 'y'], mesto: 'x', psc: 'x', oblast: 'x', krajina: 'x' },
    };
    const polozka: Polozka = {
      ...novaPolozka(), cislo: 'x', nazov: 'x', popis: 'y', jednotka: 'x', kodPredavajuci: 'x', kodKupujuci: 'x',
      kodStandard: { schema: 'x', hodnota: 'x' }, klasifikacia: ['x'], krajinaPovodu: 'x', poznamka: 'x',
      obdobie: { od: 'x', do: 'x' }, objednavkaRiadok: 'x', atributy: [{ nazov: 'x', hodnota: 'x' }],
      zakladMnozstva: 2, hrubaCena: 10, zlavaZCeny: 1, dphKategoria: 'x',
      zlavyPrirazky: [{ prirazka: true, suma: 1, dovod: 'x', dovodKod: 'x', dphKategoria: 'x' }],
    };
    return {
      ...d,
      typKod: 'x', profil: 'x', datumDodania: 'x', datumDanovy: 'x', obdobie: { od: 'x', do: 'x' }, menaDph: 'x', kurz: 2,
      referencie: {
        kupujuci: 'x', objednavka: 'x', predajnaObjednavka: 'x', zmluva: 'x', projekt: 'x', dodaciList: 'x', prijemka: 'x',
        tender: 'x', nakladoveStredisko: 'x', predchadzajuce: [{ cislo: 'x', datum: 'x' }], ine: [{ typ: 'x', hodnota: 'x' }],
      },
      poznamky: ['x'],
      dodavatel: strana, odberatel: strana, prijemcaPlatby: strana, danovyZastupca: strana, dodanie: { strana },
      platba: {
        sposobKod: 'x', sposobText: 'x', referencia: 'x', vs: 'x', ks: 'x', ss: 'x', karta: 'x', podmienky: 'x',
        inkaso: { mandat: 'x', ucetPlatitela: 'x', veritel: 'x' },
        ucty: [{ iban: 'x', cislo: 'x', kodBanky: 'x', nazov: 'x', bic: 'x' }],
      },
      zlavyPrirazky: [{ prirazka: false, suma: 1, dovod: 'x', dovodKod: 'x', dphKategoria: 'x' }],
      polozky: [polozka, { ...novaPolozka(), cislo: 'x', nazov: 'x', textovyRiadok: true }],
      rozpisDph: [{ zaklad: 1, dan: 1, kategoria: 'x', dovod: 'x', dovodKod: 'x' }, { zaklad: 1, dovodKod: 'x' }],
      sumy: { ...d.sumy, dphMenaUctovania: { suma: 1, mena: 'x' } },
      prilohy: [{ id: 'x', popis: 'x', nazovSuboru: 'x', mime: 'x', data: 'x' }, { id: 'x', url: 'x' }, { popis: 'x' }],
      extra: [{ kluc: 'x', hodnota: 'x' }],
    };
  }

  it('never lets a document text become markup', () => {
    const d = otrav(plny());
    const zdroj = { nazov: ZLE, relativna: ZLE };
    const strom = dom(papierDokladu(d, zdroj, [{ uroven: 'chyba', kluc: 'x', kod: 'x', param: {} } as Upozornenie]));
    expect(strom.querySelectorAll('img')).toHaveLength(0);
    for (const e of strom.body.querySelectorAll('*')) {
      expect(ZNACKY.has(e.tagName), e.tagName).toBe(true);
      for (const a of e.getAttributeNames()) expect(a).not.toBe('onerror');
    }
    expect(strom.querySelector('article')!.getAttribute('data-druh')).toBe(ZLE);
    // The hostile text is shown as text, in many places.
    const vyskyty = strom.body.textContent!.split('<img src=x onerror=alert(1)>').length - 1;
    expect(vyskyty).toBeGreaterThan(60);
    expect(text(strom.querySelector('.p-cislo'))).toBe(ZLE);
  });

  it('escapes the label of a key-value row', () => {
    expect(riadokKv('<i>', html`<b>v</b>`).text).toBe('<div class="kv"><span class="k">&lt;i&gt;</span><span class="v"><b>v</b></span></div>');
  });
});

describe('header and parties', () => {
  it.each<[string | undefined, string | undefined]>([
    ['380', undefined],
    ['386', '386 · Zálohová faktúra'],
    ['999', undefined],
    [undefined, undefined],
  ])('type code %s', (typKod, riadok) => {
    const d = ukazka();
    if (typKod) d.typKod = typKod;
    else delete d.typKod;
    const typ = papier(d).querySelector('.p-titul .muted.mala');
    expect(typ ? text(typ) : undefined).toBe(riadok);
  });

  it('shows "—" for a missing number and the error badge only with errors', () => {
    const d = ukazka();
    d.cislo = '';
    const chyba = { uroven: 'chyba', kluc: 'a', kod: 'a', param: {} } as Upozornenie;
    const varovanie = { ...chyba, uroven: 'varovanie' } as Upozornenie;
    const s = papier(d, [chyba, varovanie, chyba]);
    expect(text(s.querySelector('.p-cislo'))).toBe('—');
    expect(s.querySelector('.stitok.chyba')!.className).toBe('stitok chyba bez-tlace');
    expect(text(s.querySelector('.stitok.chyba'))).toBe('2 chyby');
    expect(papier(d, [varovanie]).querySelector('.stitok.chyba')).toBeNull();
  });

  it('shows the sample seller and buyer in full', () => {
    const s = papier(ukazka());
    const [dod, odb] = [...s.querySelectorAll('.strany > section')];
    expect(dod!.className).toBe('strana dod');
    expect(odb!.className).toBe('strana odb');
    expect(text(dod!.querySelector('h3'))).toBe('Dodávateľ');
    expect(text(dod!.querySelector('.strana-nazov'))).toBe('Vzorový dodávateľ s.r.o.');
    expect(dod!.querySelector('.strana-adresa')!.innerHTML).toBe('Ukážková 12<br>81101 Bratislava<br>Slovensko');
    expect([...kv(odb!)]).toEqual([
      ['IČO', '87654326'],
      ['DIČ', '2120987654'],
      ['IČ DPH', 'SK2120987654'],
      ['Elektronická adresa', 'SK2120987654 (VAT (SK))'],
    ]);
    expect(s.querySelector('.strany.vedlajsie')).toBeNull();
  });

  it('leaves out a party with no name, address, IČO or IČ DPH', () => {
    const s = novaStrana();
    s.endpoint = { schema: '0245', hodnota: '123' };
    s.kontakt = { telefon: '0900' };
    expect(blokStrany('X', s, 'odb').text).toBe('');
    expect(blokStrany('X', undefined).text).toBe('');
    s.icDph = 'SK1';
    expect(blokStrany('X', s, 'odb').text).toContain('class="strana odb"');
  });

  it('shows payee, tax representative and delivery party side by side', () => {
    const d = ukazka();
    d.prijemcaPlatby = { ...novaStrana(), nazov: 'Príjemca' };
    d.dodanie = { strana: { ...novaStrana(), nazov: 'Sklad' } };
    const v = papier(d).querySelector('.strany.vedlajsie')!;
    expect([...v.querySelectorAll('h3')].map(text)).toEqual(['Príjemca platby', 'Miesto dodania / príjemca']);
    expect(v.querySelector('section')!.className).toBe('strana');
  });
});

describe('data block', () => {
  it('lists dates, currency, references and extra facts in order, skipping empty ones', () => {
    const d = ukazka();
    d.obdobie = { od: '2026-10-01' };
    d.menaDph = 'EUR';
    d.kurz = 0;
    d.referencie.predchadzajuce = [{ cislo: 'F1', datum: '2026-01-02' }, { cislo: '' }];
    d.referencie.ine = [{ typ: 'objekt', hodnota: 'OBJ-1' }];
    d.extra = [{ kluc: 'uuid', hodnota: 'u-1' }, { kluc: 'formular', hodnota: 'X v1' }];
    const u = papier(d).querySelector('section.udaje')!;
    expect([...kv(u)]).toEqual([
      ['Dátum vystavenia', '15. 10. 2026'],
      ['Dátum vzniku daňovej povinnosti', '15. 10. 2026'],
      ['Dátum splatnosti', '29. 10. 2026'],
      ['Fakturačné obdobie', '1. 10. 2026 –'],
      ['Mena', 'EUR'],
      ['Referencia kupujúceho', '2026045'],
      ['Opravovaná faktúra', 'F1 (2. 1. 2026)'],
      ['Identifikátor objektu', 'OBJ-1'],
      ['UUID', 'u-1'],
    ]);
    expect(u.querySelector('.kv.zvyraznene .k')!.textContent).toBe('Dátum splatnosti');
  });
});

describe('lines', () => {
  function sPolozkami(polozky: Polozka[]): Doklad {
    const d = novyDoklad('ubl', 'UBL 2.1 Invoice', 'EUR');
    d.cislo = '1';
    d.polozky = polozky;
    return d;
  }

  it('leaves the block out without lines and counts only real lines', () => {
    expect(papier(sPolozkami([])).querySelector('table.polozky')).toBeNull();
    const textove = papier(sPolozkami([{ ...novaPolozka(), cislo: '1', nazov: 'Len text\nriadok 2', textovyRiadok: true }]));
    expect(text(textove.querySelector('.blok h3'))).toBe('Položky (0)');
    const riadok = textove.querySelector('tbody tr')!;
    expect(riadok.className).toBe('textovy');
    expect(riadok.querySelectorAll('td')[1]!.getAttribute('colspan')).toBe('5');
    expect(riadok.querySelectorAll('td')[1]!.innerHTML).toBe('Len text<br>riadok 2');
  });

  it('shows the unit and discount columns only when some line needs them', () => {
    const s = papier(
      sPolozkami([
        { ...novaPolozka(), cislo: '1', nazov: 'A', mnozstvo: 2, jednotka: 'HUR', jednCena: 40, suma: 72, zlavaPercento: 10, dphKategoria: 'S', dphSadzba: 23 },
        { ...novaPolozka(), cislo: '2', nazov: 'B', mnozstvo: 1, jednCena: 10, suma: 8, dphKategoria: 'E', dphSadzba: 0,
          zlavyPrirazky: [{ prirazka: false, suma: 3 }, { prirazka: true, suma: 1 }] },
        { ...novaPolozka(), nazov: 'C', textovyRiadok: true },
      ]),
    );
    expect([...s.querySelectorAll('table.polozky th')].map(text)).toEqual([
      'Č.', 'Názov / popis', 'Množstvo', 'MJ', 'Jedn. cena', 'Zľava', 'DPH', 'Spolu bez DPH',
    ]);
    const [r1, r2, r3] = [...s.querySelectorAll('table.polozky tbody tr')];
    expect([...r1!.querySelectorAll('td')].map((td) => td.getAttribute('data-l'))).toEqual([
      'Č.', null, 'Množstvo', 'MJ', 'Jedn. cena', 'Zľava', 'DPH', 'Spolu bez DPH',
    ]);
    expect([...r1!.querySelectorAll('td.n')].map(text)).toEqual(['2', '40,00', '10 %', '23 %', '72,00']);
    expect(text(r1!.querySelector('td.suma'))).toBe('72,00');
    expect([...r2!.querySelectorAll('td.n')].map(text)).toEqual(['1', '10,00', '-2,00', 'E', '8,00']);
    expect(r1!.querySelector('td[data-l="DPH"]')!.getAttribute('title')).toBe('Štandardná sadzba');
    expect(r2!.querySelector('td[data-l="DPH"]')!.getAttribute('title')).toBe('Oslobodené od dane');
    expect(r3!.querySelectorAll('td')[1]!.getAttribute('colspan')).toBe('7');
    expect(text(s.querySelector('.blok h3'))).toBe('Položky (2)');
  });

  it('writes the item details in their order', () => {
    const p: Polozka = {
      ...novaPolozka(),
      nazov: 'Kábel',
      popis: 'Medený\n3 m',
      kodPredavajuci: 'K-1',
      kodKupujuci: 'B-9',
      kodStandard: { schema: '0088', hodnota: '8590000000001' },
      zakladMnozstva: 10,
      jednotka: 'H87',
      hrubaCena: 12.5,
      zlavaZCeny: 2.5,
      obdobie: { od: '2026-01-01', do: '2026-01-31' },
      objednavkaRiadok: '7',
      klasifikacia: ['STI: 123', '456'],
      krajinaPovodu: 'CZ',
      atributy: [{ nazov: 'Farba', hodnota: 'modrá' }],
      zlavyPrirazky: [{ prirazka: false, suma: 5, percento: 10, dovod: 'Vernosť' }, { prirazka: true, suma: 1, dovodKod: 'FC' }],
      poznamka: 'Pozor',
    };
    const e = dom(obsahPolozky(p).text).body;
    expect(text(e.querySelector('.pol-nazov'))).toBe('Kábel');
    const det = e.querySelector('.pol-det')!.innerHTML.split('<br>');
    expect(det[0]).toBe('Medený');
    expect(det[1]).toBe('3 m');
    expect(det[2]).toBe('Kód: K-1 · B-9 · GLN 8590000000001');
    expect(det[3]).toBe('cena za 10 ks');
    expect(det[4]).toBe('pôvodná cena 12,50 − 2,50');
    expect(det[5]).toBe('Obdobie: 1. 1. 2026 – 31. 1. 2026');
    expect(det[6]).toBe('Riadok objednávky: 7');
    expect(det[7]).toBe('Klasifikácia: STI: 123, 456');
    expect(det[8]).toBe('Krajina pôvodu: Česko');
    expect(det[9]).toBe('Farba: modrá');
    expect(det[10]!.replace(/\s+/g, ' ')).toBe('Zľava: Vernosť 10 % −5,00');
    expect(det[11]!.replace(/\s+/g, ' ')).toBe('Prirážka: Prepravné +1,00');
    expect(det[12]).toBe('<i>Pozor</i>');
    expect(det).toHaveLength(13);
  });

  it('shows no details for a bare line and hides a price base of 1', () => {
    const e = dom(obsahPolozky({ ...novaPolozka(), nazov: 'A', popis: 'A', zakladMnozstva: 1, hrubaCena: 5, zlavaZCeny: 0 }).text).body;
    expect(e.querySelector('.pol-det')).toBeNull();
  });
});

describe('textDph', () => {
  it.each<[string | undefined, number | undefined, string]>([
    [undefined, undefined, ''],
    ['E', 0, 'E'],
    ['AE', undefined, 'AE'],
    ['K', 0, 'K'],
    ['G', 0, 'G'],
    ['O', undefined, 'O'],
    ['E', 5, '5 %'],
    [undefined, 0, '0 %'],
    ['S', undefined, '0 %'],
    ['S', 23, '23 %'],
    ['Z', 0, '0 %'],
    ['S', 19.5, '19,5 %'],
  ])('%s / %s → %s', (kat, sadzba, vysledok) => {
    expect(textDph(kat, sadzba)).toBe(vysledok);
  });
});

describe('breakdown and totals', () => {
  it('shows the sample breakdown and totals', () => {
    const s = papier(ukazka());
    const rekap = [...s.querySelectorAll('.spodok table.rekap tbody tr')].map((r) => [...r.querySelectorAll('td')].map(text));
    expect(rekap).toEqual([
      ['S Štandardná sadzba', '23 %', '1 350,00', '310,50', '1 660,50'],
      ['S Štandardná sadzba', '5 %', '39,80', '1,99', '41,79'],
    ]);
    expect(s.querySelector('.spodok > .rekap-obal > h3')!.textContent).toBe('Rekapitulácia DPH');
    const sumy = [...s.querySelectorAll('.sumy .sum-r')].map((r) => [r.className, deti(r)]);
    expect(sumy).toEqual([
      ['sum-r', 'Spolu bez DPH 1 389,80 €'],
      ['sum-r', 'DPH 312,49 €'],
      ['sum-r tucne', 'Spolu s DPH 1 702,29 €'],
      ['sum-r na-uhradu', 'K úhrade 1 702,29 €'],
    ]);
  });

  it('shows zero VAT and a zero amount due but hides zero allowances', () => {
    const d = novyDoklad('ubl', 'UBL 2.1 Invoice', 'EUR');
    d.sumy = { riadky: 100, zlavy: 0, prirazky: 0, bezDph: 100, dph: 0, sDph: 100, uhradene: 100, zaokruhlenie: 0, naUhradu: 0 };
    d.rozpisDph = [{ zaklad: 100, dan: 0, sadzba: 0 }, { zaklad: 5, sadzba: 10 }, { kategoria: 'E', sadzba: 0, dovodKod: 'VATEX-EU-132' }];
    const s = papier(d);
    expect([...s.querySelectorAll('.sum-r')].map((r) => text(r.querySelector('span')))).toEqual([
      'Spolu bez DPH', 'DPH', 'Spolu s DPH', 'Uhradené zálohy', 'K úhrade',
    ]);
    expect(deti(s.querySelector('.na-uhradu')!)).toBe('K úhrade 0,00 €');
    const bunky = [...s.querySelectorAll('table.rekap tbody tr')].map((r) => text(r.querySelector('td')));
    expect(bunky[0]).toBe('Bez DPH (0 %)');
    expect(bunky[1]).toBe('');
    expect(bunky[2]).toBe('E Oslobodené od dane VATEX-EU-132 – Oslobodené podľa čl. 132 smernice 2006/112/ES');
    expect(text(s.querySelectorAll('table.rekap tbody tr')[1]!.querySelectorAll('td')[3]!)).toBe('0,00');
  });

  it('shows the sum of lines only next to allowances or charges', () => {
    const d = novyDoklad('ubl', 'UBL 2.1 Invoice', 'EUR');
    d.sumy = { riadky: 110, zlavy: 10, bezDph: 100 };
    d.zlavyPrirazky = [{ prirazka: false, suma: 10, zaklad: 110, percento: 9.0909, dovodKod: '95', dphKategoria: 'S', dphSadzba: 23 }];
    const s = papier(d);
    expect([...s.querySelectorAll('.sum-r')].map(deti)).toEqual(['Súčet položiek 110,00 €', 'Zľavy -10,00 €', 'Spolu bez DPH 100,00 €']);
    const zp = [...s.querySelectorAll('.blok table tbody tr td')].map(text);
    expect(zp[0]).toBe('Zľava');
    expect(zp[1]).toBe('Zľava (95)');
    expect(zp.slice(2)).toEqual(['110,00', '9,09 %', '23 %', '−10,00 €']);
  });
});

describe('payment block', () => {
  it('shows the sample payment with grouped IBAN, VS in bold and the PAY by square figure', () => {
    const s = papier(ukazka());
    const p = s.querySelector('section.blok.platba')!;
    expect([...kv(p)]).toEqual([
      ['Spôsob úhrady', 'Bankový prevod'],
      ['IBAN', 'SK31 1200 0000 1987 4263 7541'],
      ['Variabilný symbol', '2026045'],
      ['K úhrade', '1 702,29 €'],
      ['Dátum splatnosti', '29. 10. 2026'],
    ]);
    expect(p.querySelector('.kv .v b.mono')!.textContent).toBe('2026045');
    const qr = p.querySelector('figure.qr')!;
    expect(qr.querySelector('.qr-obr svg')!.getAttribute('width')).toBe('150');
    expect(qr.querySelector('figcaption')!.innerHTML).toBe(
      '<b>PAY</b> by square<br><span class="muted mala">Overte sumu a príjemcu pred odoslaním platby.</span>',
    );
  });

  it('has no figure when the document gets no code, and no block without payment data', () => {
    const d = ukazka();
    d.mena = 'CZK';
    expect(papier(d).querySelector('section.platba')).not.toBeNull();
    expect(papier(d).querySelector('figure.qr')).toBeNull();
    d.platba = { ucty: [{ kodBanky: '0800' }] };
    expect(papier(d).querySelector('section.platba')).toBeNull();
  });

  it('shows account number with bank code, terms on lines and direct debit', () => {
    const d = novyDoklad('isdoc', 'ISDOC 6.0.2', 'CZK');
    d.platba = {
      sposobKod: '59',
      ucty: [{ cislo: '123456789', kodBanky: '0800', nazov: 'Hlavný' }],
      vs: '11',
      referencia: '11',
      podmienky: 'Do 14 dní\nbez zľavy',
      inkaso: { mandat: 'M-1', veritel: 'SK00ZZZ1' },
    };
    const p = papier(d).querySelector('section.platba')!;
    const r = kv(p);
    expect(r.get('Číslo účtu')).toBe('123456789/0800');
    expect(r.get('Názov účtu')).toBe('Hlavný');
    expect(r.has('Referencia platby')).toBe(false);
    expect(r.get('Mandát')).toBe('M-1');
    expect(r.get('Identifikátor veriteľa')).toBe('SK00ZZZ1');
    expect(p.innerHTML).toContain('Do 14 dní<br>bez zľavy');
  });
});

describe('notes, attachments and footer', () => {
  it('lists attachments with size and buttons, URL or the outside-file note', () => {
    const d = ukazka();
    d.prilohy = [{}, { nazovSuboru: 'a.pdf', popis: 'Dodací list', mime: 'application/pdf', data: 'A'.repeat(4000) }, { id: 'R-1', url: 'https://x.test/a' }];
    d.poznamky = ['Prvá\ndruhá'];
    d.profil = 'urn:x';
    const s = dom(papierDokladu(d, { nazov: 'f.xml', relativna: 'a/f.xml' }, []));
    const li = [...s.querySelectorAll('ul.prilohy li')];
    expect(deti(li[0]!)).toBe('#1 súbor mimo XML (napr. v balíku .isdocx)');
    expect(text(li[1]!.querySelector('.pr-meno'))).toBe('a.pdf');
    expect(text(li[1]!.querySelector('.stitok'))).toBe('application/pdf');
    expect(text(li[1]!.querySelector('.muted.mala'))).toBe('2,9 kB');
    const tl = [...li[1]!.querySelectorAll('.bez-tlace button.tl.maly')];
    expect(tl.map((b) => [b.getAttribute('data-akcia'), b.getAttribute('data-i'), text(b)])).toEqual([
      ['priloha-otvor', '1', 'Otvoriť'],
      ['priloha-uloz', '1', 'Uložiť'],
    ]);
    expect(deti(li[2]!)).toBe('R-1 https://x.test/a');
    expect(s.querySelector('p.poznamka')!.innerHTML).toBe('Prvá<br>druhá');
    const pata = [...s.querySelectorAll('footer.p-paticka > span')].map(text);
    expect(pata[0]).toBe('Vytlačené z XML: a/f.xml');
    expect(pata[1]).toMatch(/ · urn:x$/);
  });

  it('follows the UI language', () => {
    nastavJazyk('en');
    const s = papier(ukazka());
    expect(text(s.querySelector('.p-druh'))).toBe('Invoice');
    expect(deti(s.querySelector('.na-uhradu')!)).toBe('Amount due €1,702.29');
    expect(text(s.querySelector('.p-paticka span'))).toBe('Printed from XML: f.xml');
  });
});
