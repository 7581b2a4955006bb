// Page geometry, colours and the drawing primitives shared by every block of the PDF.
import {
  PDFName,
  PDFOperator,
  PDFOperatorNames,
  beginText,
  endText,
  rgb,
  showText,
  type PDFDocument,
  type PDFFont,
  type PDFPage,
  type RGB,
} from '@cantoo/pdf-lib';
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

/** The state while one document is drawn. */
export interface Rozlozenie {
  dokument: PDFDocument;
  strana: PDFPage;
  y: number;
  regular: Pismo;
  tucne: Pismo;
  strany: PDFPage[];
}

export function novaStrana(r: Rozlozenie): void {
  r.strana = r.dokument.addPage([SIRKA_STRANY, VYSKA_STRANY]);
  r.strany.push(r.strana);
  r.y = VRCH;
}

export function zabezpecMiesto(r: Rozlozenie, h: number): void {
  if (r.y - h < SPODOK) novaStrana(r);
}

// One drawn text is one line: pdf-lib would otherwise set line breaks on top of what follows.
function naJedenRiadok(text: string, pismo: Pismo): string {
  return textPreFont(text.replace(/\r\n|\r|\n/g, ' '), pismo);
}

/** A number as content-stream text, to a thousandth of a point. */
export const bod = (n: number): string => String(Math.round(n * 1000) / 1000);

// pdf-lib's drawText adds a fresh font resource to the page for every call, which makes pages
// heavy and slow; each page here names each of its two fonts once.
const menaPisiem = new WeakMap<PDFPage, Map<PDFFont, PDFName>>();

function menoPisma(r: Rozlozenie, pismo: Pismo): PDFName {
  let mena = menaPisiem.get(r.strana);
  if (!mena) {
    mena = new Map();
    menaPisiem.set(r.strana, mena);
  }
  let meno = mena.get(pismo.pdf);
  if (!meno) {
    meno = PDFName.of(`F${mena.size + 1}`);
    r.strana.node.setFontDictionary(meno, pismo.pdf.ref);
    mena.set(pismo.pdf, meno);
  }
  return meno;
}

function kresliText(r: Rozlozenie, text: string, x: number, y: number, velkost: number, pismo: Pismo, farba: RGB): void {
  r.strana.pushOperators(
    beginText(),
    PDFOperator.of(PDFOperatorNames.NonStrokingColorRgb, [bod(farba.red), bod(farba.green), bod(farba.blue)]),
    PDFOperator.of(PDFOperatorNames.SetFontAndSize, [menoPisma(r, pismo), bod(velkost)]),
    PDFOperator.of(PDFOperatorNames.MoveText, [bod(x), bod(y)]),
    showText(pismo.pdf.encodeText(text)),
    endText(),
  );
}

export function pisText(
  r: Rozlozenie,
  text: string,
  x: number,
  y: number,
  velkost = 9,
  pismo: Pismo = r.regular,
  farba: RGB = ATRAMENT,
): void {
  const t = naJedenRiadok(text, pismo);
  if (t === '') return;
  kresliText(r, t, x, y, velkost, pismo, farba);
}

/** Draws the text so that it ends at x. */
export function pisVpravo(
  r: Rozlozenie,
  text: string,
  x: number,
  y: number,
  velkost = 9,
  pismo: Pismo = r.regular,
  farba: RGB = ATRAMENT,
): void {
  const t = naJedenRiadok(text, pismo);
  if (t === '') return;
  kresliText(r, t, x - sirkaTextu(t, pismo, velkost), y, velkost, pismo, farba);
}

export function ciara(r: Rozlozenie, x1: number, x2: number, y: number, hrubka: number, farba: RGB): void {
  r.strana.drawLine({ start: { x: x1, y }, end: { x: x2, y }, thickness: hrubka, color: farba });
}

export function obdlznik(r: Rozlozenie, x: number, y: number, sirka: number, vyska: number, farba: RGB): void {
  r.strana.drawRectangle({ x, y, width: sirka, height: vyska, color: farba, borderWidth: 0 });
}

/** At most n characters (code points, so no surrogate pair is torn). */
export function orez(text: string, n: number): string {
  if (text.length <= n) return text;
  const znaky = Array.from(text);
  return znaky.length <= n ? text : znaky.slice(0, n).join('');
}
