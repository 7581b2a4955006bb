// The shell in a plain browser: language and theme persistence, dialogs and keys.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { adresaDokumentu, cakajNaPolozky, korpus, spustiPrehliadac } from './pomocnik.mjs';

const nadpisTlacidla = (s, akcia) => s.locator(`header [data-akcia="${akcia}"]`).innerText();

describe('language', () => {
  it('starts in English for a German browser, and a stored Slovak choice wins after a reload', async () => {
    const p = await spustiPrehliadac({ locale: 'de-DE' });
    try {
      const s = p.stranka;
      await s.goto(adresaDokumentu);
      await s.locator('main.uvod h1').waitFor();
      assert.equal(await s.locator('html').getAttribute('lang'), 'en');
      assert.equal(await nadpisTlacidla(s, 'jazyk'), 'SK');
      await s.locator('main.uvod', { hasText: 'Drop XML invoices or a whole folder here' }).waitFor();
      await s.click('header [data-akcia="jazyk"]');
      await s.locator('main.uvod', { hasText: 'Pretiahnite sem XML faktúry alebo celý priečinok' }).waitFor();
      assert.equal(await s.evaluate(() => localStorage.getItem('qln.jazyk')), 'sk');
      await s.reload();
      await s.locator('main.uvod', { hasText: 'Pretiahnite sem' }).waitFor();
      assert.equal(await nadpisTlacidla(s, 'jazyk'), 'EN');
      assert.equal(await s.locator('html').getAttribute('lang'), 'sk');
    } finally {
      await p.zatvor();
    }
  });

  it('starts in Slovak for a Czech browser and re-renders loaded entries when switched', async () => {
    const p = await spustiPrehliadac({ locale: 'cs-CZ' });
    try {
      const s = p.stranka;
      await s.goto(adresaDokumentu);
      await s.setInputFiles('#vstup-subory', [join(korpus, 'ubl/BIS3_Invoice_positive.XML'), join(korpus, 'cii/CII_example1.xml')]);
      await cakajNaPolozky(s, 2);
      await s.locator('#pocet', { hasText: '2 doklady' }).waitFor();
      await s.click('header [data-akcia="jazyk"]');
      await s.locator('header .zalozka', { hasText: 'Overview' }).waitFor();
      assert.match(await s.locator('#pocet').innerText(), /^2 /);
      assert.doesNotMatch(await s.locator('#pocet').innerText(), /dokladov/);
    } finally {
      await p.zatvor();
    }
  });
});

describe('theme', () => {
  it('a stored dark theme wins over a light system; one click makes it light and stores that', async () => {
    const p = await spustiPrehliadac({ locale: 'sk-SK', colorScheme: 'light' });
    try {
      const s = p.stranka;
      await s.goto(adresaDokumentu);
      await s.locator('main.uvod').waitFor();
      assert.equal(await s.locator('html').getAttribute('data-theme'), null);
      assert.match(await nadpisTlacidla(s, 'tema'), /Tmavá/);
      await s.click('header [data-akcia="tema"]');
      assert.equal(await s.locator('html').getAttribute('data-theme'), 'dark');
      await s.reload();
      await s.locator('header [data-akcia="tema"]', { hasText: 'Svetlá' }).waitFor();
      assert.equal(await s.locator('html').getAttribute('data-theme'), 'dark');
      const pozadie = await s.evaluate(() => getComputedStyle(document.body).backgroundColor);
      assert.equal(pozadie, 'rgb(15, 20, 27)');
      await s.click('header [data-akcia="tema"]');
      assert.equal(await s.evaluate(() => localStorage.getItem('qln.tema')), 'light');
      assert.equal(await s.evaluate(() => getComputedStyle(document.body).backgroundColor), 'rgb(243, 245, 248)');
    } finally {
      await p.zatvor();
    }
  });

  it('follows a dark system while nothing is stored', async () => {
    const p = await spustiPrehliadac({ locale: 'sk-SK', colorScheme: 'dark' });
    try {
      const s = p.stranka;
      await s.goto(adresaDokumentu);
      await s.locator('header [data-akcia="tema"]', { hasText: 'Svetlá' }).waitFor();
      assert.equal(await s.evaluate(() => getComputedStyle(document.body).backgroundColor), 'rgb(15, 20, 27)');
    } finally {
      await p.zatvor();
    }
  });
});

