// Keys: shortcuts for opening and searching, the list grid's keys, Escape (clears the search, closes a
// dialog or leaves the detail view), Tab kept inside a dialog, and arrows stepping through the detail.
import { vykonajAkciu } from './akcie';
import { dialogOtvoreny, drzFokusVDialogu, zavriDialog } from './dialog';
import { prekresli } from './prekreslenie';
import { stav } from '../pracovisko/stav';
import { akcieZoznamu, vymazHladanie } from '../pohlady/akcieZoznamu';
import { klavesMriezky, vratFokusMriezke } from '../pohlady/zoznam';

const BEZ_PISANIA = new Set(['checkbox', 'radio', 'button', 'submit', 'reset', 'file', 'color', 'range', 'image']);

/** True for a field that takes typed text: plain keys there belong to the typing. */
function vPoli(ciel: EventTarget | null): boolean {
  if (ciel instanceof HTMLInputElement) return !BEZ_PISANIA.has(ciel.type);
  return ciel instanceof HTMLSelectElement || ciel instanceof HTMLTextAreaElement || (ciel instanceof HTMLElement && ciel.isContentEditable);
}

function spustiAkciu(nazov: string, e: KeyboardEvent): void {
  const prvok = document.querySelector<HTMLElement>(`[data-akcia="${nazov}"]`);
  if (prvok) vykonajAkciu(prvok, e);
}

/** The search box of the view, reached from the detail by going back to the list first. */
function zamerajHladanie(): boolean {
  if (!document.getElementById('f-text') && stav.pohlad === 'detail' && stav.polozky.length > 1) {
    stav.pohlad = stav.predosly === 'detail' ? 'zoznam' : stav.predosly;
    prekresli();
  }
  const pole = document.getElementById('f-text');
  if (!(pole instanceof HTMLInputElement)) return false;
  pole.focus();
  pole.select();
  return true;
}

/** Shortcuts with Ctrl (Cmd on a Mac keyboard); true when one was used. */
function skratkaSCtrl(e: KeyboardEvent): boolean {
  const kluc = e.key.toLowerCase();
  if (kluc === 'o') {
    spustiAkciu(e.shiftKey ? 'otvor-priecinok' : 'otvor-subory', e);
    return true;
  }
  if (kluc === 'f' && !e.shiftKey) return zamerajHladanie();
  if (kluc === 'a' && !e.shiftKey && stav.pohlad === 'zoznam' && document.getElementById('zoz-mriezka')) {
    // In a text field Ctrl+A selects its text, as everywhere.
    if (vPoli(e.target)) return false;
    const mriezka = document.getElementById('zoz-mriezka');
    if (mriezka) akcieZoznamu['vyber-vsetky']?.(mriezka, e);
    return true;
  }
  return false;
}

export function priKlavese(e: KeyboardEvent): void {
  if (e.key === 'Tab' && dialogOtvoreny()) {
    drzFokusVDialogu(e);
    return;
  }
  if (e.key === 'Escape') {
    if (e.target instanceof HTMLInputElement && e.target.id === 'f-text' && !dialogOtvoreny()) {
      e.preventDefault();
      vymazHladanie(e.target);
    } else if (dialogOtvoreny()) {
      zavriDialog();
    } else if (stav.pohlad === 'detail' && stav.polozky.length > 1) {
      stav.pohlad = 'zoznam';
      prekresli();
      vratFokusMriezke();
    }
    return;
  }
  if (dialogOtvoreny()) return;
  if ((e.ctrlKey || e.metaKey) && !e.altKey) {
    if (skratkaSCtrl(e)) e.preventDefault();
    return;
  }
  if (e.altKey || vPoli(e.target)) return;
  if (e.key === '/') {
    if (zamerajHladanie()) e.preventDefault();
    return;
  }
  if (e.target instanceof HTMLElement && e.target.id === 'zoz-mriezka') {
    if (klavesMriezky(e)) e.preventDefault();
    return;
  }
  if (stav.pohlad !== 'detail') return;
  const smer = e.key === 'ArrowRight' ? '1' : e.key === 'ArrowLeft' ? '-1' : '';
  if (!smer) return;
  const tlacidlo = document.querySelector<HTMLButtonElement>(`[data-akcia="dalsi"][data-smer="${smer}"]`);
  if (tlacidlo && !tlacidlo.disabled) tlacidlo.click();
}
