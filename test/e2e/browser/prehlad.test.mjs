// Overview, address book, list exports and sorted copies in the standalone document.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { adresaDokumentu, cakajNaPolozky, korpus, spustiPrehliadac } from './pomocnik.mjs';

const SUBORY = ['ubl/BIS3_Invoice_positive.XML', 'cii/CII_example1.xml', 'isdoc/example1.isdoc', 'other/EDIFACT_EXAMPLE3.xml'];
const dnes = () => new Date().toISOString().slice(0, 10);

describe('overview, address book and exports', () => {
  let p;
  let s;
  let ciel;

  before(async () => {
    ciel = mkdtempSync(join(tmpdir(), 'qln-stiahnute-'));
    p = await spustiPrehliadac({ locale: 'sk-SK', acceptDownloads: true, bezVyberuPriecinka: true });
    s = p.stranka;
    await s.goto(adresaDokumentu);
    await s.click('[data-akcia="ukazka"]');
    await cakajNaPolozky(s, 1);
    await s.setInputFiles('#vstup-subory', SUBORY.map((f) => join(korpus, f)));
    await cakajNaPolozky(s, 1 + SUBORY.length);
  });

  after(async () => {
    await p.zatvor();
    rmSync(ciel, { recursive: true, force: true });
  });

  async function stiahni(selektor) {
    const [stiahnutie] = await Promise.all([s.waitForEvent('download'), s.click(selektor)]);
    const cesta = join(ciel, stiahnutie.suggestedFilename());
    await stiahnutie.saveAs(cesta);
    return { nazov: stiahnutie.suggestedFilename(), cesta };
  }

  it('filters the list to October 2026 from the overview month row', async () => {
    await s.click('header [data-akcia="pohlad"][data-p="prehlad"]');
    await s.locator('main.prehlad').waitFor();
    const karty = await s.locator('.prehlad-karta h2').allInnerTexts();
    assert.deepEqual(karty, ['Podľa rokov', 'Podľa mesiacov', 'Podľa odberateľov']);
    const rok = s.locator('tr[data-typ="rok"][data-k="2026"]');
    assert.match(await rok.innerText(), /^2026\s+1\s+1\s?389,80\s€\s+312,49\s€\s+1\s?702,29\s€$/);
    await s.click('tr[data-typ="mesiac"][data-k="2026-10"]');
    await s.locator('main.zoznam').waitFor();
    const filter = await s.evaluate(() => ({ ...globalThis.__qln.stav.filter }));
    assert.equal(filter.rok, '2026');
    assert.equal(filter.mesiac, '2026-10');
    assert.deepEqual(await s.evaluate(() => globalThis.__qln.stav.zobrazene.map((z) => z.doklad?.cislo)), ['2026045']);
    await s.evaluate(() => {
      globalThis.__qln.stav.filter = { text: '' };
      globalThis.__qln.render();
    });
  });

  it('shows the address book and merges suppliers when asked', async () => {
    await s.click('header [data-akcia="pohlad"][data-p="adresar"]');
    await s.locator('main.adresar').waitFor();
    const pred = await s.locator('.adresar-tabulka tbody tr').count();
    assert.ok(pred >= 3);
    await s.click('[data-akcia="adr-dodavatelia"]');
    await s.locator('.adresar-tabulka tbody tr').nth(pred).waitFor();
    const riadok = s.locator('.adresar-tabulka tbody tr', { hasText: 'Vzorový dodávateľ s.r.o.' });
    assert.match(await riadok.innerText(), /dodávateľ/);
    assert.equal(await s.locator('[data-akcia="adr-dodavatelia"]').isChecked(), true);
  });

  it('saves each address-book export under its dated name', async () => {
    const d = dnes();
    for (const [akcia, nazov] of [
      ['adr-csv1250', `adresar-win1250-${d}.csv`],
      ['adr-csv', `adresar-utf8-${d}.csv`],
      ['adr-xlsx', `adresar-${d}.xlsx`],
      ['adr-mksoft', `adresar-mksoft-${d}.xml`],
    ]) {
      const { nazov: n, cesta } = await stiahni(`[data-akcia="${akcia}"]`);
      assert.equal(n, nazov);
      if (akcia === 'adr-mksoft') execFileSync('xmllint', ['--noout', cesta]);
      if (akcia === 'adr-csv') assert.deepEqual([...readFileSync(cesta).subarray(0, 3)], [0xef, 0xbb, 0xbf]);
    }
  });

  it('saves each list export under its dated name', async () => {
    await s.click('header [data-akcia="pohlad"][data-p="zoznam"]');
    await s.locator('main.zoznam').waitFor();
    const d = dnes();
    for (const [akcia, nazov] of [
      ['export-csv', `doklady-${d}.csv`],
      ['export-xlsx', `doklady-${d}.xlsx`],
      ['export-mksoft', `faktury-mksoft-${d}.xml`],
    ]) {
      const { nazov: n, cesta } = await stiahni(`main.zoznam [data-akcia="${akcia}"]`);
      assert.equal(n, nazov);
      if (akcia === 'export-csv') {
        const riadky = readFileSync(cesta, 'utf8').replace(/^\uFEFF/, '').trimEnd().split('\r\n');
        assert.equal(riadky.length, 1 + 1 + SUBORY.length);
      }
      if (akcia === 'export-xlsx') execFileSync('unzip', ['-t', cesta]);
    }
  });

  it('packs a sorted copy into one dated ZIP when the browser has no folder picker', async () => {
    await s.click('main.zoznam [data-akcia="triedenie-dialog"]');
    await s.locator('#modal input[name="schema"][value="rokMesiacFirma"]').check();
    const { nazov, cesta } = await stiahni('#modal [data-akcia="triedenie-spusti"]');
    assert.equal(nazov, `roztriedene-${dnes()}.zip`);
    const clenovia = execFileSync('unzip', ['-Z1', cesta], { encoding: 'utf8', env: { ...process.env, LC_ALL: 'C.UTF-8' } })
      .trim()
      .split('\n');
    assert.ok(clenovia.includes('2026/2026-10/Testovací odberateľ a.s/ukazka-peppol-bis3.xml'), clenovia.join('\n'));
    assert.ok(clenovia.includes('bez-datumu/bez-datumu/bez-odberatela/EDIFACT_EXAMPLE3.xml'), clenovia.join('\n'));
    assert.equal(clenovia.length, 1 + SUBORY.length);
    await s.locator('#modal', { hasText: `Skopírované: ${1 + SUBORY.length}` }).waitFor();
    assert.deepEqual(p.chyby, []);
  });
});

