// Offline validation speed: the median time per UBL/CII corpus invoice, next to the official
// stylesheets' own per-file time when Java and Saxon are installed, and one generated invoice
// with 100,000 lines.
// Run: npx esbuild bench/validacia.ts --bundle --platform=node --format=esm --outfile=build/bench-validacia.mjs && node build/bench-validacia.mjs
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { dekodujBajty } from '../core/dekodovanie';
import { parsujXml } from '../core/xml';
import { validuj } from '../present/validacia/validacia';
import { riadok } from './tabulka.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const shared = path.resolve(repo, '../shared');
const KOL = Number(process.env.BENCH_OPAKOVANI ?? 20);

const median = (a: number[]) => {
  const s = [...a].sort((x, y) => x - y);
  return s.length % 2 ? s[(s.length - 1) / 2]! : (s[s.length / 2 - 1]! + s[s.length / 2]!) / 2;
};

const subory: string[] = [];
for (const dir of ['ubl', 'cii']) {
  for (const f of readdirSync(path.join(shared, 'corpus', dir)).sort()) subory.push(path.join(shared, 'corpus', dir, f));
}
// Only documents the engine can take: a broken sample has no validation time to speak of.
const doklady = subory.flatMap((s) => {
  const text = dekodujBajty(new Uint8Array(readFileSync(s))).text;
  const dok = parsujXml(text).dok;
  return dok && !validuj(dok.koren, text).nemozno ? [{ s, text, koren: dok.koren }] : [];
});

// Per file the best of the rounds (a shared machine only ever adds time), then the median over files.
function naSubor(prace: (d: (typeof doklady)[number]) => void): number {
  for (const d of doklady) prace(d);
  return median(
    doklady.map((d) => {
      let m = Infinity;
      for (let i = 0; i < KOL; i++) {
        const t0 = performance.now();
        prace(d);
        m = Math.min(m, performance.now() - t0);
      }
      return m;
    }),
  );
}
const lenValidacia = naSubor((d) => validuj(d.koren, d.text));
const sParsovanim = naSubor((d) => validuj(d.text));
console.log(`${doklady.length} UBL/CII corpus invoices, best of ${KOL} rounds each, median over files:`);
console.log(`  validation of the parsed tree ${lenValidacia.toFixed(3)} ms, parse + validation ${sParsovanim.toFixed(3)} ms`);

// The official verdict's own time per file (Saxon, compiled stylesheets, the JVM already warm).
let oracle: number | undefined;
const skript = path.join(shared, 'validation/oracle/oracle.sh');
const saxon = process.env.SAXON_JAR ?? '/usr/share/java/Saxon-HE.jar';
let java = false;
try {
  execFileSync(process.env.JAVA ?? 'java', ['-version'], { stdio: 'ignore' });
  java = true;
} catch {
  // no Java on this machine
}
if (!java || !existsSync(saxon) || !existsSync(skript)) {
  console.log('oracle not installed (needs Java and Saxon-HE); no yardstick');
} else {
  const von = mkdtempSync(path.join(tmpdir(), 'qln-bench-oracle-'));
  try {
    execFileSync('bash', [skript, von, ...doklady.map((d) => d.s)], { stdio: ['ignore', 'ignore', 'ignore'], timeout: 30 * 60_000 });
    const casy = readFileSync(path.join(von, 'timing.tsv'), 'utf8')
      .trim()
      .split('\n')
      .slice(1)
      .map((r) => Number(r.split('\t')[4]))
      .filter((x) => Number.isFinite(x) && x > 0);
    if (casy.length) oracle = median(casy);
    console.log(`  official stylesheets (Saxon): median ${oracle?.toFixed(1)} ms per file over ${casy.length} files`);
  } catch (e) {
    console.log('oracle failed, no yardstick:', e instanceof Error ? e.message.split('\n')[0] : e);
  } finally {
    rmSync(von, { recursive: true, force: true });
  }
}
const meradlo = oracle === undefined ? 'target 0.5 ms (oracle not installed)' : `official stylesheets in Saxon, ${oracle.toFixed(1)} ms per file; target 0.5 ms`;
riadok('validation per corpus invoice (parsed tree), median', lenValidacia, 'ms', meradlo, oracle ?? 0.5);
riadok('parse + validation per corpus invoice, median', sParsovanim, 'ms', meradlo, oracle ?? 0.5);

// One invoice with 100,000 lines, made from a real sample by repeating its first line.
const vzor = readFileSync(path.join(shared, 'corpus/ubl/BIS3_Invoice_positive.XML'), 'utf8');
const velky = vzor.replace(/<cac:InvoiceLine>[\s\S]*?<\/cac:InvoiceLine>/, (m) => m.repeat(100_000));
let najlepsie = Infinity;
let nalezov = 0;
for (let i = 0; i < 3; i++) {
  const t0 = performance.now();
  const v = validuj(velky);
  najlepsie = Math.min(najlepsie, performance.now() - t0);
  nalezov = v.nalezy.length;
}
const dok = parsujXml(velky).dok!;
const t1 = performance.now();
validuj(dok.koren, velky);
const bezParsovania = performance.now() - t1;
console.log(
  `100,000-line invoice (${(velky.length / 1e6).toFixed(1)} MB): parse + validation ${najlepsie.toFixed(0)} ms (best of 3), ` +
    `validation of the parsed tree ${bezParsovania.toFixed(0)} ms, ${nalezov} findings`,
);
riadok('parse + validation of a 100,000-line invoice', najlepsie, 'ms', 'target 2,000 ms', 2000);
