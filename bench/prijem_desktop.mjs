// End-to-end intake in the real desktop program: a generated workspace of 10,000 files given as
// a folder on the command line, from the process start to the last entry in the workspace, read
// through the automation route; peak memory is the web process's high-water RSS from /proc.
// Needs a display (scripts/bench.sh starts Xvfb). Run: node bench/prijem_desktop.mjs
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { vytvorPracovisko } from './pracovisko.mjs';
import { riadok } from './tabulka.mjs';
import { casProcesora, casVlakien, procesProgramu, rozdielVlakien, sledujWeb } from './procesy.mjs';
import { Relacia, kopiaProgramu, pockaj, vlastnaZbernica } from '../test/e2e/desktop/webdriver.mjs';

const POCET = Number(process.env.BENCH_SUBOROV ?? 10000);
const KUS = 60;

const priecinok = mkdtempSync(join(tmpdir(), 'qln-bench-desktop-'));
const faktury = join(priecinok, 'faktury');
const { cesty, bajtov } = vytvorPracovisko(faktury, POCET);
const mb = bajtov / 1e6;
console.log(`${POCET} files, ${mb.toFixed(1)} MB; load: ${readFileSync('/proc/loadavg', 'utf8').trim()}`);

// Yardstick in the same run, so that a busy machine shows in both: the native parser on the same files.
const tXmllint = performance.now();
for (let i = 0; i < cesty.length; i += 500) {
  try {
    execFileSync('xmllint', ['--noout', ...cesty.slice(i, i + 500)], { stdio: 'ignore' });
  } catch {
    // Some sample documents are not namespace-clean; xmllint then exits non-zero.
  }
}
const sXmllint = (performance.now() - tXmllint) / 1000;
const cpuXmllint = (() => {
  const u = readFileSync('/proc/self/stat', 'utf8').slice(readFileSync('/proc/self/stat', 'utf8').lastIndexOf(')') + 2).split(' ');
  // Children's user + system time: the xmllint runs just waited for.
  return (Number(u[13]) + Number(u[14])) / 100;
})();
console.log(`xmllint --noout on the same files: ${sXmllint.toFixed(2)} s, ${(mb / sXmllint).toFixed(1)} MB/s`);

