// Windows-1250 for programs that read nothing else. Characters outside the code page fall back
// to their base letter or "?", so the encoding never fails.

const ZNAMY = 0x100;

// One slot per UTF-16 code unit: 0 while unknown, else ZNAMY | byte. The code page's upper half
// (as the WHATWG Encoding Standard maps it) is filled on first use, fallbacks as they are met.
let tabulka: Uint16Array | undefined;

function tabulka1250(): Uint16Array {
  if (tabulka) return tabulka;
  const t = new Uint16Array(0x10000);
  for (let b = 0; b < 0x80; b++) t[b] = ZNAMY | b;
  const dekoder = new TextDecoder('windows-1250');
  for (let b = 0x80; b <= 0xff; b++) t[dekoder.decode(new Uint8Array([b])).charCodeAt(0)] = ZNAMY | b;
  tabulka = t;
  return t;
}

// A diacritic outside the code page falls back to its base letter (ñ to n), anything else to "?".
function nahrada(kod: number): number {
  const zaklad = String.fromCharCode(kod).normalize('NFD').charCodeAt(0);
  return zaklad < 0x80 ? zaklad : 0x3f;
}

export function doCp1250(text: string): Uint8Array {
  const t = tabulka1250();
  const nfc = text.normalize('NFC');
  const vystup = new Uint8Array(nfc.length);
  let n = 0;
  for (let i = 0; i < nfc.length; i++) {
    const kod = nfc.charCodeAt(i);
    if (kod >= 0xd800 && kod <= 0xdbff && i + 1 < nfc.length) {
      const dalsi = nfc.charCodeAt(i + 1);
      if (dalsi >= 0xdc00 && dalsi <= 0xdfff) {
        // Characters beyond the first plane have no base letter in ASCII.
        vystup[n++] = 0x3f;
        i++;
        continue;
      }
    }
    let z = t[kod]!;
    if (z === 0) {
      z = ZNAMY | nahrada(kod);
      t[kod] = z;
    }
    vystup[n++] = z & 0xff;
  }
  return n === vystup.length ? vystup : vystup.slice(0, n);
}
