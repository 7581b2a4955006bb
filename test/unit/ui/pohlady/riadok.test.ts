import { beforeEach, describe, expect, it } from 'vitest';
import { hlavickaZoznamu, riadok } from '../../../../ui/pohlady/riadok';
import { nastavJazyk } from '../../../../ui/slovnik';
import { stav, type Zaznam } from '../../../../ui/pracovisko/stav';
import { zaznam } from '../zaznamyZoznamu';

const DNES = '2026-10-15';

/** The row's cells as text, tags and titles included, so that a case reads like the screen. */
function bunky(z: Zaznam): Record<string, string> {
  const h = riadok(z, DNES).text;
  const vysledok: Record<string, string> = {};
  for (const m of h.matchAll(/<span class="(c-[^"]*)"([^>]*)>(.*?)<\/span>\n/gs)) {
    const titulok = /(?:title|data-tip)="([^"]*)"/.exec(m[2]!)?.[1];
    const vnutro = m[3]!
      .replace(/<span class="stitok ([^"]*)"([^>]*)>([^<]*)<\/span>/g, (_, t, a, x) => {
        const tip = /title="([^"]*)"/.exec(a)?.[1];
        return `[${x}|${t}${tip ? '|' + tip : ''}]`;
      })
      // A tag carries its whole text as its title too; a differing title would show up here.
      .replace(/<span class="(?:druh-z|smer-z|podoby-z)" data-tip="([^"]*)"><span aria-hidden="true">([^<]*)<\/span><span class="sr">([^<]*)<\/span><\/span>/g, (_, tip, x, sr) => `{${x}|${tip}|${sr}}`)
      .replace(/<span class="(?:druh-z|smer-z|podoby-z)" data-tip="([^"]*)">([^<]*)<\/span>/g, (_, tip, x) => (tip === x ? `{${x}}` : `{${x}|${tip}}`))
      .replace(/<small class="muted">([^<]*)<\/small>/g, '($1)')
      .replace(/<[^>]+>/g, '');
    vysledok[m[1]!] = titulok !== undefined ? `${vnutro} @${titulok}` : vnutro;
  }
  return vysledok;
}

beforeEach(() => {
  nastavJazyk('sk');
  stav.vybrane.clear();
  stav.polozky = [];
});

