// Inline SVG icons; they take the current text colour unless they carry their own.
import { surove, type Html } from '../../present/html';

const svg = (telo: string, trieda = 'ikona'): string =>
  `<svg class="${trieda}" viewBox="0 0 24 24" width="18" height="18" aria-hidden="true" focusable="false" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">${telo}</svg>`;

const IKONY = {
  // The product's mark: a blue document with three white lines and a green circle.
  doklad: `<svg class="ikona logo-ikona" viewBox="0 0 64 64" width="26" height="26" aria-hidden="true" focusable="false"><path d="M14 4h26l12 12v44H14z" fill="#2563eb"/><path d="M40 4v12h12" fill="#93b4f5"/><path d="M22 26h20M22 34h20M22 42h14" stroke="#fff" stroke-width="4" stroke-linecap="round"/><circle cx="48" cy="50" r="10" fill="#16a34a"/></svg>`,
  dokladStiahnut: `<svg class="ikona uvod-ikona" viewBox="0 0 64 64" width="72" height="72" aria-hidden="true" focusable="false"><path d="M14 4h26l12 12v44H14z" fill="#2563eb"/><path d="M40 4v12h12" fill="#93b4f5"/><path d="M22 24h20M22 31h20" stroke="#fff" stroke-width="4" stroke-linecap="round"/><circle cx="46" cy="48" r="12" fill="#16a34a"/><path d="M46 41v12M41 48l5 5 5-5" stroke="#fff" stroke-width="3.5" fill="none" stroke-linecap="round" stroke-linejoin="round"/></svg>`,
  slnko: svg('<circle cx="12" cy="12" r="4"/><path d="M12 2v2M12 20v2M4.9 4.9l1.4 1.4M17.7 17.7l1.4 1.4M2 12h2M20 12h2M4.9 19.1l1.4-1.4M17.7 6.3l1.4-1.4"/>'),
  mesiac: svg('<path d="M21 12.8A9 9 0 1 1 11.2 3a7 7 0 0 0 9.8 9.8z"/>'),
  info: svg('<circle cx="12" cy="12" r="10"/><path d="M12 16v-5M12 8h.01"/>'),
  zavriet: svg('<path d="M18 6 6 18M6 6l12 12"/>'),
  subory: svg('<path d="M14 2H6a2 2 0 0 0-2 2v16a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2V8z"/><path d="M14 2v6h6"/>'),
  priecinok: svg('<path d="M22 19a2 2 0 0 1-2 2H4a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h5l2 3h9a2 2 0 0 1 2 2z"/>'),
  zamok: svg('<rect x="4" y="11" width="16" height="10" rx="2"/><path d="M8 11V7a4 4 0 0 1 8 0v4"/>'),
  fajka: svg('<path d="M20 6 9 17l-5-5"/>'),
  kalendar: svg('<rect x="3" y="5" width="18" height="16" rx="2"/><path d="M16 3v4M8 3v4M3 10h18"/>'),
} as const;

export type NazovIkony = keyof typeof IKONY;

export function ikona(nazov: NazovIkony): Html {
  return surove(IKONY[nazov]);
}
