// Drives the real desktop program through WebKitWebDriver, each run with its own session bus,
// its own copy of the program (so a fresh "data" folder) and its own temporary folder.
import { execFileSync, spawn } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, readlinkSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const KOREN = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const PROGRAM = join(KOREN, 'build/host/bin/quillon');

export async function pockaj(podmienka, { limit = 15000, krok = 50, popis = 'condition' } = {}) {
  const koniec = Date.now() + limit;
  for (;;) {
    const v = await podmienka();
    if (v) return v;
    if (Date.now() > koniec) throw new Error(`timed out waiting for ${popis}`);
    await new Promise((r) => setTimeout(r, krok));
  }
}

function volnyPort() {
  return new Promise((res, rej) => {
    const s = createServer();
    s.unref();
    s.on('error', rej);
    s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => res(port)); });
  });
}

// A private session bus, so single-instance tests never meet another test's program.
export async function vlastnaZbernica() {
  const proces = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1'], { stdio: ['ignore', 'pipe', 'ignore'] });
  let adresa = '';
  proces.stdout.on('data', (d) => { adresa += d; });
  await pockaj(() => adresa.includes('\n'), { popis: 'dbus address' });
  return { adresa: adresa.trim(), zastav: () => proces.kill() };
}

// A copy of the program in a fresh folder; with `data`, a "data" folder next to it.
export function kopiaProgramu({ data = true } = {}) {
  const priecinok = mkdtempSync(join(tmpdir(), 'qln-e2e-'));
  const program = join(priecinok, 'quillon');
  copyFileSync(PROGRAM, program);
  if (data) mkdirSync(join(priecinok, 'data'));
  // A killed program's web processes end a moment after it and may still be writing their cache:
  // removal is tried again while the folder keeps filling.
  return { priecinok, program, upratat: () => rmSync(priecinok, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 }) };
}

async function spustiOvladac(parametre, { cwd, env }) {
  const port = await volnyPort();
  const ovladac = spawn('WebKitWebDriver', [`--port=${port}`, ...parametre], { cwd, env, stdio: ['ignore', 'ignore', 'pipe'] });
  let chyby = '';
  ovladac.stderr.on('data', (d) => { chyby += d; });
  const zaklad = `http://127.0.0.1:${port}`;
  await pockaj(async () => {
    try { return (await fetch(`${zaklad}/status`)).ok; } catch { return false; }
  }, { popis: 'WebKitWebDriver' });
  const novaRelacia = (schopnosti) => fetch(`${zaklad}/session`, {
    method: 'POST', body: JSON.stringify({ capabilities: { alwaysMatch: { browserName: 'Quillon', ...schopnosti } } }),
  }).then((r) => r.json());
  return { ovladac, zaklad, novaRelacia, chyby: () => chyby };
}

export class Relacia {
  static async spusti({ program, args = [], cwd, env }) {
    const { ovladac, zaklad, novaRelacia, chyby } = await spustiOvladac([], { cwd, env });
    const odpoved = await novaRelacia({ 'webkitgtk:browserOptions': { binary: program, args: ['--automation', ...args] } });
    if (!odpoved.value?.sessionId) {
      ovladac.kill();
      throw new Error(`no session: ${JSON.stringify(odpoved)} ${chyby()}`);
    }
    return new Relacia(zaklad, odpoved.value.sessionId, ovladac);
  }

  // A session on a program already running (`spustiNaPripojenie`); the program outlives it.
  static async pripoj(ciel) {
    const { ovladac, zaklad, novaRelacia, chyby } = await spustiOvladac([`--target=${ciel}`], {});
    try {
      const id = await pockaj(async () => (await novaRelacia({}).catch(() => null))?.value?.sessionId,
        { limit: 30000, krok: 200, popis: `a session on ${ciel}` });
      return new Relacia(zaklad, id, ovladac);
    } catch (e) {
      ovladac.kill();
      throw new Error(`${e.message} ${chyby()}`);
    }
  }

  constructor(zaklad, id, ovladac) {
    this.url = `${zaklad}/session/${id}`;
    this.ovladac = ovladac;
  }

  async poziadavka(metoda, cesta, telo) {
    const r = await fetch(this.url + cesta, { method: metoda, body: telo === undefined ? undefined : JSON.stringify(telo) });
    const json = await r.json();
    if (!r.ok) throw new Error(`${cesta}: ${JSON.stringify(json.value)}`);
    return json.value;
  }

  skript(telo, ...args) { return this.poziadavka('POST', '/execute/sync', { script: telo, args }); }

  // The script's last argument is the callback that ends it.
  asyncSkript(telo, ...args) { return this.poziadavka('POST', '/execute/async', { script: telo, args }); }

  // Calls a host command; answers {ok, hodnota} or {ok: false, chyba}.
  prikaz(nazov, argumenty) {
    return this.asyncSkript(`const hotovo = arguments[arguments.length - 1];
      window.__HOST__.core.invoke(arguments[0], arguments[1] ?? undefined)
        .then((hodnota) => hotovo({ ok: true, hodnota }), (chyba) => hotovo({ ok: false, chyba, typ: typeof chyba }));`,
    nazov, argumenty ?? null);
  }

