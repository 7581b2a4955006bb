// The fuzzing child: runs the cases and reports progress on standard output, one "." line per
// case, so the parent can tell a hang from slow work.
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { zipSync } from 'fflate';
import { mutuj, nahoda, suboryKorpusu } from './mutacie.mjs';
import { skusPripad } from './ciel';

const pocet = Number(process.argv[2]);
const seed = Number(process.argv[3]);
const vystup = join(process.cwd(), 'build/fuzz');
const r: () => number = nahoda(seed);
const subory: string[] = suboryKorpusu();
const obsahy = subory.map((s) => new Uint8Array(readFileSync(s)));
const kody = new Map<string, number>();
const citace = new Map<string, number>();
let najpomalsi = { ms: 0, subor: '' };
const t0 = performance.now();

for (let i = 0; i < pocet; i++) {
  const k = Math.floor(r() * obsahy.length);
  let bajty: Uint8Array = obsahy[k]!;
  const kolo = 1 + Math.floor(r() * 3);
  for (let j = 0; j < kolo; j++) bajty = mutuj(bajty, r);
  const zip = r() < 0.1;
  if (zip) {
    // An archive of the case, then the archive itself mutated.
    bajty = mutuj(zipSync({ 'a.xml': bajty, 'b/c.xml': obsahy[(k + 1) % obsahy.length]! }), r);
  }
  writeFileSync(join(vystup, 'posledny.bin'), bajty);
  const t = performance.now();
  try {
    const v = await skusPripad(bajty, zip, i % 50 === 0);
    if (v.kod) kody.set(v.kod, (kody.get(v.kod) ?? 0) + 1);
    if (v.citac) citace.set(v.citac.slice(0, 160), (citace.get(v.citac.slice(0, 160)) ?? 0) + 1);
  } catch (e) {
    const cesta = join(vystup, `pad-${seed}-${i}.bin`);
    writeFileSync(cesta, bajty);
    console.log(`case ${i} (from ${subory[k]}) threw: ${e instanceof Error ? e.stack : String(e)}\nsaved as ${cesta}`);
    process.exit(1);
  }
  const ms = performance.now() - t;
  if (ms > najpomalsi.ms) najpomalsi = { ms, subor: subory[k]! };
  process.stdout.write('.\n');
}
console.log(`${pocet} cases, seed ${seed}, ${((performance.now() - t0) / 1000).toFixed(1)} s; slowest ${najpomalsi.ms.toFixed(0)} ms (mutant of ${najpomalsi.subor})`);
console.log(`error codes: ${[...kody].map(([k, n]) => `${k} ${n}`).join(', ')}`);
if (citace.size) {
  console.log(`reader failures (refused as "parsovanie:"), ${citace.size} distinct:`);
  for (const [c, n] of citace) console.log(`  ${n}× ${c}`);
}
