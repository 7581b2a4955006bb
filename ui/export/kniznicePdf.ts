// The PDF libraries are a megabyte and a half of code that no start needs. The document carries
// them as a script of type text/plain, and the first PDF runs it as a script of the page; the
// policy admits it by its hash, as it does the main script.

declare global {
  // eslint-disable-next-line no-var
  var __qlnKniznicePdf: unknown;
}

/** Runs the libraries' script once; throws when the document lacks it or the policy refused it. */
export function nacitajKniznicePdf(): void {
  if (globalThis.__qlnKniznicePdf) return;
  const zdroj = document.getElementById('kniznice-pdf');
  if (!zdroj?.textContent) throw new Error('v dokumente chýbajú knižnice PDF');
  const skript = document.createElement('script');
  skript.textContent = zdroj.textContent;
  document.head.append(skript);
  skript.remove();
  if (!globalThis.__qlnKniznicePdf) throw new Error('knižnice PDF sa nespustili');
}
