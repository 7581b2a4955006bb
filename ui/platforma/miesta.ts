// Places the desktop program remembers with the other settings: the folder each kind of dialog
// last used, and the files and folders opened most recently.
import { nacitajNastavenie, ulozNastavenie } from './nastavenia';

/** What a dialog is for; each purpose keeps its own folder. */
export type Ucel = 'otvorit' | 'priecinok' | 'ulozit' | 'export' | 'ciel';

export type DruhCesty = 'subor' | 'priecinok';

export interface NedavnaCesta {
  cesta: string;
  druh: DruhCesty;
}

export const MAX_NEDAVNYCH = 10;

/** The folder part of a path, "/" separated; a path without a folder gives none. */
export function priecinokCesty(cesta: string): string | undefined {
  const i = cesta.lastIndexOf('/');
  if (i < 0) return undefined;
  return i === 0 ? '/' : cesta.slice(0, i);
}

export function zapamatanyPriecinok(ucel: Ucel): string | undefined {
  return nacitajNastavenie(`priecinok.${ucel}`) || undefined;
}

export function zapamatajPriecinok(ucel: Ucel, priecinok: string | undefined): void {
  if (priecinok) ulozNastavenie(`priecinok.${ucel}`, priecinok);
}

/** The stored list; anything unreadable in it is dropped rather than shown. */
export function nedavneCesty(): NedavnaCesta[] {
  let data: unknown;
  try {
    data = JSON.parse(nacitajNastavenie('nedavne') ?? '[]');
  } catch {
    return [];
  }
  if (!Array.isArray(data)) return [];
  return data
    .filter(
      (p): p is NedavnaCesta =>
        typeof p === 'object' &&
        p !== null &&
        typeof (p as NedavnaCesta).cesta === 'string' &&
        ((p as NedavnaCesta).druh === 'subor' || (p as NedavnaCesta).druh === 'priecinok'),
    )
    .slice(0, MAX_NEDAVNYCH);
}

/** The newest first, those opened together in their order; a path opened again moves up instead of appearing twice. */
export function pridajNedavne(nove: readonly NedavnaCesta[]): void {
  if (nove.length === 0) return;
  const videne = new Set<string>();
  const zoznam: NedavnaCesta[] = [];
  for (const p of [...nove, ...nedavneCesty()]) {
    if (videne.has(p.cesta)) continue;
    videne.add(p.cesta);
    zoznam.push({ cesta: p.cesta, druh: p.druh });
  }
  ulozNastavenie('nedavne', JSON.stringify(zoznam.slice(0, MAX_NEDAVNYCH)));
}
