// The invoice sheet with the viewer's style sheet in Chromium: screen look in both themes,
// and what reaches paper (checked with pdfinfo, pdftotext and the printed pixels).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { build } from 'esbuild';
import { korenRepa, korpus, spustiPrehliadac } from './pomocnik.mjs';

const SUBORY = ['ubl/BIS3_Invoice_positive.XML', 'cii/CII_example1.xml', 'isdoc/example1.isdoc'];

// A page that holds the chrome the print style sheet must hide, and renders sheets on request.
const VSTUP = `
import { zaznamyZBajtov } from './ui/prijem/zaznamy';
import { zaznamyZTextu } from './ui/prijem/zaznamy';
import { papierDokladu } from './present/papier';
import { tlacVybranych } from './ui/export/tlac';
import { ukazkovaFaktura } from './ui/prijem/ukazka';
const zaznamy = (rel, b64) => zaznamyZBajtov(Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)), { nazov: rel.split('/').pop(), relativna: rel });
globalThis.vykresli = (rel, b64) => {
  const [z] = zaznamy(rel, b64);
  document.getElementById('k').innerHTML = papierDokladu(z.doklad, z.zdroj, z.upozornenia);
};
globalThis.vykresliDlhu = (n) => {
  const [z] = zaznamyZTextu(ukazkovaFaktura, { nazov: 'dlha.xml' });
  const p = z.doklad.polozky[0];
  const polozky = Array.from({ length: n }, (_, i) => ({ ...p, cislo: String(i + 1), nazov: 'Položka ' + (i + 1) }));
  document.getElementById('k').innerHTML = papierDokladu({ ...z.doklad, polozky }, z.zdroj, []);
};
globalThis.davka = (subory) => {
  const vsetky = subory.flatMap(([rel, b64]) => zaznamy(rel, b64));
  let hotovo;
  const koniec = new Promise((r) => { hotovo = r; });
  globalThis.dotlacene = () => hotovo();
  globalThis.davkaSkoncila = tlacVybranych(vsetky, () => koniec);
};
`;

function pdfText(cesta, ...volby) {
  return execFileSync('pdftotext', [...volby, cesta, '-'], { encoding: 'utf8' });
}

/** How many pixels of each RGB colour all pages have together (pdftoppm writes binary PPM files). */
function pixely(pdf, dpi = 40) {
  const koren = pdf.replace(/\.pdf$/, '-str');
  execFileSync('pdftoppm', ['-r', String(dpi), pdf, koren]);
  const vysledok = new Map();
  const priecinok = dirname(pdf);
  for (const subor of readdirSync(priecinok).filter((n) => n.startsWith(basename(koren)) && n.endsWith('.ppm'))) {
    const ppm = readFileSync(join(priecinok, subor));
    // Header: "P6", width, height, maximum, each followed by one white-space byte.
    let i = 0;
    for (let pole = 0; pole < 4; pole++) {
      while (!/\s/.test(String.fromCharCode(ppm[i]))) i++;
      i++;
    }
    for (let j = i; j + 2 < ppm.length; j += 3) {
      const farba = (ppm[j] << 16) | (ppm[j + 1] << 8) | ppm[j + 2];
      vysledok.set(farba, (vysledok.get(farba) ?? 0) + 1);
    }
  }
  return vysledok;
}

