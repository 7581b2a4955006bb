// Reads public sample files from the shared corpus next to the repository.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';

const korenRepa = resolve(__dirname, '../../..');

export function cestaKorpusu(cesta: string): string {
  return resolve(korenRepa, '../shared/corpus', cesta);
}

export function bajtyKorpusu(cesta: string): Uint8Array {
  return new Uint8Array(readFileSync(cestaKorpusu(cesta)));
}
