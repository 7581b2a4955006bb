// The two PDF fonts: decoded from the document's Base64 once, parsed once, and measured
// from a per-code-point width table, so that wrapping many lines costs no text shaping.
import type { PDFDocument, PDFFont } from '@cantoo/pdf-lib';
import fontkit, { type Font } from '@pdf-lib/fontkit';
import { base64NaBajty } from '../../core/base64';

/** What the layout knows about one font, shared by every export of the program's life. */
export interface MetrikaPisma {
  /** The code points the font has a glyph for. */
  znaky: ReadonlySet<number>;
  /** Advance width of a code point in thousandths of the font size. */
  sirka(kod: number): number;
}

/** A font embedded into one PDF, with its shared metrics. */
export interface Pismo {
  pdf: PDFFont;
  metrika: MetrikaPisma;
}

type Rez = 'regular' | 'tucne';

interface NacitanePismo {
  bajty: Uint8Array;
  font: Font;
  metrika: MetrikaPisma;
}

const nacitane = new Map<Rez, NacitanePismo>();

function metrikaFontu(font: Font): MetrikaPisma {
  const znaky = new Set<number>(font.characterSet);
  const mierka = 1000 / font.unitsPerEm;
  const sirky = new Map<number, number>();
  return {
    znaky,
    sirka(kod: number): number {
      let s = sirky.get(kod);
      if (s === undefined) {
        // A code point the font lacks is drawn as glyph 0, which fontkit also returns here.
        const g = font.glyphForCodePoint(kod);
        s = (g ? g.advanceWidth : 0) * mierka;
        sirky.set(kod, s);
      }
      return s;
    },
  };
}

interface ZapisovacFontkitu {
  pos: number;
  push(kus: Uint8Array | null): boolean;
  flush(): void;
}

interface PodmnozinaFontkitu {
  includeGlyph(g: number | object): number;
  encode(zapisovac: ZapisovacFontkitu): void;
  encodeStream(): ZapisovacFontkitu;
}

type NovyZapisovac = new () => ZapisovacFontkitu;

/**
 * The subset's bytes at once: the subsetter writes into a stream object, collected here as it
 * pushes, instead of the library's own stream that starts only on a later timer tick (a wait of
 * one or more milliseconds for every document). Undefined when the stream class does not behave
 * as expected; then the timer-driven way serves.
 */
function zapisPodmnoziny(font: Font): ((s: PodmnozinaFontkitu) => Uint8Array) | undefined {
  const zapis = (Zapisovac: NovyZapisovac, s: PodmnozinaFontkitu): Uint8Array => {
    const z = new Zapisovac();
    const kusy: Uint8Array[] = [];
    z.push = (kus) => {
      if (kus) kusy.push(new Uint8Array(kus));
      return true;
    };
    s.encode(z);
    z.flush();
    const vysledok = new Uint8Array(kusy.reduce((n, k) => n + k.length, 0));
    let i = 0;
    for (const k of kusy) {
      vysledok.set(k, i);
      i += k.length;
    }
    return vysledok;
  };
  try {
    // The stream class, taken from a throwaway subset of the missing glyph alone.
    const vzor = font.createSubset() as unknown as PodmnozinaFontkitu;
    const Zapisovac = Object.getPrototypeOf(vzor.encodeStream()).constructor as NovyZapisovac;
    const skuska = zapis(Zapisovac, font.createSubset() as unknown as PodmnozinaFontkitu);
    // A TrueType file: its version tag ("true" or 1.0), then a table directory.
    const znacka = String.fromCharCode(...skuska.subarray(0, 4));
    if (skuska.length < 12 || (znacka !== 'true' && znacka !== '\0\x01\0\0')) return undefined;
    return (s) => zapis(Zapisovac, s);
  } catch {
    return undefined;
  }
}

