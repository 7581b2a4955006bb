// "Recent" on the home screen of the desktop program: the last opened files and folders, each
// reopened with one click (akcieNedavnych.ts). Paths that are gone are marked as missing.
import { html, type Html } from '../../present/html';
import { ikona } from '../ramec/ikony';
import { nedavneCesty, type NedavnaCesta } from '../platforma/miesta';
import { platforma } from '../platforma/zvolena';
import { preloz } from '../slovnik';

// Paths found missing in this run; a later check may find them back.
const chybajuce = new Set<string>();

function nazovCesty(cesta: string): string {
  return cesta.replace(/\/+$/, '').split('/').pop() || cesta;
}

function polozka(p: NedavnaCesta, i: number): Html {
  const chyba = chybajuce.has(p.cesta);
  return html`<li><button type="button" class="nedavna${chyba ? ' chyba' : ''}" data-akcia="nedavne-otvor" data-i="${i}" title="${p.cesta}"${chyba ? html` aria-disabled="true"` : ''}>${ikona(p.druh === 'priecinok' ? 'priecinok' : 'subory')}<span class="nedavna-nazov">${nazovCesty(p.cesta)}</span><span class="nedavna-cesta">${p.cesta}</span><span class="nedavna-stav">${chyba ? preloz('nedavneChyba') : ''}</span></button></li>`;
}

/** The list under the home screen's buttons; only the desktop program has paths to offer. */
export function zoznamNedavnych(): Html {
  const zoznam = platforma().cesty ? nedavneCesty() : [];
  if (zoznam.length === 0) return html``;
  return html`<section class="nedavne" aria-labelledby="nedavne-nadpis"><h2 id="nedavne-nadpis">${preloz('nedavne')}</h2><ul>${zoznam.map(polozka)}</ul></section>`;
}

/** Marks a path as gone or found again, in place on the shown list. */
export function oznacChybajuce(cesta: string, chyba: boolean): void {
  if (chyba) chybajuce.add(cesta);
  else chybajuce.delete(cesta);
  for (const b of document.querySelectorAll<HTMLElement>('.nedavne [data-akcia="nedavne-otvor"]')) {
    if (b.title !== cesta) continue;
    b.classList.toggle('chyba', chyba);
    if (chyba) b.setAttribute('aria-disabled', 'true');
    else b.removeAttribute('aria-disabled');
    const stav = b.querySelector('.nedavna-stav');
    if (stav) stav.textContent = chyba ? preloz('nedavneChyba') : '';
  }
}

/** Asks the host once for every shown path and marks those that are gone; called after a render. */
export async function overNedavne(): Promise<void> {
  const zoznam = nedavneCesty();
  const disk = platforma().cesty;
  if (!disk || zoznam.length === 0 || !document.querySelector('.nedavne')) return;
  const druhy = await disk.druhy(zoznam.map((p) => p.cesta));
  zoznam.forEach((p, i) => oznacChybajuce(p.cesta, druhy[i] === null));
}
