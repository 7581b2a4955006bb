// Saving PDFs: the shown document from the detail view, and the selected documents in bulk,
// one file each (flat, in year/month folders or per counterparty) or one combined file.
import { html } from '../../present/html';
import type { Akcia } from '../ramec/akcie';
import { hlasenieHotovo, otvorDialog, zavriDialog } from '../ramec/dialog';
import { zipBezKompresie } from './zipBezKompresie';
import { dnesUtc } from '../../present/kontrola';
import { nacitajKniznicePdf } from './kniznicePdf';
import type { SuborNaZapis } from '../platforma/platforma';
import { platforma } from '../platforma/zvolena';
import { bezpecnyNazov } from './nazvy';
import { priecinokFirmy, priecinokMesiaca, priecinokRoka } from './priecinky';
import { ulozSOznamom } from '../ramec/oznam';
import { poSnimke } from '../ramec/snimka';
import { protistrana } from '../pracovisko/protistrana';
import { preloz } from '../slovnik';
import { stav, type Zaznam } from '../pracovisko/stav';
import { vyberNaAkciu } from '../pracovisko/zobrazene';

export type SchemaPdf = 'plocho' | 'rokMesiac' | 'firma' | 'jedno';

// The PDF writer and its fonts are evaluated on the first export, not at start; in the built
// document its libraries come from a script of their own, run then too.
export const pdfModul = (): Promise<typeof import('../../present/pdf')> => {
  if (typeof __KNIZNICE_PDF_ZVLAST__ !== 'undefined') nacitajKniznicePdf();
  return import('../../present/pdf');
};

const SCHEMY_SUBOROV: readonly SchemaPdf[] = ['plocho', 'rokMesiac', 'firma'];
const PDF = 'application/pdf';

/** "<number> <counterparty>.pdf"; the file name without its extension stands in for a missing number. */
export function nazovPdf(z: Zaznam): string {
  const cislo = z.doklad?.cislo || z.zdroj.nazov.replace(/\.(xml|isdoc|pdf|isdocx)$/i, '');
  return bezpecnyNazov(`${cislo} ${protistrana(z)?.nazov ?? ''}`.trim(), 90) + '.pdf';
}

/** Where the entry's PDF goes under the chosen folder, "/" separated. */
export function cestaPdf(z: Zaznam, schema: SchemaPdf): string {
  const nazov = nazovPdf(z);
  if (schema === 'rokMesiac') return `${priecinokRoka(z)}/${priecinokMesiaca(z)}/${nazov}`;
  if (schema === 'firma') return `${priecinokFirmy(z)}/${nazov}`;
  return nazov;
}

/** Entries the bulk export takes: those with a complete document, in the order of the list. */
export function zaznamyNaPdf(): Zaznam[] {
  return vyberNaAkciu().filter((z) => z.doklad !== undefined && !z.doklad.neuplny);
}

async function pdfJeden(): Promise<void> {
  const z = stav.polozky.find((x) => x.id === stav.detailId);
  if (!z?.doklad) return;
  const { dokladNaPdf } = await pdfModul();
  await ulozSOznamom(nazovPdf(z), await dokladNaPdf(z.doklad, z.zdroj), PDF);
}

export function dialogPdf(): void {
  const n = zaznamyNaPdf().length;
  const moznost = (hodnota: SchemaPdf, kluc: string, zvolena = false) =>
    html`<label><input type="radio" name="pdfsch" value="${hodnota}"${zvolena ? html` checked` : ''}> ${preloz(kluc)}</label>`;
  otvorDialog(html`<h2>${preloz('exportPdf')}</h2>
<p><b>${preloz('dokladov', { n })}</b></p>
<div class="pdf-schemy">${SCHEMY_SUBOROV.map((s, i) => moznost(s, 'pdfSch.' + s, i === 0))}${moznost('jedno', 'pdfJedno')}</div>
<div class="modal-akcie"><button type="button" class="tlacidlo hlavne" data-akcia="pdf-spusti">${preloz('exportPdf')}</button></div>
<div id="pdf-priebeh" class="muted"></div>`);
}

function zvolenaSchema(): SchemaPdf {
  const v = document.querySelector<HTMLInputElement>('#modal input[name="pdfsch"]:checked')?.value;
  return (['jedno', ...SCHEMY_SUBOROV] as const).find((s) => s === v) ?? 'plocho';
}

export async function pdfVybranych(): Promise<void> {
  const schema = zvolenaSchema();
  const zaznamy = zaznamyNaPdf();
  const tlacidlo = document.querySelector<HTMLButtonElement>('#modal [data-akcia="pdf-spusti"]');
  // One run at a time: a second click would start a second export of the same entries.
  tlacidlo?.setAttribute('disabled', '');
  const { dokladNaPdf, spojPdf } = await pdfModul();
  const subory: SuborNaZapis[] = [];
  let chybne = 0;
  for (let i = 0; i < zaznamy.length; i++) {
    const z = zaznamy[i]!;
    try {
      subory.push({ relativna: cestaPdf(z, schema), data: await dokladNaPdf(z.doklad!, z.zdroj) });
    } catch {
      // A document the layout cannot draw is counted as an error; the others are still written.
      chybne++;
    }
    if (i % 5 === 0 || i === zaznamy.length - 1) {
      const priebeh = document.getElementById('pdf-priebeh');
      if (priebeh) priebeh.textContent = preloz('pdfPrebieha', { n: i + 1, spolu: zaznamy.length });
      // A short wait at most: a minimized window paints no frames and must not slow the export.
      await poSnimke(100);
    }
  }
  zavriDialog();
  if (schema === 'jedno') {
    if (subory.length > 0) await ulozSOznamom(`faktury-${dnesUtc()}.pdf`, await spojPdf(subory.map((s) => s.data)), PDF);
    return;
  }
  if (subory.length === 1) {
    const s = subory[0]!;
    await ulozSOznamom(s.relativna.slice(s.relativna.lastIndexOf('/') + 1), s.data, PDF);
    return;
  }
  if (subory.length === 0 && chybne === 0) return;
  const r =
    subory.length === 0
      ? { zapisane: 0, chyby: [] }
      : await platforma().zapisSubory(subory, `faktury-pdf-${dnesUtc()}.zip`, (s) =>
          zipBezKompresie(s.map((x) => ({ cesta: x.relativna, data: x.data }))),
          preloz('titulok.pdfPriecinok'),
        );
  if (!r) return;
  const chyby = r.chyby.length + chybne;
  hlasenieHotovo(
    html`${preloz('pdfHotovo', { n: r.zapisane ?? 0 })}${chyby > 0 ? html`<br>${preloz('chyby', { n: chyby })}` : ''}`,
    r,
  );
}

export const akciePdf: Readonly<Record<string, Akcia>> = {
  'pdf-jeden': () => pdfJeden(),
  'pdf-dialog': () => dialogPdf(),
  'pdf-spusti': () => pdfVybranych(),
};