  titulok() { return this.poziadavka('GET', '/title'); }
  snimka() { return this.poziadavka('GET', '/screenshot'); }

  async koniec() {
    try { await fetch(this.url, { method: 'DELETE' }); } catch { /* the driver may be gone already */ }
    this.ovladac.kill();
    await new Promise((r) => (this.ovladac.exitCode !== null ? r() : this.ovladac.once('exit', r)));
  }
}

// Drags the given paths from a small GTK drag source onto the middle of the program's window, the
// way a file manager would. The source must live until the drop's data has been asked for, so the
// caller closes it (`zavri`) once it has seen the result.
export async function pretiahniNaOkno(cesty, env) {
  const xdotool = (...a) => execFileSync('xdotool', a.map(String), { encoding: 'utf8' }).trim();
  const tahac = spawn(join(KOREN, 'build/host/bin/qln_tahac'), cesty, { env, stdio: 'ignore' });
  try {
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
  } catch (e) {
    tahac.kill();
    throw e;
  }
  return { zavri: () => tahac.kill() };
}

function xdotool(...args) {
  return execFileSync('xdotool', args.map(String), { encoding: 'utf8' }).trim();
}

// Native choosers open in the working folder rather than in an empty "Recent" list, so typed and
// relative paths are taken. Answers the environment for a program whose choosers are driven by tests.
export function prostredieSDialogmi(zbernica, priecinok) {
  const xdg = join(priecinok, 'xdg');
  mkdirSync(join(xdg, 'glib-2.0/settings'), { recursive: true });
  writeFileSync(join(xdg, 'glib-2.0/settings/keyfile'), "[org/gtk/settings/file-chooser]\nstartup-mode='cwd'\n");
  return { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1', GSETTINGS_BACKEND: 'keyfile', XDG_CONFIG_HOME: xdg };
}

/** The visible native dialog with this exact title, once it is shown. */
export function oknoDialogu(titulok) {
  return pockaj(() => {
    try { return xdotool('search', '--onlyvisible', '--name', `^${titulok}$`).split('\n')[0] || null; } catch { return null; }
  }, { popis: `dialog "${titulok}"` });
}

/** Keys typed into a chooser, as a person would; `klavesy` are xdotool key names, `text` is typed. */
export function dialogKlavesy(okno, ...kroky) {
  xdotool('windowfocus', '--sync', okno);
  for (const k of kroky) {
    if (typeof k === 'string') xdotool('key', '--clearmodifiers', k);
    else xdotool('type', '--delay', '5', k.text);
  }
}

// A stand-in file manager on the test's bus: `volania` holds each request as "<method> <uri>...".
export async function spustiSpravcuSuborov(env) {
  const proces = spawn(join(KOREN, 'build/host/bin/qln_spravca'), [], { env, stdio: ['ignore', 'pipe', 'inherit'] });
  const riadky = [];
  let zvysok = '';
  proces.stdout.on('data', (d) => {
    const casti = (zvysok + d).split('\n');
    zvysok = casti.pop();
    riadky.push(...casti);
  });
  await pockaj(() => riadky.includes('ready'), { popis: 'file manager on the bus' });
  return { volania: () => riadky.filter((r) => r !== 'ready'), zastav: () => proces.kill() };
}

// The program started by the test itself with its automation open on a free port, so that
// sessions can attach to it (`Relacia.pripoj`): a session ends when the page's process dies,
// while the program goes on.
export async function spustiNaPripojenie({ program, args = [], cwd, env }) {
  const ciel = `127.0.0.1:${await volnyPort()}`;
  const proces = spawn(program, ['--automation', ...args], { cwd, env: { ...env, WEBKIT_INSPECTOR_SERVER: ciel }, stdio: ['ignore', 'ignore', 'pipe'] });
  let chyby = '';
  proces.stderr.on('data', (d) => { chyby += d; });
  return {
    proces,
    ciel,
    chyby: () => chyby,
    zastav: async () => {
      if (proces.exitCode === null && proces.signalCode === null) {
        proces.kill();
        await new Promise((r) => proces.once('exit', r));
      }
    },
  };
}

// The web processes of the program started from `program` (its own copy, so the path is unique).
export function procesyZobrazenia(program) {
  const rodic = (pid) => Number(readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /s, '').split(' ')[1]);
  const procesy = readdirSync('/proc').filter((p) => /^\d+$/.test(p));
  const hlavne = new Set(procesy.filter((p) => { try { return readlinkSync(`/proc/${p}/exe`) === program; } catch { return false; } }).map(Number));
  return procesy.filter((p) => {
    try {
      return readFileSync(`/proc/${p}/comm`, 'utf8').trim() === 'WebKitWebProces' && hlavne.has(rodic(p));
    } catch { return false; }
  }).map(Number);
}

/** Every file below `koren`, as paths relative to it, in sorted order. */
export function stromSuborov(koren) {
  const vysledok = [];
  const prejdi = (p) => {
    for (const n of readdirSync(p).sort()) {
      const c = join(p, n);
      if (statSync(c).isDirectory()) prejdi(c);
      else vysledok.push(relative(koren, c));
    }
  };
  prejdi(koren);
  return vysledok;
}
