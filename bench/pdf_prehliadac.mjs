// PDF export speed on the corpus, in headless Chromium next to Node, with one bundle:
// milliseconds per document (fonts decoded once, one warm-up round first), and one combined
// file of 500 documents as the bulk export builds it (every PDF, then copying all pages).
// Run: node bench/pdf_prehliadac.mjs
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';
import { chromium } from 'playwright-core';
import { nacitajPisma } from '../tools/pisma.mjs';
import { riadok } from './tabulka.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const korpus = resolve(repo, '../shared/corpus');
const SPOLU = Number(process.env.BENCH_PDF ?? 500);

const subory = [];
for (const d of ['ubl', 'cii', 'isdoc', 'pohoda', 'other']) {
  for (const f of readdirSync(join(korpus, d)).sort()) subory.push(join(korpus, d, f));
}
const obsah = subory.map((s) => [...readFileSync(s)]);

const pisma = nacitajPisma();
const { outputFiles } = await build({
  stdin: {
    contents: `
      import { dekodujBajty } from './core/dekodovanie';
      import { nacitajDoklady } from './core/nacitanie';
      import { dokladNaPdf, spojPdf } from './present/pdf';
      globalThis.__meraj = async (zoznam, spolu) => {
        const doklady = zoznam.flatMap((b) => nacitajDoklady(dekodujBajty(new Uint8Array(b)).text).doklady);
        const zdroj = { nazov: 'faktura.xml' };
        let t0 = performance.now();
        await dokladNaPdf(doklady[0], zdroj);
        const prvy = performance.now() - t0;
        for (const d of doklady) await dokladNaPdf(d, zdroj);
        const casy = [];
        const jednostranove = [];
        // Processor time where the engine tells it (Node); wall time is inflated on a busy machine.
        const cpu0 = globalThis.__cpu?.();
        for (const d of doklady) {
          t0 = performance.now();
          const b = await dokladNaPdf(d, zdroj);
          const ms = performance.now() - t0;
          casy.push(ms);
          // A one-page PDF has exactly one page object.
          if (new TextDecoder('latin1').decode(b).includes('/Count 1')) jednostranove.push(ms);
        }
        const cpu = cpu0 === undefined ? undefined : (globalThis.__cpu() - cpu0) / doklady.length;
        t0 = performance.now();
        const casti = [];
        for (let i = 0; i < spolu; i++) casti.push(await dokladNaPdf(doklady[i % doklady.length], zdroj));
        const tvorba = performance.now() - t0;
        const spojene = await spojPdf(casti);
        const celkom = performance.now() - t0;
        const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
        const priemer = (a) => a.reduce((x, y) => x + y, 0) / a.length;
        return {
          dokladov: doklady.length,
          prvy,
          priemer: priemer(casy),
          median: median(casy),
          max: Math.max(...casy),
          cpu,
          jednostranove: jednostranove.length,
          priemerJednostranovych: priemer(jednostranove),
          tvorba,
          celkom,
          velkost: spojene.length,
        };
      };`,
    resolveDir: repo,
    loader: 'ts',
  },
  bundle: true,
  write: false,
  format: 'iife',
  platform: 'browser',
  logLevel: 'warning',
  define: {
    __PISMO_REGULAR__: JSON.stringify(pisma.regular),
    __PISMO_TUCNE__: JSON.stringify(pisma.tucne),
    __VERZIA__: JSON.stringify('bench'),
  },
});
const skript = outputFiles[0].text;

function vypis(motor, r) {
  const f = (x) => x.toFixed(1);
  console.log(
    `${motor}: ${r.dokladov} documents, first ${f(r.prvy)} ms (fonts decoded and parsed), then per document ` +
      `mean ${f(r.priemer)} ms, median ${f(r.median)} ms, max ${f(r.max)} ms; ` +
      `${r.jednostranove} one-page PDFs: mean ${f(r.priemerJednostranovych)} ms` +
      (r.cpu === undefined ? '' : `; processor time per document ${f(r.cpu)} ms`),
  );
  console.log(
    `${motor}: ${SPOLU} documents combined: ${f(r.tvorba / 1000)} s for the PDFs, ${f(r.celkom / 1000)} s with ` +
      `the combined file (${(r.velkost / 1e6).toFixed(1)} MB)`,
  );
  riadok(`PDF in ${motor}: one-page invoice, mean`, r.priemerJednostranovych, 'ms', 'target 40 ms', 40);
  riadok(`PDF in ${motor}: ${SPOLU}-document combined export`, r.celkom / 1000, 's', `target 40 ms × ${SPOLU}`, (40 * SPOLU) / 1000);
}

globalThis.__cpu = () => {
  const u = process.cpuUsage();
  return (u.user + u.system) / 1000;
};
new Function(skript)();
vypis('Node', await globalThis.__meraj(obsah, SPOLU));

const prehliadac = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu'],
});
try {
  const s = await prehliadac.newPage();
  await s.addScriptTag({ content: skript });
  vypis('Chromium', await s.evaluate(([z, n]) => globalThis.__meraj(z, n), [obsah, SPOLU]));
} finally {
  await prehliadac.close();
}
