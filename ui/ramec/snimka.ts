// Giving the page its turn: to handle events between pieces of long work, and to paint.

/**
 * Lets the page handle events and repaint between chunks. A message, unlike a timer, is not
 * clamped or throttled, and a chunk takes longer than a frame, so a paint falls between chunks.
 */
export function uvolni(): Promise<void> {
  if (typeof MessageChannel !== 'function') return new Promise((ok) => setTimeout(ok, 0));
  return new Promise((ok) => {
    const kanal = new MessageChannel();
    kanal.port1.onmessage = () => {
      kanal.port1.close();
      ok();
    };
    kanal.port2.postMessage(null);
  });
}

// Longest wait for a frame: a window that is not drawn (minimized, hidden) gives none.
const NAJDLHSIE_NA_SNIMKU = 500;

/**
 * Settles once the page has been drawn after this call: the next frame's callbacks run before
 * it is drawn, a message posted from them is taken after. At once in a hidden page, and after
 * `najdlhsie` ms at the latest.
 */
export function poSnimke(najdlhsie = NAJDLHSIE_NA_SNIMKU): Promise<void> {
  if (typeof requestAnimationFrame !== 'function' || globalThis.document?.visibilityState === 'hidden') {
    return Promise.resolve();
  }
  return new Promise((ok) => {
    const casovac = setTimeout(ok, najdlhsie);
    requestAnimationFrame(() => {
      void uvolni().then(() => {
        clearTimeout(casovac);
        ok();
      });
    });
  });
}
