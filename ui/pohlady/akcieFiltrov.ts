// What the filter panel's fields and buttons do: a changed field sets the filter, "clear" empties it.
import { formatujDatum } from '../../present/format';
import { zaregistrujPole, type Akcia } from '../ramec/akcie';
import { otvorKalendar } from '../ramec/kalendar';
import { prekresli } from '../ramec/prekreslenie';
import { aktualnyJazyk, preloz } from '../slovnik';
import { stav } from '../pracovisko/stav';
import { citajDatum, citajSumu, POLIA, zadaneTexty, type PoleFiltra, type PoleNaPisanie } from './panelFiltrov';

const CISELNE: ReadonlySet<PoleFiltra> = new Set(['sumaOd', 'sumaDo']);
const PISANE: ReadonlySet<PoleFiltra> = new Set(['od', 'do', 'sumaOd', 'sumaDo']);

/** Sets one filter field from its input; an empty value removes it. Returns whether the filter changed. */
export function nastavPoleFiltra(pole: string, hodnota: string): boolean {
  if (pole === 'text' || !(pole in POLIA)) return false;
  const p = pole as PoleFiltra;
  const f = stav.filter as Record<PoleFiltra, string | number | undefined>;
  const pred = JSON.stringify(stav.filter);
  if (PISANE.has(p)) {
    if (hodnota.trim() === '') zadaneTexty.delete(p as PoleNaPisanie);
    else zadaneTexty.set(p as PoleNaPisanie, { text: hodnota, jazyk: aktualnyJazyk() });
  }
  const cislo = CISELNE.has(p) ? citajSumu(hodnota) ?? NaN : NaN;
  const datum = p === 'od' || p === 'do' ? citajDatum(hodnota) : undefined;
  if (hodnota.trim() === '' || (CISELNE.has(p) && !Number.isFinite(cislo)) || datum === null) delete f[p];
  else f[p] = CISELNE.has(p) ? cislo : datum ?? hodnota;
  // A month belongs to its year.
  if (p === 'rok') delete stav.filter.mesiac;
  return JSON.stringify(stav.filter) !== pred;
}

/** Change of a select, date or amount field of the panel. */
function priZmeneFiltra(el: HTMLElement): void {
  if (!(el instanceof HTMLSelectElement || el instanceof HTMLInputElement)) return;
  const pole = el.dataset.filter;
  if (!pole) return;
  nastavPoleFiltra(pole, el.value);
  // A typed field changes as focus leaves it: drawing the page at once would replace the field the
  // focus is moving to, and the focus would be lost. Drawn once the focus has arrived, it is kept.
  if (el instanceof HTMLInputElement) setTimeout(prekresli, 0);
  else prekresli();
}

/** Registers the change handlers of the panel's fields. */
export function pripojFiltre(): void {
  for (const pole of Object.keys(POLIA)) zaregistrujPole('change', `f-${pole}`, priZmeneFiltra);
}

export const akcieFiltrov: Readonly<Record<string, Akcia>> = {
  'filtre-prepni': (el) => {
    stav.filtreOtvorene = !stav.filtreOtvorene;
    const panel = el.closest('.filtre');
    panel?.classList.toggle('otvorene', stav.filtreOtvorene);
    el.setAttribute('aria-expanded', stav.filtreOtvorene ? 'true' : 'false');
  },
  kalendar: (el) => {
    const pole = el.dataset.pole === 'do' ? 'do' : 'od';
    const vstupne = document.getElementById(`f-${pole}`);
    if (!(vstupne instanceof HTMLInputElement)) return;
    otvorKalendar({
      tlacidlo: el,
      popis: preloz(pole === 'od' ? 'obdobieOd' : 'obdobieDo'),
      datum: citajDatum(vstupne.value) ?? undefined,
      vyber: (iso) => {
        // Written as the interface language writes a date, as if typed.
        nastavPoleFiltra(pole, formatujDatum(iso));
        prekresli();
      },
    });
  },
  'filtre-zrus': () => {
    stav.filter = { text: '' };
    zadaneTexty.clear();
    prekresli();
  },
};
