// Opening files in the standalone document: hidden inputs, folders, ZIPs, drops and the sample.
import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { adresaDokumentu, cakajNaPolozky, korenRepa, korpus, spustiPrehliadac } from './pomocnik.mjs';

describe('intake in a plain browser', () => {
  let p;
  let priecinok;
  before(async () => {
    p = await spustiPrehliadac({ locale: 'sk-SK' });
    priecinok = mkdtempSync(join(tmpdir(), 'qln-priecinok-'));
  });
  after(async () => {
    await p.zatvor();
    rmSync(priecinok, { recursive: true, force: true });
  });

  it('opens one file into the detail view and a second one replaces it there', async () => {
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    await s.setInputFiles('#vstup-subory', join(korpus, 'ubl/BIS3_Invoice_positive.XML'));
    await cakajNaPolozky(s, 1);
    await s.locator('main.detail').waitFor();
    const prvy = await s.evaluate(() => globalThis.__qln.stav.detailId);
    await s.setInputFiles('#vstup-subory', join(korpus, 'isdoc/example1.isdoc'));
    await cakajNaPolozky(s, 2);
    const stav = await s.evaluate(() => {
      const st = globalThis.__qln.stav;
      return { pohlad: st.pohlad, detailId: st.detailId, posledne: st.polozky[1].id, nazov: st.polozky[1].zdroj.nazov };
    });
    assert.equal(stav.pohlad, 'detail');
    assert.notEqual(stav.detailId, prvy);
    assert.equal(stav.detailId, stav.posledne);
    assert.equal(stav.nazov, 'example1.isdoc');
  });

  it('gives every opened document its complete validation on the page hook after intake', async () => {
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    const subory = ['ubl/BIS_Billing_30-Elnat.xml', 'ubl/BIS3_Invoice_positive.XML', 'ubl/GR-base-example-correct.xml', 'isdoc/example1.isdoc'];
    await s.setInputFiles('#vstup-subory', subory.map((f) => join(korpus, f)));
    await cakajNaPolozky(s, 4);
    await s.waitForFunction(() => globalThis.__qln.stav.polozky.every((z) => z.validacia !== undefined), undefined, { timeout: 60_000 });
    const podlaMena = Object.fromEntries(
      await s.evaluate(() => globalThis.__qln.stav.polozky.map((z) => [z.zdroj.nazov, z.validacia])),
    );
    assert.equal(podlaMena['BIS_Billing_30-Elnat.xml'].platna, false);
    assert.deepEqual(podlaMena['BIS_Billing_30-Elnat.xml'].nalezy.map((n) => [n.kod, n.zavaznost, typeof n.riadok]), [['PEPPOL-COMMON-R049', 'fatal', 'number']]);
    assert.deepEqual(podlaMena['BIS3_Invoice_positive.XML'], { platna: true, nalezy: [] });
    assert.deepEqual(podlaMena['GR-base-example-correct.xml'], { platna: true, nalezy: [{ kod: 'GR-S-008-1', zavaznost: 'warning', riadok: 2 }] });
    assert.equal(typeof podlaMena['example1.isdoc'].nemozno, 'string');
    assert.deepEqual(p.chyby, []);
  });

  it('opens several files into the list, one row each, and clearing keeps ids counting', async () => {
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    const subory = ['ubl/BIS3_Invoice_positive.XML', 'cii/CII_example1.xml', 'other/import_faktury.xml', 'pohoda/two_invoices.xml'];
    await s.setInputFiles('#vstup-subory', subory.map((f) => join(korpus, f)));
    await cakajNaPolozky(s, 5);
    await s.locator('main.zoznam').waitFor();
    assert.equal(await s.locator('#zoz-telo .riadok').count(), 5);
    assert.equal(await s.locator('header .zalozka').count(), 3);
    const idPred = await s.evaluate(() => Math.max(...globalThis.__qln.stav.polozky.filter((z) => z.id < 1e9).map((z) => z.id)));
    await s.click('[data-akcia="vymazat"]');
    await s.click('#modal [data-akcia="vymazat-potvrdene"]');
    await s.locator('main.uvod').waitFor();
    await s.setInputFiles('#vstup-subory', join(korpus, 'ubl/BIS3_Invoice_positive.XML'));
    await cakajNaPolozky(s, 1);
    assert.equal(await s.evaluate(() => globalThis.__qln.stav.polozky[0].id), idPred + 1);
    assert.deepEqual(p.chyby, []);
  });

  it('does not add a file chosen again, and says so; the same name with other contents is another file', async () => {
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    const subor = join(priecinok, 'znova.xml');
    copyFileSync(join(korpus, 'ubl/BIS3_Invoice_positive.XML'), subor);
    await s.setInputFiles('#vstup-subory', subor);
    await cakajNaPolozky(s, 1);
    await s.setInputFiles('#vstup-subory', [subor, join(korpus, 'cii/CII_example1.xml')]);
    await cakajNaPolozky(s, 2);
    assert.equal(await s.locator('#modal .hlasenie').textContent(), 'Už otvorené: 1');
    await s.click('[data-akcia="modal-zavri"]');
    copyFileSync(join(korpus, 'isdoc/example1.isdoc'), subor);
    await s.setInputFiles('#vstup-subory', subor);
    await cakajNaPolozky(s, 3);
    assert.equal(await s.locator('#modal').count(), 0);
  });

  it('opens a folder through the folder input, taking invoices, PDFs and archives and leaving the rest', async () => {
    const s = p.stranka;
    const f = join(priecinok, 'faktury');
    mkdirSync(join(f, '2026'), { recursive: true });
    mkdirSync(join(f, '.git'), { recursive: true });
    copyFileSync(join(korpus, 'ubl/BIS3_Invoice_positive.XML'), join(f, '2026/a.XML'));
    copyFileSync(join(korpus, 'cii/CII_example2.xml'), join(f, 'b.xml'));
    copyFileSync(join(korenRepa, 'test/unit/ui/prijem/fixtures/balik.zip'), join(f, 'balik.zip'));
    writeFileSync(join(f, 'Thumbs.db'), 'x');
    writeFileSync(join(f, 'poznamka.txt'), 'x');
    writeFileSync(join(f, '.skryta.xml'), '<a/>');
    await s.goto(adresaDokumentu);
    await s.setInputFiles('#vstup-priecinok', f);
    await cakajNaPolozky(s, 4);
    const cesty = await s.evaluate(() => globalThis.__qln.stav.polozky.map((z) => z.zdroj.relativna).sort());
    assert.deepEqual(cesty, ['balik/2026/a.xml', 'balik/c.pdf', 'faktury/2026/a.XML', 'faktury/b.xml']);
  });

  it('paints the progress in place after every chunk of 60 files', async () => {
    const s = p.stranka;
    const f = join(priecinok, 'mnoho');
    mkdirSync(f, { recursive: true });
    for (let i = 0; i < 150; i++) copyFileSync(join(korpus, 'cii/CII_example1.xml'), join(f, `${i}.xml`));
    await s.goto(adresaDokumentu);
    await s.evaluate(() => {
      globalThis.__texty = [];
      new MutationObserver(() => {
        const t = document.getElementById('nac-text')?.textContent;
        if (t && globalThis.__texty.at(-1) !== t) globalThis.__texty.push(t);
      }).observe(document.getElementById('app'), { subtree: true, childList: true, characterData: true });
    });
    await s.setInputFiles('#vstup-priecinok', f);
    await cakajNaPolozky(s, 150);
    const texty = await s.evaluate(() => globalThis.__texty);
    assert.deepEqual(texty, ['Načítavam 0 z 150…', 'Načítavam 60 z 150…', 'Načítavam 120 z 150…', 'Načítavam 150 z 150…']);
  });

  it('takes dropped files, outlining the window while something is dragged over it', async () => {
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    const dt = await s.evaluateHandle(() => {
      const d = new DataTransfer();
      d.items.add(new File(['<?xml version="1.0"?><objednavka/>'], 'x.xml', { type: 'text/xml' }));
      d.items.add(new File(['text'], 'poznamka.txt', { type: 'text/plain' }));
      return d;
    });
    await s.dispatchEvent('body', 'dragover', { dataTransfer: dt });
    assert.equal(await s.evaluate(() => document.body.classList.contains('tahanie')), true);
    await s.dispatchEvent('body', 'drop', { dataTransfer: dt });
    await cakajNaPolozky(s, 1);
    assert.equal(await s.evaluate(() => document.body.classList.contains('tahanie')), false);
    // The text file was taken but is no invoice; the unknown XML becomes an entry with its root.
    assert.equal(await s.evaluate(() => globalThis.__qln.stav.polozky[0].chyba), 'neznamy:objednavka');
    await s.locator('.hlaska', { hasText: '<objednavka>' }).waitFor();
  });

  it('loads the sample invoice from the home screen into the detail view', async () => {
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    await s.click('main.uvod [data-akcia="ukazka"]');
    await cakajNaPolozky(s, 1);
    await s.locator('main.detail').waitFor();
    const z = await s.evaluate(() => {
      const e = globalThis.__qln.stav.polozky[0];
      return { nazov: e.zdroj.nazov, cislo: e.doklad.cislo, chyby: e.upozornenia.filter((u) => u.uroven !== 'info').length };
    });
    assert.deepEqual(z, { nazov: 'ukazka-peppol-bis3.xml', cislo: '2026045', chyby: 0 });
    assert.deepEqual(p.chyby, []);
  });
});
