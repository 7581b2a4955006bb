// Bytes of a file to text: byte-order mark first, then the encoding the XML
// declaration names, with the WHATWG label table of the engine's TextDecoder.

export interface DekodovanyText {
  text: string;
  /** Name of the encoding used, for display. */
  kodovanie: string;
}

const DEKODERY = new Map<string, TextDecoder | null>();

function dekoder(label: string): TextDecoder | null {
  let d = DEKODERY.get(label);
  if (d === undefined) {
    try {
      d = new TextDecoder(label, { ignoreBOM: true });
    } catch {
      // Unknown labels and the "replacement" encoding are refused by the constructor.
      d = null;
    }
    DEKODERY.set(label, d);
  }
  return d;
}

const DEKLAROVANE = /encoding\s*=\s*["']([A-Za-z0-9._-]+)["']/i;

export function dekodujBajty(bajty: Uint8Array): DekodovanyText {
  const b0 = bajty[0];
  const b1 = bajty[1];
  if (b0 === 0xef && b1 === 0xbb && bajty[2] === 0xbf) {
    return { text: dekoder('utf-8')!.decode(bajty.subarray(3)), kodovanie: 'UTF-8' };
  }
  if (b0 === 0xff && b1 === 0xfe) {
    return { text: dekoder('utf-16le')!.decode(bajty.subarray(2)), kodovanie: 'UTF-16LE' };
  }
  if (b0 === 0xfe && b1 === 0xff) {
    return { text: dekoder('utf-16be')!.decode(bajty.subarray(2)), kodovanie: 'UTF-16BE' };
  }
  const hlavicka = String.fromCharCode(...bajty.subarray(0, 200));
  const m = DEKLAROVANE.exec(hlavicka);
  let label = m ? m[1]!.toLowerCase() : 'utf-8';
  if (label === 'cp1250') label = 'windows-1250';
  const d = dekoder(label);
  if (!d) return { text: dekoder('utf-8')!.decode(bajty), kodovanie: 'UTF-8' };
  return { text: d.decode(bajty), kodovanie: label.toUpperCase() };
}
