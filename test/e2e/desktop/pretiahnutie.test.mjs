// Files and folders dropped onto the real window reach the page as absolute paths; the page stays.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { Relacia, kopiaProgramu, pockaj, pretiahniNaOkno, vlastnaZbernica } from './webdriver.mjs';

test('a drop of a file and a folder sends host://drag-drop with both absolute paths', async () => {
  const zbernica = await vlastnaZbernica();
  const kopia = kopiaProgramu();
  const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1' };
  const subor = join(kopia.priecinok, 'faktúra 1.xml');
  const priecinok = join(kopia.priecinok, 'doklady');
  writeFileSync(subor, '<a/>');
  mkdirSync(priecinok);
  const relacia = await Relacia.spusti({ program: kopia.program, cwd: kopia.priecinok, env });
  let tahanie;
  try {
    await relacia.skript(`window.__pustene = [];
      window.__HOST__.event.listen('host://drag-drop', (e) => window.__pustene.push(e.payload));`);
    const adresa = await relacia.skript('return location.href');
    tahanie = await pretiahniNaOkno([subor, priecinok], env);
    const pustene = await pockaj(() => relacia.skript('return window.__pustene.length ? window.__pustene : null'), { popis: 'drop event' });
    assert.deepEqual(pustene, [{ paths: [subor, priecinok] }]);
    assert.equal(await relacia.skript('return location.href'), adresa);
  } finally {
    tahanie?.zavri();
    await relacia.koniec();
    zbernica.zastav();
    kopia.upratat();
  }
});
