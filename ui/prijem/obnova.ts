// A view restored by the host after its process died: the session's paths come back and one
// line says so. Host paths are opened as intakes the host keeps on the session's list.
import { html, type Html } from '../../present/html';
import type { Akcia } from '../ramec/akcie';
import { vstupyZHostitela, vyvolaj } from '../platforma/most';
import { pridajVstupy } from './prijem';
import { render } from '../pohlady/render';
import { preloz } from '../slovnik';

/** The notice of a restored view; `znovu` waits for the user when the view died twice within a minute. */
export interface Obnova {
  otvorenych: number;
  znovu: string[];
  nedokoncene: string[];
}

let obnova: Obnova | undefined;

/** Opens host paths as one intake; answers the number of files listed. */
export async function otvorCestyHostitela(cesty: string[], rekurzivne: boolean): Promise<number> {
  await vyvolaj('prijem_zacaty', { cesty }).catch(() => undefined);
  let uspesny = false;
  try {
    const vstupy = await vstupyZHostitela(cesty, rekurzivne);
    await pridajVstupy(vstupy);
    uspesny = true;
    return vstupy.length;
  } finally {
    await vyvolaj('prijem_skonceny', { cesty, uspesny }).catch(() => undefined);
  }
}

/** Asks the host whether this page replaces one that died, and reopens what it should. */
export async function obnovPoPade(): Promise<void> {
  const o = await vyvolaj('obnova').catch(() => null);
  if (!o) return;
  const naPotvrdenie = o.pad === 1 ? [] : o.znovu;
  let otvorenych = 0;
  if (o.pad === 1 && o.znovu.length > 0) otvorenych = await otvorCestyHostitela(o.znovu, true).catch(() => 0);
  obnova = { otvorenych, znovu: naPotvrdenie, nedokoncene: o.nedokoncene };
  render();
}

export function oznamObnovy(): Html {
  if (!obnova) return html``;
  const { otvorenych, znovu, nedokoncene } = obnova;
  const nedokoncenych = nedokoncene.length > 0
    ? html` ${preloz('obnova.nedokoncene', { cesty: nedokoncene.join(', ') })} <button type="button" class="tlacidlo" data-akcia="obnova-nedokoncene">${preloz('obnova.skusitZnovu')}</button>`
    : '';
  const hlavny = znovu.length > 0
    ? html`${preloz('obnova.opakovana')} <button type="button" class="tlacidlo" data-akcia="obnova-znovu">${preloz('obnova.otvorZnovu')}</button>`
    : html`${preloz('obnova.hotova', { n: otvorenych })}`;
  return html`<div class="oznam-obnovy bez-tlace" id="oznam-obnovy" role="status"><span>${hlavny}${nedokoncenych}</span><button type="button" class="tlacidlo tiche" data-akcia="obnova-zavriet" aria-label="${preloz('zavriet')}" title="${preloz('zavriet')}">×</button></div>`;
}

/** "Clear list": the host forgets the session's paths, and the notice goes. */
export function zabudniRelaciu(): void {
  obnova = undefined;
  vyvolaj('vycisti_relaciu').catch(() => undefined);
}

async function otvorZOznamu(ktore: 'znovu' | 'nedokoncene'): Promise<void> {
  if (!obnova) return;
  const cesty = obnova[ktore];
  obnova[ktore] = [];
  render();
  const n = await otvorCestyHostitela(cesty, true);
  if (obnova) obnova.otvorenych += n;
  render();
}

export const akcieObnovy: Readonly<Record<string, Akcia>> = {
  'obnova-znovu': () => otvorZOznamu('znovu'),
  'obnova-nedokoncene': () => otvorZOznamu('nedokoncene'),
  'obnova-zavriet': () => {
    obnova = undefined;
    render();
  },
};
