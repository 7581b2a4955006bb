// List tools: currency filter, possible duplicates, overdue due dates and the totals of the selection.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { cakajNaPolozky, korpus, spustiSUkazkou } from './pomocnik.mjs';

// The sample (EUR, Košice) and a DKK invoice due in 2019, twice under other names (a possible
// duplicate), and once more with another number, due in 2999.
const dkk = readFileSync(join(korpus, 'ubl/BIS3_Invoice_positive.XML'), 'utf8');
const SUBORY = [
  { nazov: 'a.xml', text: dkk },
  { nazov: 'b.xml', text: dkk },
  { nazov: 'c.xml', text: dkk.replace('<cbc:ID>12345</cbc:ID>', '<cbc:ID>99999</cbc:ID>').replace('2019-02-24', '2999-01-01') },
];

const riadokSuboru = (s, nazov) =>
  s.evaluate((nazov) => {
    const z = globalThis.__qln.stav.polozky.find((x) => x.zdroj.nazov === nazov);
    return `#zoz-telo .riadok[data-id="${z.id}"]`;
  }, nazov);

describe('list tools', () => {
  let p;
  before(async () => {
    p = await spustiSUkazkou();
    const s = p.stranka;
    await s.evaluate((subory) => {
      const k = new TextEncoder();
      return globalThis.__qln.pridajVstupy(subory.map((f) => ({ nazov: f.nazov, nacitaj: async () => k.encode(f.text) })));
    }, SUBORY);
    await cakajNaPolozky(s, 4);
    await s.locator('main.zoznam').waitFor();
  });
  after(async () => {
    await p.zatvor();
  });

  it('marks both possible duplicates and past due dates, and filters by them and by currency', async () => {
    const s = p.stranka;
    const znacky = {};
    for (const nazov of ['a.xml', 'b.xml', 'c.xml']) {
      const r = await riadokSuboru(s, nazov);
      znacky[nazov] = {
        dup: await s.locator(`${r} .stitok.dup`).allTextContents(),
        poSplatnosti: await s.locator(`${r} .c-spl .po-spl`).count(),
      };
    }
    assert.deepEqual(znacky, {
      'a.xml': { dup: ['2×'], poSplatnosti: 1 },
      'b.xml': { dup: ['2×'], poSplatnosti: 1 },
      'c.xml': { dup: [], poSplatnosti: 0 },
    });
    assert.equal(
      await s.getAttribute(`${await riadokSuboru(s, 'a.xml')} .stitok.dup`, 'title'),
      'Možný duplikát: rovnaký dodávateľ, číslo a suma 2× v zozname',
    );

    const cisla = () => s.$$eval('#zoz-telo .riadok .c-cislo b', (r) => r.map((x) => x.textContent).sort());
    assert.deepEqual(await s.$$eval('#f-mena option', (o) => o.map((x) => x.value)), ['', 'DKK', 'EUR']);
    await s.selectOption('#f-mena', 'EUR');
    assert.deepEqual(await cisla(), ['2026045']);
    await s.selectOption('#f-mena', 'DKK');
    assert.deepEqual(await cisla(), ['12345', '12345', '99999']);
    assert.deepEqual(await s.$$eval('#sucty [data-mena]', (b) => b.map((x) => x.dataset.mena)), ['DKK']);
    await s.selectOption('#f-mena', '');
    await s.selectOption('#f-duplikat', 'ano');
    assert.deepEqual(await cisla(), ['12345', '12345']);
    await s.click('[data-akcia="filtre-zrus"]');
    assert.deepEqual(await cisla(), ['12345', '12345', '2026045', '99999']);
    assert.deepEqual(p.chyby, []);
  });

  it('shows the totals of the selection beside those of the shown documents, also for a selection a filter hides', async () => {
    const s = p.stranka;
    const tabulky = () =>
      s.$$eval('#sucty table', (t) =>
        t.map((x) => [x.dataset.mena, ...[...x.rows].map((r) => [...r.cells].map((c) => c.textContent.replace(/\s/g, ' ')).join('|'))]),
      );
    assert.deepEqual(await tabulky(), []);
    await s.click(`${await riadokSuboru(s, 'c.xml')} input[type=checkbox]`);
    await s.click(`${await riadokSuboru(s, 'a.xml')} input[type=checkbox]`);
    assert.deepEqual(await tabulky(), [
      ['EUR', '|Zobrazené|Vybrané', 'Počet|1|0', 'Bez DPH|1 389,80 €|0,00 €', 'DPH|312,49 €|0,00 €', 'S DPH|1 702,29 €|0,00 €'],
      ['DKK', '|Zobrazené|Vybrané', 'Počet|3|2', 'Bez DPH|1 877 230,62 DKK|1 251 487,08 DKK', 'DPH|469 307,67 DKK|312 871,78 DKK', 'S DPH|2 346 538,29 DKK|1 564 358,86 DKK'],
    ]);
    await s.selectOption('#f-mena', 'EUR');
    assert.deepEqual((await tabulky()).map((t) => t.slice(0, 3)), [
      ['EUR', '|Zobrazené|Vybrané', 'Počet|1|0'],
      ['DKK', '|Zobrazené|Vybrané', 'Počet|0|2'],
    ]);
    await s.selectOption('#f-mena', '');
    await s.click('[data-akcia="vyber-zrus"]');
    assert.deepEqual(await tabulky(), []);
    assert.match(await s.textContent('#sucty'), /^Počet1/);
  });
});
