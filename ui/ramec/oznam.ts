// Feedback after saving: a short notice with the saved file's name that stays above the page
// through re-renders; under the host it offers to show the file in its folder.
import { html, type Html } from '../../present/html';
import type { Akcia } from './akcie';
import { ikona } from './ikony';
import { platforma } from '../platforma/zvolena';
import { preloz } from '../slovnik';

const TRVANIE_MS = 8000;
let casovac: ReturnType<typeof setTimeout> | undefined;

function nazovZCesty(cesta: string): string {
  return cesta.slice(cesta.lastIndexOf('/') + 1);
}

/** The button that reveals `cesta` in the desktop's file manager; nothing outside the host. */
export function tlacidloUkazat(cesta: string | undefined): Html {
  if (!cesta || !platforma().ukazVSysteme) return html``;
  return html`<button type="button" class="tlacidlo" data-akcia="ukaz-v-priecinku" data-cesta="${cesta}">${ikona('priecinok')}<span>${preloz('ukazVPriecinku')}</span></button>`;
}

export function zavriOznam(): void {
  clearTimeout(casovac);
  document.getElementById('oznam')?.remove();
}

/** Shows the notice for a saved file (a host path or a downloaded name). */
export function oznamUlozenia(cesta: string): void {
  zavriOznam();
  const oznam = document.createElement('div');
  oznam.id = 'oznam';
  oznam.className = 'oznam bez-tlace';
  oznam.setAttribute('role', 'status');
  oznam.innerHTML = html`${ikona('fajka')}<span class="oznam-text">${preloz('ulozene', { nazov: nazovZCesty(cesta) })}</span>
${tlacidloUkazat(cesta)}
<button type="button" class="tlacidlo ikonove tiche" data-akcia="oznam-zavri" aria-label="${preloz('zavriet')}" title="${preloz('zavriet')}">${ikona('zavriet')}</button>`.text;
  document.body.appendChild(oznam);
  // It stays while the pointer or the focus is on it, so its button can still be reached.
  const naplanuj = (): void => {
    clearTimeout(casovac);
    casovac = setTimeout(() => {
      if (!oznam.matches(':hover, :focus-within')) zavriOznam();
      else naplanuj();
    }, TRVANIE_MS);
  };
  naplanuj();
}

/** Saves one file and, unless the dialog was cancelled, says where it went. */
export async function ulozSOznamom(
  nazov: string,
  bajty: Uint8Array,
  typ: string,
  ucel: 'ulozit' | 'export' = 'ulozit',
): Promise<void> {
  const cesta = await platforma().ulozSubor(nazov, bajty, typ, ucel);
  if (cesta !== null) oznamUlozenia(cesta);
}

export const akcieOznamu: Readonly<Record<string, Akcia>> = {
  'ukaz-v-priecinku': (el) => {
    if (el.dataset.cesta) platforma().ukazVSysteme?.(el.dataset.cesta);
  },
  'oznam-zavri': () => zavriOznam(),
};
