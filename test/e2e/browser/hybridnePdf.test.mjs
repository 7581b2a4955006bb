// Intake of hybrid PDFs and ISDOC packages in the standalone document: a folder with a Factur-X
// PDF, a plain PDF and the PDF's own XML beside it; a package through the file input.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { zipSync } from 'fflate';
import { adresaDokumentu, cakajNaPolozky, korpus, spustiPrehliadac } from './pomocnik.mjs';

const HYBRID = 'Facture_FR_EN16931.pdf';
const OBYCAJNE = 'RE-E-974-Hetzner_2016-01-19_R0005532486.pdf';

describe('PDFs and ISDOC packages in a plain browser', () => {
  let p;
  let priecinok;
  before(async () => {
    p = await spustiPrehliadac({ locale: 'sk-SK' });
    priecinok = mkdtempSync(join(tmpdir(), 'qln-pdf-priecinok-'));
    const f = join(priecinok, 'faktury');
    execFileSync('mkdir', ['-p', f]);
    copyFileSync(join(korpus, 'pdf', HYBRID), join(f, HYBRID));
    copyFileSync(join(korpus, 'pdf', OBYCAJNE), join(f, OBYCAJNE));
    // The XML as an independent reader takes it out of the PDF.
    execFileSync('pdfdetach', ['-saveall', '-o', f, join(korpus, 'pdf', HYBRID)], { stdio: 'ignore' });
  });
  after(async () => {
    await p.zatvor();
    rmSync(priecinok, { recursive: true, force: true });
  });

  it('lists the PDF as its invoice and the plain PDF as one line, which the format filter selects', async () => {
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    await s.setInputFiles('#vstup-priecinok', join(priecinok, 'faktury'));
    await cakajNaPolozky(s, 3);
    await s.locator('main.zoznam').waitFor();
    const podlaMena = Object.fromEntries(
      await s.evaluate(() =>
        globalThis.__qln.stav.polozky.map((z) => [
          z.zdroj.nazov,
          { doklad: z.doklad, chyba: z.chyba, obal: z.zdroj.obal, text: Array.from(z.obsah), id: z.id },
        ]),
      ),
    );
    const pdf = podlaMena[HYBRID];
    const xml = podlaMena['factur-x.xml'];
    // The PDF's document is the one its XML gives alone, and its text is that XML byte for byte.
    assert.ok(xml.doklad);
    assert.deepEqual(pdf.doklad, xml.doklad);
    assert.deepEqual(pdf.text, xml.text);
    assert.deepEqual(pdf.obal, { druh: 'pdf', subor: 'factur-x.xml' });
    assert.deepEqual([podlaMena[OBYCAJNE].chyba, podlaMena[OBYCAJNE].obal], ['pdfBezFaktury', { druh: 'pdf' }]);

    const riadok = (id) => s.locator(`#zoz-telo .riadok[data-id="${id}"]`);
    assert.match(await riadok(pdf.id).locator('.c-cislo').innerText(), new RegExp(xml.doklad.cislo));
    const bunka = riadok(podlaMena[OBYCAJNE].id).locator('.c-firma');
    assert.equal(await bunka.innerText(), 'Toto PDF neobsahuje údaje e-faktúry');
    // The line is read whole, not cut at the party column's width.
    assert.ok(await bunka.evaluate((e) => e.scrollWidth <= e.clientWidth), 'the plain line is cut');

    await s.selectOption('#f-format', 'pdf-bez-faktury');
    await s.locator('#zoz-telo .riadok').first().waitFor();
    await s.waitForFunction(() => document.querySelectorAll('#zoz-telo .riadok').length === 1);
    assert.equal(await s.locator('#zoz-telo .riadok').getAttribute('data-id'), String(podlaMena[OBYCAJNE].id));
    assert.equal(await s.locator('#f-format option:checked').innerText(), 'PDF bez e-faktúry');

    // Its detail says the same one line.
    await s.click(`#zoz-telo .riadok[data-id="${podlaMena[OBYCAJNE].id}"]`);
    await s.locator('main.detail .hlaska', { hasText: 'Toto PDF neobsahuje údaje e-faktúry' }).waitFor();
    assert.deepEqual(p.chyby, []);
  });

  it('opens an ISDOC package as its invoice, the other files of the package its attachments', async () => {
    const s = p.stranka;
    const balik = join(priecinok, 'faktura.isdocx');
    writeFileSync(balik, zipSync({
      'manifest.xml': new TextEncoder().encode('<manifest xmlns="http://isdoc.cz/namespace/2013/manifest"><maindocument filename="faktura.isdoc"/><supplementslist><supplement filename="objednavka.txt"/></supplementslist></manifest>'),
      'faktura.isdoc': new Uint8Array(readFileSync(join(korpus, 'isdoc/test001.isdoc'))),
      'objednavka.txt': new TextEncoder().encode('objednávka 42'),
    }));
    await s.goto(adresaDokumentu);
    await s.setInputFiles('#vstup-subory', balik);
    await cakajNaPolozky(s, 1);
    await s.locator('main.detail').waitFor();
    const z = await s.evaluate(() => {
      const z = globalThis.__qln.stav.polozky[0];
      return { obal: z.zdroj.obal, format: z.doklad?.format, prilohy: z.doklad?.prilohy.map((x) => x.nazovSuboru) };
    });
    assert.deepEqual([z.obal, z.format], [{ druh: 'isdocx', subor: 'faktura.isdoc' }, 'isdoc']);
    assert.equal(z.prilohy.at(-1), 'objednavka.txt');
    await s.locator('main.detail', { hasText: 'objednavka.txt' }).waitFor();
    assert.deepEqual(p.chyby, []);
  });
});
