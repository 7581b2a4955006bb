// Everyday comforts in a plain browser: the notice after a save, the question before clearing a
// list, the detail's bar that stays in view, and the raw XML view with line numbers and find.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { korpus, otvorSubory, spustiPrehliadac } from './pomocnik.mjs';

const TRI = ['ubl/testout-XR-Edge.ubl.xml', 'cii/CII_example1.xml', 'ubl/CreditNote-Max_content.xml'];

describe('everyday use in a plain browser', () => {
  let p;
  let docasny;
  before(async () => {
    p = await spustiPrehliadac({ locale: 'sk-SK' });
    docasny = mkdtempSync(join(tmpdir(), 'qln-pohodlie-'));
  });
  after(async () => {
    await p.zatvor();
    rmSync(docasny, { recursive: true, force: true });
  });

  const otvor = (subory) => otvorSubory(p.stranka, subory);

  it('names the saved file in a notice after an export and after saving the XML, with no folder button in a browser', async () => {
    const s = await otvor(TRI.map((f) => join(korpus, f)));
    const [csv] = await Promise.all([s.waitForEvent('download'), s.click('[data-akcia="export-csv"]')]);
    const oznam = s.locator('#oznam[role="status"]');
    await oznam.waitFor();
    assert.equal(await oznam.locator('.oznam-text').innerText(), `Uložené: ${csv.suggestedFilename()}`);
    assert.equal(await oznam.locator('[data-akcia="ukaz-v-priecinku"]').count(), 0);
    // The notice lives outside the re-rendered page: opening a document keeps it.
    await s.click('#zoz-telo .riadok >> nth=0');
    await s.locator('main.detail').waitFor();
    assert.equal(await oznam.count(), 1);
    const nazov = await s.evaluate(() => globalThis.__qln.stav.polozky.find((z) => z.id === globalThis.__qln.stav.detailId).zdroj.nazov);
    await Promise.all([s.waitForEvent('download'), s.click('[data-akcia="uloz-xml"]')]);
    await s.locator('#oznam .oznam-text', { hasText: `Uložené: ${nazov}` }).waitFor();
    await s.click('#oznam [data-akcia="oznam-zavri"]');
    assert.equal(await s.locator('#oznam').count(), 0);
  });

  it('asks before clearing a list of several files; one file goes at once', async () => {
    const s = await otvor(TRI.map((f) => join(korpus, f)));
    await s.click('[data-akcia="vymazat"]');
    const otazka = s.locator('#modal .modal');
    await otazka.locator('h2', { hasText: 'Vymazať zoznam?' }).waitFor();
    assert.match(await otazka.innerText(), /všetky súbory \(3\)/);
    await otazka.locator('[data-akcia="modal-zavri"]', { hasText: 'Zrušiť' }).click();
    assert.equal(await s.locator('#modal').count(), 0);
    assert.equal(await s.evaluate(() => globalThis.__qln.stav.polozky.length), 3);
    await s.click('[data-akcia="vymazat"]');
    await s.click('#modal [data-akcia="vymazat-potvrdene"]');
    await s.locator('main.uvod').waitFor();
    assert.equal(await s.evaluate(() => globalThis.__qln.stav.polozky.length), 0);
    assert.equal(await s.locator('#modal').count(), 0);

    await otvor([join(korpus, TRI[0])]);
    await s.click('[data-akcia="vymazat"]');
    await s.locator('main.uvod').waitFor();
    assert.equal(await s.locator('#modal').count(), 0);
  });

  it('keeps the tabs, stepping and actions in view at the bottom of a long sheet', async () => {
    const s = await otvor(TRI.map((f) => join(korpus, f)));
    await s.click('#zoz-telo .riadok >> nth=0');
    await s.locator('main.detail article.papier').waitFor();
    const vyska = await s.evaluate(() => document.documentElement.scrollHeight - window.innerHeight);
    assert.ok(vyska > 300, `the sheet must be long enough to scroll (${vyska})`);
    await s.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
    await s.waitForFunction(() => window.scrollY > 300);
    // Each control is the topmost element at its own centre: on screen and not covered.
    const viditelne = await s.evaluate(() => ['[data-akcia="spat"]', '[data-akcia="dalsi"][data-smer="1"]', '.detail-zalozky [data-t="surove"]', '[data-akcia="pdf-jeden"]', '[data-akcia="uloz-xml"]']
      .map((v) => {
        const e = document.querySelector(v);
        const r = e.getBoundingClientRect();
        const bod = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return [v, r.top >= 0 && r.bottom <= window.innerHeight && (bod === e || e.contains(bod))];
      }));
    assert.deepEqual(viditelne.filter(([, ok]) => !ok), []);
    // Right under the header, not behind it.
    const [hlavicka, lista] = await s.evaluate(() => [document.querySelector('.lista').getBoundingClientRect().bottom, document.querySelector('.detail-lista').getBoundingClientRect().top]);
    assert.ok(Math.abs(lista - hlavicka) <= 1, `bar at ${lista}, header ends at ${hlavicka}`);
  });

  it('numbers the raw lines, marks and scrolls to the line of an XML error, and finds text forwards and backwards', async () => {
    const riadky = ['<?xml version="1.0"?>', '<zoznam>'];
    for (let i = 3; i < 300; i++) riadky.push(i === 120 || i === 180 || i === 240 ? `  <polozka>hladany kus ${i}</polozka>` : `  <polozka id="${i}">obsah</polozka>`);
    riadky[259] = '  <polozka>zle</polozk>';
    riadky.push('</zoznam>');
    const zly = join(docasny, 'zly.xml');
    writeFileSync(zly, riadky.join('\r\n'));
    const s = await otvor([zly]);
    // The tree tab names the line and opens the raw text there.
    const naRiadok = s.locator('.detail-hlavny [data-akcia="surove-na-riadok"]');
    assert.equal(await naRiadok.innerText(), 'Chyba na riadku 260');
    await naRiadok.click();
    const pre = s.locator('pre.surove');
    await pre.locator('.r.ciel').waitFor();
    assert.equal(await s.locator('.detail-zalozky [data-t="surove"]').getAttribute('aria-current'), 'page');
    assert.deepEqual(await pre.locator('.r.chyba').evaluateAll((r) => r.map((e) => [e.dataset.n, e.textContent.trim()])), [['260', '<polozka>zle</polozk>']]);
    assert.equal(await pre.locator('.r').count(), 300);
    assert.match(await s.locator('.hlaska.chyba-xml').innerText(), /^Chyba na riadku 260/);
    const vidno = (selektor) => s.evaluate((v) => {
      const p = document.querySelector('pre.surove').getBoundingClientRect();
      const e = (typeof v === 'string' ? document.querySelector(v) : CSS.highlights.get('qln-aktualna').values().next().value).getBoundingClientRect();
      return e.top >= Math.max(p.top, 0) && e.bottom <= Math.min(p.bottom, window.innerHeight);
    }, selektor);
    assert.equal(await vidno('pre.surove .r.chyba'), true);

    // Case does not matter.
    await s.fill('#surove-hladat', 'HLADANY KUS');
    assert.equal(await s.locator('#surove-pocet').innerText(), '1 z 3');
    const riadokZhody = () => s.evaluate(() => CSS.highlights.get('qln-aktualna').values().next().value.startContainer.parentElement.closest('.r').dataset.n);
    assert.equal(await riadokZhody(), '120');
    assert.equal(await vidno(null), true);
    await s.press('#surove-hladat', 'Enter');
    assert.equal(await s.locator('#surove-pocet').innerText(), '2 z 3');
    assert.equal(await riadokZhody(), '180');
    await s.click('[data-akcia="surove-zhoda"][data-smer="-1"]');
    await s.click('[data-akcia="surove-zhoda"][data-smer="-1"]');
    assert.equal(await s.locator('#surove-pocet').innerText(), '3 z 3');
    assert.equal(await riadokZhody(), '240');
    assert.equal(await vidno(null), true);
    assert.equal(await s.evaluate(() => CSS.highlights.get('qln-zhoda').size), 3);
    await s.fill('#surove-hladat', 'nikde-nie je');
    assert.equal(await s.locator('#surove-pocet').innerText(), 'Nenájdené');
  });
});