describe('list row', () => {
  it('shows an invoice with every column', () => {
    const z = zaznam({
      cislo: 'F2026045', datum: '2026-10-15', splatnost: '2026-10-29', bezDph: 1389.8, sDph: 1702.29,
      odberatel: { nazov: 'Testovací odberateľ a.s.', ico: '87654326' },
    });
    expect(bunky(z)).toEqual({
      'c-vyber': '',
      'c-cislo': 'F2026045',
      'c-datum': '15. 10. 2026',
      'c-firma': 'Testovací odberateľ a.s. (87654326) @Testovací odberateľ a.s.',
      'c-n c-bez': '1\u00a0389,80',
      'c-n c-suma': '1\u00a0702,29\u00a0€',
      'c-datum c-spl': '29. 10. 2026',
      'c-stav': '[✓|ok|Bez chýb]',
    });
  });

  it.each<[string, Parameters<typeof zaznam>[0], Record<string, string>]>([
    ['a self-billed invoice received: the short tag beside the direction, the whole kind on hover and for screen readers', { cislo: 'S', druh: 'samozdanenie', zaloha: { smer: 'prijate', integrita: 'ok' } }, { 'c-cislo': 'S {Samofakturácia|Faktúra – samofakturácia|Faktúra – samofakturácia} {Prijatá}' }],
    ['a credit note stored positive gets the minus sign and its kind', { cislo: 'D1', druh: 'dobropis', sDph: 100 }, { 'c-cislo': 'D1 {Dobropis}', 'c-n c-suma': '−100,00\u00a0€' }],
    ['a credit note stored negative shows its own sign only', { cislo: 'D2', druh: 'dobropis', sDph: -100 }, { 'c-n c-suma': '-100,00\u00a0€' }],
    ['errors are counted', { cislo: 'E', upozornenia: ['chyba', 'varovanie', 'chyba'] }, { 'c-stav': '[2|chyba|Chyby: 2]' }],
    ['a document from the file name alone', { cislo: 'N', neuplny: true }, { 'c-stav': '[0 B|varovanie|Prázdny súbor: doklad len z názvu súboru]' }],
    ['an empty file', { nazov: 'prazdny.xml', bezDokladu: 'prazdny' }, { 'c-cislo': 'prazdny.xml', 'c-firma': 'prazdny.xml @prazdny.xml', 'c-stav': '[0 B|chyba|Prázdny súbor]' }],
    ['unknown XML shows its file name twice and "XML"', { nazov: 'objednavka.xml', bezDokladu: 'neznamy:objednavka' }, { 'c-cislo': 'objednavka.xml', 'c-firma': 'objednavka.xml @objednavka.xml', 'c-stav': '[XML|chyba|XML v neznámom formáte]' }],
    ['no number shows the file name', { nazov: 'bez.xml' }, { 'c-cislo': 'bez.xml', 'c-firma': ' @' }],
    ['a received document shows its supplier and direction', { cislo: 'P', odberatel: { nazov: 'My' }, dodavatel: { nazov: 'Oni', ico: '1' }, zaloha: { smer: 'prijate', integrita: 'ok' } }, { 'c-cislo': 'P {Prijatá}', 'c-firma': 'Oni (1) @Oni', 'c-stav': '[✓|ok|Bez chýb]' }],
    ['changed XML', { cislo: 'Z', zaloha: { smer: 'odoslane', integrita: 'zmena' } }, { 'c-cislo': 'Z {Odoslaná}', 'c-stav': '[✓|ok|Bez chýb] [SHA|chyba sha|Obsah sa zmenil]' }],
    ['missing PDF', { cislo: 'M', zaloha: { smer: 'odoslane', integrita: 'ok', pdf: { cesta: 'm.pdf', integrita: 'chyba' } } }, { 'c-stav': '[✓|ok|Bez chýb] [SHA|chyba sha|PDF nesedí s kontrolným súčtom]' }],
    ['XML outside the index', { cislo: 'X', zaloha: { integrita: 'mimo' } }, { 'c-cislo': 'X', 'c-stav': '[✓|ok|Bez chýb] [SHA|chyba sha|Nie je v indexe zálohy]' }],
  ])('%s', (_, navrh, ocakavane) => {
    expect(bunky(zaznam(navrh))).toMatchObject(ocakavane);
  });

  it.each<[string, string | undefined, string]>([
    ['a past due date is marked overdue, for screen readers too', '2026-10-14', '14. 10. 2026 (Po splatnosti)'],
    ['due today is not yet overdue', DNES, '15. 10. 2026'],
    ['no due date, no mark', undefined, ''],
  ])('%s', (_, splatnost, ocakavane) => {
    expect(bunky(zaznam({ cislo: 'O', splatnost }))['c-datum c-spl']).toBe(ocakavane);
  });

  it('marks each of the documents sharing seller, number and amount, with their count', () => {
    const predajca = { ico: '36 123 456', nazov: 'Dodávateľ' };
    const a = zaznam({ cislo: 'F1', sDph: 120, dodavatel: predajca });
    const b = zaznam({ cislo: 'F1', sDph: 120, dodavatel: { ico: '36123456', nazov: 'Iný názov' } });
    const inaSuma = zaznam({ cislo: 'F1', sDph: 121, dodavatel: predajca });
    stav.polozky = [a, b, inaSuma];
    const dup = '[2×|varovanie dup|Možný duplikát: rovnaký dodávateľ, číslo a suma 2× v zozname]';
    expect([a, b, inaSuma].map((z) => bunky(z)['c-stav'])).toEqual([`[✓|ok|Bez chýb] ${dup}`, `[✓|ok|Bez chýb] ${dup}`, '[✓|ok|Bez chýb]']);
  });

  it('marks an invoice beside its PDF as one invoice in two forms, not as a duplicate, in both languages', () => {
    const predajca = { ico: '36123456', nazov: 'Dodávateľ' };
    const xml = zaznam({ cislo: 'F1', sDph: 120, dodavatel: predajca });
    const pdf = zaznam({ nazov: 'F1.pdf', cislo: 'F1', sDph: 120, dodavatel: predajca });
    pdf.zdroj.obal = { druh: 'pdf', subor: 'factur-x.xml' };
    stav.polozky = [pdf, xml];
    // No warning in the status column; under the number, the other form, its whole meaning for screen readers and on hover.
    expect([xml, pdf].map((z) => bunky(z)['c-stav'])).toEqual(['[✓|ok|Bez chýb]', '[✓|ok|Bez chýb]']);
    const podoby = (ine: string) => `F1 {${ine}|Tá istá faktúra ako XML + PDF; v súčtoch sa počíta raz|Tá istá faktúra ako XML + PDF; v súčtoch sa počíta raz}`;
    expect([xml, pdf].map((z) => bunky(z)['c-cislo'])).toEqual([podoby('+PDF'), podoby('+XML')]);
    nastavJazyk('en');
    expect(bunky(pdf)['c-cislo']).toBe('F1 {+XML|The same invoice as XML + PDF; counted once in totals|The same invoice as XML + PDF; counted once in totals}');
  });

  it('marks a selected row and ticks its box', () => {
    const z = zaznam({ cislo: 'S' });
    expect(riadok(z).text).not.toContain('checked');
    stav.vybrane.add(z.id);
    expect(riadok(z).text).toMatch(/^<div class="riadok vybrany" data-akcia="detail" data-id="\d+" id="r-\d+" role="row" aria-rowindex="2" aria-selected="true">/);
    expect(riadok(z).text).toContain(`data-akcia="vyber" data-id="${z.id}" aria-label="S" checked>`);
  });

  it('escapes what comes from the document', () => {
    expect(riadok(zaznam({ cislo: '<b>', odberatel: { nazov: '"x" & <y>' } })).text).not.toMatch(/<b><b>|"x"|<y>/);
  });
});

describe('list header', () => {
  it('marks the sort column and direction, and names the counterparty once something was received', () => {
    stav.zoradenie = { stlpec: 'sDph', zostupne: false };
    const h = hlavickaZoznamu().text;
    expect([...h.matchAll(/data-s="(\w+)">([^<]*)</g)].map((m) => `${m[1]}:${m[2]}`)).toEqual([
      'cislo:Číslo', 'datum:Vystavená', 'odberatel:Odberateľ', 'bezDph:Bez DPH', 'sDph:S DPH ▴', 'splatnost:Splatnosť',
    ]);
    // Screen readers learn the order from the one sorted column header.
    expect([...h.matchAll(/aria-sort="(\w+)"><button [^>]*data-s="(\w+)"/g)].map((m) => `${m[2]}:${m[1]}`)).toEqual(['sDph:ascending']);
    stav.zoradenie = { stlpec: 'datum', zostupne: true };
    stav.polozky = [zaznam({ zaloha: { smer: 'prijate', integrita: 'ok' } })];
    expect(hlavickaZoznamu().text).toContain('data-s="datum">Vystavená ▾<');
    expect(hlavickaZoznamu().text).toContain('data-s="odberatel">Protistrana<');
  });
});
