// PDF of a document: an A4 layout of the program's own, drawn block by block with the two
// embedded fonts; and the combined file of many such PDFs.
import { PDFDocument } from '@cantoo/pdf-lib';
import type { Doklad, Zdroj } from '../core/model';
import { nazovFormatu } from '../core/nazovFormatu';
import { nazovDruhu } from './ciselniky';
import {
  blokNadpis,
  blokPlatby,
  blokPoloziek,
  blokPoznamok,
  blokStran,
  blokSum,
  blokUdajov,
  paticky,
} from './pdf/bloky';
import { vlozPisma } from './pdf/pisma';
import { dokonciStrany, novaStrana, type Rozlozenie } from './pdf/rozlozenie';

export { textPreFont, zalomRiadky } from './pdf/pisma';
export { reportValidacieNaPdf } from './pdf/reportValidacie';

const PRODUCENT = 'Quillon';

/** The bytes of the PDF of one document. */
export async function dokladNaPdf(doklad: Doklad, zdroj: Pick<Zdroj, 'nazov' | 'relativna'>): Promise<Uint8Array> {
  const dokument = await PDFDocument.create();
  const { regular, tucne } = await vlozPisma(dokument);
  dokument.setTitle(nazovDruhu(doklad) + ' ' + doklad.cislo);
  dokument.setSubject(nazovFormatu(doklad));
  dokument.setProducer(PRODUCENT);
  dokument.setCreator(PRODUCENT);

  const r = { dokument, regular, tucne, strany: [], y: 0 } as unknown as Rozlozenie;
  novaStrana(r);
  blokNadpis(r, doklad);
  blokStran(r, doklad);
  blokUdajov(r, doklad);
  blokPoloziek(r, doklad);
  blokSum(r, doklad);
  blokPlatby(r, doklad);
  blokPoznamok(r, doklad);
  paticky(r, zdroj);
  dokonciStrany(r);
  return dokument.save();
}

/** One PDF holding all pages of the given PDFs, in order. */
export async function spojPdf(casti: readonly Uint8Array[]): Promise<Uint8Array> {
  const spolu = await PDFDocument.create();
  spolu.setProducer(PRODUCENT);
  spolu.setCreator(PRODUCENT);
  for (const bajty of casti) {
    const cast = await PDFDocument.load(bajty);
    const strany = await spolu.copyPages(cast, cast.getPageIndices());
    for (const s of strany) spolu.addPage(s);
  }
  return spolu.save();
}
