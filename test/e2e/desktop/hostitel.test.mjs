// The real program in a real window: start-up, served document and its policy, the bridge,
// command-line paths, hand-over from a later start, and the web view's data folder.
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { Relacia, kopiaProgramu, pockaj, vlastnaZbernica, KOREN } from './webdriver.mjs';

const UKAZKA = join(KOREN, '../shared/corpus/ubl/base-example.xml');

function prostredie(zbernica) {
  return { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1' };
}

function spustiDalsi(program, args, cwd, env) {
  return new Promise((res) => {
    const p = spawn(program, args, { cwd, env, stdio: 'ignore' });
    p.on('exit', (kod) => res(kod));
  });
}

describe('desktop program', () => {
  let zbernica, kopia, relacia, env;

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
    env = prostredie(zbernica);
    copyFileSync(UKAZKA, join(kopia.priecinok, 'a.xml'));
    mkdirSync(join(kopia.priecinok, 'priecinok'));
    copyFileSync(UKAZKA, join(kopia.priecinok, 'priecinok', 'c.xml'));
    // WebKitWebDriver starts the program in its own working directory: the temporary folder.
    relacia = await Relacia.spusti({ program: kopia.program, args: ['a.xml', '-x', 'priecinok', 'nie-je.xml'], cwd: kopia.priecinok, env });
  });

  after(async () => {
    await relacia?.koniec();
    zbernica?.zastav();
    kopia?.upratat();
  });

  test('opens the main window titled Quillon with the document rendered', async () => {
    assert.equal(await relacia.titulok(), 'Quillon');
    const okna = execFileSync('xwininfo', ['-root', '-tree'], { encoding: 'utf8' });
    assert.match(okna, /"Quillon": \("quillon" "Quillon"\)\s+1280x840/);
    await pockaj(() => relacia.skript('return document.getElementById("app").childElementCount > 0'), { popis: 'rendered page' });
    const png = Buffer.from(await relacia.snimka(), 'base64');
    mkdirSync(join(KOREN, 'build/test'), { recursive: true });
    writeFileSync(join(KOREN, 'build/test/okno.png'), png);
    assert.ok(png.length > 1000);
  });

  test('runs only the document\'s own script: other inline scripts and eval are refused', async () => {
    const vysledok = await relacia.asyncSkript(`const hotovo = arguments[0];
      const porusenia = [];
      document.addEventListener('securitypolicyviolation', (e) => porusenia.push(e.violatedDirective));
      const s = document.createElement('script');
      s.textContent = 'window.__cudzi = 1';
      document.body.appendChild(s);
      let evalPovoleny = true;
      try { (0, eval)('1'); } catch { evalPovoleny = false; }
      setTimeout(() => hotovo({ cudzi: window.__cudzi === 1, evalPovoleny, porusenia }), 200);`);
    assert.equal(vysledok.cudzi, false);
    assert.equal(vysledok.evalPovoleny, false);
    assert.ok(vysledok.porusenia.some((d) => d.startsWith('script-src')), JSON.stringify(vysledok.porusenia));
  });

  test('the bridge cannot be replaced or redefined by the page', async () => {
    const popis = await relacia.skript(`const d = Object.getOwnPropertyDescriptor(window, '__HOST__');
      return { configurable: d.configurable, writable: d.writable, invoke: typeof d.value.core.invoke, listen: typeof d.value.event.listen };`);
    assert.deepEqual(popis, { configurable: false, writable: false, invoke: 'function', listen: 'function' });
  });

  test('the page takes the queued command-line paths at start-up: in order, absolute, options and missing paths left out', async () => {
    // The page's own start-up asks for them through the bridge, so the bridge was there before its script.
    const cesty = await pockaj(() => relacia.skript(
      'const p = window.__qln.stav.polozky; return p.length === 2 ? p.map((z) => z.zdroj.cesta) : null'),
    { popis: 'entries from the command line' });
    assert.deepEqual(cesty, [join(kopia.priecinok, 'a.xml'), join(kopia.priecinok, 'priecinok', 'c.xml')]);
    assert.deepEqual(await relacia.prikaz('cakajuce_subory'), { ok: true, hodnota: [] });
  });

  test('unknown commands and mistyped arguments are rejected with the generic texts', async () => {
    assert.deepEqual(await relacia.prikaz('zmaz_disk', {}), { ok: false, chyba: 'neznámy príkaz zmaz_disk', typ: 'string' });
    assert.deepEqual(await relacia.prikaz('zoznam_ciest', { cesty: 'x', rekurzivne: true }),
      { ok: false, chyba: 'neplatný alebo chýbajúci argument cesty príkazu zoznam_ciest', typ: 'string' });
    assert.deepEqual(await relacia.prikaz('otvor_web'),
      { ok: false, chyba: 'neplatný alebo chýbajúci argument jazyk príkazu otvor_web', typ: 'string' });
  });

  test('a later start hands its paths over as one event, relative to its own folder, and ends with 0', async () => {
    await relacia.skript(`window.__udalosti = [];
      window.__HOST__.event.listen('otvorit-subory', (e) => window.__udalosti.push(e.payload));`);
    const druhy = join(kopia.priecinok, 'druhy');
    mkdirSync(druhy);
    writeFileSync(join(druhy, 'b.xml'), '<b/>');
    const kod = await spustiDalsi(kopia.program, ['b.xml', 'b.xml', 'nic.xml'], druhy, env);
    assert.equal(kod, 0);
    const udalosti = await pockaj(() => relacia.skript('return window.__udalosti.length ? window.__udalosti : null'), { popis: 'event' });
    assert.deepEqual(udalosti, [[join(druhy, 'b.xml'), join(druhy, 'b.xml')]]);
    // Without paths nothing is sent, and the start still ends with 0.
    assert.equal(await spustiDalsi(kopia.program, ['nic.xml'], druhy, env), 0);
    assert.equal((await relacia.skript('return window.__udalosti.length')), 1);
  });
});

