// The validation report of one document or of the selection: CSV rows and the PDF's content,
// worded in the interface language; a document without findings still gets its row with the verdict.
import { validuj, type Nalez, type Validacia } from '../../present/validacia/validacia';
import { html } from '../../present/html';
import type { DokladReportu, Report } from '../../present/pdf/reportValidacie';
import type { Akcia } from '../ramec/akcie';
import { otvorDialog, zavriDialog } from '../ramec/dialog';
import { ulozSOznamom } from '../ramec/oznam';
import { poSnimke, uvolni } from '../ramec/snimka';
import { dnesUtc } from '../../present/kontrola';
import type { Zaznam } from '../pracovisko/stav';
import { stav } from '../pracovisko/stav';
import { maText, textZaznamu } from '../pracovisko/obsah';
import { vyberNaAkciu } from '../pracovisko/zobrazene';
import { uplnaValidacia } from '../prijem/overenieNaPozadi';
import { nazovSady, textNalezuVJazyku, textVerdiktu } from '../pohlady/textyValidacie';
import { preloz } from '../slovnik';
import { naCsv } from './naCsv';
import { sBom } from './sBom';
import type { Riadok } from './tabulka';
import { pdfModul } from './ulozeniePdf';

export interface DokladNaReport {
  subor: string;
  cislo: string;
  validacia: Validacia;
}

function miesto(n: Nalez): string {
  return n.riadok !== undefined ? `${n.cesta} (${preloz('val.riadok', { r: n.riadok })})` : n.cesta;
}

const zavaznost = (n: Nalez): string => preloz(n.zavaznost === 'fatal' ? 'val.chyba' : 'val.upozornenie');

/** Header, then one row per finding: file, number, rule, severity, business term, location, message. */
export function riadkyReportu(doklady: readonly DokladNaReport[]): Riadok[] {
  const riadky: Riadok[] = [['subor', 'val.cislo', 'val.pravidlo', 'val.zavaznost', 'val.pojem', 'val.miesto', 'val.sprava'].map((k) => preloz(k))];
  for (const d of doklady) {
    if (d.validacia.nalezy.length === 0) {
      riadky.push([d.subor, d.cislo, '', '', '', '', textVerdiktu(d.validacia)]);
      continue;
    }
    for (const n of d.validacia.nalezy) {
      riadky.push([d.subor, d.cislo, n.kod, zavaznost(n), n.pojem ?? '', miesto(n), textNalezuVJazyku(n).sprava]);
    }
  }
  return riadky;
}

export function obsahReportu(doklady: readonly DokladNaReport[]): Report {
  return {
    nadpis: preloz('val.reportNadpis'),
    podnadpis: `${preloz('dokladov', { n: doklady.length })} · ${dnesUtc()} · ${preloz('val.popis')}`,
    rada: preloz('val.rada'),
    doklady: doklady.map(
      (d): DokladReportu => ({
        subor: d.subor,
        cislo: d.cislo,
        verdikt: textVerdiktu(d.validacia),
        nalezy: d.validacia.nalezy.map((n) => {
          const t = textNalezuVJazyku(n);
          return {
            kod: n.kod,
            zavaznost: `${zavaznost(n)} (${nazovSady(n.sada)})`,
            chyba: n.zavaznost === 'fatal',
            pojem: n.pojem ?? '',
            miesto: miesto(n),
            sprava: t.sprava,
            rada: t.rada,
          };
        }),
      }),
    ),
  };
}

/** Longest stretch of report work before the page gets its turn again. */
const KUS_MS = 12;
/** The progress is drawn at least this often, waiting for the frame that shows it. */
const KRESLENIE_MS = 100;

/** Thrown out of the work when the user closed the progress dialog. */
class Zrusene extends Error {}

/**
 * The turn given to the page inside long work, called after each piece: nothing until the slice's
 * time is up, then a promise that tells the progress, lets the page handle events (and paint now
 * and then) and fails with `Zrusene` once the run is cancelled.
 */
function krajac(hlas: (hotovo: number) => void, zrusene: () => boolean): (hotovo: number) => Promise<void> | undefined {
  let koniec = performance.now() + KUS_MS;
  let nakreslene = performance.now();
  const tah = async (hotovo: number): Promise<void> => {
    hlas(hotovo);
    if (performance.now() - nakreslene >= KRESLENIE_MS) {
      // A short wait at most: a minimized window paints no frames and must not slow the report.
      await poSnimke(100);
      nakreslene = performance.now();
    } else await uvolni();
    if (zrusene()) throw new Zrusene();
    koniec = performance.now() + KUS_MS;
  };
  return (hotovo) => (performance.now() < koniec ? undefined : tah(hotovo));
}

/**
 * A document the background validation found clean needs no second run: its complete result has no
 * finding to tell. Others are validated again, not through the panel's one-entry cache, which a
 * selection would only churn.
 */
