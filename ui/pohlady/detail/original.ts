// An entry read out of a PDF or an ISDOC package: the container is its original file, the XML
// inside is its text. Both can be saved; a PDF is also shown, or handed to the system's viewer.
import type { Zdroj } from '../../../core/model';
import { html } from '../../../present/html';
import { bezpecnyNazov } from '../../export/nazvy';
import { otvorDialog } from '../../ramec/dialog';
import { ulozSOznamom } from '../../ramec/oznam';
import { platforma } from '../../platforma/zvolena';
import { stav, type Zaznam } from '../../pracovisko/stav';
import { preloz } from '../../slovnik';
import { ukazNahlad } from './prilohy';

const TYP_OBALU = { pdf: 'application/pdf', isdocx: 'application/zip' } as const;

/** True when the entry's file is a container whose bytes the workspace can read again. */
export function maOriginal(z: Zaznam): boolean {
  return z.zdroj.obal !== undefined && stav.vstupy.has(z.id);
}

/** The name "Save XML" offers: the inner file's, else the container's with ".xml". */
export function nazovXml(zdroj: Zdroj): string {
  const vnutri = zdroj.obal?.subor;
  if (vnutri !== undefined) return bezpecnyNazov(vnutri.slice(vnutri.replace(/\\/g, '/').lastIndexOf('/') + 1));
  if (zdroj.obal) return bezpecnyNazov(zdroj.nazov.replace(/\.[^.]*$/, '') + '.xml');
  return zdroj.nazov;
}

/** The container byte for byte, under its own name. */
export async function ulozOriginal(z: Zaznam): Promise<void> {
  const obal = z.zdroj.obal;
  const vstup = stav.vstupy.get(z.id);
  if (!obal || !vstup) return;
  await ulozSOznamom(z.zdroj.nazov, await vstup.nacitaj(), TYP_OBALU[obal.druh]);
}

/**
 * The entry's PDF in the preview dialog, with the way to save it; the desktop program can also
 * hand it to the system's PDF viewer.
 */
export async function ukazOriginal(z: Zaznam): Promise<void> {
  const vstup = stav.vstupy.get(z.id);
  if (z.zdroj.obal?.druh !== 'pdf' || !vstup) return;
  const vAplikacii = platforma().otvorVAplikacii
    ? html`<button type="button" class="tlacidlo" data-akcia="original-v-aplikacii">${preloz('otvorVAplikacii')}</button>`
    : '';
  ukazNahlad(z.zdroj.nazov, await vstup.nacitaj(), TYP_OBALU.pdf, html`${vAplikacii}<button type="button" class="tlacidlo hlavne" data-akcia="uloz-original">${preloz('ulozOriginal')}</button>`);
}

/** The PDF in the desktop's default application; what went wrong replaces the preview. */
export async function otvorOriginalVAplikacii(z: Zaznam): Promise<void> {
  const otvor = platforma().otvorVAplikacii;
  const vstup = stav.vstupy.get(z.id);
  if (!otvor || !vstup) return;
  const chyba = await otvor(z.zdroj.nazov, await vstup.nacitaj());
  if (chyba === undefined) return;
  otvorDialog(html`<h2>${preloz('pdfNeotvorene')}</h2><p class="hlasenie">${chyba}</p>
<div class="modal-akcie"><button type="button" class="tlacidlo hlavne" data-akcia="uloz-original">${preloz('ulozOriginal')}</button></div>`);
}
