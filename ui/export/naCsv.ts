// CSV as spreadsheet programs in Slovakia read it: ";" between cells and a decimal comma.
import { kratkeCislo } from './cislo';
import type { Riadok } from './tabulka';

function textBunky(b: Riadok[number], desatinnaCiarka: boolean): string {
  if (b === undefined) return '';
  if (typeof b === 'number') {
    const t = kratkeCislo(b);
    return desatinnaCiarka ? t.replace('.', ',') : t;
  }
  return b;
}

function vUvodzovkach(t: string, oddelovac: string): string {
  const treba =
    t.includes('"') || t.includes(oddelovac) || t.includes(',') || t.includes('\r') || t.includes('\n') ||
    t.startsWith(' ') || t.endsWith(' ');
  return treba ? '"' + t.replace(/"/g, '""') + '"' : t;
}

/** Rows joined with CR LF, the text ending with CR LF. Numbers with a decimal part end up quoted. */
export function naCsv(riadky: Riadok[], oddelovac = ';', desatinnaCiarka = true): string {
  let vystup = '';
  for (const r of riadky) {
    vystup += r.map((b) => vUvodzovkach(textBunky(b, desatinnaCiarka), oddelovac)).join(oddelovac) + '\r\n';
  }
  return vystup;
}
