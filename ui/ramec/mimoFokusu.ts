// Parts of the page the user holds (an open select, a button being pressed) are left alone by redraws.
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
