// End-to-end intake in headless Chromium: 5,000 corpus-derived files (about 100 MB) through the
// folder input of the standalone document until the last entry is in the workspace, next to
// the loader alone on the same bytes in Node (decode + parse + detect + read + check).
// Run after `node tools/build.mjs`: node bench/prijem_prehliadac.mjs
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { build } from 'esbuild';
import { chromium } from 'playwright-core';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const korpus = resolve(repo, '../shared/corpus');
const POCET = Number(process.env.BENCH_SUBOROV ?? 5000);
// The one 3 MB file would make every 126th file a giant; leave it out so the set is ~100 MB.
const MAX_SUBOR = 1_000_000;

const zdroje = [];
for (const d of ['ubl', 'cii', 'isdoc', 'pohoda', 'other']) {
  for (const f of readdirSync(join(korpus, d)).sort()) {
    const c = join(korpus, d, f);
    if (/\.(xml|isdoc)$/i.test(f) && statSync(c).size <= MAX_SUBOR) zdroje.push(c);
  }
}

const priecinok = mkdtempSync(join(tmpdir(), 'qln-bench-'));
const cielovy = join(priecinok, 'faktury');
mkdirSync(cielovy);
let bajtov = 0;
const subory = [];
for (let i = 0; i < POCET; i++) {
  const z = zdroje[i % zdroje.length];
  const c = join(cielovy, `${String(i).padStart(5, '0')}-${z.split('/').pop()}`);
  copyFileSync(z, c);
  subory.push(c);
  bajtov += statSync(c).size;
}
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

const profil = mkdtempSync(join(tmpdir(), 'qln-bench-profil-'));
const kontext = await chromium.launchPersistentContext(profil, {
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  viewport: { width: 1280, height: 840 },
});
try {
  const s = kontext.pages()[0] ?? (await kontext.newPage());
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
} finally {
  await kontext.close();
  rmSync(profil, { recursive: true, force: true });
  rmSync(priecinok, { recursive: true, force: true });
}
