// Dropping folders onto the page: a real drag with files from disk, sent through the browser's
// input pipeline. Chromium walks dropped folders only for pages with a real origin, so the walk is
// checked on the standalone document served from a loopback address, and file:// is checked to
// keep the dropped files when a folder cannot be walked.
import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { adresaDokumentu, cakajNaPolozky, korenRepa, korpus, spustiPrehliadac } from './pomocnik.mjs';

async function pretiahni(p, cesty) {
  const cdp = await p.kontext.newCDPSession(p.stranka);
  const data = { items: [], files: cesty, dragOperationsMask: 1 };
  for (const type of ['dragEnter', 'dragOver', 'drop']) {
    await cdp.send('Input.dispatchDragEvent', { type, x: 640, y: 420, data });
  }
}

describe('dropping folders', () => {
  let p;
  let server;
  let adresa;
  let koren;
  before(async () => {
    koren = mkdtempSync(join(tmpdir(), 'qln-drop-'));
    const f = join(koren, 'faktury');
    mkdirSync(join(f, '.git'), { recursive: true });
    mkdirSync(join(f, '2026'));
    copyFileSync(join(korpus, 'ubl/BIS3_Invoice_positive.XML'), join(f, 'x.XML'));
    copyFileSync(join(korpus, 'cii/CII_example1.xml'), join(f, '2026/c.xml'));
    copyFileSync(join(korpus, 'cii/CII_example2.xml'), join(f, '.git/h.xml'));
    writeFileSync(join(f, 'Thumbs.db'), 'x');
    writeFileSync(join(f, 'poznamka.txt'), 'x');
    copyFileSync(join(korpus, 'isdoc/example1.isdoc'), join(koren, 'samostatny.isdoc'));
    writeFileSync(join(koren, 'text.txt'), '<a/>');
    const dokument = readFileSync(join(korenRepa, 'build/ui/quillon.html'));
    server = createServer((_q, r) => {
      r.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      r.end(dokument);
    });
    await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
    adresa = `http://127.0.0.1:${server.address().port}/quillon.html`;
    p = await spustiPrehliadac({ locale: 'sk-SK' });
  });
  after(async () => {
    await p.zatvor();
    server.close();
    rmSync(koren, { recursive: true, force: true });
  });

  it('walks a dropped folder, skipping dot folders and files that are no invoices', async () => {
    await p.stranka.goto(adresa);
    await pretiahni(p, [join(koren, 'faktury'), join(koren, 'samostatny.isdoc'), join(koren, 'text.txt')]);
    await cakajNaPolozky(p.stranka, 3);
    const cesty = await p.stranka.evaluate(() => globalThis.__qln.stav.polozky.map((z) => z.zdroj.relativna));
    assert.deepEqual(cesty, ['faktury/x.XML', 'faktury/2026/c.xml', 'samostatny.isdoc']);
    assert.equal(await p.stranka.evaluate(() => document.body.classList.contains('tahanie')), false);
  });

  it('keeps the dropped files from file:// when the folder beside them cannot be walked', async () => {
    await p.stranka.goto(adresaDokumentu);
    await pretiahni(p, [join(koren, 'faktury'), join(koren, 'samostatny.isdoc')]);
    await cakajNaPolozky(p.stranka, 1);
    assert.equal(await p.stranka.evaluate(() => globalThis.__qln.stav.polozky[0].zdroj.relativna), 'samostatny.isdoc');
  });
});
