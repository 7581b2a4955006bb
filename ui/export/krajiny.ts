// Country names and EU membership as the address exports write them.

const NAZVY: Readonly<Record<string, string>> = {
  SK: 'Slovensko',
  CZ: 'Česká republika',
  AT: 'Rakúsko',
  HU: 'Maďarsko',
  PL: 'Poľsko',
  DE: 'Nemecko',
};

const EU = new Set([
  'AT', 'BE', 'BG', 'HR', 'CY', 'CZ', 'DK', 'EE', 'FI', 'FR', 'DE', 'GR', 'HU', 'IE',
  'IT', 'LV', 'LT', 'LU', 'MT', 'NL', 'PL', 'PT', 'RO', 'SK', 'SI', 'ES', 'SE',
]);

/** The country's name when known, else the code itself. */
export function nazovKrajiny(kod: string): string {
  return NAZVY[kod] ?? kod;
}

export function jeVEu(kod: string): boolean {
  return EU.has(kod);
}

/** At most n UTF-16 code units; an absent value gives the empty text. */
export function orez(t: string | undefined, n: number): string {
  return (t ?? '').slice(0, n);
}
