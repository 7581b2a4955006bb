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

const ZVLASTNE = /["\r\n,]|^ | $/;

function vUvodzovkach(t: string, oddelovac: string): string {
  const treba = ZVLASTNE.test(t) || t.includes(oddelovac);
  return treba ? '"' + t.replace(/"/g, '""') + '"' : t;
}

/** Rows joined with CR LF, the text ending with CR LF. Numbers with a decimal part end up quoted. */
export function naCsv(riadky: Riadok[], oddelovac = ';', desatinnaCiarka = true): string {
  const casti: string[] = [];
  for (const r of riadky) {
    let riadok = '';
    for (let i = 0; i < r.length; i++) {
      if (i > 0) riadok += oddelovac;
      riadok += vUvodzovkach(textBunky(r[i], desatinnaCiarka), oddelovac);
    }
    casti.push(riadok);
  }
  return casti.length === 0 ? '' : casti.join('\r\n') + '\r\n';
}