describe('overview at 1280 px with several currencies', () => {
  let p;
  let s;

  before(async () => {
    p = await spustiPrehliadac({ locale: 'sk-SK', viewport: { width: 1280, height: 840 } });
    s = p.stranka;
    await s.goto(adresaDokumentu);
    // 2017 holds EUR, SEK and USD invoices; the large amounts make the widest columns.
    const subory = ['ubl/base-example.xml', 'ubl/BIS_Billing_30-Inkopskort.xml', 'ubl/bt17-response_1760553749128.cii.xml', 'ubl/BIS_Billing_30-Valutor i faktura.xml', 'cii/huf_example_cii.xml'];
    await s.setInputFiles('#vstup-subory', subory.map((f) => join(korpus, f)));
    await cakajNaPolozky(s, subory.length);
    await s.click('header [data-akcia="pohlad"][data-p="prehlad"]');
    await s.locator('main.prehlad').waitFor();
  });

  after(() => p.zatvor());

  it('shows every column of every card whole, the gross amount included', async () => {
    const karty = await s.locator('.prehlad-karta').evaluateAll((karty) =>
      karty.map((k) => {
        const obal = k.querySelector('.prehlad-tabulka');
        const sDph = [...k.querySelectorAll('thead th')][4].getBoundingClientRect();
        return { nadpis: k.querySelector('h2').textContent, presah: obal.scrollWidth - obal.clientWidth, sDph: sDph.right <= obal.getBoundingClientRect().right + 0.5 };
      }),
    );
    assert.deepEqual(
      karty,
      karty.map((k) => ({ ...k, presah: 0, sDph: true })),
    );
  });

  it('a row with documents in several currencies shows the totals of each', async () => {
    const rok = s.locator('tr[data-typ="rok"][data-k="2017"]');
    const text = await rok.innerText();
    for (const mena of ['€', 'SEK', 'USD']) assert.ok(text.includes(mena), text);
    assert.equal(await rok.locator('.ina-mena').first().isVisible(), true);
    assert.deepEqual(p.chyby, []);
  });
});
