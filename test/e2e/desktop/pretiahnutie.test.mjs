// Files and folders dropped onto the real window reach the page as absolute paths; the page stays.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { KOREN, Relacia, kopiaProgramu, pockaj, vlastnaZbernica } from './webdriver.mjs';

const TAHAC = join(KOREN, 'build/host/bin/qln_tahac');

function xdotool(...args) {
  return execFileSync('xdotool', args.map(String), { encoding: 'utf8' }).trim();
}

test('a drop of a file and a folder sends host://drag-drop with both absolute paths', async () => {
  const zbernica = await vlastnaZbernica();
  const kopia = kopiaProgramu();
  const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1' };
  const subor = join(kopia.priecinok, 'faktúra 1.xml');
  const priecinok = join(kopia.priecinok, 'doklady');
  writeFileSync(subor, '<a/>');
  mkdirSync(priecinok);
  const relacia = await Relacia.spusti({ program: kopia.program, cwd: kopia.priecinok, env });
  const tahac = spawn(TAHAC, [subor, priecinok], { env, stdio: 'ignore' });
  try {
    await relacia.skript(`window.__pustene = [];
      window.__HOST__.event.listen('host://drag-drop', (e) => window.__pustene.push(e.payload));`);
    const adresa = await relacia.skript('return location.href');
    const okno = await pockaj(() => { try { return xdotool('search', '--onlyvisible', '--name', '^tahac$'); } catch { return ''; } },
      { popis: 'drag source window' });
    const poloha = Object.fromEntries(xdotool('getwindowgeometry', '--shell', okno.split('\n')[0])
      .split('\n').map((r) => r.split('=')).map(([k, v]) => [k, Number(v)]));
    const [x0, y0] = [poloha.X + 150, poloha.Y + 30];
    xdotool('mousemove', x0, y0);
    xdotool('mousedown', 1);
    // GTK starts a drag after a few pixels of motion; move in steps so every widget sees it.
    for (let i = 1; i <= 20; i++) xdotool('mousemove', Math.round(x0 + (700 - x0) * i / 20), Math.round(y0 + (500 - y0) * i / 20));
    xdotool('mouseup', 1);
    const pustene = await pockaj(() => relacia.skript('return window.__pustene.length ? window.__pustene : null'), { popis: 'drop event' });
    assert.deepEqual(pustene, [{ paths: [subor, priecinok] }]);
    assert.equal(await relacia.skript('return location.href'), adresa);
  } finally {
    tahac.kill();
    await relacia.koniec();
    zbernica.zastav();
    kopia.upratat();
  }
});
