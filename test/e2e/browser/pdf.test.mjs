// PDF export in the standalone document: the detail view's button and the bulk dialog with
// its schemes, checked by qpdf, pdftotext and unzip.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { adresaDokumentu, cakajNaPolozky, korpus, spustiPrehliadac } from './pomocnik.mjs';

const TRI = ['ubl/BIS3_Invoice_positive.XML', 'cii/CII_example1.xml', 'isdoc/example1.isdoc'];
const dnes = () => new Date().toISOString().slice(0, 10);
const spusti = (prikaz, args) => execFileSync(prikaz, args, { encoding: 'utf8' });
const strany = (subor) => Number(spusti('qpdf', ['--show-npages', subor]).trim());

function vsetkySubory(priecinok) {
  return readdirSync(priecinok, { recursive: true })
    .map((f) => join(priecinok, f))
    .filter((f) => statSync(f).isFile());
}

describe('PDF export in a plain browser', () => {
  let p;
  let s;
  let ciel;

  before(async () => {
    ciel = mkdtempSync(join(tmpdir(), 'qln-pdf-e2e-'));
    p = await spustiPrehliadac({ locale: 'sk-SK', acceptDownloads: true, bezVyberuPriecinka: true });
    s = p.stranka;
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

  async function otvor(subory) {
    await s.goto(adresaDokumentu);
    await s.setInputFiles('#vstup-subory', subory.map((f) => join(korpus, f)));
    await cakajNaPolozky(s, subory.length);
  }

  /** Opens the bulk dialog, picks the scheme and starts the export; resolves with the download. */
  async function hromadne(schema) {
    await s.click('main.zoznam [data-akcia="pdf-dialog"]');
    await s.locator('#modal #pdf-priebeh').waitFor({ state: 'attached' });
    // Record what the progress line says while the export runs.
    await s.evaluate(() => {
      globalThis.__priebeh = [];
      const riadok = document.getElementById('pdf-priebeh');
      new MutationObserver(() => globalThis.__priebeh.push(riadok.textContent)).observe(riadok, {
        childList: true,
        characterData: true,
        subtree: true,
      });
    });
    await s.check(`#modal input[name="pdfsch"][value="${schema}"]`);
    return stiahni('#modal [data-akcia="pdf-spusti"]');
  }

  it('saves the shown document as "<number> <counterparty>.pdf" from the detail view', async () => {
    await s.goto(adresaDokumentu);
    await s.click('[data-akcia="ukazka"]');
    await cakajNaPolozky(s, 1);
    await s.locator('main.detail').waitFor();
    const { nazov, cesta } = await stiahni('main.detail [data-akcia="pdf-jeden"]');
    assert.equal(nazov, '2026045 Testovací odberateľ a.s.pdf');
    assert.match(spusti('qpdf', ['--check', cesta]), /No syntax or stream encoding errors/);
    const text = spusti('pdftotext', ['-layout', cesta, '-']);
    assert.match(text, /FAKTÚRA\s+2026045/);
    assert.match(text, /K ÚHRADE\s+1\s702,29\s€/);
  });

  it('exports three documents into year/month folders as one ZIP, showing progress', async () => {
    await otvor(TRI);
    const udaje = await s.evaluate(() =>
      globalThis.__qln.stav.zobrazene.map((z) => ({
        cislo: z.doklad.cislo,
        datum: z.doklad.datumVystavenia,
        odberatel: z.doklad.odberatel.nazov,
      })),
    );
    assert.equal(await s.locator('#modal').count(), 0);
    const { nazov, cesta } = await hromadne('rokMesiac');
    assert.equal(nazov, `faktury-pdf-${dnes()}.zip`);
    // A slash in a number (FV-111999/2011) must not become a folder.
    const menoSuboru = (u) => `${u.cislo} ${u.odberatel}`.replace(/[<>:"/\\|?*]/g, '_');
    const ocakavane = udaje.map((u) => `${u.datum.slice(0, 4)}/${u.datum.slice(0, 7)}/${menoSuboru(u)}.pdf`).sort();
    assert.ok(ocakavane.some((c) => c.includes('FV-111999_2011')));
    const rozbalene = join(ciel, 'rokMesiac');
    spusti('unzip', ['-q', cesta, '-d', rozbalene]);
    const subory = vsetkySubory(rozbalene);
    assert.deepEqual(subory.map((f) => relative(rozbalene, f)).sort(), ocakavane);
    for (const f of subory) assert.match(spusti('qpdf', ['--check', f]), /No syntax or stream encoding errors/);
    assert.deepEqual(await s.evaluate(() => globalThis.__priebeh), ['Vytváram PDF 1 z 3…', 'Vytváram PDF 3 z 3…']);
    await s.locator('#modal .hlasenie', { hasText: 'PDF vytvorené: 3' }).waitFor();
  });

  it('puts all pages into one combined PDF with "jedno"', async () => {
    await s.click('#modal [data-akcia="modal-zavri"]');
    const { nazov, cesta } = await hromadne('jedno');
    assert.equal(nazov, `faktury-${dnes()}.pdf`);
    const casti = vsetkySubory(join(ciel, 'rokMesiac')).map(strany);
    assert.equal(strany(cesta), casti.reduce((a, b) => a + b, 0));
    assert.equal(await s.locator('#modal').count(), 0);
  });

  it('saves a single selected document as one PDF, not a ZIP', async () => {
    await s.evaluate(() => {
      const q = globalThis.__qln;
      q.stav.vybrane.clear();
      q.stav.vybrane.add(q.stav.zobrazene.find((z) => z.doklad.format === 'isdoc').id);
      q.render();
    });
    const { nazov, cesta } = await hromadne('firma');
    assert.match(nazov, /\.pdf$/);
    assert.match(spusti('qpdf', ['--check', cesta]), /No syntax or stream encoding errors/);
    assert.deepEqual(p.chyby, []);
  });
});
