// The action dispatcher: clicks on elements marked with `data-akcia` run the registered action.
// Views register their own actions, so the table grows without touching this file.

export type Akcia = (prvok: HTMLElement, udalost: Event) => void | Promise<void>;

const akcie = new Map<string, Akcia>();

export function zaregistrujAkcie(tabulka: Readonly<Record<string, Akcia>>): void {
  for (const [nazov, akcia] of Object.entries(tabulka)) akcie.set(nazov, akcia);
}

export function maAkciu(nazov: string): boolean {
  return akcie.has(nazov);
}

/** Runs the element's action; a failing action ends silently and leaves the page as it was. */
export function vykonajAkciu(prvok: HTMLElement, udalost: Event): void {
  const akcia = akcie.get(prvok.dataset.akcia ?? '');
  if (!akcia) return;
  try {
    const r = akcia(prvok, udalost);
    if (r) r.catch(() => undefined);
  } catch {
    // A failed action shows nothing.
  }
}

function jeVypnuty(prvok: HTMLElement): boolean {
  return prvok.hasAttribute('disabled') || prvok.getAttribute('aria-disabled') === 'true';
}

/** The one click listener of the page. */
export function priKliknuti(udalost: MouseEvent): void {
  const ciel = udalost.target instanceof Element ? udalost.target : null;
  const prvok = ciel?.closest<HTMLElement>('[data-akcia]');
  if (!ciel || !prvok || jeVypnuty(prvok)) return;
  if (prvok.dataset.akcia === 'detail' && ciel.closest('[data-akcia="vyber"]')) return;
  if (prvok instanceof HTMLInputElement && prvok.type !== 'checkbox' && prvok.type !== 'radio') return;
  if (prvok instanceof HTMLSelectElement || prvok instanceof HTMLTextAreaElement) return;
  vykonajAkciu(prvok, udalost);
}

/** Handlers of form fields (the search box, filter fields), by element id and event kind. */
export type ObsluhaPola = (pole: HTMLElement, udalost: Event) => void;

const polia = { input: new Map<string, ObsluhaPola>(), change: new Map<string, ObsluhaPola>() };

export function zaregistrujPole(udalost: 'input' | 'change', id: string, obsluha: ObsluhaPola): void {
  polia[udalost].set(id, obsluha);
}

/** The page's one listener for typing and for changed fields. */
export function priZmenePola(udalost: Event): void {
  const pole = udalost.target instanceof HTMLElement ? udalost.target : null;
  const obsluha = pole && polia[udalost.type === 'input' ? 'input' : 'change'].get(pole.id);
  if (pole && obsluha) obsluha(pole, udalost);
}
