// The standalone document with hostile content: a corpus invoice whose every text field,
// attachment name, MIME type and address carries script and markup. Through every view and
// export nothing may run (a global flag the payloads would set stays unset, no policy
// violation fires from a payload), the text shows literally, and the browser makes no request
// to anything but file:, data: and blob: addresses.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { nepriatelskePdf, nepriatelskeXml } from '../../../tools/nepriatelske.mjs';
import { adresaDokumentu, cakajNaPolozky, korpus, spustiPrehliadac } from './pomocnik.mjs';

// Each payload would set window.__zasah if it ever ran.
const SKRIPT = '<script>window.__zasah="script"</script>';
const OBRAZOK = '<img src=x onerror="window.__zasah=\'img\'">';
const SVG = '"><svg onload="window.__zasah=\'svg\'">';
const ODKAZ = 'javascript:window.__zasah=\'url\'';
const CSS = '</style><style>body{display:none!important}</style>';
const NALOZ = `${SKRIPT}${OBRAZOK}${SVG}${ODKAZ}${CSS}`;

const xmlText = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
const b64 = (t) => Buffer.from(t).toString('base64');

/** A corpus invoice with the payload in every text field and three hostile attachments. */
function zakernaFaktura() {
  let f = readFileSync(join(korpus, 'ubl/BIS3_Invoice_positive.XML'), 'utf8');
  const naloz = xmlText(NALOZ);
  // Names, notes, addresses, identifiers and the number: everything that is shown as text.
  f = f.replace(
    /<(cbc:(?:Note|Name|RegistrationName|StreetName|AdditionalStreetName|CityName|PostalZone|CompanyID|Description|PaymentID|ElectronicMail|Telephone|BuyerReference|AccountingCost))>[^<]*</g,
    (_, meno) => `<${meno}>${naloz}<`,
  );
  f = f.replace(/<cbc:ID>([^<]*)<\/cbc:ID>/, `<cbc:ID>${naloz}</cbc:ID>`);
  // Inside a frame the payload reaches for the app's window: it can only when it runs in its origin.
  const zasah = (k) => `try{top.__zasah='${k}'}catch(e){}`;
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" onload="${zasah('svg-priloha')}"><script>${zasah('svg-skript')}</script><rect width="9" height="9"/></svg>`;
  const html = `<html><body><script>${zasah('html-priloha')}</script></body></html>`;
  const priloha = (id, mime, nazov, data) =>
    `<cac:AdditionalDocumentReference><cbc:ID>${xmlText(id)}</cbc:ID><cbc:DocumentDescription>${naloz}</cbc:DocumentDescription><cac:Attachment><cbc:EmbeddedDocumentBinaryObject mimeCode="${xmlText(mime)}" filename="${xmlText(nazov)}">${b64(data)}</cbc:EmbeddedDocumentBinaryObject></cac:Attachment></cac:AdditionalDocumentReference>`;
  const prilohy =
    priloha('svg', 'image/svg+xml', `javascript:alert(1)${SVG}.svg`, svg) +
    priloha('html', 'text/html', `${OBRAZOK}.html`, html) +
    priloha('pdf-html', 'application/pdf', `"><script>x</script>.pdf`, html) +
    `<cac:AdditionalDocumentReference><cbc:ID>url</cbc:ID><cac:Attachment><cac:ExternalReference><cbc:URI>${xmlText(ODKAZ)}</cbc:URI></cac:ExternalReference></cac:Attachment></cac:AdditionalDocumentReference>`;
  const i = f.indexOf('<cac:AccountingSupplierParty>');
  return f.slice(0, i) + prilohy + f.slice(i);
}

