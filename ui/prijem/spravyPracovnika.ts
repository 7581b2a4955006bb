// What the page and an intake worker send each other: a chunk of files, and per file its entries
// or the fault that stopped reading it.
import type { Zdroj } from '../../core/model';
import type { Zaznam } from '../pracovisko/stav';

export type ZaznamPracovnika = Omit<Zaznam, 'id' | 'obsah'>;

/** One file of a chunk: its entries, or the text of a fault that stopped reading it. */
export type VysledokSuboru = { zaznamy: ZaznamPracovnika[] } | { chyba: string };

export interface UlohaPracovnika {
  bajty: Uint8Array[];
  zdroje: Zdroj[];
}
