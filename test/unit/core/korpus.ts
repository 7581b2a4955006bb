// Public sample files from the shared corpus next to the repository.
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const korpus = path.resolve(repoRoot, '../shared/corpus');

export function cestaKorpusu(rel: string): string {
  return path.join(korpus, rel);
}

export function bajtyKorpusu(rel: string): Uint8Array {
  return new Uint8Array(readFileSync(cestaKorpusu(rel)));
}

/** Relative paths of every file in the given corpus folders, sorted. */
export function suboryKorpusu(...priecinky: string[]): string[] {
  return priecinky.flatMap((p) =>
    readdirSync(path.join(korpus, p))
      .sort()
      .map((f) => `${p}/${f}`),
  );
}
