// The loader alone (decode + parse + detect + read) in headless Chromium next to Node,
// on the same corpus bytes; also confirms that both engines read identical documents.
// Run: node bench/nacitanie_prehliadac.mjs
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';
import { chromium } from 'playwright-core';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const korpus = resolve(repo, '../shared/corpus');
const KOL = Number(process.env.BENCH_KOL ?? 5);

const subory = [];
for (const d of ['ubl', 'cii', 'isdoc', 'pohoda', 'other']) {
  for (const f of readdirSync(join(korpus, d)).sort()) subory.push(join(korpus, d, f));
}
const obsah = subory.map((s) => readFileSync(s));
const mb = (obsah.reduce((a, b) => a + b.length, 0) * KOL) / 1e6;

const { outputFiles } = await build({
  stdin: {
    contents: `
      import { dekodujBajty } from './core/dekodovanie';
      import { nacitajDoklady } from './core/nacitanie';
      globalThis.__citaj = (zoznam) => zoznam.map((b) => {
        const t = dekodujBajty(b);
        const v = nacitajDoklady(t.text);
        return JSON.stringify([t.kodovanie, v.chyba ?? null, v.formatNeznamy ?? null, v.doklady]);
      });
      globalThis.__meraj = (zoznam, kol) => {
        let n = 0;
        const t0 = performance.now();
        for (let k = 0; k < kol; k++) for (const b of zoznam) n += nacitajDoklady(dekodujBajty(b).text).doklady.length;
        return [(performance.now() - t0) / 1000, n];
      };`,
    resolveDir: repo,
    loader: 'ts',
  },
  bundle: true,
  write: false,
  format: 'iife',
  platform: 'browser',
  logLevel: 'warning',
});
const skript = outputFiles[0].text;

// Node: the same bundle, evaluated the same way.
new Function(skript)();
const vNode = globalThis.__citaj(obsah.map((b) => new Uint8Array(b)));
const [sNode, dokNode] = globalThis.__meraj(obsah.map((b) => new Uint8Array(b)), KOL);

const prehliadac = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu'],
});
try {
  const s = await prehliadac.newPage();
  await s.addScriptTag({ content: skript });
  const b64 = obsah.map((b) => b.toString('base64'));
  await s.evaluate((zoznam) => {
    globalThis.__bajty = zoznam.map((t) => Uint8Array.from(atob(t), (c) => c.charCodeAt(0)));
  }, b64);
  const vChrome = await s.evaluate(() => globalThis.__citaj(globalThis.__bajty));
  const [sChrome, dokChrome] = await s.evaluate((kol) => globalThis.__meraj(globalThis.__bajty, kol), KOL);

  const rozdielne = subory.filter((_, i) => vNode[i] !== vChrome[i]).map((s) => s.slice(korpus.length + 1));
  console.log(`${subory.length} files x ${KOL} rounds = ${mb.toFixed(1)} MB`);
  console.log(`${'loader in Node'.padEnd(24)} ${(mb / sNode).toFixed(1).padStart(6)} MB/s, ${(dokNode / sNode).toFixed(0)} documents/s`);
  console.log(`${'loader in Chromium'.padEnd(24)} ${(mb / sChrome).toFixed(1).padStart(6)} MB/s, ${(dokChrome / sChrome).toFixed(0)} documents/s`);
  console.log(rozdielne.length ? `DIFFERENT results in Chromium for: ${rozdielne.join(', ')}` : 'identical results in both engines');
  if (rozdielne.length) process.exitCode = 1;
} finally {
  await prehliadac.close();
}
