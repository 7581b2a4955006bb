// The keyboard: the list grid's row focus over virtual rows, selection and opening by keys, and the
// shortcuts for opening, searching and clearing the search.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { cakajNaPolozky, korpus, spustiSUkazkou } from './pomocnik.mjs';

const POCET = 400;

/** The focused row as the page holds it: index in the displayed list, its element in view, its state. */
function fokus(s) {
  return s.evaluate(() => {
    const m = document.getElementById('zoz-mriezka');
    const id = m.getAttribute('aria-activedescendant');
    const r = id ? document.getElementById(id) : null;
    const okno = document.getElementById('zoz-okno').getBoundingClientRect();
    const b = r?.getBoundingClientRect();
    const q = globalThis.__qln.stav;
    return {
      aktivny: document.activeElement === m,
      index: r ? q.zobrazene.findIndex((z) => `r-${z.id}` === id) : -1,
      vidno: !!b && b.top >= okno.top - 0.5 && b.bottom <= okno.bottom + 0.5,
      fokusRiadky: document.querySelectorAll('#zoz-telo .riadok.fokus').length,
      obrys: r ? getComputedStyle(r).outlineStyle : 'none',
      vybrany: r?.getAttribute('aria-selected'),
    };
  });
}

describe('keyboard', () => {
  let p;
  before(async () => {
    p = await spustiSUkazkou();
    const s = p.stranka;
    const text = readFileSync(join(korpus, 'ubl/BIS3_Invoice_positive.XML'), 'utf8');
    await s.evaluate(
      ({ text, POCET }) => {
        const k = new TextEncoder();
        return globalThis.__qln.pridajVstupy(
          Array.from({ length: POCET }, (_, i) => ({
            nazov: `k${i}.xml`,
            nacitaj: async () => k.encode(text.replace('<cbc:ID>12345</cbc:ID>', `<cbc:ID>K${i}</cbc:ID>`)),
          })),
        );
      },
      { text, POCET },
    );
    await cakajNaPolozky(s, POCET + 1);
    await s.locator('main.zoznam').waitFor();
    // Ascending by number: the sample (2026045) first, then K0, K1, K10, K100…
    await s.click('[data-akcia="zorad"][data-s="cislo"]');
  });
  after(async () => {
    await p.zatvor();
  });

  it('moves a visible row focus over the virtual rows, scrolling it into view', async () => {
    const s = p.stranka;
    await s.focus('#zoz-mriezka');
    assert.deepEqual(await fokus(s), { aktivny: true, index: 0, vidno: true, fokusRiadky: 1, obrys: 'solid', vybrany: 'false' });
    const kroky = [
      ['End', POCET],
      ['ArrowUp', POCET - 1],
      ['Home', 0],
      ['ArrowUp', 0],
      ['PageDown', null],
      ['End', POCET],
      ['ArrowDown', POCET],
    ];
    let predosly = 0;
    for (const [kluc, ocakavany] of kroky) {
      await s.keyboard.press(kluc);
      const f = await fokus(s);
      if (ocakavany === null) assert.ok(f.index > predosly + 5, `${kluc}: ${f.index}`);
      else assert.equal(f.index, ocakavany, kluc);
      assert.deepEqual([f.aktivny, f.vidno, f.fokusRiadky], [true, true, 1], `${kluc} at ${f.index}`);
      predosly = f.index;
    }
    for (let i = 0; i < 30; i++) await s.keyboard.press('ArrowUp');
    const f = await fokus(s);
    assert.deepEqual([f.index, f.vidno], [POCET - 30, true]);
  });

  it('ticks the focused row with Space, all shown with Ctrl+A, opens it with Enter and comes back with Escape', async () => {
    const s = p.stranka;
    await s.focus('#zoz-mriezka');
    await s.keyboard.press('Home');
    await s.keyboard.press('ArrowDown');
    await s.keyboard.press(' ');
    const id = await s.evaluate(() => globalThis.__qln.stav.zobrazene[1].id);
    assert.deepEqual(await s.evaluate(() => [...globalThis.__qln.stav.vybrane]), [id]);
    assert.equal((await fokus(s)).vybrany, 'true');
    assert.equal(await s.isChecked(`#r-${id} input[type=checkbox]`), true);
    await s.keyboard.press(' ');
    assert.equal(await s.evaluate(() => globalThis.__qln.stav.vybrane.size), 0);

    // Ctrl+A takes the shown entries only, and the grid keeps the focus through the re-render.
    await s.fill('#f-text', 'K1');
    await s.waitForFunction(() => globalThis.__qln.stav.zobrazene.length < 200);
    const zobrazene = await s.evaluate(() => globalThis.__qln.stav.zobrazene.map((z) => z.id).sort());
    await s.focus('#zoz-mriezka');
    await s.keyboard.press('Control+A');
    assert.deepEqual(await s.evaluate(() => [...globalThis.__qln.stav.vybrane].sort()), zobrazene);
    assert.equal((await fokus(s)).aktivny, true);
    await s.click('[data-akcia="vyber-zrus"]');
    await s.fill('#f-text', '');
    await s.waitForFunction(() => globalThis.__qln.stav.zobrazene.length === 401);

    await s.focus('#zoz-mriezka');
    await s.keyboard.press('End');
    await s.keyboard.press('ArrowUp');
    const cislo = await s.evaluate(() => globalThis.__qln.stav.zobrazene.at(-2).doklad.cislo);
    await s.keyboard.press('Enter');
    await s.locator('.detail').first().waitFor();
    assert.equal(await s.evaluate(() => globalThis.__qln.stav.polozky.find((z) => z.id === globalThis.__qln.stav.detailId).doklad.cislo), cislo);
    await s.keyboard.press('Escape');
    await s.locator('#zoz-mriezka').waitFor();
    assert.deepEqual((await fokus(s)).index, POCET - 1);
    assert.equal((await fokus(s)).aktivny, true);
    assert.equal((await fokus(s)).vidno, true);
  });

  it('focuses the search with Ctrl+F and "/", never taking "/" from a text field, and Escape there clears it', async () => {
    const s = p.stranka;
    const aktivny = () => s.evaluate(() => document.activeElement?.id);
    await s.focus('#zoz-mriezka');
    await s.keyboard.press('/');
    assert.equal(await aktivny(), 'f-text');
    await s.keyboard.type('K39/');
    assert.equal(await s.inputValue('#f-text'), 'K39/');
    await s.keyboard.press('Backspace');
    await s.waitForFunction(() => document.getElementById('pocet').textContent === 'Zobrazené: 11 z 401 — aktívne filtre · Zrušiť filtre');
    for (const pole of ['#f-sumaOd', '#f-od']) {
      await s.focus(pole);
      await s.keyboard.press('/');
      assert.equal(await aktivny(), pole.slice(1), `"/" in ${pole}`);
    }
    await s.focus('#f-text');
    await s.keyboard.press('Escape');
    assert.equal(await s.inputValue('#f-text'), '');
    assert.equal(await s.textContent('#pocet'), '401 dokladov');
    assert.equal(await s.evaluate(() => globalThis.__qln.stav.pohlad), 'zoznam');

    // A mouse click on a row opens that row, though the keyboard's row (the last one) is out of view.
    const kliknuty = await s.getAttribute('#zoz-telo .riadok:nth-child(2)', 'data-id');
    await s.click('#zoz-telo .riadok:nth-child(2) .c-firma');
    await s.locator('.detail').first().waitFor();
    assert.equal(String(await s.evaluate(() => globalThis.__qln.stav.detailId)), kliknuty);
    // From the detail, Ctrl+F goes back to the list's search.
    await s.keyboard.press('Control+F');
    assert.equal(await aktivny(), 'f-text');
    assert.equal(await s.evaluate(() => globalThis.__qln.stav.pohlad), 'zoznam');
    assert.deepEqual(p.chyby, []);
  });

  it('opens the file and the folder choosers with Ctrl+O and Ctrl+Shift+O, from anywhere but a dialog', async () => {
    const s = p.stranka;
    for (const [klavesy, id] of [
      ['Control+O', 'vstup-subory'],
      ['Control+Shift+O', 'vstup-priecinok'],
    ]) {
      await s.focus('#f-text');
      const [vyber] = await Promise.all([s.waitForEvent('filechooser', { timeout: 5000 }), s.keyboard.press(klavesy)]);
      assert.equal(await vyber.element().evaluate((e) => e.id), id, klavesy);
    }
  });

  it('lists the shortcuts in the About dialog, in both languages', async () => {
    const s = p.stranka;
    const riadky = () => s.$$eval('#modal table.skratky tr', (r) => r.map((x) => [x.cells[0].textContent, x.cells[1].textContent]));
    await s.click('[data-akcia="o-programe"]');
    const sk = await riadky();
    assert.deepEqual(sk.slice(0, 3), [
      ['Ctrl+O', 'Otvoriť súbory'],
      ['Ctrl+Shift+O', 'Otvoriť priečinok'],
      ['Ctrl+F, /', 'Hľadať v zozname'],
    ]);
    assert.ok(sk.some(([k, t]) => k === 'Ctrl+A' && t === 'Vybrať všetky zobrazené'));
    assert.ok(sk.some(([k]) => k === 'Medzerník'));
    await s.keyboard.press('Escape');
    await s.click('[data-akcia="jazyk"]');
    await s.click('[data-akcia="o-programe"]');
    const en = await riadky();
    assert.equal(en.length, sk.length);
    assert.deepEqual(en[2], ['Ctrl+F, /', 'Search the list']);
    assert.ok(en.some(([k, t]) => k === 'Space' && t === 'Select or unselect the document'));
    await s.keyboard.press('Escape');
    await s.click('[data-akcia="jazyk"]');
  });
});
