// Shared pieces of the two MK Soft import files.
import { zaokruhliCenty } from '../../present/format';
import { kratkeCislo } from './cislo';

export const DEKLARACIA = '<?xml version="1.0" encoding="windows-1250"?>\r\n';

/** MK Soft's reader expects only the ampersand and the angle brackets escaped. */
export function escapujMk(t: string): string {
  if (!/[&<>]/.test(t)) return t;
  return t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

/** The element, or nothing when the value is absent or empty. */
export function prvok(meno: string, hodnota: string | undefined): string {
  return hodnota === undefined || hodnota === '' ? '' : `<${meno}>${escapujMk(hodnota)}</${meno}>`;
}

/** YYYY-MM-DD as DD.MM.YYYY; anything else unchanged. */
export function datumMk(iso: string | undefined): string | undefined {
  if (iso === undefined) return undefined;
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(iso);
  return m ? `${m[3]}.${m[2]}.${m[1]}` : iso;
}

/** Cents, halves up, in the shortest form with a point: 1350, 310.5. */
export function sumaMk(x: number | undefined): string | undefined {
  return x === undefined ? undefined : kratkeCislo(zaokruhliCenty(x));
}

export const bezMedzier = (t: string | undefined): string | undefined => t?.replace(/\s+/g, '');