describe('invoice sheet in Chromium', () => {
  let p;
  let priecinok;
  const b64 = Object.fromEntries(SUBORY.map((s) => [s, readFileSync(join(korpus, s)).toString('base64')]));

  before(async () => {
    priecinok = mkdtempSync(join(tmpdir(), 'qln-papier-'));
    const js = (
      await build({ stdin: { contents: VSTUP, resolveDir: korenRepa, loader: 'ts' }, bundle: true, write: false, format: 'iife', platform: 'browser' })
    ).outputFiles[0].text;
    const styly = join(korenRepa, 'ui/styles');
    const css = readdirSync(styly).filter((n) => n.endsWith('.css')).sort().map((n) => readFileSync(join(styly, n), 'utf8')).join('\n');
    writeFileSync(
      join(priecinok, 'papier.html'),
      `<!doctype html><html lang="sk"><head><meta charset="utf-8"><style>${css}</style></head><body>` +
        '<div id="app"><div class="lista">HORNA-LISTA</div><main class="detail"><div class="detail-lista">NASTROJE-DETAILU</div>' +
        '<div class="detail-mriezka"><div class="karta" id="k"></div><aside class="detail-bok">BOCNY-PANEL</aside></div></main></div>' +
        `<script>${js}</script></body></html>`,
    );
    p = await spustiPrehliadac();
    await p.stranka.goto('file://' + join(priecinok, 'papier.html'));
  });
  after(async () => {
    await p?.zatvor();
    rmSync(priecinok, { recursive: true, force: true });
  });

  it('prints one document on light A4 paper without chrome or error badge, whatever the theme', async () => {
    const s = p.stranka;
    await s.evaluate(() => { document.documentElement.dataset.theme = 'dark'; });
    await s.evaluate(([rel, d]) => globalThis.vykresli(rel, d), ['isdoc/example1.isdoc', b64['isdoc/example1.isdoc']]);
    assert.equal(await s.locator('.stitok.chyba').isVisible(), true, 'the badge shows on screen');
    const tmavyPapier = await s.locator('.papier').evaluate((e) => getComputedStyle(e).backgroundColor);
    assert.equal(tmavyPapier, 'rgb(25, 33, 43)');
    await s.screenshot({ path: join(priecinok, 'obrazovka.png'), fullPage: true });

    const pdf = join(priecinok, 'jeden.pdf');
    await s.pdf({ path: pdf, preferCSSPageSize: true });
    assert.match(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }), /Page size:\s+59[45](\.\d+)? x 84[12](\.\d+)? pts \(A4\)/);
    const text = pdfText(pdf);
    assert.match(text, /FV-111999\/2011/);
    assert.match(text, /K úhrade/);
    for (const skryte of ['HORNA-LISTA', 'NASTROJE-DETAILU', 'BOCNY-PANEL', 'chýb']) assert.doesNotMatch(text, new RegExp(skryte));
    // Light paper and the exact light accent of the amount-due bar; no dark theme colour.
    const farby = pixely(pdf);
    // The bar is a solid block of the accent; the title's text alone gives far fewer pixels.
    assert.ok((farby.get(0x1d4f9c) ?? 0) > 1000, `amount-due bar in #1d4f9c: ${farby.get(0x1d4f9c)} px`);
    assert.ok(!farby.has(0x19212b) && !farby.has(0x6ea3f0), 'no dark palette on paper');
    assert.ok(farby.has(0xffffff));
  });

  it('keeps the two party columns and the table on paper when the window is narrow', async () => {
    const s = p.stranka;
    await s.setViewportSize({ width: 480, height: 800 });
    try {
      await s.evaluate(([rel, d]) => globalThis.vykresli(rel, d), ['ubl/BIS3_Invoice_positive.XML', b64['ubl/BIS3_Invoice_positive.XML']]);
      assert.equal(await s.locator('table.polozky thead').isVisible(), false, 'cards on a narrow screen');
      await s.screenshot({ path: join(priecinok, 'uzke.png'), fullPage: true });
      const pdf = join(priecinok, 'uzke.pdf');
      await s.pdf({ path: pdf, preferCSSPageSize: true });
      const riadky = pdfText(pdf, '-layout').split('\n');
      assert.ok(riadky.some((r) => /DODÁVATEĽ\s+ODBERATEĽ/.test(r)), 'seller and buyer side by side');
      assert.ok(riadky.some((r) => /Množstvo\s+MJ\s+Jedn\. cena/.test(r)), 'the lines table keeps its header row');
    } finally {
      await s.setViewportSize({ width: 1280, height: 840 });
    }
  });

  it('repeats the lines table header on every printed page', async () => {
    const s = p.stranka;
    await s.evaluate(() => globalThis.vykresliDlhu(120));
    const pdf = join(priecinok, 'dlha.pdf');
    await s.pdf({ path: pdf, preferCSSPageSize: true });
    const strany = pdfText(pdf).split('\f').filter((t) => t.trim() !== '');
    assert.ok(strany.length >= 3, `${strany.length} pages`);
    const sPolozkami = strany.filter((t) => /Položka \d+/.test(t));
    assert.ok(sPolozkami.length >= 2);
    for (const t of sPolozkami) assert.match(t, /Spolu bez DPH/);
  });

  it('prints a batch of sheets, one per page, without the application', async () => {
    const s = p.stranka;
    await s.evaluate((subory) => globalThis.davka(subory), SUBORY.map((f) => [f, b64[f]]));
    assert.equal(await s.locator('#tlac-davka').isVisible(), false, 'never shown on screen');
    const pdf = join(priecinok, 'davka.pdf');
    await s.pdf({ path: pdf, preferCSSPageSize: true });
    await s.evaluate(() => { globalThis.dotlacene(); return globalThis.davkaSkoncila; });
    const strany = pdfText(pdf).split('\f');
    const stranaCisla = (c) => strany.findIndex((t) => t.includes(c));
    const poradie = ['12345', '12115118', 'FV-111999/2011'].map(stranaCisla);
    assert.ok(poradie.every((i) => i >= 0), String(poradie));
    assert.ok(poradie[0] < poradie[1] && poradie[1] < poradie[2], 'each sheet starts on a new page: ' + poradie);
    assert.doesNotMatch(strany.join(''), /HORNA-LISTA|NASTROJE-DETAILU/);
    await s.waitForFunction(() => !document.getElementById('tlac-davka') && !document.body.classList.contains('tlac-davky'), null, { timeout: 10_000 });
  });
});
