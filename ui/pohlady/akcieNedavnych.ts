// What "Recent" does: records opened paths and reopens one with a click, never one that is gone.
import type { Akcia } from '../ramec/akcie';
import { nedavneCesty, pridajNedavne, type NedavnaCesta } from '../platforma/miesta';
import { platforma } from '../platforma/zvolena';
import { pridajVstupy } from '../prijem/prijem';
import { oznacChybajuce } from './nedavne';

/** Records opened paths whose kind is known. */
export function zaznamenajOtvorene(cesty: readonly NedavnaCesta[]): void {
  pridajNedavne(cesty);
}

/** Records handed-over paths (a later start, a drop): their kind is asked from the host first. */
export async function zaznamenajOdovzdane(cesty: string[]): Promise<void> {
  const disk = platforma().cesty;
  if (!disk) return;
  const druhy = await disk.druhy(cesty);
  pridajNedavne(cesty.flatMap((cesta, i) => (druhy[i] ? [{ cesta, druh: druhy[i] }] : [])));
}

export const akcieNedavnych: Readonly<Record<string, Akcia>> = {
  'nedavne-otvor': async (el) => {
    const p = nedavneCesty()[Number(el.dataset.i)];
    const disk = platforma().cesty;
    if (!p || !disk) return;
    const [druh] = await disk.druhy([p.cesta]);
    oznacChybajuce(p.cesta, !druh);
    if (!druh) return;
    pridajNedavne([{ cesta: p.cesta, druh }]);
    await pridajVstupy(await disk.vstupy([p.cesta], druh === 'priecinok'));
  },
};
