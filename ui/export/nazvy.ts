// File names made from document data: never a path, never a name the desktop refuses.

const ZAKAZANE = /[<>:"/\\|?*\u0000-\u001f]/g;

/** A name safe in any folder of any desktop system, cut to `max` characters. */
export function bezpecnyNazov(text: string, max = 80): string {
  let s = text
    .normalize('NFC')
    .replace(ZAKAZANE, '_')
    .replace(/\s+/g, ' ')
    .trim()
    .replace(/[. ]+$/, '');
  if (s === '') s = '_';
  if (s.length <= max) return s;
  // Never leave half of a surrogate pair at the cut.
  let konec = max;
  const c = s.charCodeAt(konec - 1);
  if (c >= 0xd800 && c <= 0xdbff) konec--;
  return s.slice(0, konec);
}
