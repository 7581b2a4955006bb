// UTF-8 with a byte-order mark: the mark makes spreadsheet programs read the CSV as UTF-8.

export function sBom(text: string): Uint8Array {
  const telo = new TextEncoder().encode(text);
  const vystup = new Uint8Array(telo.length + 3);
  vystup.set([0xef, 0xbb, 0xbf]);
  vystup.set(telo, 3);
  return vystup;
}
