// A bare document built from a file name such as "Faktúra, 3.2.2026 Firma a.s. F-12.xml",
// for files that are empty or cannot be read.
import { novyDoklad, type Doklad, type Druh } from './model';

const VZOR = /^(.*?),\s*(\d{1,2}\.\d{1,2}\.\d{4})\s+(.*?)\s+(\S+)\.xml$/i;

export function dokladZNazvu(nazov: string): Doklad | undefined {
  const m = VZOR.exec(nazov.normalize('NFC'));
  if (!m) return undefined;
  const [den, mesiac, rok] = m[2]!.split('.') as [string, string, string];
  const druhText = m[1]!.toLowerCase();
  let druh: Druh = 'faktura';
  if (druhText.includes('dobropis')) druh = 'dobropis';
  else if (druhText.includes('dodac')) druh = 'dodaci';
  else if (druhText.includes('zaloh') || druhText.includes('záloh')) druh = 'zalohova';
  const d = novyDoklad('nazov-suboru', 'názov súboru', 'EUR');
  d.druh = druh;
  d.cislo = m[4]!;
  d.datumVystavenia = `${rok}-${mesiac.padStart(2, '0')}-${den.padStart(2, '0')}`;
  const odberatel = m[3]!.trim();
  if (odberatel) d.odberatel.nazov = odberatel;
  d.neuplny = true;
  return d;
}