// pdf-lib calls a subset's `encode()` without arguments when it exists, as newer fontkit builds
// define it; this build's `encode` wants a stream, so pdf-lib gets an `encode()` that returns
// the bytes, or else only `encodeStream()`.
function prisposobPodmnozinu(font: Font): void {
  const povodna = font.createSubset.bind(font);
  const zapis = zapisPodmnoziny(font);
  font.createSubset = () => {
    const s = povodna() as unknown as PodmnozinaFontkitu;
    const includeGlyph = (g: number | object): number => s.includeGlyph(g);
    const podmnozina = zapis
      ? { includeGlyph, encode: () => zapis(s) }
      : { includeGlyph, encodeStream: () => s.encodeStream() };
    return podmnozina as unknown as ReturnType<typeof povodna>;
  };
}

interface GlyfFontkitu {
  id: number;
  advanceWidth: number;
  _decode(): unknown;
}

interface VnutroFontkitu {
  getGlyph(id: number, znaky?: number[]): GlyfFontkitu | null;
  glyphForCodePoint(kod: number): GlyfFontkitu;
  layout(text: string): { glyphs: GlyfFontkitu[] };
}

/**
 * Two shortcuts that keep a PDF within a few milliseconds (fontkit 1.1 as locked):
 * - the subsetter decodes the outline of every glyph it copies, for every document; the
 *   outline of a glyph never changes, so it is decoded once;
 * - pdf-lib gets glyphs through full text shaping, which costs more than all the rest of
 *   the drawing; it uses nothing but the glyph ids and advances (no kerning, no positions),
 *   so a direct character-to-glyph lookup gives the same PDF for the scripts these fonts cover.
 */
function zrychliFont(font: Font): void {
  const f = font as unknown as VnutroFontkitu;
  const povodnyGlyf = f.getGlyph.bind(f);
  const upravene = new Set<number>();
  f.getGlyph = (id, znaky) => {
    const g = povodnyGlyf(id, znaky);
    if (g && !upravene.has(id)) {
      upravene.add(id);
      const dekoduj = g._decode.bind(g);
      let hotovo = false;
      let obrys: unknown;
      g._decode = () => {
        if (!hotovo) {
          obrys = dekoduj();
          hotovo = true;
        }
        return obrys;
      };
    }
    return g;
  };
  const glyfy = new Map<number, GlyfFontkitu>();
  f.layout = (text) => {
    const glyphs: GlyfFontkitu[] = [];
    for (const z of text) {
      const kod = z.codePointAt(0)!;
      let g = glyfy.get(kod);
      if (!g) {
        g = f.glyphForCodePoint(kod);
        glyfy.set(kod, g);
      }
      glyphs.push(g);
    }
    return { glyphs };
  };
}

function nacitaj(rez: Rez): NacitanePismo {
  let p = nacitane.get(rez);
  if (!p) {
    const bajty = base64NaBajty(rez === 'regular' ? __PISMO_REGULAR__ : __PISMO_TUCNE__);
    const font = fontkit.create(bajty);
    prisposobPodmnozinu(font);
    zrychliFont(font);
    p = { bajty, font, metrika: metrikaFontu(font) };
    nacitane.set(rez, p);
  }
  return p;
}

/** The metrics of the regular or bold font (decodes the fonts on first use). */
export function metrika(rez: Rez): MetrikaPisma {
  return nacitaj(rez).metrika;
}

// pdf-lib parses the font bytes again for every document; hand it the font parsed once.
// Each document still builds its own subset from it.
type Fontkit = Parameters<PDFDocument['registerFontkit']>[0];
const fontkitSPamatou = {
  create(bajty: Uint8Array, postscriptName?: string): Font {
    for (const p of nacitane.values()) if (p.bajty === bajty) return p.font;
    return fontkit.create(bajty, postscriptName);
  },
} as unknown as Fontkit;

let poradiePodmnoziny = 0;

