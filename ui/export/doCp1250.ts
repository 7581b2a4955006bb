// Windows-1250 for programs that read nothing else. Characters outside the code page fall back
// to their base letter or "?", so the encoding never fails.

let tabulka: Map<number, number> | undefined;

// The upper half as the WHATWG Encoding Standard maps it; built once, on first use.
function tabulka1250(): Map<number, number> {
  if (tabulka) return tabulka;
  const dekoder = new TextDecoder('windows-1250');
  tabulka = new Map();
  for (let b = 0x80; b <= 0xff; b++) {
    const znak = dekoder.decode(new Uint8Array([b]));
    tabulka.set(znak.codePointAt(0)!, b);
  }
  return tabulka;
}

export function doCp1250(text: string): Uint8Array {
  const t = tabulka1250();
  const nfc = text.normalize('NFC');
  const vystup = new Uint8Array(nfc.length);
  let n = 0;
  for (const znak of nfc) {
    const kod = znak.codePointAt(0)!;
    if (kod < 0x80) {
      vystup[n++] = kod;
      continue;
    }
    const b = t.get(kod);
    if (b !== undefined) {
      vystup[n++] = b;
      continue;
    }
    const zaklad = znak.normalize('NFD').charCodeAt(0);
    vystup[n++] = zaklad < 0x80 ? zaklad : 0x3f;
  }
  return vystup.slice(0, n);
}
