export const korenRepa: string;
export const korpus: string;
export interface NepriatelskeXml {
  nazov: string;
  popis: string;
  /** Built on demand: some are tens of megabytes. */
  bajty(): Uint8Array;
  /** true: a document must come out; false: must not; undefined: either. */
  doklad: boolean | undefined;
}
export interface NepriatelskyZip {
  nazov: string;
  popis: string;
  bajty: Uint8Array;
  /** Most invoice files the intake may take from it. */
  faktury: number;
}
export function zakladnaFaktura(): string;
export function sVlozenym(xml: string, faktura?: string): string;
export function sDoctype(podmnozina: string, faktura?: string): string;
export function nepriatelskeXml(): NepriatelskeXml[];
export function nepriatelskeZip(): NepriatelskyZip[];
export interface NepriatelskePdf {
  nazov: string;
  popis: string;
  /** Built on demand: some are megabytes. */
  bajty(): Uint8Array;
  /** How many embedded files must come out with their data. */
  subory: number;
  /** A message key the reading must give. */
  sprava?: string;
}
export interface StreamPdf {
  slovnik: string;
  data: Uint8Array;
  dlzka?: number | string;
}
export function zostavPdf(
  objekty: Array<string | StreamPdf | undefined>,
  volby?: { koren?: number; trailer?: string; predtym?: Uint8Array; prvy?: number },
): Uint8Array;
export function objektyPrilohy(xml: string, volby?: { prvy?: number; strom?: number; data?: StreamPdf }): Array<string | StreamPdf>;
export function nepriatelskePdf(): NepriatelskePdf[];
