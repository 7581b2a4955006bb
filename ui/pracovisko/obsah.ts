// An entry's text. The workspace keeps each file's bytes, not its text: a large workspace would
// hold every file twice (bytes and UTF-16 text). The text is decoded again when asked for.
import { dekodujBajty } from '../../core/dekodovanie';
import type { Zaznam } from './stav';

// The detail view asks for the shown entry's text several times per render: the last one is kept.
let posledny: { bajty: Uint8Array; text: string } | undefined;

/** The entry's text: decodes its bytes again (only the last entry's text is kept); empty when it has none. */
export function textZaznamu(z: Zaznam): string {
  const o = z.obsah;
  if (typeof o === 'string') return o;
  if (posledny?.bajty !== o) posledny = { bajty: o, text: dekodujBajty(o).text };
  return posledny.text;
}

/** True when the entry has a text to show or save; decodes nothing. */
export function maText(z: Zaznam): boolean {
  return z.obsah.length > 0;
}
