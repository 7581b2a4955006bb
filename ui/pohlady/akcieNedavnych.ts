// What "Recent" does: records opened paths and reopens one with a click, never one that is gone.
import type { Akcia } from '../ramec/akcie';
import { nedavneCesty, pridajNedavne, type NedavnaCesta } from '../platforma/miesta';
import { druhyCiest, vstupyZHostitela } from '../platforma/most';
import { pridajVstupy } from '../prijem/prijem';
import { oznacChybajuce } from './nedavne';

/** Records opened paths whose kind is known. */
export function zaznamenajOtvorene(cesty: readonly NedavnaCesta[]): void {
  pridajNedavne(cesty);
}

/** Records handed-over paths (a later start, a drop): their kind is asked from the host first. */
export async function zaznamenajOdovzdane(cesty: string[]): Promise<void> {
  const druhy = await druhyCiest(cesty);
  pridajNedavne(cesty.flatMap((cesta, i) => (druhy[i] ? [{ cesta, druh: druhy[i] }] : [])));
}

export const akcieNedavnych: Readonly<Record<string, Akcia>> = {
  'nedavne-otvor': async (el) => {
    const p = nedavneCesty()[Number(el.dataset.i)];
    if (!p) return;
    const [druh] = await druhyCiest([p.cesta]);
    oznacChybajuce(p.cesta, !druh);
    if (!druh) return;
    pridajNedavne([{ cesta: p.cesta, druh }]);
    await pridajVstupy(await vstupyZHostitela([p.cesta], druh === 'priecinok'));
  },
};