// A subset font's name starts with six capital letters and "+", different for every subset,
// so that readers know it is a subset and a combined file never confuses two of them.
function menoPodmnoziny(font: Font): string {
  let n = poradiePodmnoziny++;
  let znacka = '';
  for (let i = 0; i < 6; i++) {
    znacka = String.fromCharCode(65 + (n % 26)) + znacka;
    n = Math.floor(n / 26);
  }
  return `${znacka}+${font.postscriptName}`;
}

/** Embeds both fonts into a document as subsets with a Unicode mapping. */
export async function vlozPisma(dokument: PDFDocument): Promise<{ regular: Pismo; tucne: Pismo }> {
  dokument.registerFontkit(fontkitSPamatou);
  const vloz = async (p: NacitanePismo): Promise<Pismo> => ({
    pdf: await dokument.embedFont(p.bajty, { subset: true, customName: menoPodmnoziny(p.font) }),
    metrika: p.metrika,
  });
  return { regular: await vloz(nacitaj('regular')), tucne: await vloz(nacitaj('tucne')) };
}

/**
 * The text reduced to what the font can show: NFC, TAB as a space, line feeds kept,
 * a missing letter by its base letter (first code point of its NFD form), else "?".
 */
export function textPreFont(text: string, pismo: Pismo | MetrikaPisma): string {
  const znaky = 'metrika' in pismo ? pismo.metrika.znaky : pismo.znaky;
  let vysledok = '';
  for (const z of text.normalize('NFC').replace(/\t/g, ' ')) {
    const kod = z.codePointAt(0)!;
    if (kod === 0x0a || znaky.has(kod)) {
      vysledok += z;
      continue;
    }
    const zaklad = z.normalize('NFD').codePointAt(0)!;
    vysledok += znaky.has(zaklad) ? String.fromCodePoint(zaklad) : '?';
  }
  return vysledok;
}

/** Width in points of a text at a size (the text as drawn: no kerning, as pdf-lib draws it). */
export function sirkaTextu(text: string, pismo: Pismo, velkost: number): number {
  let s = 0;
  for (const z of text) s += pismo.metrika.sirka(z.codePointAt(0)!);
  return (s * velkost) / 1000;
}

/**
 * Word wrap to a maximum width: paragraphs at line breaks, words at white space, and a word
 * wider than the width cut into the longest pieces that fit (at least one character each).
 * An empty paragraph gives an empty line; the result is never empty.
 */
export function zalomRiadky(text: string, pismo: Pismo, velkost: number, maxSirka: number): string[] {
  const riadky: string[] = [];
  const sirka = (t: string): number => sirkaTextu(t, pismo, velkost);
  for (const odsek of text.split(/\r?\n/)) {
    const slova = textPreFont(odsek, pismo).split(/\s+/).filter((s) => s !== '');
    let riadok = '';
    for (const slovo of slova) {
      const skusba = riadok ? riadok + ' ' + slovo : slovo;
      if (sirka(skusba) <= maxSirka) {
        riadok = skusba;
        continue;
      }
      if (riadok) riadky.push(riadok);
      // The word is cut by walking an index through it: re-measuring and re-slicing the rest
      // at every cut made a long word (a hostile 40 MB note) quadratic.
      let od = 0;
      for (;;) {
        let i = od;
        let s = 0;
        let pocet = 0;
        while (i < slovo.length) {
          const kod = slovo.codePointAt(i)!;
          // Summed as sirkaTextu sums, so both agree on what fits; a first character that is
          // too wide alone still starts a piece.
          const dalsi = s + pismo.metrika.sirka(kod);
          if ((dalsi * velkost) / 1000 > maxSirka && pocet > 0) break;
          s = dalsi;
          pocet++;
          i += kod > 0xffff ? 2 : 1;
        }
        if (i >= slovo.length) break;
        riadky.push(slovo.slice(od, i));
        od = i;
      }
      riadok = slovo.slice(od);
    }
    riadky.push(riadok);
  }
  return riadky;
}
