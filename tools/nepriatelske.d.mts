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
