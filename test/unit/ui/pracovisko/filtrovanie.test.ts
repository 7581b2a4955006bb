import { describe, expect, it } from 'vitest';
import { filtruj, hladanyText, pripravHladanie } from '../../../../ui/pracovisko/filtrovanie';
import { stav, zmenaPracoviska, type Filter } from '../../../../ui/pracovisko/stav';
import { ukazkovaFaktura } from '../../../../ui/prijem/ukazka';
import { zaznamyZTextu } from '../../../../ui/prijem/zaznamy';
import { zaznam } from '../zaznamyZoznamu';

const DNES = '2026-10-15';

// Each entry is named by its number so that a case can list what passes.
const z = {
  okt: zaznam({ cislo: 'okt', datum: '2026-10-14', splatnost: '2026-10-14', sDph: 100, odberatel: { ico: '12 345 678', nazov: 'Alfa' } }),
  dnes: zaznam({ cislo: 'dnes', datum: '2026-10-15', splatnost: DNES, naUhradu: 250, druh: 'zalohova', odberatel: { nazov: 'Čučoriedky s.r.o.' } }),
  nov: zaznam({ cislo: 'nov', datum: '2026-11-02', splatnost: '2026-11-30', sDph: 500, format: 'cii', upozornenia: ['chyba'] }),
  r25: zaznam({ cislo: 'r25', datum: '2025-12-31', sDph: -40, druh: 'dobropis', upozornenia: ['varovanie'] }),
  dobropis: zaznam({ cislo: 'dobropis', datum: '2026-10-20', sDph: 300, druh: 'dobropis' }),
  bezDatumu: zaznam({ cislo: 'bezDatumu' }),
  xml: zaznam({ nazov: 'zle.xml', bezDokladu: 'xml:zlé' }),
  prijata: zaznam({
    cislo: 'prijata', datum: '2026-10-01',
    odberatel: { ico: '12345678' }, dodavatel: { ico: '999', nazov: 'Dodávateľ' },
    zaloha: { smer: 'prijate', integrita: 'ok', pdf: { cesta: 'p.pdf', integrita: 'chyba' } },
  }),
  odoslana: zaznam({ cislo: 'odoslana', datum: '2026-10-02', zaloha: { smer: 'odoslane', integrita: 'ok', pdf: { cesta: 'o.pdf', integrita: 'ok' } } }),
  mimo: zaznam({ cislo: 'mimo', datum: '2026-10-03', zaloha: { integrita: 'mimo' } }),
  zmena: zaznam({ cislo: 'zmena', datum: '2026-10-04', zaloha: { smer: 'odoslane', integrita: 'zmena' } }),
};
const vsetky = Object.values(z);
const cisla = (f: Partial<Filter>) => filtruj(vsetky, { text: '', ...f }, DNES).map((x) => x.doklad?.cislo ?? x.zdroj.nazov);

