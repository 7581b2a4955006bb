// Intake in the real program: a folder of 450 files from the command line, a file handed over by
// a later start, and a file dropped onto the window all become entries of the workspace.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { copyFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { KOREN, Relacia, kopiaProgramu, pockaj, pretiahniNaOkno, vlastnaZbernica } from './webdriver.mjs';

const KORPUS = join(KOREN, '../shared/corpus');
const VZORY = ['ubl/base-example.xml', 'cii/CII_example1.xml', 'isdoc/test002.isdoc'];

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
    const tahanie = await pretiahniNaOkno([subor], env);
    try {
      await pockaj(async () => (await cestyPoloziek(relacia)).includes(subor), { limit: 30000, popis: 'dropped entry' });
    } finally {
      tahanie.zavri();
    }
  });
});