function cistaValidacia(z: Zaznam): Validacia | undefined {
  const v = z.validacia;
  return v && v.nalezy.length === 0 && v.nemozno === undefined ? { platna: true, nalezy: [] } : undefined;
}

/** Entries that hold a document's text, with their complete validation, validated in slices. */
async function dokladyNaReport(zaznamy: readonly Zaznam[], medzi: (hotovo: number) => Promise<void> | undefined): Promise<DokladNaReport[]> {
  const sTextom = zaznamy.filter(maText);
  const doklady: DokladNaReport[] = [];
  for (const z of sTextom) {
    const validacia = cistaValidacia(z) ?? (sTextom.length === 1 ? uplnaValidacia(z) : validuj(textZaznamu(z)));
    doklady.push({ subor: z.zdroj.relativna || z.zdroj.nazov, cislo: z.doklad?.cislo ?? '', validacia });
    const p = medzi(doklady.length);
    if (p) await p;
  }
  return doklady;
}

function vybrane(jeden: boolean): Zaznam[] {
  if (!jeden) return vyberNaAkciu().filter(maText);
  const z = stav.polozky.find((x) => x.id === stav.detailId);
  return z && maText(z) ? [z] : [];
}

function nazovReportu(zaznamy: readonly Zaznam[], pripona: string): string {
  const z = zaznamy.length === 1 ? zaznamy[0]! : undefined;
  const zaklad = z ? (z.doklad?.cislo || z.zdroj.nazov.replace(/\.[^.]*$/, '')).replace(/[\\/:*?"<>|]/g, '_') : dnesUtc();
  return `${preloz('val.reportSubor')}-${zaklad}.${pripona}`;
}

/** The progress of a report of several documents: a dialog whose closing cancels the run. */
function behReportu(spolu: number, pdf: boolean): { medzi: (faza: 'overenie' | 'pdf') => (hotovo: number) => Promise<void> | undefined; koniec(): void } {
  const bezDialogu = { medzi: () => () => undefined, koniec: () => undefined };
  if (spolu <= 1) return bezDialogu;
  otvorDialog(html`<h2>${preloz('val.reportNadpis')} (${pdf ? 'PDF' : 'CSV'})</h2>
<p><b>${preloz('dokladov', { n: spolu })}</b></p>
<div class="nac-pas"><div class="nac-stav" id="val-pas" style="width:0%"></div></div>
<div id="val-priebeh" class="muted" role="status">${preloz('val.reportOverujem', { n: 0, spolu })}</div>
<div class="modal-akcie"><button type="button" class="tlacidlo" data-akcia="modal-zavri">${preloz('zrusit')}</button></div>`);
  const modal = document.getElementById('modal');
  const zrusene = (): boolean => !modal?.isConnected;
  // Validation fills the bar up to half for a PDF, whose layout is the other half.
  const podiel = (faza: 'overenie' | 'pdf', n: number): number => (pdf ? (faza === 'overenie' ? 0 : 0.5) + n / spolu / 2 : n / spolu);
  return {
    medzi: (faza) =>
      krajac((n) => {
        const text = document.getElementById('val-priebeh');
        if (text) text.textContent = preloz(faza === 'overenie' ? 'val.reportOverujem' : 'val.reportZostavujem', { n, spolu });
        const pas = document.getElementById('val-pas');
        if (pas) pas.style.width = `${(podiel(faza, n) * 100).toFixed(1)}%`;
      }, zrusene),
    koniec: () => {
      if (!zrusene()) zavriDialog();
    },
  };
}

async function ulozReport(jeden: boolean, pdf: boolean): Promise<void> {
  const zaznamy = vybrane(jeden);
  if (zaznamy.length === 0) return;
  const beh = behReportu(zaznamy.length, pdf);
  let bajty: Uint8Array;
  try {
    const doklady = await dokladyNaReport(zaznamy, beh.medzi('overenie'));
    if (pdf) {
      const { reportValidacieNaPdf } = await pdfModul();
      bajty = await reportValidacieNaPdf(obsahReportu(doklady), beh.medzi('pdf'));
    } else bajty = sBom(naCsv(riadkyReportu(doklady)));
  } catch (e) {
    if (e instanceof Zrusene) return;
    beh.koniec();
    throw e;
  }
  beh.koniec();
  await ulozSOznamom(nazovReportu(zaznamy, pdf ? 'pdf' : 'csv'), bajty, pdf ? 'application/pdf' : 'text/csv', 'export');
}

export const akcieReportu: Readonly<Record<string, Akcia>> = {
  'val-csv': () => ulozReport(true, false),
  'val-pdf': () => ulozReport(true, true),
  'val-report-csv': () => ulozReport(false, false),
  'val-report-pdf': () => ulozReport(false, true),
};