describe('filtruj', () => {
  it.each<[string, Partial<Filter>, string[]]>([
    ['nothing set keeps all, in order', {}, vsetky.map((x) => x.doklad?.cislo ?? x.zdroj.nazov)],
    ['od drops earlier and undated', { od: '2026-10-15' }, ['dnes', 'nov', 'dobropis']],
    ['do drops later and undated', { do: '2026-10-01' }, ['r25', 'prijata']],
    ['od and do together', { od: '2026-10-02', do: '2026-10-14' }, ['okt', 'odoslana', 'mimo', 'zmena']],
    ['year', { rok: '2025' }, ['r25']],
    ['month', { mesiac: '2026-11' }, ['nov']],
    ['kind', { druh: 'dobropis' }, ['r25', 'dobropis']],
    ['format of a document', { format: 'cii' }, ['nov']],
    ['format "neznamy" is the entry without document', { format: 'neznamy' }, ['zle.xml']],
    ['company by IČO digits; a received document counts its supplier', { firma: 'ico:12345678' }, ['okt']],
    ['company by folded name', { firma: 'n:cucoriedky s r o' }, ['dnes']],
    ['overdue: due today is not overdue', { splatnost: 'uplynula' }, ['okt']],
    ['not yet due: due today counts', { splatnost: 'buduca' }, ['dnes', 'nov']],
    ['amount from: gross, else amount due', { sumaOd: 250 }, ['dnes', 'nov', 'dobropis']],
    ['amount to: credit notes as stored, missing amounts dropped', { sumaDo: 100 }, ['okt', 'r25']],
    ['amount range', { sumaOd: 100, sumaDo: 300 }, ['okt', 'dnes', 'dobropis']],
    ['direction received', { smer: 'prijate' }, ['prijata']],
    ['direction sent', { smer: 'odoslane' }, ['odoslana', 'zmena']],
    ['integrity problems: changed, unlisted, or a bad PDF', { integrita: 'problem' }, ['prijata', 'mimo', 'zmena']],
    ['with errors: an error finding or no document', { stav: 'chyby' }, ['nov', 'zle.xml']],
    ['without errors: warnings do not count', { stav: 'ok' }, vsetky.map((x) => x.doklad?.cislo ?? '').filter((c) => c && c !== 'nov')],
    ['search in a folded name with other case and diacritics', { text: '  ČUČORIEDKY ' }, ['dnes']],
    ['search terms must all occur', { text: 'alfa 12 345' }, ['okt']],
    ['search misses when one term is absent', { text: 'alfa beta' }, []],
    ['search finds the file name of an entry without document', { text: 'zle.XML' }, ['zle.xml']],
    ['rules combine', { rok: '2026', stav: 'ok', smer: 'odoslane', integrita: 'problem' }, ['zmena']],
  ])('%s', (_, f, ocakavane) => {
    expect(cisla(f)).toEqual(ocakavane);
  });

  it('keeps one currency, or the documents of one kind sharing seller (IČO digits), number and amount in one currency', () => {
    const dup = (mena: string, sDph: number | undefined, ico: string, nazov: string) =>
      zaznam({ nazov, cislo: 'F1', mena, sDph, dodavatel: { ico, nazov: 'Predajca' } });
    const zz = [
      dup('EUR', 120, '36 123 456', 'a'),
      dup('EUR', 120, '36123456', 'b'),
      dup('CZK', 120, '36123456', 'ina mena'),
      dup('EUR', 120.01, '36123456', 'ina suma'),
      dup('EUR', 120, '36123457', 'iny predajca'),
      dup('EUR', undefined, '36123456', 'bez sumy'),
      zaznam({ nazov: 'dobropis', cislo: 'F1', mena: 'EUR', sDph: 120, druh: 'dobropis', dodavatel: { ico: '36123456' } }),
      zaznam({ nazov: 'bez cisla', mena: 'EUR', sDph: 120, dodavatel: { ico: '36123456' } }),
      zaznam({ nazov: 'bez cisla 2', mena: 'EUR', sDph: 120, dodavatel: { ico: '36123456' } }),
    ];
    const mena = (f: Partial<Filter>, vsetky = zz) => filtruj(zz, { text: '', ...f }, DNES, vsetky).map((x) => x.zdroj.nazov);
    expect(mena({ mena: 'CZK' })).toEqual(['ina mena']);
    expect(mena({ duplikat: 'ano' })).toEqual(['a', 'b']);
    // The partner of a duplicate may be hidden by other filters; it is looked for among all entries.
    expect(filtruj(zz.slice(1), { text: '', duplikat: 'ano' }, DNES, zz).map((x) => x.zdroj.nazov)).toEqual(['b']);
    expect(mena({ duplikat: 'ano' }, zz.slice(1))).toEqual([]);
  });

  it('finds the sample invoice by "kosice 2026045" and by Košice or KOSICE', () => {
    const ukazka = zaznamyZTextu(ukazkovaFaktura, { nazov: 'ukazka-peppol-bis3.xml' });
    const ine = zaznam({ cislo: '2026045', odberatel: { nazov: 'Bratislava s.r.o.' } });
    for (const text of ['kosice 2026045', 'Košice', 'KOSICE', 'tvorba webovej']) {
      expect(filtruj([...ukazka, ine], { text }, DNES)).toEqual(ukazka);
    }
  });

  it('builds the search text from every named part, once per entry', () => {
    const x = zaznam({
      nazov: 'Súbor.xml', cislo: 'F-1', vs: '777',
      odberatel: { nazov: 'Odberateľ', obchodnyNazov: 'Obchod', ico: '111', icDph: 'SK222', dic: '333', adresa: { riadky: ['Ulica 1'], mesto: 'Žilina' } },
      dodavatel: { nazov: 'Dodávateľ', ico: '444', icDph: 'SK555' },
      polozky: ['Položka A'], poznamky: ['Poznámka'],
    });
    x.doklad!.referencie.objednavka = 'OBJ-9';
    x.doklad!.dodanie = { strana: { identifikatory: [], nazov: 'Príjemca' } };
    const t = hladanyText(x);
    expect(t).toBe('subor.xml  f-1  777  odberatel  obchod  111  sk222  333  zilina  dodavatel  444  obj-9  prijemca  polozka a  poznamka');
    x.doklad!.cislo = 'zmenené';
    expect(hladanyText(x)).toBe(t);
  });
});

describe('pripravHladanie', () => {
  it('builds the search texts a thousand at a time, each step after other waiting work', async () => {
    const zz = Array.from({ length: 2500 }, (_, i) => zaznam({ cislo: `P${i}` }));
    stav.polozky = zz;
    zmenaPracoviska();
    const dalsiKrok = () => new Promise((ok) => setTimeout(ok, 0));
    pripravHladanie();
    zz[0]!.doklad!.cislo = 'A';
    await dalsiKrok();
    // The first step built entries 0 to 999 after the change above; the rest still wait.
    zz[0]!.doklad!.cislo = 'B';
    zz[1500]!.doklad!.cislo = 'C';
    await dalsiKrok();
    await dalsiKrok();
    for (const z of zz) z.doklad!.cislo = 'D';
    expect([0, 999, 1000, 1500, 2499].map((i) => hladanyText(zz[i]!).split('  ')[1])).toEqual(['a', 'p999', 'p1000', 'c', 'p2499']);
  });
});
