// The platform the page runs on, picked once at start-up.
import { platformaHostitela } from './hostitel';
import { most } from './most';
import type { Platforma } from './platforma';
import { platformaPrehliadaca } from './prehliadac';

// Until start-up picks, the page is what it is in a plain browser.
let zvolena: Platforma = platformaPrehliadaca();

export function platforma(): Platforma {
  return zvolena;
}

/** At start-up: the desktop host when its bridge is there, else the browser. */
export function zvolPlatformu(): Platforma {
  zvolena = most() ? platformaHostitela() : platformaPrehliadaca();
  // The printed sheet is laid out for the engine of the window it runs in.
  document.documentElement.dataset.platforma = most() ? 'hostitel' : 'prehliadac';
  return zvolena;
}
