// The detail view in a plain browser: the sheet with its payment code, tabs, stepping through
// the list, saving the XML as it was opened, attachments, and printing the sheet.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { adresaDokumentu, cakajNaPolozky, korpus, spustiPrehliadac } from './pomocnik.mjs';

const TRI = ['ubl/testout-XR-Edge.ubl.xml', 'cii/CII_example1.xml', 'other/EDIFACT_EXAMPLE3.xml'];
const PDF_PRILOHA = 'ubl/FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml';

describe('detail view in a plain browser', () => {
  let p;
  let docasny;
  before(async () => {
    p = await spustiPrehliadac({ locale: 'sk-SK' });
    docasny = mkdtempSync(join(tmpdir(), 'qln-detail-'));
  });
  after(async () => {
    await p.zatvor();
    rmSync(docasny, { recursive: true, force: true });
  });

  /** Opens the files; `n` entries are expected (a data pack gives one per document). */
  async function otvor(subory, n = subory.length) {
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    await s.setInputFiles('#vstup-subory', subory.map((f) => join(korpus, f)));
    await cakajNaPolozky(s, n);
    return s;
  }

  /** The download started by a click, saved into the temporary folder. */
  async function stiahnute(s, klik) {
    const [d] = await Promise.all([s.waitForEvent('download'), klik()]);
    const cesta = join(docasny, d.suggestedFilename());
    await d.saveAs(cesta);
    return { nazov: d.suggestedFilename(), bajty: readFileSync(cesta) };
  }

  it('shows the sheet with the payment code, switches tabs and steps through three files', async () => {
    const s = await otvor(TRI);
    const poradie = await s.evaluate(() => globalThis.__qln.stav.zobrazene.map((z) => z.zdroj.nazov));
    await s.click('#zoz-telo .riadok >> nth=0');
    await s.locator('main.detail').waitFor();
    assert.equal(await s.evaluate(() => globalThis.__qln.stav.zobrazene[0].id === globalThis.__qln.stav.detailId), true);
    assert.equal(await s.locator('.poradie').innerText(), '1 / 3');
    assert.equal(await s.locator('[data-akcia="dalsi"][data-smer="-1"]').isDisabled(), true);

    const iUbl = poradie.indexOf('testout-XR-Edge.ubl.xml');
    for (let i = 0; i < iUbl; i++) await s.keyboard.press('ArrowRight');
    await s.locator('.poradie', { hasText: `${iUbl + 1} / 3` }).waitFor();
    const papier = s.locator('.detail-hlavny article.papier');
    await papier.waitFor();
    assert.equal(await papier.locator('.p-cislo').innerText(), '123');
    assert.equal(await papier.locator('figure.qr svg').count(), 1);
    assert.equal(await s.locator('.detail-bok .bok-kontrola').count(), 1);
    assert.equal(await s.locator('.detail-bok .bok-subor', { hasText: 'testout-XR-Edge.ubl.xml' }).count(), 1);

    await s.click('.detail-zalozky [data-t="kontrola"]');
    await s.locator('.detail-hlavny .panel-kontroly ul.kontroly li.chyba >> nth=0').waitFor();
    assert.equal(await s.locator('.detail-bok .bok-kontrola').count(), 0);
    await s.click('.detail-zalozky [data-t="strom"]');
    await s.locator('.detail-hlavny .strom details[open] .x-n', { hasText: 'Invoice' }).first().waitFor();
    await s.click('.detail-zalozky [data-t="surove"]');
    await s.locator('.detail-hlavny pre.surove .x-n', { hasText: 'CustomizationID' }).first().waitFor();
    await s.click('.detail-zalozky [data-t="doklad"]');
    await papier.waitFor();

    // Stepping to the file that is no invoice falls through to its tree with the message.
    const iEdi = poradie.indexOf('EDIFACT_EXAMPLE3.xml');
    const smer = iEdi > iUbl ? 1 : -1;
    for (let i = iUbl; i !== iEdi; i += smer) await s.click(`[data-akcia="dalsi"][data-smer="${smer}"]`);
    await s.locator('.detail-hlavny .hlaska', { hasText: 'koreň <M_INVOIC>' }).waitFor();
    assert.equal(await s.locator('.detail-hlavny .strom').count(), 1);
    assert.equal(await s.evaluate(() => globalThis.__qln.stav.detailTab), 'strom');
    assert.equal(await s.locator('.detail-vpravo [data-akcia="tlac"]').count(), 0);

    await s.keyboard.press('Escape');
    await s.locator('main.zoznam').waitFor();

    // Printing from the list: a hidden batch of the two invoices, removed after printing.
    // Recorded in the page as it is added, so a slow test cannot miss it.
    await s.evaluate(() => {
      new MutationObserver((zmeny, o) => {
        for (const z of zmeny) for (const n of z.addedNodes) {
          if (n.id !== 'tlac-davka') continue;
          globalThis.davka = { listy: n.querySelectorAll(':scope > article.papier').length, vidno: n.getClientRects().length > 0 };
          o.disconnect();
        }
      }).observe(document.body, { childList: true });
    });
    await s.click('[data-akcia="tlac-vybrane"]');
    await s.waitForFunction(() => globalThis.davka !== undefined);
    assert.deepEqual(await s.evaluate(() => globalThis.davka), { listy: 2, vidno: false });
    await s.locator('#tlac-davka').waitFor({ state: 'detached' });
    assert.deepEqual(p.chyby, []);
  });

  it('saves the XML of a windows-1250 file as the very bytes that were opened', async () => {
    const subor = 'pohoda/faktury_03_v2.0.xml';
    // An export pack of 15 invoices: the saved file is the whole pack, from any of them.
    const s = await otvor([subor], 15);
    await s.click('#zoz-telo .riadok >> nth=3');
    await s.locator('.detail-bok .bok-subor', { hasText: 'WINDOWS-1250' }).waitFor();
    const { nazov, bajty } = await stiahnute(s, () => s.click('[data-akcia="uloz-xml"]'));
    assert.equal(nazov, 'faktury_03_v2.0.xml');
    assert.ok(bajty.equals(readFileSync(join(korpus, subor))));
  });

  it('previews an embedded PDF from a blob address, saves it, and saves from the preview too', async () => {
    const s = await otvor([PDF_PRILOHA]);
    await s.locator('.detail-hlavny article.papier .prilohy').waitFor();
    const text = readFileSync(join(korpus, PDF_PRILOHA), 'latin1');
    const b64 = /<cbc:EmbeddedDocumentBinaryObject[^>]*>([^<]+)</.exec(text)[1];
    const pdf = Buffer.from(b64, 'base64');
    assert.equal(pdf.subarray(0, 5).toString(), '%PDF-');

    await s.click('.prilohy [data-akcia="priloha-otvor"][data-i="0"]');
    const dialog = s.locator('#modal .nahlad');
    await dialog.waitFor();
    assert.equal(await dialog.locator('h2').innerText(), 'mappatura_ubl_sdi.pdf');
    assert.match(await dialog.locator('iframe.nahlad-obsah').getAttribute('src'), /^blob:/);
    const zNahladu = await stiahnute(s, () => dialog.locator('[data-akcia="priloha-uloz"]').click());
    assert.equal(zNahladu.nazov, 'mappatura_ubl_sdi.pdf');
    assert.ok(zNahladu.bajty.equals(pdf));

    await s.keyboard.press('Escape');
    await s.locator('#modal').waitFor({ state: 'detached' });
    const zoSheetu = await stiahnute(s, () => s.click('.prilohy [data-akcia="priloha-uloz"][data-i="0"]'));
    assert.ok(zoSheetu.bajty.equals(pdf));
    // The payload never reaches the page as text, in either XML view.
    await s.click('.detail-zalozky [data-t="surove"]');
    await s.locator('pre.surove', { hasText: /\[base64, \d{7} znakov\]/ }).waitFor();
    assert.ok((await s.locator('pre.surove').innerText()).length < 100_000);
    assert.deepEqual(p.chyby, []);
  });

  it('prints the sheet alone on A4, without the toolbar, side column or badges', async () => {
    const s = await otvor(['ubl/testout-XR-Edge.ubl.xml']);
    await s.locator('.detail-hlavny article.papier figure.qr').waitFor();
    await s.emulateMedia({ media: 'print' });
    const cesta = join(docasny, 'tlac.pdf');
    await s.pdf({ path: cesta, preferCSSPageSize: true, printBackground: true });
    await s.emulateMedia({ media: 'screen' });
    const info = execFileSync('pdfinfo', [cesta], { encoding: 'utf8' });
    assert.match(info, /Page size:\s+59[45]\.\d+ x 84[12]\.\d+ pts \(A4\)/);
    const text = execFileSync('pdftotext', ['-layout', cesta, '-'], { encoding: 'utf8' });
    assert.match(text, /FAKTÚRA/);
    assert.match(text, /K úhrade/);
    for (const skryte of ['Späť na zoznam', 'Uložiť XML', 'Tlačiť', 'Štruktúra XML', 'Súbor nie', 'Kontrola podľa', 'chýb']) {
      assert.ok(!text.includes(skryte), `printed page holds "${skryte}"`);
    }
  });
});
