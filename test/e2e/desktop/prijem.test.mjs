// Intake in the real program: a folder of 450 files from the command line, a file handed over by
// a later start, and a file dropped onto the window all become entries of the workspace.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { copyFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { KOREN, Relacia, kopiaProgramu, pockaj, vlastnaZbernica } from './webdriver.mjs';

const KORPUS = join(KOREN, '../shared/corpus');
const VZORY = ['ubl/base-example.xml', 'cii/CII_example1.xml', 'isdoc/test002.isdoc'];
const TAHAC = join(KOREN, 'build/host/bin/qln_tahac');

const cestyPoloziek = (relacia) => relacia.skript('return window.__qln.stav.polozky.map((z) => z.zdroj.cesta)');

describe('intake in the desktop program', () => {
  let zbernica, kopia, relacia, env, faktury;

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
    env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1' };
    faktury = join(kopia.priecinok, 'faktury');
    mkdirSync(faktury);
    for (let i = 0; i < 450; i++) {
      const vzor = VZORY[i % VZORY.length];
      copyFileSync(join(KORPUS, vzor), join(faktury, `f${String(i).padStart(3, '0')}.${vzor.endsWith('.isdoc') ? 'isdoc' : 'xml'}`));
    }
    relacia = await Relacia.spusti({ program: kopia.program, args: [faktury], cwd: kopia.priecinok, env });
  });

  after(async () => {
    await relacia?.koniec();
    zbernica?.zastav();
    kopia?.upratat();
  });

  test('a folder of 450 files on the command line becomes 450 read documents', async () => {
    const cesty = await pockaj(async () => {
      const c = await cestyPoloziek(relacia);
      return c.length === 450 ? c : null;
    }, { limit: 120000, popis: '450 entries' });
    assert.deepEqual(new Set(cesty).size, 450);
    assert.ok(cesty.every((c) => c.startsWith(faktury + '/')));
    const bezDokladu = await relacia.skript('return window.__qln.stav.polozky.filter((z) => !z.doklad).length');
    assert.equal(bezDokladu, 0);
  });

  test('a later start hands over a file that appears in the workspace', async () => {
    const druhy = join(kopia.priecinok, 'druhy');
    mkdirSync(druhy);
    copyFileSync(join(KORPUS, 'ubl/base-example.xml'), join(druhy, 'nova.xml'));
    const kod = await new Promise((res) => spawn(kopia.program, ['nova.xml'], { cwd: druhy, env, stdio: 'ignore' }).on('exit', res));
    assert.equal(kod, 0);
    await pockaj(async () => (await cestyPoloziek(relacia)).includes(join(druhy, 'nova.xml')), { limit: 30000, popis: 'handed-over entry' });
  });

  test('a file dropped onto the window appears in the workspace', async () => {
    const subor = join(kopia.priecinok, 'pustena.xml');
    copyFileSync(join(KORPUS, 'cii/CII_example1.xml'), subor);
    const tahac = spawn(TAHAC, [subor], { env, stdio: 'ignore' });
    try {
      const xdotool = (...a) => execFileSync('xdotool', a.map(String), { encoding: 'utf8' }).trim();
      const okno = await pockaj(() => { try { return xdotool('search', '--onlyvisible', '--name', '^tahac$'); } catch { return ''; } },
        { popis: 'drag source window' });
      const poloha = Object.fromEntries(xdotool('getwindowgeometry', '--shell', okno.split('\n')[0])
        .split('\n').map((r) => r.split('=')).map(([k, v]) => [k, Number(v)]));
      const [x0, y0] = [poloha.X + 150, poloha.Y + 30];
      xdotool('mousemove', x0, y0);
      xdotool('mousedown', 1);
      for (let i = 1; i <= 20; i++) xdotool('mousemove', Math.round(x0 + (700 - x0) * i / 20), Math.round(y0 + (500 - y0) * i / 20));
      xdotool('mouseup', 1);
      await pockaj(async () => (await cestyPoloziek(relacia)).includes(subor), { limit: 30000, popis: 'dropped entry' });
    } finally {
      tahac.kill();
    }
  });
});
