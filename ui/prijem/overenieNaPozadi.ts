// The complete validation of each new workspace entry, run after intake in short slices
// between other work, so the list appears as fast as before and stays responsive meanwhile.
import { validuj, type Validacia } from '../../present/validacia/validacia';
import { maText, textZaznamu } from '../pracovisko/obsah';
import type { StrucnaValidacia, Zaznam } from '../pracovisko/stav';
import { uvolni } from '../ramec/snimka';

/** Longest stretch of validation work before the page gets a turn again. */
const KUS_MS = 8;

const fronta: Zaznam[] = [];
let dalsi = 0;
// The running pass, until the queue is empty; none between passes.
let beh: Promise<void> | undefined;

/** Only what a finding needs outside the validation panel, so each entry keeps little memory. */
export function strucne(zaznam: Zaznam): StrucnaValidacia {
  // Decodes the file's bytes again: the workspace keeps no text.
  const v = validuj(textZaznamu(zaznam));
  const out: StrucnaValidacia = {
    platna: v.platna,
    nalezy: v.nalezy.map((n) => (n.riadok === undefined ? { kod: n.kod, zavaznost: n.zavaznost } : { kod: n.kod, zavaznost: n.zavaznost, riadok: n.riadok })),
  };
  if (v.nemozno !== undefined) out.nemozno = v.nemozno;
  return out;
}

// Gives the page a turn before each slice, so validation starts after the current task.
async function overuj(): Promise<void> {
  try {
    while (dalsi < fronta.length) {
      await uvolni();
      const koniec = performance.now() + KUS_MS;
      while (dalsi < fronta.length && performance.now() < koniec) {
        const z = fronta[dalsi++]!;
        if (z.validacia === undefined) z.validacia = strucne(z);
      }
    }
  } finally {
    // Also after a fault, so that the next intake starts a pass of its own.
    fronta.length = 0;
    dalsi = 0;
    beh = undefined;
  }
}

/** Queues the entries that hold a document's text; validation starts after the current task. */
export function overNaPozadi(zaznamy: readonly Zaznam[]): void {
  for (const z of zaznamy) if (maText(z) && z.validacia === undefined) fronta.push(z);
  if (!beh && dalsi < fronta.length) beh = overuj();
}

/** Resolves once every queued entry is validated. */
export function overenieDokoncene(): Promise<void> {
  return beh ?? Promise.resolve();
}

// The panel and the report need every detail of the findings, which entries do not keep; the
// last document asked for is kept, since the panel draws it again on every render.
let posledna: { z: Zaznam; v: Validacia } | undefined;

/** The complete validation of one entry with paths, business terms and message ids. */
export function uplnaValidacia(z: Zaznam): Validacia {
  if (posledna?.z === z) return posledna.v;
  // Decodes the file's bytes again: the workspace keeps no text.
  const v = validuj(textZaznamu(z));
  posledna = { z, v };
  return v;
}
