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
  let text = d.decode(bajty);
  if (d.encoding === 'windows-1252' && C1.test(text)) text = text.replace(C1_VSETKY, (z) => CP1252[z.charCodeAt(0) - 0x80]!);
  return { text, kodovanie: label.toUpperCase() };
}

// Some engines (Node 20) decode the windows-1252 labels as ISO-8859-1; mapping the
// C1 range afterwards gives the same text everywhere. The five bytes that
// windows-1252 leaves undefined map to themselves, as the Encoding Standard says.
const C1 = /[\x80-\x9f]/;
const C1_VSETKY = /[\x80-\x9f]/g;
const CP1252 = [
  '\u20ac', '\x81', '\u201a', '\u0192', '\u201e', '\u2026', '\u2020', '\u2021',
  '\u02c6', '\u2030', '\u0160', '\u2039', '\u0152', '\x8d', '\u017d', '\x8f',
  '\x90', '\u2018', '\u2019', '\u201c', '\u201d', '\u2022', '\u2013', '\u2014',
  '\u02dc', '\u2122', '\u0161', '\u203a', '\u0153', '\x9d', '\u017e', '\u0178',
];
