// The intake's web worker: decodes, parses, reads and checks the files of one chunk off the
// page's thread. Entries go back without ids and without their text: the page numbers them in
// file order and keeps the bytes it already has. After intake it validates entries' contents.
import { rozbal, type BalikPracovnika, type Uloha } from './spravyPracovnika';
import { vykonajUlohu } from './ulohaPracovnika';

const rozsah = globalThis as unknown as { onmessage: ((e: MessageEvent<Uloha | BalikPracovnika>) => void) | null; postMessage(v: unknown): void };
rozsah.onmessage = (e) => {
  const d = e.data;
  rozsah.postMessage(vykonajUlohu('balik' in d ? rozbal(d) : d));
};
