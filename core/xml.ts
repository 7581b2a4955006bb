// A light element tree and the parser that builds it. The same tree serves the
// readers, format detection and the XML tree view, so prefixes and attributes
// are kept as written.
import { SaxesParser } from 'saxes';

export interface XmlAtribut {
  /** Qualified name as written, e.g. "currencyID" or "xmlns:cbc". */
  nazov: string;
  hodnota: string;
}

export interface XmlPrvok {
  /** Local name. */
  nazov: string;
  /** Namespace name; absent when the element has none. */
  ns?: string;
  /** Prefix as written; absent when unprefixed. */
  prefix?: string;
  atributy: XmlAtribut[];
  /** Element children in document order. */
  deti: XmlPrvok[];
  /** Element children and character data (CDATA included) in document order. */
  obsah: Array<XmlPrvok | string>;
}

export interface XmlDokument {
  koren: XmlPrvok;
}

export type VysledokParsovania =
  | { dok: XmlDokument; chyba?: undefined }
  | { dok?: undefined; chyba: string };

/** Deeper nesting than this is refused: no invoice comes near it, hostile files do. */
export const MAX_HLBKA = 256;

const DEKLARACIA = /^<\?xml[^>]*?\?>/;

/**
 * Parses namespace-aware XML 1.0. Only the predefined entities and character
 * references are expanded: a DTD is skipped, so nothing external is ever read
 * and no entity can grow the text.
 */
export function parsujXml(text: string): VysledokParsovania {
  let zaciatok = 0;
  if (text.charCodeAt(0) === 0xfeff) zaciatok = 1;
  const dekl = DEKLARACIA.exec(zaciatok ? text.slice(zaciatok, zaciatok + 4096) : text.slice(0, 4096));
  if (dekl) zaciatok += dekl[0].length;
  while (zaciatok < text.length && jeBiely(text.charCodeAt(zaciatok))) zaciatok++;
  if (zaciatok >= text.length) return { chyba: 'prazdny' };
  const zvysok = text.slice(zaciatok);
  try {
    return { dok: { koren: postavStrom(zvysok) } };
  } catch (e) {
    return { chyba: spravaChyby(e, text.slice(0, zaciatok)) };
  }
}

function jeBiely(c: number): boolean {
  return c === 0x20 || c === 0x0a || c === 0x0d || c === 0x09;
}

class ChybaXml extends Error {}

function postavStrom(text: string): XmlPrvok {
  const parser = new SaxesParser({ xmlns: true, position: true });
  const zasobnik: XmlPrvok[] = [];
  let koren: XmlPrvok | undefined;
  let prvaChyba: string | undefined;

  parser.on('error', (err) => {
    // Stop at the first error; later ones only echo it.
    prvaChyba ??= err.message;
    throw new ChybaXml(prvaChyba);
  });
  parser.on('opentag', (tag) => {
    if (zasobnik.length >= MAX_HLBKA) {
      parser.fail(`elements nested deeper than ${MAX_HLBKA} levels.`);
      return;
    }
    const atributy: XmlAtribut[] = [];
    for (const k in tag.attributes) {
      const a = tag.attributes[k]!;
      atributy.push({ nazov: a.name, hodnota: a.value });
    }
    const prvok: XmlPrvok = { nazov: tag.local, atributy, deti: [], obsah: [] };
    if (tag.uri) prvok.ns = tag.uri;
    if (tag.prefix) prvok.prefix = tag.prefix;
    const rodic = zasobnik[zasobnik.length - 1];
    if (rodic) {
      rodic.deti.push(prvok);
      rodic.obsah.push(prvok);
    } else {
      koren = prvok;
    }
    zasobnik.push(prvok);
  });
  parser.on('closetag', () => {
    zasobnik.pop();
  });
  const pridajText = (t: string): void => {
    const rodic = zasobnik[zasobnik.length - 1];
    if (rodic && t.length) rodic.obsah.push(t);
  };
  parser.on('text', pridajText);
  parser.on('cdata', pridajText);

  parser.write(text).close();
  if (!koren) throw new ChybaXml('document must contain a root element.');
  return koren;
}

/** First line of the parser's message, with the position counted in the original text. */
function spravaChyby(e: unknown, odstranene: string): string {
  let sprava = e instanceof Error ? e.message : '';
  sprava = (sprava.split(/\r\n|\r|\n/, 1)[0] ?? '').trim();
  const m = /^(\d+):(\d+): (.*)$/.exec(sprava);
  if (m) {
    const riadky = odstranene.split(/\r\n|\r|\n/);
    const pridaneRiadky = riadky.length - 1;
    let riadok = Number(m[1]);
    let stlpec = Number(m[2]);
    if (riadok === 1) stlpec += riadky[riadky.length - 1]!.length;
    riadok += pridaneRiadky;
    sprava = `line ${riadok}, column ${stlpec}: ${m[3]}`;
  }
  if (!sprava) sprava = 'XML';
  return sprava.length > 300 ? sprava.slice(0, 300) : sprava;
}
