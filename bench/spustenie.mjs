// Start-up of the real desktop program: process start to the first paint of the home screen,
// cold (a fresh copy with an empty data folder) and warm (later starts of the same copy), measured
// twice: on the screen, by a watcher of the window's damage while the program runs exactly as a
// user starts it, and by the page's own paint timing read through the automation route. Also the
// size of the executable and of the compressed UI document.
// Needs a display (scripts/bench.sh starts Xvfb). Run: node bench/spustenie.mjs
import { spawn } from 'node:child_process';
import { copyFileSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { riadok } from './tabulka.mjs';
import { KOREN, PROGRAM, Relacia, kopiaProgramu, pockaj, vlastnaZbernica } from '../test/e2e/desktop/webdriver.mjs';

const TEPLE = Number(process.env.BENCH_STARTOV ?? 5);

// Wall-clock start of the program's process: boot time from /proc/uptime plus its start in ticks (100 Hz).
function zaciatokProcesu(program) {
  for (const n of readdirSync('/proc')) {
    if (!/^\d+$/.test(n)) continue;
    try {
      if (!readFileSync(`/proc/${n}/cmdline`, 'utf8').startsWith(program + '\0')) continue;
      const s = readFileSync(`/proc/${n}/stat`, 'utf8');
      const start = Number(s.slice(s.lastIndexOf(')') + 2).split(' ')[19]);
      const uptime = Number(readFileSync('/proc/uptime', 'utf8').split(' ')[0]);
      return Date.now() - uptime * 1000 + start * 10;
    } catch {
      // Not ours, or gone.
    }
  }
  throw new Error('program process not found');
}

async function jedenStart(kopia, env) {
  const relacia = await Relacia.spusti({ program: kopia.program, cwd: kopia.priecinok, env });
  try {
    const zaciatok = zaciatokProcesu(kopia.program);
    // The page's own record of its first paint, on the wall clock.
    const farba = await pockaj(
      () => relacia.skript(`const p = performance.getEntriesByType('paint');
        const e = p.find((x) => x.name === 'first-contentful-paint') ?? p.find((x) => x.name === 'first-paint');
        return e && document.querySelector('.uvod') ? performance.timeOrigin + e.startTime : null;`),
      { limit: 20000, popis: 'first paint' },
    );
    return farba - zaciatok;
  } finally {
    await relacia.koniec();
  }
}

const STRAZCA = join(KOREN, 'build/host/bin/qln_prva_farba');

/** One start without automation: the time from spawning the program to its first painted frame. */
async function startNaObrazovke(kopia, env) {
  const strazca = spawn(STRAZCA, ['Quillon', '20000'], { env, stdio: ['ignore', 'pipe', 'inherit'] });
  let vystup = '';
  strazca.stdout.on('data', (d) => { vystup += d; });
  const strazcaSkoncil = new Promise((ok) => strazca.on('exit', ok));
  await pockaj(() => vystup.startsWith('ready\n'), { popis: 'the damage watcher' });
  const zaciatok = Date.now();
  const program = spawn(kopia.program, [], { cwd: kopia.priecinok, env, stdio: 'ignore' });
  const programSkoncil = new Promise((ok) => program.on('exit', ok));
  const kod = await strazcaSkoncil;
  program.kill('SIGTERM');
  await programSkoncil;
  if (kod !== 0) throw new Error('no painted frame within 20 s');
  return Number(vystup.slice('ready\n'.length).trim()) - zaciatok;
}

/** One cold start of a fresh copy (empty data folder), then the warm starts of the same copy. */
async function starty(start, env) {
  const kopia = kopiaProgramu();
  // QLN_PROGRAM measures another build of the program (for example a private one) the same way.
  if (process.env.QLN_PROGRAM) copyFileSync(process.env.QLN_PROGRAM, kopia.program);
  try {
    const studeny = await start(kopia, env);
    const teple = [];
    for (let i = 0; i < TEPLE; i++) teple.push(await start(kopia, env));
    teple.sort((a, b) => a - b);
    return { studeny, teple, median: teple[Math.floor(teple.length / 2)] };
  } finally {
    kopia.upratat();
  }
}

const zbernica = await vlastnaZbernica();
const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1' };
try {
  const obr = await starty(startNaObrazovke, env);
  console.log(`first frame on screen: cold ${obr.studeny} ms, warm ${obr.teple.join(', ')} ms`);
  riadok('start-up to the first frame on screen, cold (fresh data folder)', obr.studeny, 'ms', 'target 700 ms (warm target)', 700);
  riadok('start-up to the first frame on screen, warm (median)', obr.median, 'ms', 'target 700 ms', 700);
  const str = await starty(jedenStart, env);
  console.log(`first paint: cold ${str.studeny.toFixed(0)} ms, warm ${str.teple.map((t) => t.toFixed(0)).join(', ')} ms; load ${readFileSync('/proc/loadavg', 'utf8').trim()}`);
  riadok('start-up to first paint by the page\'s timing under automation, cold', str.studeny, 'ms', 'target 700 ms (warm target)', 700);
  riadok('start-up to first paint by the page\'s timing under automation, warm (median)', str.median, 'ms', 'target 700 ms', 700);
} finally {
  zbernica.zastav();
}

const program = statSync(process.env.QLN_PROGRAM ?? PROGRAM).size;
const dokument = statSync(join(KOREN, 'build/ui/index.html.br')).size;
const nekomprimovany = statSync(join(KOREN, 'build/ui/index.html')).size;
riadok('size of the executable', program / 1e6, 'MB', 'trivial page host, 0.3 MB', 0.3);
riadok('size of the compressed UI document', dokument / 1e3, 'KB', `uncompressed, ${(nekomprimovany / 1e3).toFixed(0)} KB`, nekomprimovany / 1e3);
