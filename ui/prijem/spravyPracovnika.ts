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

/** A worker's answer: per file of a chunk, or per content to validate. */
export type Odpoved = VysledokSuboru[] | StrucnaValidacia[];
