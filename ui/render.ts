// The full re-render: the page is rebuilt from the workspace state.
import { html, type Html } from '../present/html';
import { vykresliAdresar } from './adresar';
import { vykresliDetail } from './detail/pohlad';
import { blokNacitavania } from './nacitavanie';
import { hlavicka, pata } from './ramec';
import { vykresliPrehlad } from './prehlad';
import { preloz, aktualnyJazyk } from './slovnik';
import { stav, type Pohlad } from './stav';
import { uvod, uvodSNacitavanim } from './uvod';
import { prepocitajZobrazene } from './zobrazene';
import { vykresliRiadky, vykresliZoznam } from './zoznam';

/** Views by name; a name without its own view shows the list. */
const pohlady: Partial<Record<Pohlad, () => Html>> = {
  zoznam: vykresliZoznam,
  detail: vykresliDetail,
  prehlad: vykresliPrehlad,
  adresar: vykresliAdresar,
};

function hlavnyObsah(): Html {
  if (stav.polozky.length === 0) return stav.nacitavanie ? uvodSNacitavanim(blokNacitavania()) : uvod();
  return (pohlady[stav.pohlad] ?? vykresliZoznam)();
}

export function render(): void {
  document.documentElement.lang = aktualnyJazyk();
  document.title = preloz('appNazov');
  prepocitajZobrazene();
  const app = document.getElementById('app');
  if (!app) return;

  const fokus = document.activeElement?.id ?? '';
  const zoznamPred = document.getElementById('zoz-okno')?.scrollTop ?? 0;
  const nacitavanie = stav.nacitavanie && stav.polozky.length > 0 ? blokNacitavania() : '';
  app.innerHTML = html`${hlavicka()}${nacitavanie}${hlavnyObsah()}${pata()}`.text;

  const okno = document.getElementById('zoz-okno');
  if (okno) {
    okno.scrollTop = zoznamPred;
    vykresliRiadky();
  }
  // The focused control is found again by its id, so that a keyboard user keeps their place; a select
  // holding back its many options stays unfocused, as focusing it would build them all at every render.
  const znovu = fokus ? document.getElementById(fokus) : null;
  if (znovu instanceof HTMLElement && !znovu.dataset.doplnit) {
    znovu.focus({ preventScroll: true });
    if (znovu instanceof HTMLInputElement && znovu.type === 'search') znovu.setSelectionRange(znovu.value.length, znovu.value.length);
  }
}
