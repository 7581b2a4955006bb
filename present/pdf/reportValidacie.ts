// The validation report as a PDF: a title, then per document its name, number and verdict and
// each finding with rule, severity, business term, location, message and hint. Every text arrives
// worded in the interface language; this file only lays it out, with the invoice PDF's fonts.
import { PDFDocument, rgb } from '@cantoo/pdf-lib';
import { vlozPisma, zalomRiadky } from './pisma';
import {
  AKCENT,
  ATRAMENT,
  CIARA,
  OKRAJ,
  PRAVY_OKRAJ,
  SIRKA_OBSAHU,
  TLMENA,
  ciara,
  dokonciStrany,
  novaStrana,
  pisText,
  pisVpravo,
  zabezpecMiesto,
  type Rozlozenie,
} from './rozlozenie';

export interface NalezReportu {
  kod: string;
  /** "error" or "warning" in words; `chyba` tells which colour. */
  zavaznost: string;
  chyba: boolean;
  pojem: string;
  miesto: string;
  sprava: string;
  rada: string;
}

export interface DokladReportu {
  subor: string;
  cislo: string;
  verdikt: string;
  nalezy: readonly NalezReportu[];
}

export interface Report {
  nadpis: string;
  podnadpis: string;
  /** Prefix of the hint line ("How to fix:"). */
  rada: string;
  doklady: readonly DokladReportu[];
}

const CERVENA = rgb(0.75, 0.22, 0.17);
const ORANZOVA = rgb(0.63, 0.36, 0);

function odsek(r: Rozlozenie, text: string, x: number, velkost: number, tucne = false, farba = ATRAMENT): void {
  const pismo = tucne ? r.tucne : r.regular;
  for (const riadok of zalomRiadky(text, pismo, velkost, PRAVY_OKRAJ - x)) {
    zabezpecMiesto(r, velkost + 3);
    pisText(r, riadok, x, r.y - velkost, velkost, pismo, farba);
    r.y -= velkost + 3;
  }
}

function nalez(r: Rozlozenie, n: NalezReportu, rada: string): void {
  zabezpecMiesto(r, 40);
  const hlava = [n.kod, n.zavaznost, n.pojem].filter((x) => x !== '').join(' · ');
  odsek(r, hlava, OKRAJ + 10, 8.5, true, n.chyba ? CERVENA : ORANZOVA);
  odsek(r, n.sprava, OKRAJ + 10, 9);
  if (n.rada) odsek(r, `${rada} ${n.rada}`, OKRAJ + 10, 8, false, TLMENA);
  if (n.miesto) odsek(r, n.miesto, OKRAJ + 10, 7, false, TLMENA);
  r.y -= 5;
}

/**
 * The bytes of the report's PDF. `medzi` is called after each document's layout with the count
 * done; when it returns a promise the layout waits for it, so a caller can give its page a turn.
 */
export async function reportValidacieNaPdf(report: Report, medzi?: (hotovo: number) => Promise<void> | undefined): Promise<Uint8Array> {
  const dokument = await PDFDocument.create();
  const { regular, tucne } = await vlozPisma(dokument);
  dokument.setTitle(report.nadpis);
  dokument.setProducer('Quillon');
  dokument.setCreator('Quillon');
  const r = { dokument, regular, tucne, strany: [], y: 0 } as unknown as Rozlozenie;
  novaStrana(r);
  pisText(r, report.nadpis, OKRAJ, r.y - 16, 18, r.tucne, AKCENT);
  r.y -= 30;
  odsek(r, report.podnadpis, OKRAJ, 8, false, TLMENA);
  ciara(r, OKRAJ, PRAVY_OKRAJ, r.y, 1, AKCENT);
  r.y -= 12;
  let hotovo = 0;
  for (const d of report.doklady) {
    zabezpecMiesto(r, 50);
    odsek(r, d.cislo ? `${d.cislo} — ${d.subor}` : d.subor, OKRAJ, 11, true);
    odsek(r, d.verdikt, OKRAJ, 9.5, true, d.nalezy.some((n) => n.chyba) ? CERVENA : TLMENA);
    r.y -= 4;
    for (const n of d.nalezy) nalez(r, n, report.rada);
    ciara(r, OKRAJ, OKRAJ + SIRKA_OBSAHU, r.y, 0.5, CIARA);
    r.y -= 12;
    const p = medzi?.(++hotovo);
    if (p) await p;
  }
  const n = r.strany.length;
  r.strany.forEach((strana, i) => {
    r.strana = strana;
    pisVpravo(r, `${i + 1} / ${n}`, PRAVY_OKRAJ, 18, 7, r.regular, TLMENA);
  });
  dokonciStrany(r);
  return dokument.save();
}
