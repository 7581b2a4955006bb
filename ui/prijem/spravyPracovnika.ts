// What the page and an intake worker send each other: a chunk of files, and per file its entries
// or the fault that stopped reading it; or entries' contents, and per content its short validation.
import type { Zdroj } from '../../core/model';
import type { StrucnaValidacia, Zaznam } from '../pracovisko/stav';

export type ZaznamPracovnika = Omit<Zaznam, 'id' | 'obsah'>;

/**
 * What reading one file gave: its entries; for a PDF or an ISDOC package also the inner invoice
 * XML's bytes (the entries' text) and the bytes unpacked on the way.
 */
export interface PrecitanySubor {
  zaznamy: ZaznamPracovnika[];
  obsah?: Uint8Array;
  rozbalene?: number;
}

/** One file of a chunk: what reading it gave, or the text of a fault that stopped reading it. */
export type VysledokSuboru = PrecitanySubor | { chyba: string };

export interface UlohaPracovnika {
  bajty: Uint8Array[];
  zdroje: Zdroj[];
  /** Bytes one container (PDF, package) may unpack: the intake's remaining memory budget. */
  rozbalitNajviac?: number;
}

/** Contents of entries to validate: a text, or the file's bytes as the entry keeps them. */
export interface UlohaValidacie {
  obsahy: Array<Uint8Array | string>;
}

export type Uloha = UlohaPracovnika | UlohaValidacie;

/**
 * A chunk's files as a web worker gets them: one buffer of all their bytes, handed over to the
 * worker instead of a structured copy of each file made by the page and copied again by the worker.
 */
export interface BalikPracovnika extends Omit<UlohaPracovnika, 'bajty'> {
  balik: Uint8Array;
  dlzky: number[];
}

/** The chunk as one buffer to hand over; the page keeps its own files' bytes. */
export function zabal(u: UlohaPracovnika): { sprava: BalikPracovnika; prenos: ArrayBuffer[] } {
  let spolu = 0;
  for (const b of u.bajty) spolu += b.length;
  const balik = new Uint8Array(spolu);
  let od = 0;
  for (const b of u.bajty) {
    balik.set(b, od);
    od += b.length;
  }
  const { bajty, ...zvysok } = u;
  return { sprava: { ...zvysok, balik, dlzky: bajty.map((b) => b.length) }, prenos: [balik.buffer] };
}

/** The chunk's files again, each a view of the buffer. */
export function rozbal(s: BalikPracovnika): UlohaPracovnika {
  const { balik, dlzky, ...zvysok } = s;
  let od = 0;
  const bajty = dlzky.map((n) => balik.subarray(od, (od += n)));
  return { ...zvysok, bajty };
}

/** A worker's answer: per file of a chunk, or per content to validate. */
export type Odpoved = VysledokSuboru[] | StrucnaValidacia[];
