// Shared test helpers: corpus entries, a scratch folder, and the outside programs used as
// independent readers of what the exports write.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { zaznamyZBajtov, zaznamyZTextu } from '../../../../ui/prijem/zaznamy';
import { ukazkovaFaktura } from '../../../../ui/prijem/ukazka';
import type { Zaznam } from '../../../../ui/pracovisko/stav';
import { bajtyKorpusu, cestaKorpusu } from '../korpus';

export function zaznamUkazky(): Zaznam {
  return zaznamyZTextu(ukazkovaFaktura, { nazov: 'ukazka-peppol-bis3.xml' })[0]!;
}

/** Every entry of the corpus's UBL, CII, ISDOC and POHODA folders, in name order. */
export function zaznamyKorpusu(): Zaznam[] {
  const vsetky: Zaznam[] = [];
  for (const priecinok of ['ubl', 'cii', 'isdoc', 'pohoda', 'other']) {
    for (const n of readdirSync(cestaKorpusu(priecinok)).sort()) {
      const rel = `${priecinok}/${n}`;
      vsetky.push(...zaznamyZBajtov(bajtyKorpusu(rel), { nazov: n, relativna: rel }));
    }
  }
  return vsetky;
}

export function docasnyPriecinok(): string {
  return mkdtempSync(join(tmpdir(), 'qln-export-'));
}

export function zapis(priecinok: string, nazov: string, bajty: Uint8Array | string): string {
  const cesta = join(priecinok, nazov);
  writeFileSync(cesta, bajty);
  return cesta;
}

/** Runs a Python program with Debian's interpreter (it has openpyxl); answers its JSON output. */
export function python<T>(program: string, ...argumenty: string[]): T {
  const vystup = execFileSync('/usr/bin/python3', ['-c', program, ...argumenty], { encoding: 'utf8' });
  return JSON.parse(vystup) as T;
}

export function spusti(prikaz: string, argumenty: string[]): string {
  return execFileSync(prikaz, argumenty, {
    encoding: 'utf8',
    stdio: ['ignore', 'pipe', 'pipe'],
    // unzip shows UTF-8 names only under a UTF-8 locale.
    env: { ...process.env, LC_ALL: 'C.UTF-8' },
  });
}
