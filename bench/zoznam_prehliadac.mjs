// The list with 50,000 entries in headless Chromium: one search keystroke after the pause
// (recompute, rows, count and totals) and one sort change (full render), median of several runs.
// Run after `node tools/build.mjs`: node bench/zoznam_prehliadac.mjs
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { riadok } from './tabulka.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const korpus = resolve(repo, '../shared/corpus');
const POCET = Number(process.env.BENCH_ZAZNAMOV ?? 50_000);

const texty = [];
for (const d of ['ubl', 'cii', 'isdoc']) {
  for (const f of readdirSync(join(korpus, d)).sort()) {
    if (/\.(xml|isdoc)$/i.test(f)) texty.push({ nazov: f, text: readFileSync(join(korpus, d, f), 'utf8') });
  }
}

const prehliadac = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu'],
});
const s = await prehliadac.newPage({ viewport: { width: 1280, height: 840 }, locale: 'sk-SK' });
await s.goto(pathToFileURL(join(repo, 'build/ui/quillon.html')).href);

// Read the corpus once through the intake, then fill the workspace with copies that differ in
// number, date, amount and counterparty, so that search, sort and totals see 50,000 distinct entries.
await s.evaluate(async (texty) => {
  const k = new TextEncoder();
  await globalThis.__qln.pridajVstupy(texty.map((t) => ({ nazov: t.nazov, nacitaj: async () => k.encode(t.text) })));
}, texty);
await s.evaluate((POCET) => {
  const st = globalThis.__qln.stav;
  const vzory = st.polozky.filter((z) => z.doklad);
  const den = Date.UTC(2022, 0, 1);
  const nove = [];
  for (let i = 0; i < POCET; i++) {
    const z = vzory[i % vzory.length];
    const d = z.doklad;
    nove.push({
      ...z,
      id: 10_000 + i,
      zdroj: { ...z.zdroj, nazov: `${i}-${z.zdroj.nazov}` },
      doklad: {
        ...d,
        cislo: `F${(i * 7919) % POCET}`,
        datumVystavenia: new Date(den + (i % 1500) * 86400000).toISOString().slice(0, 10),
        sumy: { ...d.sumy, sDph: d.sumy.sDph === undefined ? undefined : d.sumy.sDph + (i % 97) },
        odberatel: { ...d.odberatel, nazov: `${d.odberatel.nazov ?? ''} ${i % 1000}` },
      },
    });
  }
  st.polozky = nove;
  st.pohlad = 'zoznam';
  globalThis.__qln.render();
}, POCET);

// The page's main thread CPU time: on a busy machine the wall clock also counts waiting for a core.
const cdp = await s.context().newCDPSession(s);
await cdp.send('Performance.enable');
async function cpu() {
  const { metrics } = await cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'ThreadTime').value * 1000;
}

// A search is typed into the box; the list follows 120 ms later. The time from the keystroke to the
// updated count, less the pause, is the cost of one search.
async function hladaj(text) {
  const c0 = await cpu();
  const v = await s.evaluate(
    (text) =>
      new Promise((hotovo) => {
        const pole = document.getElementById('f-text');
        const pocet = document.getElementById('pocet');
        const pred = pocet.textContent;
        let t0 = 0;
        const pozor = new MutationObserver(() => {
          document.body.offsetHeight;
          const t = performance.now() - t0;
          pozor.disconnect();
          hotovo({ ms: t - 120, pred, po: pocet.textContent });
        });
        pozor.observe(pocet, { childList: true, characterData: true, subtree: true });
        pole.focus();
        pole.value = text;
        t0 = performance.now();
        pole.dispatchEvent(new Event('input', { bubbles: true }));
      }),
    text,
  );
  return { ...v, cpu: (await cpu()) - c0 };
}

