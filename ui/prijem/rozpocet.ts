// How many bytes of files the workspace may hold: every file read and every ZIP member unpacked
// stays in the page with its entries, and the page keeps a multiple of them (decoded text,
// parsed documents), so the bound follows the machine's memory.
import { stav, type Vstup } from '../pracovisko/stav';

const GIB = 1024 ** 3;
// An eighth of the memory, at most 1 GiB: a machine with 8 GB still holds the largest workspaces
// measured (50,000 invoices, 878 MB), and a few archives that unpack to gigabytes of junk stop
// long before the web process takes several gigabytes.
const PODIEL_PAMATE = 8;
const NAJVIAC = GIB;

export const rozpocet = {
  /** Bytes of files the workspace and the running intakes may hold together. */
  bajtov: NAJVIAC,
  /** Held by intakes that have not finished yet. */
  vyhradene: 0,
};

/** Sets the bound from the machine's physical memory in bytes. */
export function rozpocetPodlaPamate(pamat: number): void {
  if (Number.isFinite(pamat) && pamat > 0) rozpocet.bajtov = Math.min(NAJVIAC, Math.floor(pamat / PODIEL_PAMATE));
}

/**
 * Bytes of the files behind the workspace's entries (a data pack's entries share one file), and
 * the invoices taken out of PDFs and packages, which their entries hold beside the file.
 */
export function bajtyPracoviska(): number {
  const videne = new Set<Vstup>();
  let spolu = 0;
  for (const v of stav.vstupy.values()) {
    if (videne.has(v)) continue;
    videne.add(v);
    spolu += v.velkost ?? 0;
  }
  for (const z of stav.polozky) if (z.zdroj.obal && typeof z.obsah !== 'string') spolu += z.obsah.byteLength;
  return spolu;
}

/** What a new intake may still take. */
export function volnyRozpocet(): number {
  return Math.max(0, rozpocet.bajtov - bajtyPracoviska() - rozpocet.vyhradene);
}
