// Keys: Escape closes a dialog or leaves the detail view; arrows step through the list there.
import { dialogOtvoreny, zavriDialog } from './dialog';
import { render } from './render';
import { stav } from './stav';

function vPoli(ciel: EventTarget | null): boolean {
  return ciel instanceof HTMLInputElement || ciel instanceof HTMLSelectElement || ciel instanceof HTMLTextAreaElement;
}

export function priKlavese(e: KeyboardEvent): void {
  if (e.key === 'Escape') {
    if (dialogOtvoreny()) {
      zavriDialog();
    } else if (stav.pohlad === 'detail' && stav.polozky.length > 1) {
      stav.pohlad = 'zoznam';
      render();
    }
    return;
  }
  if (stav.pohlad !== 'detail' || dialogOtvoreny() || vPoli(document.activeElement)) return;
  const smer = e.key === 'ArrowRight' ? '1' : e.key === 'ArrowLeft' ? '-1' : '';
  if (!smer) return;
  const tlacidlo = document.querySelector<HTMLButtonElement>(`[data-akcia="dalsi"][data-smer="${smer}"]`);
  if (tlacidlo && !tlacidlo.disabled) tlacidlo.click();
}
