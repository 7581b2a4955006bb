// A hybrid PDF in a plain browser: the detail shows the PDF in the page, saves the XML read inside
// it and the PDF byte for byte; beside the same invoice's XML it is one invoice in two forms,
// counted once; a PDF carrying two invoices says so; an ISDOC package is saved as it is.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { zipSync } from 'fflate';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { korpus, otvorSubory, spustiPrehliadac } from './pomocnik.mjs';

const PDF = join(korpus, 'pdf/zugferd_2p1_EN16931_2_Teilrechnung.pdf');
const DVE_FAKTURY = join(korpus, 'pdf/MustangRE-20171118_506_ZUGFeRD1and2.pdf');

describe('an invoice read out of a PDF in a plain browser', () => {
  let p;
  let t;
  let xml;
  before(async () => {
    p = await spustiPrehliadac({ locale: 'sk-SK' });
    t = mkdtempSync(join(tmpdir(), 'qln-pdf-'));
    // The same invoice's XML, as it lies inside the PDF, beside the PDF.
    execFileSync('pdfdetach', ['-saveall', '-o', t, PDF]);
    xml = readFileSync(join(t, 'factur-x.xml'));
    copyFileSync(join(t, 'factur-x.xml'), join(t, 'Teilrechnung.xml'));
    copyFileSync(PDF, join(t, 'Teilrechnung.pdf'));
  });
  after(async () => {
    await p.zatvor();
    rmSync(t, { recursive: true, force: true });
  });

  const otvor = (subory) => otvorSubory(p.stranka, subory);

  /** The download started by a click: its proposed name and bytes. */
  async function stiahnute(s, klik) {
    const [d] = await Promise.all([s.waitForEvent('download'), klik()]);
    const cesta = join(t, 'stiahnute-' + d.suggestedFilename());
    await d.saveAs(cesta);
    return { nazov: d.suggestedFilename(), bajty: readFileSync(cesta) };
  }

  it('marks the PDF and its XML as one invoice in two forms, counted once, and links them in the detail', async () => {
    const s = await otvor([join(t, 'Teilrechnung.xml'), join(t, 'Teilrechnung.pdf')]);
    await s.locator('main.zoznam').waitFor();
    const znacky = await s.$$eval('#zoz-telo .riadok .znacky .podoby-z', (e) => e.map((x) => `${x.querySelector('[aria-hidden]').textContent}|${x.dataset.tip}`));
    // Each row names the other form; the tooltip names both.
    assert.deepEqual(znacky.sort(), ['+PDF', '+XML'].map((t) => `${t}|Tá istá faktúra ako XML + PDF; v súčtoch sa počíta raz`));
    assert.equal(await s.locator('#zoz-telo .stitok.dup').count(), 0);
    assert.match(await s.textContent('#sucty'), /^Počet1/);

    await s.click('#zoz-telo .riadok >> nth=0');
    await s.locator('main.detail').waitFor();
    // Whichever row opened, the other form is one click away.
    const ine = s.locator('.bok-subor .podoby button');
    const nazovIneho = await ine.innerText();
    assert.match(nazovIneho, /^Teilrechnung\.(xml|pdf)$/);
    await ine.click();
    await s.locator('.bok-subor .kv', { hasText: nazovIneho }).first().waitFor();
    assert.deepEqual(p.chyby, []);
  });

  it('shows the PDF in the page, saves it byte for byte from there and from the detail, and saves the XML inside under its own name', async () => {
    const s = await otvor([join(t, 'Teilrechnung.pdf')]);
    await s.locator('main.detail .detail-hlavny article.papier').waitFor();
    assert.deepEqual(
      await s.$$eval('.bok-subor .kv', (r) => r.slice(0, 2).map((x) => x.innerText.replace(/\s+/g, ' '))),
      ['Súbor Teilrechnung.pdf', 'Faktúra v súbore factur-x.xml'],
    );

    // The page may not read its own blob addresses back: what the frame's address is made of is noted as it is made.
    await s.evaluate(() => {
      const povodna = URL.createObjectURL;
      URL.createObjectURL = (b) => {
        const a = povodna(b);
        globalThis.__bloby = { ...globalThis.__bloby, [a]: b };
        return a;
      };
    });
    await s.click('.detail-vpravo [data-akcia="ukaz-original"]');
    const dialog = s.locator('#modal .nahlad');
    await dialog.waitFor();
    assert.equal(await dialog.locator('h2').innerText(), 'Teilrechnung.pdf');
    const adresa = await dialog.locator('iframe.nahlad-obsah').getAttribute('src');
    assert.match(adresa, /^blob:/);
    const vRamci = await s.evaluate(async (a) => {
      const b = globalThis.__bloby[a];
      return { typ: b.type, bajty: [...new Uint8Array(await b.arrayBuffer())] };
    }, adresa);
    assert.equal(vRamci.typ, 'application/pdf');
    // A browser has no system viewer to hand the PDF to.
    assert.equal(await dialog.locator('[data-akcia="original-v-aplikacii"]').count(), 0);
    assert.ok(Buffer.from(vRamci.bajty).equals(readFileSync(PDF)));
    const zNahladu = await stiahnute(s, () => dialog.locator('[data-akcia="uloz-original"]').click());
    assert.equal(zNahladu.nazov, 'Teilrechnung.pdf');
    assert.ok(zNahladu.bajty.equals(readFileSync(PDF)));
    await s.keyboard.press('Escape');
    await s.locator('#modal').waitFor({ state: 'detached' });

    const original = await stiahnute(s, () => s.click('.detail-vpravo [data-akcia="uloz-original"]'));
    assert.equal(original.nazov, 'Teilrechnung.pdf');
    assert.ok(original.bajty.equals(readFileSync(PDF)));
    const vnutorne = await stiahnute(s, () => s.click('.detail-vpravo [data-akcia="uloz-xml"]'));
    assert.equal(vnutorne.nazov, 'factur-x.xml');
    assert.ok(vnutorne.bajty.equals(xml));
    assert.deepEqual(p.chyby, []);
  });

  it('saves an ISDOC package as it is and its invoice under the inner name; beside the same ISDOC file it is one invoice', async () => {
    const isdoc = readFileSync(join(korpus, 'isdoc/test001.isdoc'));
    const balik = Buffer.from(zipSync({
      'manifest.xml': new TextEncoder().encode('<?xml version="1.0"?><manifest xmlns="http://isdoc.cz/namespace/2013/manifest"><maindocument filename="doklady/FA-001.isdoc"/></manifest>'),
      'doklady/FA-001.isdoc': isdoc,
    }));
    writeFileSync(join(t, 'faktura.isdocx'), balik);
    const s = await otvorSubory(p.stranka, [join(korpus, 'isdoc/test001.isdoc'), join(t, 'faktura.isdocx')]);
    await s.locator('main.zoznam').waitFor();
    const znacky = await s.$$eval('#zoz-telo .riadok .podoby-z [aria-hidden]', (e) => e.map((x) => x.textContent).sort());
    assert.deepEqual(znacky, ['+ISDOCX', '+XML']);
    const id = await s.evaluate(() => globalThis.__qln.stav.polozky.find((z) => z.zdroj.nazov === 'faktura.isdocx').id);
    await s.click(`#zoz-telo .riadok[data-id="${id}"]`);
    await s.locator('main.detail .bok-subor .kv', { hasText: 'doklady/FA-001.isdoc' }).waitFor();
    assert.equal(await s.locator('.detail-vpravo [data-akcia="ukaz-original"]').count(), 0);
    const original = await stiahnute(s, () => s.click('.detail-vpravo [data-akcia="uloz-original"]'));
    assert.equal(original.nazov, 'faktura.isdocx');
    assert.ok(original.bajty.equals(balik));
    const vnutorne = await stiahnute(s, () => s.click('.detail-vpravo [data-akcia="uloz-xml"]'));
    assert.equal(vnutorne.nazov, 'FA-001.isdoc');
    assert.ok(vnutorne.bajty.equals(isdoc));
    assert.deepEqual(p.chyby, []);
  });

  it('offers a PDF without an invoice to be shown and saved, with no XML to save', async () => {
    const plain = join(korpus, 'pdf/RE-E-974-Hetzner_2016-01-19_R0005532486.pdf');
    const s = await otvorSubory(p.stranka, [plain]);
    await s.locator('main.detail').waitFor();
    assert.deepEqual(await s.$$eval('.detail-vpravo button', (b) => b.map((x) => x.dataset.akcia)), ['ukaz-original', 'uloz-original']);
    await s.click('.detail-vpravo [data-akcia="ukaz-original"]');
    await s.locator('#modal iframe.nahlad-obsah').waitFor();
    const original = await stiahnute(s, () => s.click('#modal [data-akcia="uloz-original"]'));
    assert.ok(original.bajty.equals(readFileSync(plain)));
    assert.deepEqual(p.chyby, []);
  });

  it('says that the PDF holds another invoice, in both languages', async () => {
    const s = await otvor([DVE_FAKTURY]);
    await s.locator('main.detail .bok-subor').waitFor();
    assert.equal(await s.locator('.bok-subor .obal-ine').innerText(), 'PDF obsahuje aj ďalšiu faktúru: ZUGFeRD-invoice.xml');
    await s.click('[data-akcia="jazyk"]');
    assert.equal(await s.locator('.bok-subor .obal-ine').innerText(), 'The PDF also holds another invoice: ZUGFeRD-invoice.xml');
    assert.equal(await s.locator('.detail-vpravo [data-akcia="ukaz-original"]').innerText(), 'Show PDF');
    assert.equal(await s.locator('.detail-vpravo [data-akcia="uloz-original"]').innerText(), 'Save original');
    assert.deepEqual(p.chyby, []);
  });
});
