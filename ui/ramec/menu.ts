// A button that opens a short menu of actions: arrows move between its items, Escape, Tab or a
// click elsewhere closes it, and choosing an item closes it and runs the item's own action.
import { html, type Html } from '../../present/html';
import type { Akcia } from './akcie';

export interface PolozkaMenu {
  akcia: string;
  text: string;
  vypnuta?: boolean;
}

/** The menu button `id` with its items; the items' list is `<id>-polozky`. */
export function tlacidloMenu(id: string, text: string, polozky: readonly PolozkaMenu[]): Html {
  return html`<div class="menu-obal"><button type="button" class="tlacidlo" id="${id}" data-akcia="menu" aria-haspopup="menu" aria-expanded="false" aria-controls="${id}-polozky">${text} <span class="menu-sipka" aria-hidden="true">▾</span></button><div class="menu" id="${id}-polozky" role="menu" aria-labelledby="${id}" hidden>${polozky.map(
    (p) => html`<button type="button" class="menu-polozka" role="menuitem" tabindex="-1" data-akcia="${p.akcia}"${p.vypnuta ? html` disabled` : ''}>${p.text}</button>`,
  )}</div></div>`;
}

/** The button of the open menu; a render since it opened drops it with the old markup. */
let otvorene: HTMLElement | undefined;

function zoznam(tlacidlo: HTMLElement): HTMLElement | null {
  return document.getElementById(tlacidlo.getAttribute('aria-controls') ?? '');
}

function polozky(tlacidlo: HTMLElement): HTMLElement[] {
  return [...(zoznam(tlacidlo)?.querySelectorAll<HTMLElement>('[role="menuitem"]:not([disabled])') ?? [])];
}

export function zavriMenu(vratitFokus = false): void {
  const t = otvorene;
  otvorene = undefined;
  if (!t?.isConnected) return;
  t.setAttribute('aria-expanded', 'false');
  zoznam(t)?.setAttribute('hidden', '');
  if (vratitFokus) t.focus();
}

function otvorMenu(tlacidlo: HTMLElement, fokus?: 'prva' | 'posledna'): void {
  zavriMenu();
  otvorene = tlacidlo;
  tlacidlo.setAttribute('aria-expanded', 'true');
  zoznam(tlacidlo)?.removeAttribute('hidden');
  const p = polozky(tlacidlo);
  if (fokus) p[fokus === 'prva' ? 0 : p.length - 1]?.focus();
}

function klaves(e: KeyboardEvent): void {
  const ciel = e.target instanceof HTMLElement ? e.target : null;
  if (ciel?.getAttribute('aria-haspopup') === 'menu' && (e.key === 'ArrowDown' || e.key === 'ArrowUp')) {
    otvorMenu(ciel, e.key === 'ArrowDown' ? 'prva' : 'posledna');
    e.preventDefault();
    return;
  }
  const t = otvorene;
  if (!t?.isConnected) return;
  // Escape closes it wherever the focus is: a press of the pointer does not focus the button in every engine.
  if (e.key === 'Escape') {
    zavriMenu(true);
  } else if (!ciel || !(ciel === t || zoznam(t)?.contains(ciel))) {
    return;
  } else if (e.key === 'Tab') {
    zavriMenu();
    return;
  } else if (ciel !== t) {
    const p = polozky(t);
    const i = p.indexOf(ciel);
    const kam: Record<string, number> = { ArrowDown: (i + 1) % p.length, ArrowUp: (i - 1 + p.length) % p.length, Home: 0, End: p.length - 1 };
    const j = kam[e.key];
    if (j === undefined) return;
    p[j]?.focus();
  } else return;
  e.preventDefault();
  // The page's own keys (Escape leaving the detail) must not act as well.
  e.stopPropagation();
}

// Runs before the page's click listener: a chosen item closes its menu and gives the focus back to
// the button first, so a dialog its action opens returns the focus there.
function klik(e: MouseEvent): void {
  const t = otvorene;
  if (!t?.isConnected) return;
  const ciel = e.target instanceof Node ? e.target : null;
  if (ciel && t.contains(ciel)) return;
  zavriMenu(!!ciel && !!zoznam(t)?.contains(ciel));
}

/** The menus' listeners of the whole page. */
export function pripojMenu(): void {
  document.addEventListener('keydown', klaves, true);
  document.addEventListener('click', klik, true);
}

export const akcieMenu: Readonly<Record<string, Akcia>> = {
  // A press of Enter or Space opens it with the first item focused, as menus do.
  menu: (el, e) => {
    if (otvorene === el) zavriMenu();
    else otvorMenu(el, e instanceof MouseEvent && e.detail === 0 ? 'prva' : undefined);
  },
};
