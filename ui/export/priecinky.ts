// Folder names by date and counterparty, shared by the sorted copy and the bulk PDF export, so
// that both put a document into the same folders.
import { protistrana } from '../pracovisko/protistrana';
import type { Zaznam } from '../pracovisko/stav';
import { bezpecnyNazov } from './nazvy';

const BEZ_DATUMU = 'bez-datumu';

/** "2026", or "bez-datumu" without an issue date. */
export function priecinokRoka(z: Zaznam): string {
  return z.doklad?.datumVystavenia?.slice(0, 4) || BEZ_DATUMU;
}

/** "2026-03", or "bez-datumu" without an issue date. */
export function priecinokMesiaca(z: Zaznam): string {
  const d = z.doklad?.datumVystavenia ?? '';
  const mesiac = d.slice(5, 7);
  return d && mesiac ? `${d.slice(0, 4)}-${mesiac}` : BEZ_DATUMU;
}

/** The counterparty's name made safe as a folder name. */
export function priecinokFirmy(z: Zaznam): string {
  return bezpecnyNazov(protistrana(z)?.nazov || 'bez-odberatela', 60);
}
