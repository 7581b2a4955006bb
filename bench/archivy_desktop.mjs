// Three archives of about 1 MB, each unpacking to 1,000 MB of NUL-filled ".xml" members (every
// member and archive under its own bound), handed to the real desktop program as one folder
// with a real invoice: the time until the intake has finished and said what it left out, and
// the web process's peak memory. Needs a display (scripts/bench.sh starts Xvfb).
// Run: node bench/archivy_desktop.mjs
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { riadok } from './tabulka.mjs';
import { procesProgramu, sledujWeb } from './procesy.mjs';
import { KOREN, Relacia, kopiaProgramu, pockaj, vlastnaZbernica } from '../test/e2e/desktop/webdriver.mjs';

const CLENOV = 20;
const CLEN = 50_000_000;

const priecinok = mkdtempSync(join(tmpdir(), 'qln-bench-archivy-'));
const zmes = join(priecinok, 'zmes');
mkdirSync(zmes);
// zlib in C writes the gigabyte of zeros in a few seconds; the archives themselves are small.
execFileSync('python3', ['-c', `
import sys, zipfile
nuly = bytes(${CLEN})
for a in 'abc':
    with zipfile.ZipFile(f'{sys.argv[1]}/{a}.zip', 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for i in range(${CLENOV}):
            z.writestr(f'{a}{i:02}.xml', nuly)
`, zmes]);
copyFileSync(join(KOREN, '../shared/corpus/ubl/base-example.xml'), join(zmes, 'dobra.xml'));
const velkosti = ['a', 'b', 'c'].map((a) => statSync(join(zmes, `${a}.zip`)).size / 1e6);
console.log(`three archives of ${velkosti.map((v) => v.toFixed(2)).join(', ')} MB, each ${(CLENOV * CLEN / 1e6).toFixed(0)} MB unpacked`);

const zbernica = await vlastnaZbernica();
const kopia = kopiaProgramu();
if (process.env.QLN_PROGRAM) copyFileSync(process.env.QLN_PROGRAM, kopia.program);
const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1' };
let relacia;
try {
  relacia = await Relacia.spusti({ program: kopia.program, args: [zmes], cwd: kopia.priecinok, env });
  const { pid: pidProgramu, zaciatok } = procesProgramu(kopia.program);
  const web = sledujWeb(pidProgramu);
  let koniec = 0;
  // Two minutes is the mark; the wait goes on past it so that a slower program is measured too.
  const vysledok = await pockaj(async () => {
    web.krok();
    const s = await relacia.skript(`const s = window.__qln?.stav;
      return s && s.polozky.length > 0 && !s.nacitavanie ? { n: s.polozky.length, sprava: document.querySelector('#modal .hlasenie')?.textContent ?? '' } : null;`);
    koniec = Date.now();
    return s;
  }, { limit: 600_000, krok: 100, popis: 'the end of the intake' });
  web.krok();
  const s = (koniec - zaciatok) / 1000;
  console.log(`${vysledok.n} entries in ${s.toFixed(1)} s; message: ${vysledok.sprava}`);
  riadok('three archives of 1,000 MB of NUL members: time from process start', s, 's', 'target 120 s', 120);
  if (web.pid) riadok('three archives of 1,000 MB of NUL members: peak RSS of the web process', web.vrchol / 1e6, 'MB', 'target 2,000 MB', 2000);
} finally {
  await relacia?.koniec();
  zbernica.zastav();
  kopia.upratat();
  rmSync(priecinok, { recursive: true, force: true });
}
