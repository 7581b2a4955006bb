// The MK Soft address import file, encoded in Windows-1250.
import type { Firma } from '../pracovisko/firmy';
import { doCp1250 } from './doCp1250';
import { jeVEu, nazovKrajiny, orez } from './krajiny';
import { bezMedzier, DEKLARACIA, prvok } from './mkSoft';

function firma(f: Firma, poradie: number): string {
  // Only `krajina` decides here; the VAT-number prefix is not consulted.
  const kod = f.krajina || 'SK';
  const domaci = kod === 'SK';
  const L3 = '\n\t\t\t';
  let t = '\n\t\t<firma>';
  t += L3 + (f.ico || f.icDph || f.dic ? '' : prvok('id', String(poradie))) +
    (domaci ? prvok('ico', f.ico) + prvok('dic', f.dic) : prvok('regcislozahr', f.ico)) + prvok('icdph', f.icDph);
  t += L3 + prvok('nazov1', orez(f.nazov, 40)) + prvok('nazov2', orez(f.nazov2, 40)) + prvok('kontaktosoba', orez(f.kontaktOsoba, 40));
  t += L3 + prvok('ulica', orez(f.ulica, 40)) + prvok('psc', orez(f.psc, 5)) + prvok('obec', orez(f.mesto, 40)) +
    prvok('stat', nazovKrajiny(kod)) + prvok('kodstatu', kod) + prvok('eu', jeVEu(kod) ? 'A' : '');
  t += L3 + prvok('telefon', orez(f.telefon, 30)) + prvok('fax', orez(f.fax, 20)) + prvok('email', orez(f.email, 60));
  if (f.prevadzky.size > 0) {
    t += L3 + '<prevadzky>';
    let n = 0;
    for (const p of f.prevadzky.values()) {
      n += 1;
      t += L3 + '<prevadzka>' + prvok('kod', String(n).padStart(3, '0')) + prvok('nazov1', orez(p.nazov, 40)) +
        prvok('nazov2', orez(p.nazov2, 40)) + prvok('ulica', orez(p.ulica, 40)) + prvok('psc', orez(bezMedzier(p.psc), 5)) +
        prvok('obec', orez(p.mesto, 40)) + '</prevadzka>';
    }
    t += L3 + '</prevadzky>';
  }
  t += '\n\t\t</firma>';
  return t;
}

/** Parties numbered from 1 in address-book order. */
export function mkSoftAdresy(firmy: readonly Firma[]): Uint8Array {
  let t = DEKLARACIA + '<data>\r\n\t<firmy>';
  firmy.forEach((f, i) => {
    t += firma(f, i + 1);
  });
  t += '\r\n\t</firmy>\r\n</data>\r\n';
  return doCp1250(t);
}
