// Intake of a folder of 1,000 hybrid PDFs in headless Chromium (the corpus PDFs that carry an
// invoice, cycled), from the folder input until the last entry is in the workspace, against
// poppler's pdfdetach -saveall run on the same files, one process each, as the yardstick.
// Run after `node tools/build.mjs`: node bench/prijem_pdf_prehliadac.mjs
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { spustiChromium } from './chromium.mjs';
import { KOREN } from './pracovisko.mjs';
import { riadok } from './tabulka.mjs';

const POCET = Number(process.env.BENCH_PDF ?? 1000);
const korpus = join(KOREN, '../shared/corpus/pdf');
// The one plain PDF of the corpus carries nothing to take out.
const vzory = readdirSync(korpus)
  .filter((n) => n.endsWith('.pdf') && !n.startsWith('RE-E-974-Hetzner'))
  .sort();

const priecinok = mkdtempSync(join(tmpdir(), 'qln-bench-pdf-'));
const cielovy = join(priecinok, 'faktury');
mkdirSync(cielovy);
const subory = [];
let bajtov = 0;
for (let i = 0; i < POCET; i++) {
  const vzor = vzory[i % vzory.length];
  const cesta = join(cielovy, `${String(i).padStart(4, '0')}-${vzor}`);
  copyFileSync(join(korpus, vzor), cesta);
  subory.push(cesta);
  bajtov += statSync(cesta).size;
}
const mb = bajtov / 1e6;
console.log(`${POCET} hybrid PDFs (${vzory.length} corpus files cycled), ${mb.toFixed(1)} MB`);

const prehliadac = await spustiChromium();
try {
  const s = prehliadac.stranka;
  await s.goto(pathToFileURL(join(KOREN, 'build/ui/quillon.html')).href);
  const t1 = performance.now();
  await s.setInputFiles('#vstup-priecinok', cielovy);
  await s.waitForFunction((n) => !globalThis.__qln.stav.nacitavanie && globalThis.__qln.stav.polozky.length >= n, POCET, {
    timeout: 900_000,
    polling: 100,
  });
  const sPrehliadac = (performance.now() - t1) / 1000;
  const { dokladov, zPdf } = await s.evaluate(() => ({
    dokladov: globalThis.__qln.stav.polozky.filter((z) => z.doklad).length,
    zPdf: globalThis.__qln.stav.polozky.filter((z) => z.doklad && z.zdroj.obal?.druh === 'pdf').length,
  }));
  console.log(`intake in Chromium: ${sPrehliadac.toFixed(1)} s, ${dokladov} documents (${zPdf} from PDFs), ${(POCET / sPrehliadac).toFixed(1)} PDFs/s`);

  // Yardstick: only taking the files out, one process per PDF, into a scratch folder.
  const von = join(priecinok, 'von');
  mkdirSync(von);
  const t2 = performance.now();
  for (const cesta of subory) execFileSync('pdfdetach', ['-saveall', '-o', von, cesta], { stdio: 'ignore' });
  const sDetach = (performance.now() - t2) / 1000;
  console.log(`pdfdetach -saveall, one process per PDF: ${sDetach.toFixed(1)} s`);
  riadok(`Chromium intake of a folder of ${POCET} hybrid PDFs (${mb.toFixed(0)} MB) to entries`, sPrehliadac, 's', `pdfdetach -saveall on the same files, ${sDetach.toFixed(1)} s`, sDetach);
} finally {
  await prehliadac.zatvor();
  rmSync(priecinok, { recursive: true, force: true });
}
