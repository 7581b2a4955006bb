// Seeded mutation fuzzing of the loader, the checks, the detail view, the PDF and the ZIP reader,
// starting from every corpus file. A thrown exception or a case that stops making progress for
// 60 s is a fault: the case is saved under build/fuzz/ and the run fails.
//   node tools/fuzz/fuzz.mjs [iterations] [seed]
import { spawn } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';
import { nacitajPisma } from '../pisma.mjs';

const koren = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const vystup = join(koren, 'build/fuzz');
const POCET = Number(process.argv[2] ?? process.env.QLN_FUZZ_N ?? 20000);
const SEMIACKO = Number(process.argv[3] ?? process.env.QLN_FUZZ_SEED ?? 1);
const BEZ_POKROKU_MS = 60_000;

async function rodic() {
  mkdirSync(vystup, { recursive: true });
  const pisma = nacitajPisma();
  await build({
    entryPoints: [join(koren, 'tools/fuzz/dieta.ts')],
    bundle: true,
    platform: 'node',
    packages: 'external',
    format: 'esm',
    outfile: join(vystup, 'dieta.mjs'),
    define: {
      __PISMO_REGULAR__: JSON.stringify(pisma.regular),
      __PISMO_TUCNE__: JSON.stringify(pisma.tucne),
      __VERZIA__: JSON.stringify('fuzz'),
    },
    logLevel: 'error',
  });
  const dieta = spawn(process.execPath, [join(vystup, 'dieta.mjs'), String(POCET), String(SEMIACKO)], { stdio: ['ignore', 'pipe', 'inherit'] });
  let posledny = Date.now();
  let zvysok = '';
  const strazca = setInterval(() => {
    if (Date.now() - posledny > BEZ_POKROKU_MS) {
      console.error(`no progress for ${BEZ_POKROKU_MS / 1000} s: the case in build/fuzz/posledny.bin hangs`);
      dieta.kill('SIGKILL');
    }
  }, 1000);
  dieta.stdout.on('data', (d) => {
    posledny = Date.now();
    zvysok += d;
    const riadky = zvysok.split('\n');
    zvysok = riadky.pop();
    for (const r of riadky) if (!r.startsWith('.')) console.log(r);
  });
  const kod = await new Promise((ok) => dieta.on('exit', (c, s) => ok(c ?? (s ? 1 : 0))));
  clearInterval(strazca);
  process.exit(kod);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await rodic();
