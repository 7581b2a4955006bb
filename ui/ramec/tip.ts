// The page's own tooltip for cut text in the list. The engine's native tooltip (a `title`) stays on
// screen over whatever a click opens, until the pointer moves again; this one goes with the click.
let tip: HTMLElement | undefined;

function skry(): void {
  if (tip) tip.hidden = true;
}

function ukaz(e: Event): void {
  const ciel = e.target instanceof Element ? e.target.closest<HTMLElement>('[data-tip]') : null;
  const text = ciel?.dataset.tip;
  // Only text that is cut needs it; whole text would only be repeated.
  if (!ciel || !text || ciel.scrollWidth <= ciel.clientWidth) return skry();
  tip ??= document.body.appendChild(Object.assign(document.createElement('div'), { id: 'tip', className: 'tip', hidden: true }));
  tip.setAttribute('aria-hidden', 'true');
  tip.textContent = text;
  const b = ciel.getBoundingClientRect();
  tip.style.left = `${Math.max(4, Math.min(b.left, innerWidth - 420))}px`;
  tip.style.top = `${b.bottom + 4}px`;
  tip.hidden = false;
}

/** Listens on the whole page, once: pointing at cut text shows it whole; any press, key or scroll hides it. */
export function zapniTipy(): void {
  document.addEventListener('mouseover', ukaz);
  for (const udalost of ['mousedown', 'keydown', 'scroll', 'wheel', 'blur']) document.addEventListener(udalost, skry, true);
}

/** Hidden whenever the page is drawn anew: what it described may be gone. */
export const skryTip = skry;
