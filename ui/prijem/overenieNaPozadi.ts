// The complete validation of each new workspace entry, run after intake so the list appears as
// fast as before: in the intake's workers, which send back only the short results, or, where there
// are none, on the page in short slices between other work.
import { validuj, type Validacia } from '../../present/validacia/validacia';
import { maText, textZaznamu } from '../pracovisko/obsah';
import type { StrucnaValidacia, Zaznam } from '../pracovisko/stav';
import { uvolni } from '../ramec/snimka';
import { overVPracovnikovi, vPozadi } from './pracovnici';
import { strucnaValidacia } from './ulohaPracovnika';

/** Longest stretch of validation work on the page before it gets a turn again. */
const KUS_MS = 8;
/** Entries per worker's job, and jobs given out at once: enough to keep every worker busy. */
const KUS_PRACOVNIKA = 40;
const V_PRACOVNIKOCH = 6;

const fronta: Zaznam[] = [];
let dalsi = 0;
// The running pass, until the queue is empty; none between passes.
let beh: Promise<void> | undefined;

// Intake read these formats with the same parser, and their root is neither UBL's nor CII's: the
// validation's verdict is known without parsing them again.
const INE_FORMATY: ReadonlySet<string> = new Set(['isdoc', 'pohoda', 'nusk']);

function znamyVysledok(z: Zaznam): StrucnaValidacia | undefined {
  return z.doklad && z.chyba === undefined && INE_FORMATY.has(z.doklad.format) ? { platna: false, nalezy: [], nemozno: 'syntax' } : undefined;
}

async function naStranke(): Promise<void> {
  while (dalsi < fronta.length) {
    await uvolni();
    const koniec = performance.now() + KUS_MS;
    while (dalsi < fronta.length && performance.now() < koniec) {
      const z = fronta[dalsi++]!;
      if (z.validacia === undefined) z.validacia = znamyVysledok(z) ?? strucnaValidacia(textZaznamu(z));
    }
  }
}

/** One worker's job; the entries of one file share its content, which goes once. */
async function kusVPracovnikovi(vsetky: Zaznam[]): Promise<void> {
  const kus: Zaznam[] = [];
  for (const z of vsetky) {
    const v = z.validacia === undefined ? znamyVysledok(z) : undefined;
    if (v) z.validacia = v;
    else if (z.validacia === undefined) kus.push(z);
  }
  if (kus.length === 0) return;
  const obsahy: Array<Uint8Array | string> = [];
  const poradie = new Map<Uint8Array | string, number>();
  const index = kus.map((z) => {
    let i = poradie.get(z.obsah);
    if (i === undefined) {
      i = obsahy.push(z.obsah) - 1;
      poradie.set(z.obsah, i);
    }
    return i;
  });
  const vysledky = await overVPracovnikovi(obsahy);
  kus.forEach((z, j) => {
    if (z.validacia === undefined) z.validacia = vysledky[index[j]!];
  });
}

async function vPracovnikoch(): Promise<void> {
  const bezia: Array<Promise<void>> = [];
  while (dalsi < fronta.length) {
    const kus = fronta.slice(dalsi, dalsi + KUS_PRACOVNIKA);
    dalsi += kus.length;
    bezia.push(kusVPracovnikovi(kus));
    if (bezia.length >= V_PRACOVNIKOCH) await bezia.shift();
  }
  await Promise.all(bezia);
}

// Starts after the current task, so that intake finishes drawing first.
async function overuj(): Promise<void> {
  try {
    await uvolni();
    // Entries queued meanwhile by another intake are taken by the same pass.
    while (dalsi < fronta.length) await (vPozadi() ? vPracovnikoch() : naStranke());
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
