// After an action changed the workspace: the displayed list is brought up to date, then the page
// is drawn again from the state, which drawing only reads.
import { overNedavne } from '../pohlady/nedavne';
import { render } from '../pohlady/render';
import { prepocitajZobrazene } from '../pracovisko/zobrazene';

export function prekresli(okremFokusu = false): void {
  prepocitajZobrazene();
  render(okremFokusu);
  if (document.querySelector('.nedavne')) overNedavne().catch(() => undefined);
}

/**
 * Brings one drawn part of the page up to date in place. A part holding the focus (an open select,
 * a button being pressed) is the user's for now: it is brought up to date once the focus has left
 * it, if it is still shown then.
 */
export function mimoFokusu(cast: Element | null, obnov: (cast: Element) => void): void {
  if (!cast) return;
  if (!cast.contains(document.activeElement)) {
    obnov(cast);
    return;
  }
  cast.addEventListener(
    'focusout',
    // Where the focus went is known only once the event is over.
    () => setTimeout(() => cast.isConnected && mimoFokusu(cast, obnov), 0),
    { once: true },
  );
}
