// Printing the sheets of many documents at once: a hidden batch container that
// only the print style sheet shows.
import { papierDokladu } from '../../present/papier';
import { platforma } from '../platforma/zvolena';
import type { Zaznam } from '../pracovisko/stav';

/** At most this many sheets go into one print job. */
export const MAX_TLAC = 500;
/** How long the batch stays in the page after the print call returns. */
export const ODSTRANIT_PO_MS = 1500;

/** Prints the sheets of the given entries (those with a complete document, the first 500). */
export async function tlacVybranych(zaznamy: readonly Zaznam[], vytlac: () => Promise<void> = () => platforma().tlac()): Promise<void> {
  const listy = zaznamy.filter((z) => z.doklad && !z.doklad.neuplny).slice(0, MAX_TLAC);
  if (listy.length === 0) return;
  // A batch still waiting for removal would duplicate the id.
  document.getElementById('tlac-davka')?.remove();
  const davka = document.createElement('div');
  davka.id = 'tlac-davka';
  davka.innerHTML = listy.map((z) => papierDokladu(z.doklad!, z.zdroj, z.upozornenia)).join('');
  document.body.appendChild(davka);
  document.body.classList.add('tlac-davky');
  try {
    await vytlac();
  } finally {
    setTimeout(() => {
      davka.remove();
      if (!document.getElementById('tlac-davka')) document.body.classList.remove('tlac-davky');
    }, ODSTRANIT_PO_MS);
  }
}
