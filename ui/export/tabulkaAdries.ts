// The address book as a table for accounting programs: 25 columns with the domestic,
// mobile-number and EU rules.
import { zaokruhliCenty } from '../../present/format';
import type { Firma } from '../pracovisko/firmy';
import { jeVEu, nazovKrajiny, orez } from './krajiny';
import type { Riadok } from './tabulka';

export const HLAVICKA_ADRIES = [
  'Ico', 'Dic', 'IcDph', 'RegCisloZahr', 'FyzOsoba', 'Nazov1', 'Nazov2', 'KontaktOsoba', 'Ulica',
  'Psc', 'Obec', 'Stat', 'KodStatu', 'EU', 'Telefon', 'Fax', 'Mobil', 'Email', 'Iban', 'CisloUctu',
  'Rola', 'PocetFaktur', 'PrvaFaktura', 'PoslednaFaktura', 'ObratSDph',
] as const;

/** Column widths of the address sheet, in characters. */
export const SIRKY_ADRIES = [10, 12, 15, 10, 6, 36, 24, 18, 30, 7, 20, 14, 6, 4, 14, 12, 14, 26, 26, 16, 14, 8, 11, 11, 12];

/** `krajina`, else the VAT number's two-letter prefix, else SK. */
export function kodKrajiny(f: Firma): string {
  if (f.krajina) return f.krajina;
  const predpona = (f.icDph ?? '').slice(0, 2);
  return /^[A-Z]{2}$/.test(predpona) ? predpona : 'SK';
}

/** A Slovak mobile number (+421 9…, 09…), spaces kept as written; else undefined. */
export function mobil(telefon: string | undefined): string | undefined {
  if (!telefon) return undefined;
  const t = telefon.replace(/\s+/g, '');
  return t.startsWith('+4219') || t.startsWith('09') ? telefon : undefined;
}

function riadokFirmy(f: Firma): Riadok {
  const kod = kodKrajiny(f);
  const domaci = kod === 'SK';
  const mob = mobil(f.telefon);
  return [
    domaci ? (f.ico ?? '') : '',
    domaci ? (f.dic ?? '') : '',
    f.icDph ?? '',
    domaci ? '' : (f.ico ?? ''),
    '',
    orez(f.nazov, 40),
    orez(f.nazov2, 40),
    orez(f.kontaktOsoba, 40),
    orez(f.ulica, 40),
    orez(f.psc, 5),
    orez(f.mesto, 40),
    nazovKrajiny(kod),
    kod,
    jeVEu(kod) ? 'A' : '',
    mob ? '' : orez(f.telefon, 30),
    orez(f.fax, 20),
    orez(mob, 20),
    orez(f.email, 60),
    f.iban ?? '',
    f.ucet ?? '',
    f.role.join(','),
    f.pocet,
    f.prva ?? '',
    f.posledna ?? '',
    zaokruhliCenty(f.obrat),
  ];
}

export function tabulkaAdries(firmy: readonly Firma[]): Riadok[] {
  return [[...HLAVICKA_ADRIES], ...firmy.map(riadokFirmy)];
}
