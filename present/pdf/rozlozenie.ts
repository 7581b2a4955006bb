// Page geometry, colours and the drawing primitives shared by every block of the PDF.
// Each page's drawing is written as content-stream text and handed to pdf-lib as one stream
// when the page is complete: pdf-lib's operator objects cost tens of microseconds each in
// WebKit's engine, and a page has a thousand of them with a payment code.
import { PDFName, rgb, type PDFDocument, type PDFFont, type PDFPage, type RGB } from '@cantoo/pdf-lib';
import { sirkaTextu, textPreFont, type Pismo } from './pisma';

export const SIRKA_STRANY = 595.28;
export const VYSKA_STRANY = 841.89;
export const OKRAJ = 40;
export const SIRKA_OBSAHU = SIRKA_STRANY - 2 * OKRAJ;
export const PRAVY_OKRAJ = SIRKA_STRANY - OKRAJ;
export const VRCH = VYSKA_STRANY - OKRAJ;
/** Nothing is started below this height. */
export const SPODOK = 44;

export const ATRAMENT = rgb(0.1, 0.12, 0.16);
export const TLMENA = rgb(0.42, 0.45, 0.5);
export const CIARA = rgb(0.85, 0.87, 0.9);
export const AKCENT = rgb(0.11, 0.33, 0.62);
export const BOX = rgb(0.95, 0.96, 0.98);
export const BIELA = rgb(1, 1, 1);
export const CIERNA = rgb(0, 0, 0);

/** One page and the content-stream operations drawn on it so far. */
export interface Strana {
  pdf: PDFPage;
  obsah: string[];
  /** Resource names of the fonts used on the page. */
  pisma: Map<PDFFont, PDFName>;
}

/** The state while one document is drawn. */
export interface Rozlozenie {
  dokument: PDFDocument;
  strana: Strana;
  y: number;
  regular: Pismo;
  tucne: Pismo;
  strany: Strana[];
}

export function novaStrana(r: Rozlozenie): void {
  r.strana = { pdf: r.dokument.addPage([SIRKA_STRANY, VYSKA_STRANY]), obsah: [], pisma: new Map() };
  r.strany.push(r.strana);
  r.y = VRCH;
}

export function zabezpecMiesto(r: Rozlozenie, h: number): void {
  if (r.y - h < SPODOK) novaStrana(r);
}

/** Gives every page its drawing as one deflate-compressed content stream. */
export function dokonciStrany(r: Rozlozenie): void {
  const kontext = r.dokument.context;
  for (const s of r.strany) {
    const stream = kontext.flateStream(s.obsah.join('\n') + '\n');
    s.pdf.node.addContentStream(kontext.register(stream));
  }
}

/** A number as content-stream text, to a thousandth of a point. */
export const bod = (n: number): string => String(Math.round(n * 1000) / 1000);

const farba = (f: RGB): string => `${bod(f.red)} ${bod(f.green)} ${bod(f.blue)}`;

function menoPisma(r: Rozlozenie, pismo: Pismo): PDFName {
  let meno = r.strana.pisma.get(pismo.pdf);
  if (!meno) {
    meno = PDFName.of(`F${r.strana.pisma.size + 1}`);
    r.strana.pdf.node.setFontDictionary(meno, pismo.pdf.ref);
    r.strana.pisma.set(pismo.pdf, meno);
  }
  return meno;
}

/** Draws one line of text from x, or so that it ends at x; a line break inside would be drawn as a glyph. */
function pis(r: Rozlozenie, vpravo: boolean, text: string, x: number, y: number, velkost: number, pismo: Pismo, f: RGB): void {
  const t = textPreFont(text.replace(/\r\n|\r|\n/g, ' '), pismo);
  if (t === '') return;
  const od = vpravo ? x - sirkaTextu(t, pismo, velkost) : x;
  // The font turns the text into glyph ids and records the glyphs for its subset.
  const glyfy = pismo.pdf.encodeText(t).toString();
  r.strana.obsah.push(`BT ${farba(f)} rg ${menoPisma(r, pismo).toString()} ${bod(velkost)} Tf ${bod(od)} ${bod(y)} Td ${glyfy} Tj ET`);
}

export const pisText = (r: Rozlozenie, text: string, x: number, y: number, velkost = 9, pismo = r.regular, f = ATRAMENT): void =>
  pis(r, false, text, x, y, velkost, pismo, f);

/** Draws the text so that it ends at x. */
export const pisVpravo = (r: Rozlozenie, text: string, x: number, y: number, velkost = 9, pismo = r.regular, f = ATRAMENT): void =>
  pis(r, true, text, x, y, velkost, pismo, f);

export function ciara(r: Rozlozenie, x1: number, x2: number, y: number, hrubka: number, f: RGB): void {
  r.strana.obsah.push(`q ${farba(f)} RG ${bod(hrubka)} w ${bod(x1)} ${bod(y)} m ${bod(x2)} ${bod(y)} l S Q`);
}

/** Filled rectangles in one colour, each given as x, y, width, height. */
export function obdlzniky(r: Rozlozenie, f: RGB, obdlzniky: ReadonlyArray<readonly [number, number, number, number]>): void {
  if (obdlzniky.length === 0) return;
  const cesta = obdlzniky.map(([x, y, w, h]) => `${bod(x)} ${bod(y)} ${bod(w)} ${bod(h)} re`).join('\n');
  r.strana.obsah.push(`q ${farba(f)} rg\n${cesta}\nf Q`);
}

export function obdlznik(r: Rozlozenie, x: number, y: number, sirka: number, vyska: number, f: RGB): void {
  obdlzniky(r, f, [[x, y, sirka, vyska]]);
}

/** At most n characters (code points, so no surrogate pair is torn). */
export function orez(text: string, n: number): string {
  if (text.length <= n) return text;
  const znaky = Array.from(text);
  return znaky.length <= n ? text : znaky.slice(0, n).join('');
}
