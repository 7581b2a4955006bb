// The filter panel in the standalone document: what the list says when filters hide entries,
// amounts typed the way people write them, readable tags and totals in view.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { adresaDokumentu, cakajNaPolozky, korpus, spustiPrehliadac } from './pomocnik.mjs';

const SUBORY = ['ubl/BIS3_Invoice_positive.XML', 'ubl/BIS_Billing_30-DataIT.xml', 'cii/CII_example1.xml'];

/** Loads corpus texts as entries, each changed by `uprav` (text, index). */
async function nacitaj(s, texty) {
  await s.evaluate((texty) => {
    const kodovac = new TextEncoder();
    return globalThis.__qln.pridajVstupy(texty.map((t, i) => {
      const bajty = kodovac.encode(t);
      return { nazov: `f${Date.now()}-${i}.xml`, nacitaj: async () => bajty };
    }));
  }, texty);
}

const text = (s, sel) => s.locator(sel).innerText();

describe('the list tells when filters hide entries', () => {
  let p;
  before(async () => {
    p = await spustiPrehliadac({ locale: 'sk-SK' });
    await p.stranka.goto(adresaDokumentu);
  });
  after(async () => {
    await p.zatvor();
  });

  it('names the active filters over an empty result, in both languages, and one button clears them', async () => {
    const s = p.stranka;
    await s.setInputFiles('#vstup-subory', SUBORY.map((c) => join(korpus, c)));
    await cakajNaPolozky(s, 3);
    await s.fill('#f-text', 'nič-také');
    await s.locator('.prazdny-vysledok').waitFor();
    await s.selectOption('#f-stav', 'ok');
    assert.equal(await text(s, '#pocet'), 'Zobrazené: 0 z 3 — aktívne filtre · Zrušiť filtre');
    assert.equal(await text(s, '.prazdny-vysledok p'), 'Filtrom nevyhovuje žiadny doklad. Aktívne filtre:');
    assert.deepEqual(await s.locator('.prazdny-vysledok li').allInnerTexts(), ['Hľadanie: „nič-také“', 'Výsledok kontroly: Bez chýb']);
    // A search left from earlier meets the next intake: the new entries are hidden, and the list says so.
    await nacitaj(s, [readFileSync(join(korpus, 'ubl/BIS_Billing_30-Elhandel.xml'), 'utf8')]);
    await cakajNaPolozky(s, 4);
    await s.locator('#pocet', { hasText: 'Zobrazené: 0 z 4' }).waitFor();
    await s.click('header [data-akcia="jazyk"]');
    await s.locator('#pocet', { hasText: '0 of 4 shown — filters active · Clear filters' }).waitFor();
    assert.deepEqual(await s.locator('.prazdny-vysledok li').allInnerTexts(), ['Search: „nič-také“', 'Check result: Without errors']);
    assert.equal(await s.locator('.prazdny-vysledok button').count(), 1);
    await s.click('.prazdny-vysledok button');
    await s.locator('#pocet', { hasText: '4 documents' }).waitFor();
    assert.equal(await s.inputValue('#f-text'), '');
    assert.equal(await s.locator('#zoz-telo .riadok').count(), 4);
    await s.click('header [data-akcia="jazyk"]');
  });

  it('counts the shown out of all while a filter hides some, with a link that clears the filters', async () => {
    const s = p.stranka;
    await s.fill('#f-text', 'dataIT');
    await s.locator('#pocet', { hasText: 'Zobrazené: 1 z 4 — aktívne filtre · Zrušiť filtre' }).waitFor();
    assert.equal(await s.locator('#zoz-telo .riadok').count(), 1);
    await s.click('#pocet [data-akcia="filtre-zrus"]');
    await s.locator('#pocet', { hasText: '4 doklady' }).waitFor();
    assert.equal(await s.locator('#pocet button').count(), 0);
    assert.deepEqual(p.chyby, []);
  });

  it('applies an amount typed with a decimal comma and thousands spaces, and marks an unreadable one', async () => {
    const s = p.stranka;
    const sumy = await s.evaluate(() => globalThis.__qln.stav.polozky.map((z) => z.doklad.sumy.sDph ?? z.doklad.sumy.naUhradu).sort((a, b) => a - b));
    // A bound between the two smallest amounts, written the Slovak way.
    const hranica = (sumy[0] + sumy[1]) / 2;
    const slovensky = hranica.toFixed(2).replace('.', ',').replace(/\B(?=(\d{3})+(?!\d))/g, '\u00a0');
    for (const [zadane, ocakavane] of [[slovensky, hranica], [hranica.toFixed(2), hranica]]) {
      await s.fill('#f-sumaOd', zadane);
      await s.press('#f-sumaOd', 'Enter');
      await s.locator('#pocet', { hasText: 'Zobrazené: 3 z 4' }).waitFor();
      assert.equal(await s.evaluate(() => globalThis.__qln.stav.filter.sumaOd), Number(ocakavane.toFixed(2)));
      assert.equal(await s.inputValue('#f-sumaOd'), zadane);
      assert.equal(await s.getAttribute('#f-sumaOd', 'aria-invalid'), null);
    }
    await s.fill('#f-sumaOd', '12 x');
    await s.press('#f-sumaOd', 'Enter');
    await s.locator('#f-sumaOd[aria-invalid="true"]').waitFor();
    assert.equal(await s.inputValue('#f-sumaOd'), '12 x');
    assert.equal(await text(s, '#f-suma-chyba'), 'Sumu sa nedá prečítať. Napíšte napr. 1 000,50.');
    assert.equal(await text(s, '#pocet'), '4 doklady');
    await s.fill('#f-sumaOd', '');
    await s.press('#f-sumaOd', 'Enter');
    await s.locator('#f-suma-chyba').waitFor({ state: 'detached' });
  });
});

describe('the full company name on hover', () => {
  it('shows a cut name whole while pointed at, and takes it away when the click opens the detail', async () => {
    const p = await spustiPrehliadac({ locale: 'sk-SK' });
    try {
      const s = p.stranka;
      await s.goto(adresaDokumentu);
      const dlhe = 'Veľmi dlhý názov odberateľa, ktorý sa do stĺpca firmy nikdy nezmestí, spoločnosť s ručením obmedzeným';
      const faktura = readFileSync(join(korpus, 'ubl/BIS3_Invoice_positive.XML'), 'utf8');
      const iny = faktura.replace(/<cac:AccountingCustomerParty>[\s\S]*?<\/cac:AccountingCustomerParty>/, (b) =>
        b.replace(/(<cbc:RegistrationName>)[^<]*/, `$1${dlhe}`).replace(/(<cbc:Name>)[^<]*/, `$1${dlhe}`));
      await nacitaj(s, [iny, faktura]);
      await cakajNaPolozky(s, 2);
      const bunka = s.locator('#zoz-telo .c-firma', { hasText: dlhe });
      assert.equal(await bunka.getAttribute('title'), null);
      await bunka.hover();
      await s.locator('#tip:not([hidden])').waitFor();
      assert.equal(await s.locator('#tip').innerText(), dlhe);
      await bunka.click();
      await s.locator('.detail').first().waitFor();
      assert.equal(await s.locator('#tip:not([hidden])').count(), 0);
      assert.deepEqual(p.chyby, []);
    } finally {
      await p.zatvor();
    }
  });
});
