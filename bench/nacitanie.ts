// Loader throughput on the sample corpus, next to the native xmllint on the same bytes.
// Run: npx esbuild bench/nacitanie.ts --bundle --platform=node --format=esm --outfile=build/bench-nacitanie.mjs && node build/bench-nacitanie.mjs
import { readdirSync, readFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { dekodujBajty } from '../core/dekodovanie';
import { parsujXml } from '../core/xml';
import { nacitajDoklady } from '../core/nacitanie';
import { skontrolujDoklad } from '../present/kontrola';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const korpus = path.resolve(repo, '../shared/corpus');
const CIEL_BAJTOV = Number(process.env.BENCH_MB ?? 50) * 1e6;

const subory: string[] = [];
for (const dir of ['ubl', 'cii', 'isdoc', 'pohoda', 'other']) {
  for (const f of readdirSync(path.join(korpus, dir)).sort()) subory.push(path.join(korpus, dir, f));
}
const obsah = subory.map((s) => new Uint8Array(readFileSync(s)));
const jednoKolo = obsah.reduce((a, b) => a + b.length, 0);
const kola = Math.max(1, Math.round(CIEL_BAJTOV / jednoKolo));
const spolu = jednoKolo * kola;

// Best of a few runs, so that a machine shared with other work does not decide the figure.
const OPAKOVANI = Number(process.env.BENCH_OPAKOVANI ?? 3);

function meraj(nazov: string, prace: () => number): void {
  // One warm-up round so that the JIT has compiled the hot paths.
  for (const b of obsah) void dekodujBajty(b);
  let s = Infinity;
  let dokladov = 0;
  for (let i = 0; i < OPAKOVANI; i++) {
    const t0 = performance.now();
    dokladov = prace();
    s = Math.min(s, (performance.now() - t0) / 1000);
  }
  const mbs = spolu / 1e6 / s;
  const docs = dokladov ? `, ${(dokladov / s).toFixed(0)} documents/s` : '';
  console.log(`${nazov.padEnd(34)} ${mbs.toFixed(1).padStart(6)} MB/s${docs}`);
  rychlosti.set(nazov, mbs);
}

// Throughputs by stage, for the rows of the benchmark table at the end.
const rychlosti = new Map<string, number>();

console.log(`${subory.length} files, ${(jednoKolo / 1e6).toFixed(2)} MB per round, ${kola} rounds = ${(spolu / 1e6).toFixed(1)} MB`);

const texty = obsah.map((b) => dekodujBajty(b).text);
for (const t of texty) nacitajDoklady(t);

meraj('decode', () => {
  for (let k = 0; k < kola; k++) for (const b of obsah) dekodujBajty(b);
  return 0;
});
meraj('parse (element tree)', () => {
  for (let k = 0; k < kola; k++) for (const t of texty) parsujXml(t);
  return 0;
});
meraj('decode + parse + detect + read', () => {
  let n = 0;
  for (let k = 0; k < kola; k++) for (const b of obsah) n += nacitajDoklady(dekodujBajty(b).text).doklady.length;
  return n;
});

let loaderSKontrolou = NaN;
// Checks run once per document at intake; they must cost far less than reading it.
// Reading and checking alternate and the best of five rounds counts, so that a busy
// machine skews neither side.
{
  const doklady = texty.flatMap((t) => nacitajDoklady(t).doklady);
  let citanie = Infinity;
  let kontrola = Infinity;
  for (let opakovanie = 0; opakovanie < 5; opakovanie++) {
    const t0 = performance.now();
    for (let k = 0; k < kola; k++) for (const b of obsah) nacitajDoklady(dekodujBajty(b).text);
    citanie = Math.min(citanie, performance.now() - t0);
    const t1 = performance.now();
    for (let k = 0; k < kola; k++) for (const d of doklady) skontrolujDoklad(d, '2026-01-01');
    kontrola = Math.min(kontrola, performance.now() - t1);
  }
  loaderSKontrolou = (spolu / 1e6) / ((citanie + kontrola) / 1000);
  const naDoklad = (ms: number) => ((ms * 1000) / (kola * doklady.length)).toFixed(1);
  console.log(
    `${'checks (skontrolujDoklad)'.padEnd(34)} ${naDoklad(kontrola)} µs per document vs ${naDoklad(citanie)} µs to read it: ` +
      `${((100 * kontrola) / citanie).toFixed(2)} % of decode + parse + read`,
  );
}

try {
  const argumenty = ['--noout'];
  for (let k = 0; k < kola; k++) argumenty.push(...subory);
  let s = Infinity;
  for (let i = 0; i < OPAKOVANI; i++) {
    const t0 = performance.now();
    try {
      execFileSync('xmllint', argumenty, { stdio: 'ignore', maxBuffer: 1 << 26 });
    } catch {
      // A few sample files are broken on purpose; xmllint then exits non-zero.
    }
    s = Math.min(s, (performance.now() - t0) / 1000);
  }
  const xmllint = spolu / 1e6 / s;
  console.log(`${'xmllint --noout (native)'.padEnd(34)} ${xmllint.toFixed(1).padStart(6)} MB/s`);
  const tabulka = (figure: string, value: number) =>
    console.log('@@bench ' + JSON.stringify({ figure, value, unit: 'MB/s', yardstick: `xmllint --noout, ${xmllint.toFixed(1)} MB/s`, ratio: value / xmllint }));
  tabulka('loader in Node: parse only', rychlosti.get('parse (element tree)') ?? NaN);
  tabulka('loader in Node: decode + parse + detect + read', rychlosti.get('decode + parse + detect + read') ?? NaN);
  tabulka('loader in Node: the same + checks', loaderSKontrolou);
} catch (e) {
  console.log('xmllint not available:', e instanceof Error ? e.message : e);
}
