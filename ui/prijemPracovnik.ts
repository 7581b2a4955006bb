// The intake's web worker: decode, parse, read and check the files of one chunk off the page's
// thread. Entries come back with the worker's own ids; the page numbers them again in file order.
import type { Zdroj, Zaznam } from './stav';
import { zaznamyZBajtov } from './zaznamy';

/** One file of a chunk: its entries, or the text of a fault that stopped reading it. */
export type VysledokSuboru = { zaznamy: Zaznam[] } | { chyba: string };

export interface UlohaPracovnika {
  bajty: Uint8Array[];
  zdroje: Zdroj[];
}

export function spracujUlohu(u: UlohaPracovnika): VysledokSuboru[] {
  return u.bajty.map((b, i) => {
    try {
      return { zaznamy: zaznamyZBajtov(b, u.zdroje[i]!) };
    } catch (e) {
      return { chyba: e instanceof Error ? e.message : String(e) };
    }
  });
}

const rozsah = globalThis as unknown as { onmessage: ((e: MessageEvent<UlohaPracovnika>) => void) | null; postMessage(v: unknown): void };
rozsah.onmessage = (e) => rozsah.postMessage(spracujUlohu(e.data));
