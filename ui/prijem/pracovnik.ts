// The intake's web worker: decodes, parses, reads and checks the files of one chunk off the
// page's thread. Entries go back without ids and without their text: the page numbers them in
// file order and keeps the bytes, from which `xml` is decoded when it is read.
import type { Zaznam } from '../pracovisko/stav';
import type { UlohaPracovnika, VysledokSuboru, ZaznamPracovnika } from './spravyPracovnika';
import { zaznamyZBajtov } from './zaznamy';

export function spracujUlohu(u: UlohaPracovnika): VysledokSuboru[] {
  return u.bajty.map((b, i) => {
    try {
      const zaznamy: ZaznamPracovnika[] = zaznamyZBajtov(b, u.zdroje[i]!).map((z) => {
        const bez = z as Partial<Zaznam>;
        // Deleted, not read: reading `xml` would decode the file again only to copy it over.
        delete bez.id;
        delete bez.xml;
        return bez as ZaznamPracovnika;
      });
      return { zaznamy };
    } catch (e) {
      return { chyba: e instanceof Error ? e.message : String(e) };
    }
  });
}

const rozsah = globalThis as unknown as { onmessage: ((e: MessageEvent<UlohaPracovnika>) => void) | null; postMessage(v: unknown): void };
rozsah.onmessage = (e) => rozsah.postMessage(spracujUlohu(e.data));
