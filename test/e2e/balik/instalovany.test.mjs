// The program as the Debian package installs it: its command line, its window, and files opened
// from the desktop with xdg-open. Runs only with the package installed (scripts/test_balika.sh).
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { closeSync, copyFileSync, mkdirSync, mkdtempSync, openSync, readFileSync, readdirSync, readlinkSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { KOREN, Relacia, pockaj, spustiNaPripojenie, vlastnaZbernica } from '../desktop/webdriver.mjs';

const PROGRAM = '/usr/bin/quillon';
const KORPUS = join(KOREN, '../shared/corpus');
const VERZIA = execFileSync('dpkg-query', ['-W', '-f=${Version}', 'quillon'], { encoding: 'utf8' });
const ZAKLAD = { PATH: process.env.PATH, HOME: process.env.HOME };

describe('the installed command line, without a display', () => {
  test('--help in the language of the locale, --version, both with exit status 0', () => {
    const pripady = [
      [['--help'], { LANG: 'sk_SK.UTF-8' }, /^Použitie: quillon \[VOĽBA…\] \[--\]/],
      [['--help'], { LC_ALL: 'cs_CZ.UTF-8', LANG: 'en_US.UTF-8' }, /^Použitie: quillon/],
      [['--help'], { LANG: 'en_US.UTF-8' }, /^Usage: quillon \[OPTION…\] \[--\]/],
      [['--help'], {}, /^Usage: quillon/],
      [['a.xml', '--version'], { LANG: 'sk_SK.UTF-8' }, new RegExp(`^Quillon ${VERZIA.replace(/\./g, '\\.')}\\n$`)],
    ];
    for (const [argumenty, jazyk, ocakavane] of pripady) {
      const r = spawnSync(PROGRAM, argumenty, { env: { ...ZAKLAD, ...jazyk }, encoding: 'utf8', timeout: 20000 });
      assert.equal(r.status, 0, `${argumenty} ${JSON.stringify(jazyk)}: ${r.stderr}`);
      assert.match(r.stdout, ocakavane, `${argumenty} ${JSON.stringify(jazyk)}`);
      assert.equal(r.stderr, '');
    }
  });
});

// Windows of the program by their class, from the X server.
function oknaProgramu() {
  const strom = execFileSync('xwininfo', ['-root', '-tree'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  return [...strom.matchAll(/^\s*(0x[0-9a-f]+) "Quillon": \("quillon" "Quillon"\)/gm)].map((m) => m[1]);
}

// Running processes of the installed program, with their arguments.
function procesyProgramu() {
  return readdirSync('/proc').filter((p) => /^\d+$/.test(p)).flatMap((p) => {
    try {
      if (readlinkSync(`/proc/${p}/exe`) !== PROGRAM) return [];
      return [{ pid: Number(p), argumenty: readFileSync(`/proc/${p}/cmdline`, 'utf8').split('\0').slice(1, -1) }];
    } catch { return []; }
  });
}

// A start that hands over ends at once; one that runs on as a window of its own would keep xdg-open
// waiting for good, so the test says so instead.
function koniec(proces, limit = 30000) {
  return new Promise((res, rej) => {
    const casovac = setTimeout(() => {
      proces.kill();
      rej(new Error(`xdg-open did not end within ${limit} ms: the later start did not hand over`));
    }, limit);
    proces.on('exit', (kod) => {
      clearTimeout(casovac);
      res(kod);
    });
  });
}

describe('the installed program on the desktop', () => {
  let zbernica, priecinok, env;

  before(async () => {
    zbernica = await vlastnaZbernica();
    priecinok = mkdtempSync(join(tmpdir(), 'qln-balik-'));
    // The program is the default for the types it declares, in this test's own configuration only.
    const konfiguracia = join(priecinok, 'config');
    mkdirSync(konfiguracia);
    writeFileSync(join(konfiguracia, 'mimeapps.list'), '[Default Applications]\n' +
      ['application/xml', 'text/xml', 'application/x-isdoc'].map((t) => `${t}=sk.quillon.desktop\n`).join(''));
    env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1', LANG: 'C.UTF-8',
      XDG_CONFIG_HOME: konfiguracia, XDG_DATA_HOME: join(priecinok, 'data'), XDG_CACHE_HOME: join(priecinok, 'cache') };
    delete env.XDG_CURRENT_DESKTOP;
    copyFileSync(join(KORPUS, 'isdoc/test002.isdoc'), join(priecinok, 'faktura.isdoc'));
    copyFileSync(join(KORPUS, 'ubl/base-example.xml'), join(priecinok, 'faktura.xml'));
    copyFileSync(join(KORPUS, 'cii/CII_example1.xml'), join(priecinok, '-x.xml'));
  });

  after(() => {
    for (const { pid } of procesyProgramu()) { try { process.kill(pid); } catch { /* gone */ } }
    zbernica?.zastav();
    rmSync(priecinok, { recursive: true, force: true });
  });

  test('the desktop knows ISDOC files and names the program as their default', () => {
    const typ = execFileSync('gio', ['info', '-a', 'standard::content-type', join(priecinok, 'faktura.isdoc')], { env, encoding: 'utf8' });
    assert.match(typ, /standard::content-type: application\/x-isdoc$/m);
    assert.match(execFileSync('gio', ['mime', 'application/x-isdoc'], { env, encoding: 'utf8' }), /Default application .*: sk\.quillon\.desktop/);
  });

  test('xdg-open starts the program with the file; its window has the icon and the class of the desktop entry; a second file is handed over', async () => {
    const isdoc = join(priecinok, 'faktura.isdoc');
    // The program writes where xdg-open does: kept, so that a window that never comes says why.
    const zaznamVystupu = join(priecinok, 'xdg-open.log');
    const vystup = openSync(zaznamVystupu, 'w');
    spawn('xdg-open', [isdoc], { env, stdio: ['ignore', vystup, vystup], detached: true }).unref();
    closeSync(vystup);
    const [prvy] = await pockaj(() => { const p = procesyProgramu(); return p.length === 1 && p[0].argumenty.includes(isdoc) ? p : null; },
      { limit: 30000, popis: 'the program started with the file' });
    let okna = [];
    const [okno] = await pockaj(() => { okna = oknaProgramu(); return okna.length === 1 ? okna : null; }, { limit: 60000, popis: 'its window' })
      .catch((e) => {
        throw new Error(`${e.message}; windows of the program: ${okna.length}; its processes: ${JSON.stringify(procesyProgramu())}; ` +
          `its output: ${JSON.stringify(readFileSync(zaznamVystupu, 'utf8'))}`);
      });
    const wmClass = execFileSync('xprop', ['-id', okno, 'WM_CLASS'], { encoding: 'utf8' });
    const zaznam = readFileSync('/usr/share/applications/sk.quillon.desktop', 'utf8');
    assert.equal(/^WM_CLASS\(STRING\) = "quillon", "(.*)"$/m.exec(wmClass)?.[1], /^StartupWMClass=(.*)$/m.exec(zaznam)?.[1]);
    // The theme's icon is found by its name and set on the window in all installed sizes.
    const ikona = execFileSync('xprop', ['-id', okno, '_NET_WM_ICON'], { encoding: 'utf8', maxBuffer: 64 << 20 });
    assert.match(ikona, /^_NET_WM_ICON\(CARDINAL\) = /);

    const kod = await koniec(spawn('xdg-open', [join(priecinok, 'faktura.xml')], { env, stdio: 'ignore' }));
    assert.equal(kod, 0);
    // The later start hands the file over and ends: one program, one window.
    await pockaj(() => { const p = procesyProgramu(); return p.length === 1 && p[0].pid === prvy.pid; },
      { limit: 30000, popis: 'the later start ended' });
    assert.equal(oknaProgramu().length, 1);
    process.kill(prvy.pid);
    await pockaj(() => procesyProgramu().length === 0, { popis: 'the program ended' });
  });

  test('in a running window, files opened with xdg-open, and a file named "-x.xml" after "--", become entries; unknown options are named once', async () => {
    const spusteny = await spustiNaPripojenie({ program: PROGRAM, args: ['--bogus', '-q', '--', '-x.xml'], cwd: priecinok, env });
    let relacia;
    try {
      relacia = await Relacia.pripoj(spusteny.ciel);
      const cesty = () => relacia.skript('return window.__qln.stav.polozky.map((z) => z.zdroj.cesta)');
      await pockaj(async () => (await cesty()).length === 1, { limit: 30000, popis: 'the file after "--"' });
      assert.deepEqual(await cesty(), [join(priecinok, '-x.xml')]);
      assert.equal(spusteny.chyby(), 'quillon: ignoring unknown options: --bogus -q (try quillon --help)\n');
      for (const subor of ['faktura.isdoc', 'faktura.xml']) {
        const kod = await koniec(spawn('xdg-open', [join(priecinok, subor)], { env, stdio: 'ignore' }));
        assert.equal(kod, 0);
      }
      await pockaj(async () => (await cesty()).length === 3, { limit: 30000, popis: 'the opened files' });
      assert.deepEqual((await cesty()).slice(1).sort(), [join(priecinok, 'faktura.isdoc'), join(priecinok, 'faktura.xml')]);
    } finally {
      await relacia?.koniec();
      await spusteny.zastav();
    }
  });
});
