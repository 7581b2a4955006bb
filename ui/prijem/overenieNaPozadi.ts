// The complete validation of each new workspace entry, run after intake in short slices
// between other work, so the list appears as fast as before and stays responsive meanwhile.
import { validuj, type Validacia } from '../../present/validacia/validacia';
import { maText, textZaznamu } from '../pracovisko/obsah';
import type { StrucnaValidacia, Zaznam } from '../pracovisko/stav';

/** Longest stretch of validation work before the page gets a turn again. */
const KUS_MS = 8;

const fronta: Zaznam[] = [];
let dalsi = 0;
let naplanovane = false;
const cakajuci: Array<() => void> = [];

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

// A message to oneself yields to the page like a timer but without the timers' minimum delay
// between nested turns; plain timers where there is no MessageChannel.
let kanal: MessageChannel | undefined;
function naplanuj(): void {
  if (typeof MessageChannel === 'undefined') {
    setTimeout(kus, 0);
    return;
  }
  if (!kanal) {
    kanal = new MessageChannel();
    kanal.port1.onmessage = kus;
  }
  kanal.port2.postMessage(null);
}

function kus(): void {
  const koniec = performance.now() + KUS_MS;
  while (dalsi < fronta.length && performance.now() < koniec) {
    const z = fronta[dalsi++]!;
    if (z.validacia === undefined) z.validacia = strucne(z);
  }
  if (dalsi < fronta.length) {
    naplanuj();
    return;
  }
  kanal?.port1.close();
  kanal = undefined;
  fronta.length = 0;
  dalsi = 0;
  naplanovane = false;
  for (const f of cakajuci.splice(0)) f();
}

/** Queues the entries that hold a document's text; validation starts after the current task. */
export function overNaPozadi(zaznamy: readonly Zaznam[]): void {
  for (const z of zaznamy) if (maText(z) && z.validacia === undefined) fronta.push(z);
  if (!naplanovane && dalsi < fronta.length) {
    naplanovane = true;
    naplanuj();
  }
}

/** Resolves once every queued entry is validated. */
export function overenieDokoncene(): Promise<void> {
  if (!naplanovane) return Promise.resolve();
  return new Promise((r) => cakajuci.push(r));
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
