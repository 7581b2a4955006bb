// The validation report of one document or of the selection: CSV rows and the PDF's content,
// worded in the interface language; a document without findings still gets its row with the verdict.
import type { Nalez, Validacia } from '../../present/validacia/validacia';
import type { DokladReportu, Report } from '../../present/pdf/reportValidacie';
import type { Akcia } from '../ramec/akcie';
import { ulozSOznamom } from '../ramec/oznam';
import { dnesUtc } from '../../present/kontrola';
import type { Zaznam } from '../pracovisko/stav';
import { stav } from '../pracovisko/stav';
import { maText } from '../pracovisko/obsah';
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

/** Entries that hold a document's text, with their complete validation. */
function dokladyNaReport(zaznamy: readonly Zaznam[]): DokladNaReport[] {
  return zaznamy.filter(maText).map((z) => ({ subor: z.zdroj.relativna || z.zdroj.nazov, cislo: z.doklad?.cislo ?? '', validacia: uplnaValidacia(z) }));
}

function vybrane(jeden: boolean): Zaznam[] {
  if (!jeden) return vyberNaAkciu();
  const z = stav.polozky.find((x) => x.id === stav.detailId);
  return z ? [z] : [];
}

function nazovReportu(zaznamy: readonly Zaznam[], pripona: string): string {
  const z = zaznamy.length === 1 ? zaznamy[0]! : undefined;
  const zaklad = z ? (z.doklad?.cislo || z.zdroj.nazov.replace(/\.[^.]*$/, '')).replace(/[\\/:*?"<>|]/g, '_') : dnesUtc();
  return `${preloz('val.reportSubor')}-${zaklad}.${pripona}`;
}

async function ulozCsv(jeden: boolean): Promise<void> {
  const zaznamy = vybrane(jeden);
  if (zaznamy.length === 0) return;
  await ulozSOznamom(nazovReportu(zaznamy, 'csv'), sBom(naCsv(riadkyReportu(dokladyNaReport(zaznamy)))), 'text/csv', 'export');
}

async function ulozPdf(jeden: boolean): Promise<void> {
  const zaznamy = vybrane(jeden);
  if (zaznamy.length === 0) return;
  const { reportValidacieNaPdf } = await pdfModul();
  await ulozSOznamom(nazovReportu(zaznamy, 'pdf'), await reportValidacieNaPdf(obsahReportu(dokladyNaReport(zaznamy))), 'application/pdf', 'export');
}

export const akcieReportu: Readonly<Record<string, Akcia>> = {
  'val-csv': () => ulozCsv(true),
  'val-pdf': () => ulozPdf(true),
  'val-report-csv': () => ulozCsv(false),
  'val-report-pdf': () => ulozPdf(false),
};
