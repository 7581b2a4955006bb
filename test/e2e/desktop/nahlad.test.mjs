// Attachment previews in the real window: the preview frame loads the attachment's address.
import assert from 'node:assert/strict';
import { chmodSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { KOREN, Relacia, kopiaProgramu, pockaj, vlastnaZbernica } from './webdriver.mjs';

const SUBOR = join(KOREN, '../shared/corpus/ubl/FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml');

describe('attachment preview in the desktop window', () => {
  let zbernica, kopia, relacia, t;

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
    t = mkdtempSync(join(tmpdir(), 'qln-nahlad-'));
    const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, XDG_CACHE_HOME: join(t, 'cache'), NO_AT_BRIDGE: '1' };
    relacia = await Relacia.spusti({ program: kopia.program, args: [SUBOR], cwd: kopia.priecinok, env });
  });

  after(async () => {
    await relacia?.koniec();
    zbernica?.zastav();
    kopia?.upratat();
    if (t) rmSync(t, { recursive: true, force: true });
  });

  test('a PDF attachment opens in the preview frame instead of staying blank', async () => {
    await pockaj(() => relacia.skript('const s = window.__qln?.stav; return !!s && s.polozky.length === 1 && !s.nacitavanie'), { limit: 30000, popis: 'the document' });
    await relacia.skript(`const q = window.__qln; q.stav.pohlad = 'detail'; q.stav.detailId = q.stav.polozky[0].id; q.stav.detailTab = 'doklad'; q.render();`);
    await pockaj(() => relacia.skript('return !!document.querySelector(\'[data-akcia="priloha-otvor"]\')'), { popis: 'the attachment button' });
    await relacia.skript('document.querySelector(\'[data-akcia="priloha-otvor"]\').click()');
    const ramec = await pockaj(() => relacia.skript('return document.querySelector("#modal iframe.nahlad-obsah")'), { popis: 'the preview frame' });
    await relacia.poziadavka('POST', '/frame', { id: ramec });
    try {
      const adresa = await pockaj(async () => {
        const a = await relacia.skript('return document.URL');
        return a.startsWith('blob:') ? a : null;
      }, { limit: 20000, popis: 'the frame to load the attachment' });
      assert.match(adresa, /^blob:qln:\/\/app\//);
    } finally {
      await relacia.poziadavka('POST', '/frame', { id: null });
    }
    // The window itself stays the app.
    assert.match(await relacia.skript('return document.URL'), /^qln:\/\/app\//);
  });
});

// An invoice with two attachments the window cannot show: a CSV and a file of a type no program takes.
function fakturaSPrilohami() {
  const f = readFileSync(join(KOREN, '../shared/corpus/ubl/BIS3_Invoice_positive.XML'), 'utf8');
  const priloha = (id, mime, nazov, text) =>
    `<cac:AdditionalDocumentReference><cbc:ID>${id}</cbc:ID><cac:Attachment><cbc:EmbeddedDocumentBinaryObject mimeCode="${mime}" filename="${nazov}">${Buffer.from(text).toString('base64')}</cbc:EmbeddedDocumentBinaryObject></cac:Attachment></cac:AdditionalDocumentReference>`;
  const i = f.indexOf('<cac:AccountingSupplierParty>');
  return f.slice(0, i) + priloha('a', 'text/csv', 'rozpis.csv', 'a;b\n1;2\n') + priloha('b', 'application/x-qln-nic', 'zaznam.qlnnic', '\u0000\u0001qln') + f.slice(i);
}

describe('attachments the window cannot show, in the desktop program', () => {
  let zbernica, kopia, relacia, t, prevzate;

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
    t = mkdtempSync(join(tmpdir(), 'qln-aplikacia-'));
    writeFileSync(join(t, 'faktura.xml'), fakturaSPrilohami());
    // A desktop application of its own registered as the default for CSV: it copies what it is given.
    prevzate = join(t, 'prevzate.csv');
    const program = join(t, 'prevezmi.sh');
    writeFileSync(program, `#!/bin/sh\ncp "$1" '${prevzate}.tmp' && mv '${prevzate}.tmp' '${prevzate}'\n`);
    chmodSync(program, 0o755);
    mkdirSync(join(t, 'data/applications'), { recursive: true });
    writeFileSync(join(t, 'data/applications/qln-prevezmi.desktop'), `[Desktop Entry]\nType=Application\nName=Prevezmi\nExec=${program} %f\nMimeType=text/csv;\n`);
    mkdirSync(join(t, 'config'), { recursive: true });
    writeFileSync(join(t, 'config/mimeapps.list'), '[Default Applications]\ntext/csv=qln-prevezmi.desktop\n');
    const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1',
      XDG_CACHE_HOME: join(t, 'cache'), XDG_DATA_HOME: join(t, 'data'), XDG_CONFIG_HOME: join(t, 'config') };
    relacia = await Relacia.spusti({ program: kopia.program, args: [join(t, 'faktura.xml')], cwd: kopia.priecinok, env });
    await pockaj(() => relacia.skript('const s = window.__qln?.stav; return !!s && s.polozky.length === 1 && !s.nacitavanie'), { limit: 30000, popis: 'the document' });
    await relacia.skript(`const q = window.__qln; q.stav.pohlad = 'detail'; q.stav.detailId = q.stav.polozky[0].id; q.stav.detailTab = 'doklad'; q.render();
      if (document.documentElement.lang !== 'sk') document.querySelector('[data-akcia="jazyk"]').click();`);
  });

  after(async () => {
    await relacia?.koniec();
    zbernica?.zastav();
    kopia?.upratat();
    if (t) rmSync(t, { recursive: true, force: true });
  });

  const docasne = () => {
    const koren = join(t, 'cache/sk.quillon');
    return existsSync(koren) ? readdirSync(koren).filter((n) => n.startsWith('otvorene-')) : [];
  };

  test('a CSV opens in the default application from a private file that goes away when the program ends', async () => {
    await relacia.skript('document.querySelector(\'[data-akcia="priloha-otvor"][data-i="0"]\').click()');
    await pockaj(() => existsSync(prevzate), { limit: 20000, popis: 'the application to receive the file' });
    assert.equal(readFileSync(prevzate, 'utf8'), 'a;b\n1;2\n');
    const [priecinok] = docasne();
    assert.ok(priecinok, 'a private folder under the cache folder');
    const plna = join(t, 'cache/sk.quillon', priecinok);
    assert.deepEqual(readdirSync(plna), ['rozpis.csv']);
    assert.equal(statSync(plna).mode & 0o777, 0o700);
    assert.equal(statSync(join(plna, 'rozpis.csv')).mode & 0o777, 0o600);
  });

  test('a type no application takes gives a clear message and the choice to save it', async () => {
    await relacia.skript('document.querySelector(\'[data-akcia="priloha-otvor"][data-i="1"]\').click()');
    const sprava = await pockaj(() => relacia.skript('const m = document.querySelector("#modal"); return m && m.innerText.includes("nepodarilo") ? m.innerText : null'), { popis: 'the message' });
    assert.match(sprava, /Prílohu sa nepodarilo otvoriť/);
    assert.match(sprava, /nie je v systéme nastavená žiadna aplikácia/);
    assert.equal(await relacia.skript('return !!document.querySelector(\'#modal [data-akcia="priloha-uloz"]\')'), true);
  });

  test('the private folder is gone once the program has ended', async () => {
    await relacia.koniec();
    relacia = undefined;
    await pockaj(() => docasne().length === 0, { popis: 'the folder to be removed' });
  });
});

