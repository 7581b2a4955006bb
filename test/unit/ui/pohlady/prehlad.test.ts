// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { novyDoklad } from '../../../../core/model';
import { aktualnyAdresar } from '../../../../ui/pohlady/adresar';
import { vykonajAkciu, zaregistrujAkcie } from '../../../../ui/ramec/akcie';
import { akciePrehladu } from '../../../../ui/pohlady/akciePrehladu';
import { vykresliPrehlad } from '../../../../ui/pohlady/prehlad';
import { nastavJazyk } from '../../../../ui/slovnik';
import { stav, type Zaznam } from '../../../../ui/pracovisko/stav';

let id = 0;
function zaznam(datum: string | undefined, mena: string, sDph: number, odberatel = 'Alfa', ico?: string): Zaznam {
  const d = novyDoklad('ubl', 'Invoice', mena);
  if (datum) d.datumVystavenia = datum;
  d.odberatel.nazov = odberatel;
  if (ico) d.odberatel.ico = ico;
  d.sumy = { bezDph: sDph / 2, dph: sDph / 2, sDph, naUhradu: sDph };
  return { id: ++id, zdroj: { nazov: `f${id}.xml` }, obsah: '<a/>', doklad: d, upozornenia: [] };
}

const bezDokladu = (): Zaznam => ({ id: ++id, zdroj: { nazov: 'x.xml' }, obsah: '', chyba: 'prazdny', upozornenia: [] });

function zobraz(zaznamy: Zaznam[]): void {
  stav.polozky = zaznamy;
  stav.zobrazene = zaznamy;
  stav.filter = { text: '' };
}

function karty(): HTMLElement[] {
  document.body.innerHTML = vykresliPrehlad().text;
  return [...document.querySelectorAll<HTMLElement>('.prehlad-karta')];
}

/** Cell texts; the amounts of further currencies beneath the first one follow after " + ". */
const bunky = (tr: Element): string[] =>
  [...tr.querySelectorAll('td')].map((td) =>
    [...td.childNodes].map((n) => n.textContent!.replace(/\s/g, ' ')).join(' + '),
  );

beforeEach(() => {
  nastavJazyk('sk');
  document.body.innerHTML = '<div id="app"></div>';
});
afterEach(() => zobraz([]));