describe('web view data', () => {
  test('local storage survives a restart and lives in the data folder next to the program', async () => {
    const zbernica = await vlastnaZbernica();
    const kopia = kopiaProgramu();
    const env = prostredie(zbernica);
    try {
      let relacia = await Relacia.spusti({ program: kopia.program, cwd: kopia.priecinok, env });
      await relacia.skript(`localStorage.setItem('qln.skuska', 'ano')`);
      await relacia.koniec();
      relacia = await Relacia.spusti({ program: kopia.program, cwd: kopia.priecinok, env });
      assert.equal(await relacia.skript(`return localStorage.getItem('qln.skuska')`), 'ano');
      await relacia.koniec();
      assert.ok(readdirSync(join(kopia.priecinok, 'data')).length > 0, 'the data folder holds the storage');
    } finally {
      zbernica.zastav();
      kopia.upratat();
    }
  });

  test('without a session bus every start is independent and still opens its window', async () => {
    const kopia = kopiaProgramu({ data: false });
    const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: 'unix:path=/nonexistent/bus', NO_AT_BRIDGE: '1',
      XDG_DATA_HOME: join(kopia.priecinok, 'xdg-data'), XDG_CACHE_HOME: join(kopia.priecinok, 'xdg-cache') };
    try {
      const relacia = await Relacia.spusti({ program: kopia.program, cwd: kopia.priecinok, env });
      assert.equal(await relacia.titulok(), 'Quillon');
      await relacia.skript(`localStorage.setItem('qln.jazyk', 'en')`);
      await relacia.koniec();
      assert.ok(existsSync(join(kopia.priecinok, 'xdg-data', 'sk.quillon')), 'per-user data location named sk.quillon');
    } finally {
      kopia.upratat();
    }
  });

  test('a later start whose running instance hangs goes on as an independent instance', async () => {
    const zbernica = await vlastnaZbernica();
    const kopia = kopiaProgramu();
    const env = prostredie(zbernica);
    // A window that goes away while xwininfo walks the tree makes it fail: then it is asked again.
    const oknaQuillon = () => {
      try {
        return (execFileSync('xwininfo', ['-root', '-tree'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] })
          .match(/"Quillon": \("quillon" "Quillon"\)/g) ?? []).length;
      } catch {
        return -1;
      }
    };
    const { pred } = await pockaj(() => { const n = oknaQuillon(); return n >= 0 ? { pred: n } : null; }, { popis: 'the window list' });
    const prvy = spawn(kopia.program, [], { cwd: kopia.priecinok, env, stdio: 'ignore' });
    let druhy;
    try {
      await pockaj(() => oknaQuillon() === pred + 1, { popis: 'first window' });
      prvy.kill('SIGSTOP');
      druhy = spawn(kopia.program, [], { cwd: kopia.priecinok, env, stdio: 'ignore' });
      await pockaj(() => oknaQuillon() === pred + 2, { limit: 25000, popis: 'independent second window' });
      assert.equal(druhy.exitCode, null, 'the second start keeps running with its own window');
    } finally {
      const skoncene = [prvy, druhy].filter(Boolean).map((p) => p.exitCode === null && p.signalCode === null ? new Promise((r) => p.once('exit', r)) : undefined);
      prvy.kill('SIGKILL');
      druhy?.kill('SIGKILL');
      await Promise.all(skoncene);
      zbernica.zastav();
      kopia.upratat();
    }
  });
});
