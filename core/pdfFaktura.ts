// The e-invoice of a hybrid PDF: of its embedded files, those the loader reads as a document;
// when there are several (a ZUGFeRD 1.0 beside its 2.x successor), the newer one. An embedded
// XML of no known format is still taken, so that the entry says what it is, as the same XML
// opened alone would.
import { SYNTAX_ZUGFERD1 } from './cii';
import { dekodujBajty } from './dekodovanie';
import { nacitajDoklady, type VysledokNacitania } from './nacitanie';
import { citajPrilohyPdf, LIMITY_PDF, type LimityPdf, type SpravaPdf, type VlozenySubor } from './pdfPrilohy';

export interface FakturaZPdf {
  /** Every embedded file, in catalogue order. */
  subory: VlozenySubor[];
  /** The embedded invoice taken as the document, and the loader's reading of it. */
  faktura?: { subor: VlozenySubor; vysledok: VysledokNacitania; kodovanie: string };
  /** Other embedded invoices, the older ones left aside. */
  ine: VlozenySubor[];
  sifrovany: boolean;
  spravy: SpravaPdf[];
}

/** Rank of a reading: an invoice over any other XML, and ZUGFeRD 1.0 gives way to anything newer. */
function poradie(v: VysledokNacitania): number {
  if (!v.doklady.length) return 0;
  return v.doklady.some((d) => d.syntax === SYNTAX_ZUGFERD1) ? 1 : 2;
}

export function fakturaZPdf(bajty: Uint8Array, limity: LimityPdf = LIMITY_PDF): FakturaZPdf {
  const p = citajPrilohyPdf(bajty, limity);
  const faktury: Array<{ subor: VlozenySubor; vysledok: VysledokNacitania; kodovanie: string }> = [];
  for (const subor of p.subory) {
    if (!subor.data || !vyzeraAkoXml(subor.data)) continue;
    const { text, kodovanie } = dekodujBajty(subor.data);
    faktury.push({ subor, vysledok: nacitajDoklady(text), kodovanie });
  }
  let najlepsia = faktury[0];
  for (const f of faktury) if (poradie(f.vysledok) > poradie(najlepsia!.vysledok)) najlepsia = f;
  const out: FakturaZPdf = {
    subory: p.subory,
    ine: faktury.filter((f) => f !== najlepsia && f.vysledok.doklady.length).map((f) => f.subor),
    sifrovany: p.sifrovany,
    spravy: p.spravy,
  };
  if (najlepsia) out.faktura = najlepsia;
  return out;
}

/** Images and other binary attachments are not worth parsing: XML starts with "<" after white space or a BOM. */
function vyzeraAkoXml(b: Uint8Array): boolean {
  for (let i = 0; i < Math.min(b.length, 1024); i++) {
    const c = b[i]!;
    if (c === 0x3c) return true;
    // UTF-16 "<" with its NUL byte either side, or a byte-order mark.
    if (c === 0 || c === 0xef || c === 0xbb || c === 0xbf || c === 0xfe || c === 0xff) continue;
    if (c !== 0x20 && c !== 0x09 && c !== 0x0a && c !== 0x0d) return false;
  }
  return false;
}
