// The intake's web worker: decodes, parses, reads and checks the files of one chunk off the
// page's thread. Entries go back without ids and without their text: the page numbers them in
// file order and keeps the bytes it already has.
import type { UlohaPracovnika } from './spravyPracovnika';
import { spracujUlohu } from './zaznamy';

const rozsah = globalThis as unknown as { onmessage: ((e: MessageEvent<UlohaPracovnika>) => void) | null; postMessage(v: unknown): void };
rozsah.onmessage = (e) => rozsah.postMessage(spracujUlohu(e.data));
