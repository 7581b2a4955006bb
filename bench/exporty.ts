// List exports over a large workspace: the document table as CSV and XLSX, the MK Soft file, the
// address book merge and its exports, and the Windows-1250 encoder next to the native iconv.
// Run: npx esbuild bench/exporty.ts --bundle --platform=node --format=esm --outfile=build/bench-exporty.mjs && node build/bench-exporty.mjs
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { zlucAdresar } from '../ui/pracovisko/firmy';
import { doCp1250 } from '../ui/export/doCp1250';
import { mkSoftAdresy } from '../ui/export/mkSoftAdresy';
import { mkSoftFaktury } from '../ui/export/mkSoftFaktury';
import { naCsv } from '../ui/export/naCsv';
import { sBom } from '../ui/export/sBom';
import { SIRKY_ADRIES, tabulkaAdries } from '../ui/export/tabulkaAdries';
import { tabulkaDokladov } from '../ui/export/tabulkaDokladov';
import { zosit } from '../ui/export/zosit';
import type { Zaznam } from '../ui/pracovisko/stav';
import { zaznamyZBajtov } from '../ui/prijem/zaznamy';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const korpus = path.resolve(repo, '../shared/corpus');
const POCET = Number(process.env.BENCH_DOKLADOV ?? 10_000);
const OPAKOVANI = Number(process.env.BENCH_OPAKOVANI ?? 3);

const vzory: Zaznam[] = [];
for (const dir of ['ubl', 'cii', 'isdoc', 'pohoda']) {
  for (const f of readdirSync(path.join(korpus, dir)).sort()) {
    vzory.push(...zaznamyZBajtov(new Uint8Array(readFileSync(path.join(korpus, dir, f))), { nazov: f, relativna: `${dir}/${f}` }));
  }
}
// Each copy gets its own buyer identity, so the address book has many parties to merge.
const zaznamy: Zaznam[] = Array.from({ length: POCET }, (_, i) => {
  const v = vzory[i % vzory.length]!;
  if (!v.doklad) return v;
  const d = structuredClone(v.doklad);
  d.odberatel.ico = String(10_000_000 + (i % 2000));
  d.cislo = `${d.cislo}-${i}`;
  return { ...v, id: i + 1, doklad: d };
});
const doklady = zaznamy.flatMap((z) => (z.doklad && !z.doklad.neuplny ? [z.doklad] : []));

function najlepsie(prace: () => unknown): number {
  prace();
  let s = Infinity;
  for (let i = 0; i < OPAKOVANI; i++) {
    const t0 = performance.now();
    prace();
    s = Math.min(s, performance.now() - t0);
  }
  return s;
}

console.log(`${POCET} entries (${doklady.length} documents) made from ${vzory.length} corpus entries`);
const tabulka = tabulkaDokladov(zaznamy);
const firmy = zlucAdresar(doklady, ['odberatel', 'dodavatel', 'prijemca']);
const csvText = naCsv(tabulka);

/** One row of the benchmark table (see bench/tabulka.mjs). */
function riadok(figure: string, value: number, unit: string, yardstick = '', yardValue?: number): void {
  const r: Record<string, unknown> = { figure, value, unit, yardstick };
  if (yardValue !== undefined && yardValue > 0) r.ratio = value / yardValue;
  console.log('@@bench ' + JSON.stringify(r));
}

const merania: Array<[string, () => unknown]> = [
  ['document table (29 columns)', () => tabulkaDokladov(zaznamy)],
  ['document list CSV, UTF-8 with mark', () => sBom(naCsv(tabulkaDokladov(zaznamy)))],
  ['document list XLSX', () => zosit([{ nazov: 'Doklady', riadky: tabulkaDokladov(zaznamy) }])],
  ['MK Soft invoices', () => mkSoftFaktury(doklady)],
  ['address book merge', () => zlucAdresar(doklady, ['odberatel', 'dodavatel', 'prijemca'])],
  ['address book XLSX', () => zosit([{ nazov: 'Adresar', riadky: tabulkaAdries(firmy), sirky: SIRKY_ADRIES }])],
  ['MK Soft addresses', () => mkSoftAdresy(firmy)],
];
for (const [nazov, prace] of merania) {
  const ms = najlepsie(prace);
  console.log(`${nazov.padEnd(38)} ${ms.toFixed(1).padStart(8)} ms`);
  riadok(`export: ${nazov}, ${POCET} entries`, ms, 'ms');
}
console.log(`${firmy.length} parties in the address book`);

// Windows-1250: our encoder against iconv on the same CSV text (iconv's time includes its start).
const bajtov = new TextEncoder().encode(csvText).length;
const nase = najlepsie(() => doCp1250(csvText));
const priecinok = mkdtempSync(path.join(tmpdir(), 'qln-bench-'));
const vstup = path.join(priecinok, 'a.csv');
writeFileSync(vstup, csvText);
const iconv = najlepsie(() => execFileSync('iconv', ['-c', '-f', 'utf-8', '-t', 'windows-1250', vstup], { maxBuffer: 1 << 30 }));
rmSync(priecinok, { recursive: true, force: true });
const mbs = (ms: number): number => bajtov / 1e6 / (ms / 1000);
console.log(`doCp1250 ${mbs(nase).toFixed(1)} MB/s, iconv ${mbs(iconv).toFixed(1)} MB/s on ${(bajtov / 1e6).toFixed(1)} MB`);
riadok('export: Windows-1250 encoding', mbs(nase), 'MB/s', 'iconv (process included)', mbs(iconv));