describe('hostile content in the standalone document', () => {
  let p;
  let s;
  let docasny;
  const poziadavky = [];
  const zastavene = new Set();
  // Local addresses, and the browser's own built-in PDF viewer that shows a PDF attachment.
  const MIESTNA = /^(file|data|blob|chrome|chrome-extension):/;
  const cudzie = (zoznam) => zoznam.filter((u) => !MIESTNA.test(u) && !zastavene.has(u));

  before(async () => {
    p = await spustiPrehliadac({ locale: 'sk-SK', acceptDownloads: true });
    s = p.stranka;
    docasny = mkdtempSync(join(tmpdir(), 'qln-spolahlivost-'));
    // Every request of every page, frame and worker of the profile.
    p.kontext.on('request', (r) => poziadavky.push(r.url()));
    p.kontext.on('websocket', (w) => poziadavky.push(w.url()));
    // A request the page's policy stopped never left the browser.
    p.kontext.on('requestfailed', (r) => {
      if (/^csp$|BLOCKED_BY_CSP/i.test(r.failure()?.errorText ?? '')) zastavene.add(r.url());
    });
    await p.kontext.addInitScript(() => {
      globalThis.__porusenia = [];
      document.addEventListener('securitypolicyviolation', (e) => globalThis.__porusenia.push(`${e.violatedDirective} ${e.blockedURI} ${e.sample}`), true);
    });
    writeFileSync(join(docasny, 'zakerna.xml'), zakernaFaktura());
    await s.goto(adresaDokumentu);
    await s.setInputFiles('#vstup-subory', [
      join(docasny, 'zakerna.xml'),
      join(korpus, 'cii/CII_example1.xml'),
      join(korpus, 'ubl/FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml'),
      join(korpus, 'other/EDIFACT_EXAMPLE3.xml'),
    ]);
    await cakajNaPolozky(s, 4);
  });

  after(async () => {
    await p?.zatvor();
    if (docasny) rmSync(docasny, { recursive: true, force: true });
  });

  async function nicNebezalo(kde) {
    const { zasah, porusenia } = await s.evaluate(() => ({ zasah: globalThis.__zasah, porusenia: globalThis.__porusenia }));
    assert.equal(zasah, undefined, `a payload ran in ${kde}`);
    assert.deepEqual(porusenia, [], `policy violations in ${kde}`);
    assert.equal(await s.locator('body').isVisible(), true, `a style payload hid the page in ${kde}`);
  }

  async function stiahni(klik) {
    const [d] = await Promise.all([s.waitForEvent('download', { timeout: 30_000 }), klik()]);
    const cesta = join(docasny, `${Date.now()}-${d.suggestedFilename()}`);
    await d.saveAs(cesta);
    return readFileSync(cesta);
  }

  it('the list, overview and address book show the payload as text', async () => {
    await s.click('header [data-akcia="pohlad"][data-p="zoznam"]');
    await s.locator('main.zoznam').waitFor();
    assert.match(await s.locator('#zoz-telo').innerText(), /<script>window\.__zasah/);
    await nicNebezalo('the list');
    for (const v of ['prehlad', 'adresar']) {
      await s.click(`header [data-akcia="pohlad"][data-p="${v}"]`);
      await s.locator(`main.${v}`).waitFor();
      await nicNebezalo(v);
    }
    assert.match(await s.locator('main.adresar').innerText(), /<img src=x onerror=/);
  });

  it('every tab of the detail shows the payload literally; hostile attachments open without running', async () => {
    await s.evaluate(() => {
      const q = globalThis.__qln;
      const z = q.stav.polozky.find((x) => x.zdroj.nazov === 'zakerna.xml');
      q.stav.pohlad = 'detail';
      q.stav.detailId = z.id;
      q.stav.detailTab = 'doklad';
      q.render();
    });
    const papier = s.locator('.detail-hlavny article.papier');
    await papier.waitFor();
    const text = await papier.innerText();
    assert.ok(text.includes(SKRIPT) && text.includes(OBRAZOK) && text.includes(ODKAZ), 'the sheet shows the payload as text');
    assert.equal(await papier.locator('script, svg[onload], img[onerror], a[href^="javascript"]').count(), 0);
    await nicNebezalo('the sheet');

    // The SVG attachment opens in the preview; the HTML ones are only offered for saving.
    const tlacidla = s.locator('.detail-hlavny [data-akcia="priloha-otvor"]');
    const n = await tlacidla.count();
    assert.ok(n >= 3, `attachment buttons: ${n}`);
    for (let i = 0; i < n; i++) {
      const tl = s.locator('.detail-hlavny [data-akcia="priloha-otvor"]').nth(i);
      const ukazka = s.locator('#modal .nahlad');
      const stiahnutie = s.waitForEvent('download', { timeout: 10_000 }).catch(() => undefined);
      await tl.click();
      // Either a preview dialog or a download: whichever came, nothing may have run.
      await Promise.race([ukazka.waitFor({ timeout: 10_000 }), stiahnutie]);
      if (await ukazka.count()) {
        // Give an embedded document its chance to load: wait until its frame or image is complete.
        await s.waitForFunction(() => {
          const el = document.querySelector('#modal .nahlad-obsah');
          return !el || (el instanceof HTMLImageElement ? el.complete : true);
        });
        for (const r of s.frames()) await r.waitForLoadState('load').catch(() => {});
        await nicNebezalo(`attachment ${i} preview`);
        await s.click('#modal [data-akcia="modal-zavri"]');
        await ukazka.waitFor({ state: 'detached' });
      }
      await nicNebezalo(`attachment ${i}`);
    }

    for (const tab of ['kontrola', 'strom', 'surove']) {
      await s.click(`[data-akcia="detail-tab"][data-t="${tab}"]`);
      await s.locator(`[data-akcia="detail-tab"][data-t="${tab}"].aktivna`).waitFor();
      await nicNebezalo(`the ${tab} tab`);
    }
    assert.match(await s.locator('.detail-hlavny').innerText(), /&lt;script&gt;|<script>/);
  });

  it('exports and the PDF of the hostile invoice carry the text and run nothing', async () => {
    const xml = await stiahni(() => s.click('[data-akcia="uloz-xml"]'));
    assert.equal(xml.toString('utf8'), zakernaFaktura());
    const pdf = await stiahni(() => s.click('[data-akcia="pdf-jeden"]'));
    assert.equal(pdf.subarray(0, 5).toString(), '%PDF-');
    await s.click('[data-akcia="spat"]');
    await s.locator('main.zoznam').waitFor();
    const csv = await stiahni(() => s.click('[data-akcia="export-csv"]'));
    assert.ok(csv.toString('utf8').includes('<script>window.__zasah'));
    for (const a of ['export-xlsx', 'export-mksoft']) assert.ok((await stiahni(() => s.click(`[data-akcia="${a}"]`))).length > 0);
    await s.click('header [data-akcia="pohlad"][data-p="adresar"]');
    for (const a of ['adr-csv', 'adr-xlsx', 'adr-mksoft']) assert.ok((await stiahni(() => s.click(`[data-akcia="${a}"]`))).length > 0);
    await nicNebezalo('the exports');
  });

  it('no request left for anything but local addresses', () => {
    assert.ok(poziadavky.length > 0, 'requests were recorded');
    assert.deepEqual(cudzie(poziadavky), []);
  });

  it('the policy itself refuses connections: fetch and an image to a network address fail', async () => {
    const pred = poziadavky.length;
    const vysledok = await s.evaluate(async () => {
      const out = [];
      try {
        await fetch('http://127.0.0.1:9/');
        out.push('fetch went');
      } catch {
        out.push('fetch refused');
      }
      const img = new Image();
      await new Promise((ok) => {
        img.onerror = ok;
        img.onload = ok;
        img.src = 'http://127.0.0.1:9/x.png';
      });
      out.push(img.naturalWidth ? 'image loaded' : 'image refused');
      return out;
    });
    assert.deepEqual(vysledok, ['fetch refused', 'image refused']);
    // The browser reports the stopped image a moment after the page saw it fail.
    const koniec = Date.now() + 10_000;
    while (!zastavene.has('http://127.0.0.1:9/x.png') && Date.now() < koniec) await s.evaluate(() => new Promise(requestAnimationFrame));
    assert.deepEqual(cudzie(poziadavky.slice(pred)), []);
    const porusenia = await s.evaluate(() => globalThis.__porusenia.splice(0));
    assert.ok(porusenia.some((p) => p.startsWith('connect-src')), porusenia.join('\n'));
  });

  it('hostile XML files end as entries and the window keeps working', async () => {
    const vybrane = ['miliarda-smiechu.xml', 'externa-entita.xml', 'hlboke.xml', 'velky-text.xml', 'milion-atributov.xml', 'zle-utf8.xml', 'nul.xml', 'bom-bom.xml'];
    const cesty = nepriatelskeXml()
      .filter((x) => vybrane.includes(x.nazov))
      .map((x) => {
        const c = join(docasny, x.nazov);
        writeFileSync(c, x.bajty());
        return c;
      });
    await s.click('[data-akcia="vymazat"]').catch(() => {});
    // Several files ask first; the question opens within the click.
    if (await s.locator('#modal [data-akcia="vymazat-potvrdene"]').count()) await s.click('#modal [data-akcia="vymazat-potvrdene"]');
    const pred = await s.evaluate(() => globalThis.__qln.stav.polozky.length);
    await s.setInputFiles('#vstup-subory', cesty);
    await cakajNaPolozky(s, pred + cesty.length);
    const vysledky = await s.evaluate(() =>
      Object.fromEntries(globalThis.__qln.stav.polozky.slice(-8).map((z) => [z.zdroj.nazov, z.doklad ? 'doklad' : z.chyba.split(':')[0]])),
    );
    assert.deepEqual(vysledky, {
      'miliarda-smiechu.xml': 'xml', 'externa-entita.xml': 'xml', 'hlboke.xml': 'xml', 'velky-text.xml': 'doklad',
      'milion-atributov.xml': 'neznamy', 'zle-utf8.xml': 'doklad', 'nul.xml': 'xml', 'bom-bom.xml': 'doklad',
    });
    // The tree of a million attributes and the raw view of deep nesting; the sheet with the 40 MB
    // note takes Chromium 20 to 30 s to lay out, so it runs with the long runs only.
    const pohlady = [['milion-atributov.xml', 'strom'], ['hlboke.xml', 'surove']];
    if (process.env.QLN_DLHE === '1') pohlady.unshift(['velky-text.xml', 'doklad']);
    for (const [nazov, tab] of pohlady) {
      await s.evaluate(([n, t]) => {
        const q = globalThis.__qln;
        q.stav.pohlad = 'detail';
        q.stav.detailId = q.stav.polozky.findLast((z) => z.zdroj.nazov === n).id;
        q.stav.detailTab = t;
        q.render();
      }, [nazov, tab]);
      await s.locator('main.detail').waitFor({ timeout: 60_000 });
      await s.evaluate(() => new Promise(requestAnimationFrame));
    }
    await s.click('[data-akcia="spat"]');
    await s.locator('main.zoznam').waitFor({ timeout: 60_000 });
    await nicNebezalo('hostile XML');
  });

  it('hostile PDFs end as one entry each, with their invoice where one comes out, and the window keeps working', async () => {
    const pdf = nepriatelskePdf();
    const cesty = pdf.map((x) => {
      const c = join(docasny, x.nazov);
      writeFileSync(c, x.bajty());
      return c;
    });
    const pred = await s.evaluate(() => globalThis.__qln.stav.polozky.length);
    await s.setInputFiles('#vstup-subory', cesty);
    // The 60 MB bomb and the 50,000-level name tree are read on the page's thread here.
    await s.waitForFunction((n) => globalThis.__qln.stav.polozky.length === n && !globalThis.__qln.stav.nacitavanie, pred + pdf.length, { timeout: 180_000 });
    const vysledky = await s.evaluate((n) =>
      globalThis.__qln.stav.polozky.slice(n).map((z) => [z.zdroj.nazov, z.doklad ? 'doklad' : z.chyba, z.upozornenia.map((u) => u.kluc)]),
    pred);
    const ocakavane = (x) => (x.bajty().length === 0 ? 'prazdny' : x.nazov === 'sifrovany-trailer.pdf' ? 'pdfSifrovany' : x.subory > 0 ? 'doklad' : 'pdfBezFaktury');
    assert.deepEqual(vysledky.map(([n, v]) => [n, v]).sort(), pdf.map((x) => [x.nazov, ocakavane(x)]).sort());
    for (const x of pdf) {
      if (!x.sprava || x.bajty().length === 0) continue;
      assert.ok(vysledky.find(([n]) => n === x.nazov)[2].includes(x.sprava), `${x.nazov}: ${x.sprava}`);
    }
    await s.locator('main.zoznam').waitFor({ timeout: 60_000 });
    await nicNebezalo('hostile PDFs');
  });
});