async function zorad(stlpec) {
  const c0 = await cpu();
  const ms = await s.evaluate((stlpec) => {
    const t0 = performance.now();
    document.querySelector(`[data-akcia="zorad"][data-s="${stlpec}"]`).click();
    document.body.offsetHeight;
    return performance.now() - t0;
  }, stlpec);
  return { ms, cpu: (await cpu()) - c0 };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (x) => `${x.toFixed(1)} ms`;
// The machine may be shared: the fastest run is the cost of the work itself, the median shows the noise.
const popis = (xs) => `fastest ${ms(Math.min(...xs))}, median ${ms(median(xs))} of ${xs.length}`;

// A yardstick for how busy the machine is: sorting 50,000 numbers, best of five.
const meradlo = await s.evaluate(() => {
  let naj = Infinity;
  for (let k = 0; k < 5; k++) {
    const xs = Array.from({ length: 50_000 }, (_, i) => (i * 7919) % 50_000);
    const t0 = performance.now();
    xs.sort((a, b) => a - b);
    naj = Math.min(naj, performance.now() - t0);
  }
  return naj;
});
console.log(`yardstick: sorting 50,000 numbers in the page takes ${ms(meradlo)}`);
const prve = await hladaj('kosice');
console.log(`entries: ${POCET}; first search right after loading: ${ms(prve.ms)} (${prve.pred} -> ${prve.po})`);
const hladania = [];
for (let kolo = 0; kolo < 3; kolo++) {
  for (const t of ['s', 'sr', 'sro', 'a', 'ab', '12', 'f1', 'gmbh', '']) hladania.push(await hladaj(t));
}
const pomer = (xs) => `${(Math.min(...xs) / meradlo).toFixed(1)}x the yardstick`;
console.log(`search keystroke after the pause (filter, rows, count, totals): wall ${popis(hladania.map((x) => x.ms))} (${pomer(hladania.map((x) => x.ms))}); main-thread CPU ${popis(hladania.map((x) => x.cpu))}; target < 50 ms`);
const triedenia = [];
for (let kolo = 0; kolo < 3; kolo++) {
  for (const c of ['cislo', 'cislo', 'odberatel', 'sDph', 'datum', 'splatnost', 'bezDph']) triedenia.push(await zorad(c));
}
console.log(`sort change with full render: wall ${popis(triedenia.map((x) => x.ms))} (${pomer(triedenia.map((x) => x.ms))}); main-thread CPU ${popis(triedenia.map((x) => x.cpu))}; target < 150 ms`);
const riadkov = await s.evaluate(() => document.querySelectorAll('#zoz-telo .riadok').length);
console.log(`rows in the page: ${riadkov}`);

// Scrolling: a screenful per frame for 240 frames; frame intervals as the page's frames see them.
const snimky = await s.evaluate(
  () =>
    new Promise((hotovo) => {
      const okno = document.getElementById('zoz-okno');
      const casy = [];
      let posledny;
      const krok = (t) => {
        if (posledny !== undefined) casy.push(t - posledny);
        posledny = t;
        if (casy.length >= 240) return hotovo(casy);
        okno.scrollTop += okno.clientHeight;
        requestAnimationFrame(krok);
      };
      requestAnimationFrame(krok);
    }),
);
snimky.sort((a, b) => a - b);
const p95 = snimky[Math.floor(snimky.length * 0.95)];
console.log(`scrolling a screenful per frame: median ${ms(median(snimky))}, 95th percentile ${ms(p95)}, worst ${ms(snimky[snimky.length - 1])}`);

const hladaniaMs = hladania.map((x) => x.ms);
const triedeniaMs = triedenia.map((x) => x.ms);
riadok('list 50,000: search after the pause (fastest)', Math.min(...hladaniaMs), 'ms', 'target 50 ms', 50);
riadok('list 50,000: search after the pause (median)', median(hladaniaMs), 'ms', 'target 50 ms', 50);
riadok('list 50,000: search after the pause, main-thread CPU (median)', median(hladania.map((x) => x.cpu)), 'ms', 'target 50 ms', 50);
riadok('list 50,000: sort change (fastest)', Math.min(...triedeniaMs), 'ms', 'target 150 ms', 150);
riadok('list 50,000: sort change (median)', median(triedeniaMs), 'ms', 'target 150 ms', 150);
riadok('list 50,000: sort change, main-thread CPU (median)', median(triedenia.map((x) => x.cpu)), 'ms', 'target 150 ms', 150);
riadok('list 50,000: yardstick, sorting 50,000 numbers in the page', meradlo, 'ms', '', undefined);
riadok('list 50,000: scroll frame time, 95th percentile', p95, 'ms', 'target 33 ms (30 frames/s)', 1000 / 30);
riadok('list 50,000: scroll frame time, worst', snimky[snimky.length - 1], 'ms', 'target 33 ms (30 frames/s)', 1000 / 30);
await prehliadac.close();
