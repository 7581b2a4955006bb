// Offline validation speed and memory: the median time per UBL/CII corpus invoice beside the official
// stylesheets' own per-file time (taken once with the oracle and kept in bench/validacia-oracle.tsv, so
// no Java runs here), the memory each result keeps, one generated invoice with 100,000 lines (and one
// with 10,000, to show the time grows in step with the size), and the hostile XML files.
// Run: BENCH_ONLY=validacia make bench
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { setFlagsFromString } from 'node:v8';
import { runInNewContext } from 'node:vm';
import { dekodujBajty } from '../core/dekodovanie';
import { parsujXml } from '../core/xml';
import { parsujPloche, ZasobaPoli } from '../core/xmlPloche';
import { validuj, type Validacia } from '../present/validacia/validacia';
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
// Only documents the engine can take: a broken sample has no validation time to speak of. Each is kept
// as the tree the validation reads, so the validation of the parsed tree is timed without its parse.
const doklady = subory.flatMap((s) => {
  const text = dekodujBajty(new Uint8Array(readFileSync(s))).text;
  const strom = parsujPloche(text).strom;
  return strom && !validuj(strom, text).nemozno ? [{ s, text, strom }] : [];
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
const lenValidacia = naSubor((d) => validuj(d.strom, d.text));
const sParsovanim = naSubor((d) => validuj(d.text));
console.log(`${doklady.length} UBL/CII corpus invoices, best of ${KOL} rounds each, median over files:`);
console.log(`  validation of the parsed tree ${lenValidacia.toFixed(3)} ms, parse + validation ${sParsovanim.toFixed(3)} ms`);

// The official verdict's own time per file, from the oracle's timing of the same corpus files.
const casyOracle = new Map<string, number>();
for (const r of readFileSync(path.join(repo, 'bench/validacia-oracle.tsv'), 'utf8').split('\n')) {
  const [subor, , , , spolu] = r.split('\t');
  if (subor && !subor.startsWith('#') && Number(spolu) > 0) casyOracle.set(subor, Number(spolu));
}
const zOracle = doklady.map((d) => casyOracle.get(path.relative(path.join(shared, 'corpus'), d.s))).filter((x): x is number => x !== undefined);
const oracle = zOracle.length ? median(zOracle) : undefined;
console.log(`  official stylesheets (Saxon, from bench/validacia-oracle.tsv): median ${oracle?.toFixed(1)} ms per file over ${zOracle.length} files`);
const meradlo = oracle === undefined ? 'target 0.5 ms (no oracle timing)' : `official stylesheets in Saxon, ${oracle.toFixed(1)} ms per file; target 0.5 ms`;
riadok('validation per corpus invoice (parsed tree), median', lenValidacia, 'ms', meradlo, oracle ?? 0.5);
riadok('parse + validation per corpus invoice, median', sParsovanim, 'ms', meradlo, oracle ?? 0.5);

// The memory a result keeps per entry: every corpus invoice validated ten times, the results kept.
setFlagsFromString('--expose-gc');
const gc = runInNewContext('gc') as () => void;
const haldy = () => {
  gc();
  gc();
  return process.memoryUsage().heapUsed;
};
const drzane: Validacia[] = [];
const h0 = haldy();
for (let k = 0; k < 10; k++) for (const d of doklady) drzane.push(validuj(d.strom, d.text));
const naVysledok = (haldy() - h0) / drzane.length;
const nalezovSpolu = drzane.reduce((s, v) => s + v.nalezy.length, 0);
console.log(`memory kept per validation result: ${(naVysledok / 1024).toFixed(2)} KB over ${drzane.length} results (${(nalezovSpolu / drzane.length).toFixed(1)} findings each on average)`);
riadok('memory kept per validation result (corpus)', naVysledok / 1024, 'KB', 'target 2 KB', 2);
drzane.length = 0;

// Invoices with many lines, made from a real sample by repeating its first line; parse and
// validation are timed apart. Each round's parse has fresh memory, as a document opened once would;
// beside it the parse with memory lent from the previous one (a worker validating document after
// document) and the object reader that everything else uses.
const vzor = readFileSync(path.join(shared, 'corpus/ubl/BIS3_Invoice_positive.XML'), 'utf8');
function velkaFaktura(riadkov: number, kol: number) {
  const velky = vzor.replace(/<cac:InvoiceLine>[\s\S]*?<\/cac:InvoiceLine>/, (m) => m.repeat(riadkov));
  let spolu = Infinity;
  let parsovanie = Infinity;
  let validacia = Infinity;
  let nalezov = 0;
  for (let i = 0; i < kol; i++) {
    const t0 = performance.now();
    const strom = parsujPloche(velky).strom!;
    const t1 = performance.now();
    const v = validuj(strom, velky);
    const t2 = performance.now();
    spolu = Math.min(spolu, t2 - t0);
    parsovanie = Math.min(parsovanie, t1 - t0);
    validacia = Math.min(validacia, t2 - t1);
    nalezov = v.nalezy.length;
  }
  const zasoba = new ZasobaPoli();
  parsujPloche(velky, zasoba);
  let sPozicanou = Infinity;
  let objektovy = Infinity;
  for (let i = 0; i < kol; i++) {
    const t0 = performance.now();
    parsujPloche(velky, zasoba);
    const t1 = performance.now();
    parsujXml(velky);
    sPozicanou = Math.min(sPozicanou, t1 - t0);
    objektovy = Math.min(objektovy, performance.now() - t1);
  }
  console.log(
    `${riadkov.toLocaleString('en')}-line invoice (${(velky.length / 1e6).toFixed(1)} MB), best of ${kol}: parse + validation ${spolu.toFixed(0)} ms, ` +
      `of which parse ${parsovanie.toFixed(0)} ms (fresh memory) and validation of the parsed tree ${validacia.toFixed(0)} ms; ${nalezov} findings; ` +
      `parse with memory lent from the previous parse ${sPozicanou.toFixed(0)} ms, the object reader's parse ${objektovy.toFixed(0)} ms`,
  );
  return { spolu, parsovanie, validacia, objektovy, mb: velky.length / 1e6 };
}
const desattisic = velkaFaktura(10_000, 3);
const stotisic = velkaFaktura(100_000, 3);
riadok('parse + validation of a 100,000-line invoice', stotisic.spolu, 'ms', 'target 2,000 ms', 2000);
riadok('validation of the parsed 100,000-line invoice', stotisic.validacia, 'ms', 'target 2,000 ms for parse and validation together', 2000);
riadok('parse of the 100,000-line invoice for validation (fresh memory)', stotisic.parsovanie, 'ms', `the object reader, ${stotisic.objektovy.toFixed(0)} ms`, stotisic.objektovy);
riadok('time per line, 100,000 lines against 10,000 lines', stotisic.spolu / 100_000 / (desattisic.spolu / 10_000), '×', 'same per line (linear in size)', 1);

// Hostile XML: each file decoded and validated once; the time per megabyte beside the large invoice's.
// Loaded at run time, not bundled: the module doubles as a command when it is the main script.
const { nepriatelskeXml } = (await import(pathToFileURL(path.join(repo, 'tools/nepriatelske.mjs')).href)) as typeof import('../tools/nepriatelske.mjs');
const naMbVelkej = stotisic.spolu / stotisic.mb;
let najhorsie = 0;
let najhorsiNazov = '';
for (const s of nepriatelskeXml()) {
  const bajty = s.bajty();
  const t0 = performance.now();
  const v = validuj(dekodujBajty(bajty).text);
  const ms = performance.now() - t0;
  const mb = Math.max(bajty.length / 1e6, 1);
  const verdikt = v.nemozno !== undefined ? `cannot validate: ${v.nemozno.split('\n')[0]!.slice(0, 60)}` : `${v.platna ? 'valid' : 'invalid'}, ${v.nalezy.length} findings`;
  console.log(`  ${s.nazov} (${(bajty.length / 1e6).toFixed(1)} MB): ${ms.toFixed(0)} ms, ${verdikt}`);
  if (ms / mb > najhorsie) [najhorsie, najhorsiNazov] = [ms / mb, s.nazov];
}
riadok(`hostile XML, slowest per MB (${najhorsiNazov}; files under 1 MB count as 1 MB)`, najhorsie, 'ms/MB', `the 100,000-line invoice, ${naMbVelkej.toFixed(0)} ms/MB`, naMbVelkej);
