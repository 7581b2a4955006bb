// The intake's web worker: decodes, parses, reads and checks the files of one chunk off the
// page's thread. Entries go back without ids and without their text: the page numbers them in
// file order and keeps the bytes it already has.
import type { UlohaPracovnika, VysledokSuboru, ZaznamPracovnika } from './spravyPracovnika';
import { zaznamyZBajtov } from './zaznamy';

export function spracujUlohu(u: UlohaPracovnika): VysledokSuboru[] {
  return u.bajty.map((b, i) => {
    try {
      // The page has the bytes already: sending them back would copy every file once more.
      const zaznamy = zaznamyZBajtov(b, u.zdroje[i]!).map(({ id: _id, obsah: _obsah, ...z }): ZaznamPracovnika => z);
      return { zaznamy };
    } catch (e) {
      return { chyba: e instanceof Error ? e.message : String(e) };
    }
  });
}

const rozsah = globalThis as unknown as { onmessage: ((e: MessageEvent<UlohaPracovnika>) => void) | null; postMessage(v: unknown): void };
rozsah.onmessage = (e) => rozsah.postMessage(spracujUlohu(e.data));