describe('dialogs and keys', () => {
  it('opens the about dialog and closes it by the backdrop, the button and Escape', async () => {
    const p = await spustiPrehliadac({ locale: 'sk-SK' });
    try {
      const s = p.stranka;
      await s.goto(adresaDokumentu);
      const dialog = s.locator('#modal .modal[role="dialog"]');
      await s.click('header [data-akcia="o-programe"]');
      await dialog.waitFor();
      assert.match(await dialog.innerText(), /0\.2\.0/);
      assert.match(await dialog.innerText(), /Liberation Sans/);
      // A click inside the box keeps it open; on the backdrop itself it closes.
      await s.click('#modal .modal p');
      assert.equal(await s.locator('#modal').count(), 1);
      await s.mouse.click(5, 5);
      await dialog.waitFor({ state: 'detached' });
      await s.click('header [data-akcia="o-programe"]');
      await s.click('#modal .modal-zavri');
      await dialog.waitFor({ state: 'detached' });
      await s.click('header [data-akcia="o-programe"]');
      await s.keyboard.press('Escape');
      await dialog.waitFor({ state: 'detached' });
      assert.deepEqual(p.chyby, []);
    } finally {
      await p.zatvor();
    }
  });

  it('steps through entries with the arrows in the detail view and leaves it with Escape', async () => {
    const p = await spustiPrehliadac({ locale: 'sk-SK' });
    try {
      const s = p.stranka;
      await s.goto(adresaDokumentu);
      const subory = ['ubl/BIS3_Invoice_positive.XML', 'cii/CII_example1.xml', 'isdoc/example1.isdoc'];
      await s.setInputFiles('#vstup-subory', subory.map((f) => join(korpus, f)));
      await cakajNaPolozky(s, 3);
      await s.locator('#zoz-telo .riadok').first().click();
      await s.locator('main.detail').waitFor();
      const poradie = () => s.locator('.poradie').innerText();
      assert.equal(await poradie(), '1 / 3');
      assert.equal(await s.locator('[data-akcia="dalsi"][data-smer="-1"]').isDisabled(), true);
      await s.keyboard.press('ArrowRight');
      await s.locator('.poradie', { hasText: '2 / 3' }).waitFor();
      await s.keyboard.press('ArrowRight');
      await s.locator('.poradie', { hasText: '3 / 3' }).waitFor();
      await s.keyboard.press('ArrowRight');
      assert.equal(await poradie(), '3 / 3');
      await s.keyboard.press('ArrowLeft');
      await s.locator('.poradie', { hasText: '2 / 3' }).waitFor();
      await s.keyboard.press('Escape');
      await s.locator('main.zoznam').waitFor();
    } finally {
      await p.zatvor();
    }
  });

  it('does nothing on Escape in the detail view of a single entry', async () => {
    const p = await spustiPrehliadac({ locale: 'sk-SK' });
    try {
      const s = p.stranka;
      await s.goto(adresaDokumentu);
      await s.click('[data-akcia="ukazka"]');
      await s.locator('main.detail').waitFor();
      assert.equal(await s.locator('[data-akcia="spat"]').count(), 0);
      assert.equal(await s.locator('[data-akcia="dalsi"]').count(), 0);
      await s.keyboard.press('Escape');
      assert.equal(await s.evaluate(() => globalThis.__qln.stav.pohlad), 'detail');
      assert.equal(await s.locator('main.detail').count(), 1);
    } finally {
      await p.zatvor();
    }
  });
});
