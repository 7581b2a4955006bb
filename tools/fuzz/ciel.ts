// One fuzz case through the viewer's road of a file: ZIP reading for archives, the embedded
// files of a PDF, else bytes to entries (decode, parse, read, check), every detail tab, and now
// and then the PDF.
import { fakturaZPdf } from '../../core/pdfFaktura';
import { jePdf, MAX_VLOZENY } from '../../core/pdfPrilohy';
import { dokladNaPdf } from '../../present/pdf';
import { vykresliDetail } from '../../ui/pohlady/detail/pohlad';
import { stav, type DetailTab } from '../../ui/pracovisko/stav';
import { citajZip } from '../../ui/prijem/zip';
import { dekodujBajty } from '../../core/dekodovanie';
import { rozdielStromov } from './plocheStromy';
import { zaznamyZBajtov } from '../../ui/prijem/zaznamy';

const KODY = /^(prazdny|xml:.+|neznamy:.*|pdfBezFaktury|pdfSifrovany|isdocxNeplatny|isdocxBezFaktury)$/;
const TABY: DetailTab[] = ['doklad', 'kontrola', 'strom', 'surove'];

export interface Vysledok {
  /** An error code the loader may give: expected for broken files. */
  kod?: string;
  /** A reader failure ("parsovanie:"): the file is refused, but a reader met something it did not expect. */
  citac?: string;
}

export async function skusPripad(bajty: Uint8Array, zip: boolean, pdf: boolean): Promise<Vysledok> {
  let nazov = 'fuzz.xml';
  if (zip) {
    try {
      citajZip(bajty);
    } catch (e) {
      // An unreadable archive is refused with its own text; anything but an Error is a fault.
      if (!(e instanceof Error) || e instanceof TypeError || e instanceof RangeError) throw e;
    }
    // The archive as an ISDOC package goes on through the intake's road.
    nazov = 'fuzz.isdocx';
  } else if (jePdf(bajty)) {
    // Reading a PDF never throws and never takes a file past the bound; the intake reads it the same way.
    const r = fakturaZPdf(bajty);
    for (const s of r.subory) if (s.data && s.data.length > MAX_VLOZENY) throw new Error(`${s.nazov}: ${s.data.length} bytes taken`);
    nazov = 'fuzz.pdf';
  }
  if (!zip) {
    // The validation's own reader must take and refuse exactly what the viewer's reader does.
    const r = rozdielStromov(dekodujBajty(bajty).text);
    if (r !== undefined) throw new Error(`the flat reader differs: ${r}`);
  }
  const zaznamy = zaznamyZBajtov(bajty, { nazov });
  const v: Vysledok = {};
  for (const z of zaznamy) {
    if (z.chyba?.startsWith('parsovanie:')) v.citac = z.chyba;
    else if (z.chyba !== undefined && !z.doklad && !KODY.test(z.chyba)) throw new Error(`unexpected code: ${z.chyba}`);
    if (z.chyba) v.kod = z.chyba.slice(0, z.chyba.indexOf(':') + 1) || z.chyba;
  }
  // The entries of one file share its text: the detail of the first shows what all would.
  const z = zaznamy[0]!;
  stav.polozky = [z];
  stav.zobrazene = [z];
  stav.detailId = z.id;
  for (const t of TABY) {
    stav.detailTab = t;
    vykresliDetail();
  }
  if (pdf) for (const d of zaznamy) if (d.doklad) await dokladNaPdf(d.doklad, d.zdroj);
  return v;
}
