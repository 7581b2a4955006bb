// End-to-end intake in headless Chromium: 10,000 generated files (about 180 MB) through the
// folder input of the standalone document until the last entry is in the workspace, next to
// the loader alone on the same bytes in Node (decode + parse + detect + read + check).
// Run after `node tools/build.mjs`: node bench/prijem_prehliadac.mjs
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { build } from 'esbuild';
import { spustiChromium } from './chromium.mjs';
import { KOREN, vytvorPracovisko } from './pracovisko.mjs';
import { riadok } from './tabulka.mjs';

const repo = KOREN;
const POCET = Number(process.env.BENCH_SUBOROV ?? 10000);

// The same generated workspace as the desktop intake measures.
const priecinok = mkdtempSync(join(tmpdir(), 'qln-bench-'));
const cielovy = join(priecinok, 'faktury');
const { cesty: subory, bajtov } = vytvorPracovisko(cielovy, POCET);
const mb = bajtov / 1e6;
console.log(`${POCET} files, ${mb.toFixed(1)} MB`);

// Yardstick: the loader and the checks on the same bytes, in Node.
const { outputFiles } = await build({
  stdin: {
    contents: `export { dekodujBajty } from './core/dekodovanie'; export { nacitajDoklady } from './core/nacitanie'; export { skontrolujDoklad } from './present/kontrola';`,
    resolveDir: repo,
    loader: 'ts',
  },
  bundle: true, write: false, format: 'esm', platform: 'node', logLevel: 'warning',
  define: { __PISMO_REGULAR__: '""', __PISMO_TUCNE__: '""', __VERZIA__: '"0.2.0"' },
});
const jadro = await import('data:text/javascript;base64,' + Buffer.from(outputFiles[0].text).toString('base64'));
const obsah = subory.map((s) => new Uint8Array(readFileSync(s)));
// Best of two rounds, so that a busy machine does not flatter the ratio.
let dokladovNode = 0;
let sNode = Infinity;
for (let kolo = 0; kolo < 2; kolo++) {
  dokladovNode = 0;
  const t0 = performance.now();
  for (const b of obsah) {
    for (const d of jadro.nacitajDoklady(jadro.dekodujBajty(b).text).doklady) {
      jadro.skontrolujDoklad(d);
      dokladovNode++;
    }
  }
  sNode = Math.min(sNode, (performance.now() - t0) / 1000);
}

const prehliadac = await spustiChromium();
try {
  const s = prehliadac.stranka;
  await s.goto(pathToFileURL(join(repo, 'build/ui/quillon.html')).href);
  await s.evaluate(() => {
    // Count the progress states the page actually painted, sampled once per frame, and note
    // when the intake began (the browser first spends a while handing the folder's files over).
    globalThis.__namalovane = new Set();
    const krok = () => {
      const t = document.getElementById('nac-text')?.textContent;
      if (t) {
        globalThis.__zaciatok ??= performance.now();
        globalThis.__namalovane.add(t);
      }
      requestAnimationFrame(krok);
    };
    requestAnimationFrame(krok);
  });
  const t1 = performance.now();
  await s.setInputFiles('#vstup-priecinok', cielovy);
  await s.waitForFunction(
    (n) => !globalThis.__qln.stav.nacitavanie && new Set(globalThis.__qln.stav.polozky.map((z) => z.zdroj.relativna)).size === n,
    POCET,
    { timeout: 600_000, polling: 100 },
  );
  const sCelkom = (performance.now() - t1) / 1000;
  const sPrehliadac = await s.evaluate(() => (performance.now() - globalThis.__zaciatok) / 1000);
  const dokladov = await s.evaluate(() => globalThis.__qln.stav.polozky.filter((z) => z.doklad).length);
  const namalovane = await s.evaluate(() => globalThis.__namalovane.size);
  const kusov = Math.ceil(POCET / 60);
  console.log(`${'loader + checks in Node (yardstick)'.padEnd(38)} ${(mb / sNode).toFixed(1).padStart(6)} MB/s, ${(dokladovNode / sNode).toFixed(0)} documents/s`);
  console.log(`${'intake in Chromium'.padEnd(38)} ${(mb / sPrehliadac).toFixed(1).padStart(6)} MB/s, ${(dokladov / sPrehliadac).toFixed(0)} documents/s, ${sPrehliadac.toFixed(1)} s`);
  console.log(`${'  with the folder input hand-over'.padEnd(38)} ${(mb / sCelkom).toFixed(1).padStart(6)} MB/s, ${sCelkom.toFixed(1)} s`);
  console.log(`intake / yardstick: ${(sNode / sPrehliadac).toFixed(2)} of the loader's throughput`);
  console.log(`progress painted in ${namalovane} distinct states for ${kusov} chunks`);
  riadok(`Chromium intake, ${POCET} files through the folder input`, mb / sCelkom, 'MB/s', `loader + checks in Node, ${(mb / sNode).toFixed(1)} MB/s`, mb / sNode);
  riadok('Chromium intake: documents per second', dokladov / sCelkom, 'documents/s', `loader + checks in Node, ${(dokladovNode / sNode).toFixed(0)}/s`, dokladovNode / sNode);
} finally {
  await prehliadac.zatvor();
  rmSync(priecinok, { recursive: true, force: true });
}
