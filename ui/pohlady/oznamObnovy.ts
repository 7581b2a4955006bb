// The line that says a view was restored after its process died, above the page; the restore
// itself and the notice's buttons are in ../prijem/obnova.ts.
import { html, type Html } from '../../present/html';
import { preloz } from '../slovnik';

/** The notice of a restored view; `znovu` waits for the user when the view died twice within a minute. */
export interface Obnova {
  otvorenych: number;
  znovu: string[];
  nedokoncene: string[];
}

/** The notice shown, if any; set and cleared by the restore's actions. */
export const oznam: { obnova?: Obnova } = {};

export function oznamObnovy(): Html {
  if (!oznam.obnova) return html``;
  const { otvorenych, znovu, nedokoncene } = oznam.obnova;
  const nedokoncenych = nedokoncene.length > 0
    ? html` ${preloz('obnova.nedokoncene', { cesty: nedokoncene.join(', ') })} <button type="button" class="tlacidlo" data-akcia="obnova-nedokoncene">${preloz('obnova.skusitZnovu')}</button>`
    : '';
  const hlavny = znovu.length > 0
    ? html`${preloz('obnova.opakovana')} <button type="button" class="tlacidlo" data-akcia="obnova-znovu">${preloz('obnova.otvorZnovu')}</button>`
    : html`${preloz('obnova.hotova', { n: otvorenych })}`;
  return html`<div class="oznam-obnovy bez-tlace" id="oznam-obnovy" role="status"><span>${hlavny}${nedokoncenych}</span><button type="button" class="tlacidlo tiche" data-akcia="obnova-zavriet" aria-label="${preloz('zavriet')}" title="${preloz('zavriet')}">×</button></div>`;
}
