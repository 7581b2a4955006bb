// Attachment previews in the real window: the preview frame loads the attachment's address.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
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