describe('overview', () => {
  it('shows EUR totals first in a year with EUR and USD and the USD totals beneath, the first currency otherwise, and counts entries without document', () => {
    zobraz([zaznam('2026-10-15', 'USD', 500), zaznam('2026-03-01', 'EUR', 100), zaznam('2025-01-01', 'USD', 40), bezDokladu()]);
    const [roky, mesiace, firmy] = karty();
    const riadky = [...roky!.querySelectorAll('tbody tr')].map(bunky);
    expect(riadky).toEqual([
      ['2026', '2', '50,00 € + 250,00 USD', '50,00 € + 250,00 USD', '100,00 € + 500,00 USD'],
      ['2025', '1', '20,00 USD', '20,00 USD', '40,00 USD'],
      ['—', '1', '', '', ''],
    ]);
    expect([...mesiace!.querySelectorAll('tbody tr td:first-child')].map((t) => t.textContent)).toEqual([
      'október 2026', 'marec 2026', 'január 2025', '—',
    ]);
    expect([...firmy!.querySelectorAll('thead th')].map((t) => t.textContent)).toEqual(['Odberateľ', 'Počet', 'Bez DPH', 'DPH', 'S DPH', 'Posledná']);
    expect(bunky(firmy!.querySelector('tbody tr')!)).toEqual(['Alfa', '3', '50,00 € + 270,00 USD', '50,00 € + 270,00 USD', '100,00 € + 540,00 USD', '15. 10. 2026']);
  });

  it('counts an invoice present as its XML and its PDF once, in the overview and in the address book', () => {
    const [xml, pdf] = [zaznam('2026-10-15', 'EUR', 100, 'Alfa', '11111111'), zaznam('2026-10-15', 'EUR', 100, 'Alfa', '11111111')];
    for (const z of [xml!, pdf!]) Object.assign(z.doklad!, { cislo: 'F-1', dodavatel: { identifikatory: [], ico: '99999999' } });
    pdf!.zdroj = { nazov: 'F-1.pdf', obal: { druh: 'pdf', subor: 'factur-x.xml' } };
    zobraz([xml!, pdf!, zaznam('2026-10-20', 'EUR', 40, 'Alfa', '11111111')]);
    const [roky, , firmy] = karty();
    expect(bunky(roky!.querySelector('tbody tr')!)).toEqual(['2026', '2', '70,00 €', '70,00 €', '140,00 €']);
    expect(bunky(firmy!.querySelector('tbody tr')!).slice(0, 5)).toEqual(['Alfa', '2', '70,00 €', '70,00 €', '140,00 €']);
    stav.adresarRole = ['odberatel'];
    expect(aktualnyAdresar().map((f) => [f.nazov, f.pocet, f.obrat])).toEqual([['Alfa', 2, 140]]);
  });

  it('shows at most 400 years and months and 300 counterparties', () => {
    const zaznamy: Zaznam[] = [];
    for (let i = 0; i < 450; i++) {
      const rok = 1600 + i;
      zaznamy.push(zaznam(`${rok}-01-01`, 'EUR', 1, `Firma ${i}`, String(10_000_000 + i)));
    }
    zobraz(zaznamy);
    expect(karty().map((k) => k.querySelectorAll('tbody tr').length)).toEqual([400, 400, 300]);
  });

  it.each([
    ['mesiac', '2026-10', { text: 'x', firma: 'ico:1', rok: '2026', mesiac: '2026-10' }],
    ['rok', '2025', { text: 'x', firma: 'ico:1', rok: '2025' }],
    ['firma', 'n:beta', { text: 'x', firma: 'n:beta', rok: '2024', mesiac: '2024-02' }],
  ])('a %s row %s sets the filter and shows the list', (typ, k, filter) => {
    zaregistrujAkcie(akciePrehladu);
    zobraz([zaznam('2026-10-15', 'EUR', 1)]);
    stav.filter = { text: 'x', firma: 'ico:1', rok: '2024', mesiac: '2024-02' };
    stav.pohlad = 'prehlad';
    const tr = document.createElement('tr');
    Object.assign(tr.dataset, { akcia: 'prehlad-filter', typ, k });
    vykonajAkciu(tr, new Event('click'));
    expect(stav.filter).toEqual(filter);
    expect(stav.pohlad).toBe('zoznam');
  });
});

describe('aktualnyAdresar', () => {
  it('merges once per change of the display, the roles or the language', () => {
    const a = zaznam('2026-01-01', 'EUR', 10, 'Alfa', '11111111');
    const b = zaznam('2026-02-01', 'EUR', 10, 'Beta', '22222222');
    const neuplny = zaznam('2026-02-01', 'EUR', 10, 'Gama', '33333333');
    neuplny.doklad!.neuplny = true;
    zobraz([a, b, neuplny]);
    stav.adresarRole = ['odberatel'];
    const prvy = aktualnyAdresar();
    expect(prvy.map((f) => f.nazov)).toEqual(['Alfa', 'Beta']);
    expect(aktualnyAdresar()).toBe(prvy);

    stav.adresarRole = ['odberatel', 'dodavatel'];
    const sDodavatelmi = aktualnyAdresar();
    expect(sDodavatelmi).not.toBe(prvy);

    nastavJazyk('en');
    expect(aktualnyAdresar()).not.toBe(sDodavatelmi);
    nastavJazyk('sk');

    // Same count and same first entry, but another list: still noticed.
    const c = zaznam('2026-03-01', 'EUR', 10, 'Delta', '44444444');
    stav.zobrazene = [a, c, neuplny];
    expect(aktualnyAdresar().map((f) => f.nazov)).toEqual(['Alfa', 'Delta']);
    stav.adresarRole = ['odberatel'];
  });
});
