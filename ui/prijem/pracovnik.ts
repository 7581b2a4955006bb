// The intake's web worker: decodes, parses, reads and checks the files of one chunk off the
// page's thread. Entries go back without ids and without their text: the page numbers them in
// file order and keeps the bytes it already has. After intake it validates entries' contents.
import type { Uloha } from './spravyPracovnika';
import { vykonajUlohu } from './ulohaPracovnika';

const rozsah = globalThis as unknown as { onmessage: ((e: MessageEvent<Uloha>) => void) | null; postMessage(v: unknown): void };
rozsah.onmessage = (e) => rozsah.postMessage(vykonajUlohu(e.data));