const zbernica = await vlastnaZbernica();
const kopia = kopiaProgramu();
// QLN_PROGRAM measures another build of the program (for example a private one) the same way.
if (process.env.QLN_PROGRAM) copyFileSync(process.env.QLN_PROGRAM, kopia.program);
const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1' };
let relacia;
try {
  // The page cache holds the files now, as it would after a first look at the folder.
  relacia = await Relacia.spusti({ program: kopia.program, args: [faktury], cwd: kopia.priecinok, env });
  const { pid: pidProgramu, zaciatok } = procesProgramu(kopia.program);

  // Progress states painted, sampled once per frame from here on.
  await relacia.skript(`globalThis.__namalovane = new Set();
    const krok = () => { const t = document.getElementById('nac-text')?.textContent; if (t) __namalovane.add(t); requestAnimationFrame(krok); };
    requestAnimationFrame(krok);`);
  const web = sledujWeb(pidProgramu);
  let koniec = 0;
  const stav = await pockaj(async () => {
    web.krok();
    const s = await relacia.skript(`const s = window.__qln?.stav; return s ? { n: s.polozky.length, nacitava: !!s.nacitavanie } : null;`);
    koniec = Date.now();
    return s && s.n > 0 && !s.nacitava ? s : null;
  }, { limit: 600_000, krok: 50, popis: 'the last entry' });
  const s = (koniec - zaciatok) / 1000;
  web.krok();
  const { pid: webovy, vrchol } = web;
  // Processor time does not grow when other work shares the cores, unlike the wall time.
  const cpuWeb = webovy ? casProcesora(webovy) : NaN;
  const vlaknaPoPrijme = webovy ? casVlakien(webovy) : undefined;
  const cpuProgram = casProcesora(pidProgramu);
  const fakty = await relacia.skript(`const s = __qln.stav;
    return { dokladov: s.polozky.filter((z) => z.doklad).length, suborov: new Set(s.polozky.map((z) => z.zdroj.cesta ?? z.zdroj.relativna)).size,
      chyb: s.polozky.filter((z) => z.chyba).length, namalovane: __namalovane.size };`);
  // The complete validation runs after the list appears (after the intake's processor time is taken); done once every entry with a text carries its result.
  let koniecValidacie = 0;
  const validacia = await pockaj(async () => {
    const v = await relacia.skript(`const p = __qln.stav.polozky;
      return { overene: p.filter((z) => z.validacia).length, bezTextu: p.filter((z) => !z.obsah?.length).length, spolu: p.length };`);
    koniecValidacie = Date.now();
    return v.overene + v.bezTextu === v.spolu ? v : null;
  }, { limit: 600_000, krok: 50, popis: 'the complete validation of every entry' });
  const sValidacie = (koniecValidacie - koniec) / 1000;
  const cpuValidacie = webovy ? casProcesora(webovy) - cpuWeb : NaN;
  // Which threads took it: the page's ("WebKitWebProces"), the workers', JavaScriptCore's compilers ("JITWorker").
  const vlaknaValidacie = webovy ? rozdielVlakien(vlaknaPoPrijme, casVlakien(webovy)) : '';
  console.log(`desktop intake: ${stav.n} entries (${fakty.dokladov} documents, ${fakty.chyb} with an error) from ${fakty.suborov} files in ${s.toFixed(2)} s`);
  console.log(`progress painted in ${fakty.namalovane} distinct states for ${Math.ceil(POCET / KUS)} chunks`);
  if (fakty.suborov !== POCET) console.log(`WARNING: ${POCET - fakty.suborov} files gave no entry`);
  riadok('desktop intake, 10,000 files: time from process start', s, 's', 'target 10 s', 10);
  console.log(`complete validation: ${validacia.overene} entries validated (${validacia.bezTextu} without a text) ${sValidacie.toFixed(2)} s after the list appeared`);
  riadok('desktop intake: complete validation done after the list appears', sValidacie, 's', 'target 5 s', 5);
  // All threads of the web process: the page's and the workers'.
  riadok('desktop intake: processor time of the web process for the validation', cpuValidacie, 's', 'target 5 s on each of 2 cores', 10);
  if (vlaknaValidacie) console.log(`processor time for the validation by thread: ${vlaknaValidacie}`);
  riadok('desktop intake: time against the native parser', s, 's', `xmllint --noout on one core, ${sXmllint.toFixed(1)} s`, sXmllint);
  console.log(`processor time: web process ${cpuWeb.toFixed(1)} s (${(cpuWeb / s).toFixed(2)} cores on average), program (host) ${cpuProgram.toFixed(1)} s`);
  if (vlaknaPoPrijme) console.log(`processor time of the intake by thread: ${rozdielVlakien(new Map(), vlaknaPoPrijme)}`);
  riadok('desktop intake: processor time of the web process', cpuWeb, 's', `xmllint --noout, ${cpuXmllint.toFixed(1)} s`, cpuXmllint);
  riadok('desktop intake: throughput', mb / s, 'MB/s', 'target 20 MB/s', 20);
  riadok('desktop intake: documents per second', fakty.dokladov / s, 'documents/s', 'target 1,000 documents/s', 1000);
  if (webovy) {
    console.log(`web process ${webovy}: peak RSS ${(vrchol / 1e6).toFixed(0)} MB for ${mb.toFixed(0)} MB of files`);
    // The ratio is the multiple of the files' size; the target is under 3.
    riadok('desktop intake: peak RSS of the web process', vrchol / 1e6, 'MB', `the files, ${mb.toFixed(0)} MB (target < 3×)`, mb);
    riadok('desktop intake: peak RSS per document', vrchol / 1e3 / fakty.dokladov, 'KB', 'mean file size (target < 3×)', bajtov / 1e3 / POCET);
  } else {
    console.log('web process not found; no memory figures');
  }
} finally {
  await relacia?.koniec();
  zbernica.zastav();
  kopia.upratat();
  rmSync(priecinok, { recursive: true, force: true });
}
