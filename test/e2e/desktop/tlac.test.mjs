// Printing in the real window: the engine lays the sheet out on pages, so only its own print output
// shows whether a table row is cut in two. The host prints to a PDF file instead of the dialog
// (QLN_TLAC_DO_PDF, honoured under automation only), and the pages are read back with pdftotext.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { Relacia, kopiaProgramu, pockaj, vlastnaZbernica, KOREN } from './webdriver.mjs';

const RIADKOV = 40;
const CASTI = 6;

/** The unit price of row i, which is also its amount: it marks where the row's number cells were printed. */
const cena = (i) => `${100 + i}.37`;

/** The built-in sample with its lines replaced by many tall ones: a name and six lines of description each. */
function faktura() {
  const ukazka = readFileSync(join(KOREN, 'ui/prijem/ukazka.ts'), 'utf8');
  const xml = ukazka.slice(ukazka.indexOf('<?xml'), ukazka.indexOf('</Invoice>') + '</Invoice>'.length);
  const riadky = Array.from({ length: RIADKOV }, (_, i) => {
    const r = `R${String(i + 1).padStart(2, '0')}`;
    const popis = Array.from({ length: CASTI }, (_, k) => `${r}L${k + 1} pokračovanie popisu položky`).join('\n');
    return `<cac:InvoiceLine><cbc:ID>${i + 1}</cbc:ID><cbc:InvoicedQuantity unitCode="H87">1</cbc:InvoicedQuantity>
<cbc:LineExtensionAmount currencyID="EUR">${cena(i + 1)}</cbc:LineExtensionAmount><cac:Item><cbc:Description>${popis}</cbc:Description>
<cbc:Name>Položka ${r}N</cbc:Name><cac:ClassifiedTaxCategory><cbc:ID>S</cbc:ID><cbc:Percent>23</cbc:Percent><cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme></cac:ClassifiedTaxCategory></cac:Item>
<cac:Price><cbc:PriceAmount currencyID="EUR">${cena(i + 1)}</cbc:PriceAmount></cac:Price></cac:InvoiceLine>`;
  });
  return xml.slice(0, xml.indexOf('<cac:InvoiceLine>')) + riadky.join('\n') + '\n</Invoice>\n';
}

describe('printing in the desktop window', () => {
  let zbernica, kopia, relacia, pdf;

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
    const zdroj = join(kopia.priecinok, 'faktury');
    mkdirSync(zdroj);
    writeFileSync(join(zdroj, 'dlha.xml'), faktura());
    pdf = join(kopia.priecinok, 'tlac.pdf');
    const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1', QLN_TLAC_DO_PDF: pdf };
    relacia = await Relacia.spusti({ program: kopia.program, args: [join(zdroj, 'dlha.xml')], cwd: kopia.priecinok, env });
    await pockaj(() => relacia.skript('return window.__qln?.stav.polozky.length === 1 && !window.__qln.stav.nacitavanie'),
      { limit: 30000, popis: 'the opened invoice' });
  });

  after(async () => {
    await relacia?.koniec();
    zbernica?.zastav();
    kopia?.upratat();
  });

  test('never cuts a row of the item table across two pages', async () => {
    await relacia.skript(`const q = window.__qln; q.stav.pohlad = 'detail'; q.stav.detailId = q.stav.polozky[0].id; q.stav.detailTab = 'doklad'; q.render();`);
    await pockaj(() => relacia.skript('return document.querySelectorAll(".papier .polozky tbody tr").length === arguments[0]', RIADKOV),
      { popis: 'the sheet with its rows' });
    await relacia.skript(`document.querySelector('[data-akcia="tlac"]').click();`);
    await pockaj(() => existsSync(pdf), { limit: 60000, krok: 200, popis: 'the printed PDF' });

    const strany = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' }).split('\f').filter((s) => s.trim());
    // Without this the check below would hold for any one-page print.
    assert.ok(strany.length >= 3, `the rows fill several pages, got ${strany.length}`);
    const rozdelene = [];
    for (let i = 1; i <= RIADKOV; i++) {
      const r = `R${String(i).padStart(2, '0')}`;
      const casti = [`${r}N`, ...Array.from({ length: CASTI }, (_, k) => `${r}L${k + 1}`)].map((c) => (s) => s.includes(c));
      // The unit price and the amount, in either language's decimal mark.
      const suma = new RegExp(cena(i).replace('.', '[.,]'), 'g');
      casti.push((s) => (s.match(suma) ?? []).length === 2);
      const naStranach = casti.map((c) => strany.findIndex(c));
      assert.ok(naStranach.every((s) => s >= 0), `row ${r} printed whole: ${naStranach}`);
      if (new Set(naStranach).size > 1) rozdelene.push(`${r} on pages ${[...new Set(naStranach)].map((s) => s + 1).join(' and ')}`);
    }
    assert.deepEqual(rozdelene, []);
  });
});
