// The files embedded in a PDF: the catalogue's /Names/EmbeddedFiles name tree (nested through
// /Kids) and the PDF/A-3 /AF array, in that order, each stream once.
import { ChybaPdf, PdfOdkaz, PdfPrud, PdfSubor, PrilisVelky, meno, textPdf, type KlucDovoduPdf, type ParametreDovoduPdf, type PdfHodnota, type PdfSlovnik } from './pdfObjekty';

/** The largest embedded file unpacked, the same bound as a ZIP member. */
export const MAX_VLOZENY = 52_428_800;

export interface LimityPdf {
  /** Largest embedded file unpacked; a larger one is skipped. */
  subor: number;
  /** Unpacked bytes of all embedded files of one PDF, as for the members of one ZIP; files past it are skipped. */
  spolu: number;
}

export const LIMITY_PDF: LimityPdf = { subor: MAX_VLOZENY, spolu: 1024 * 1024 * 1024 };
/** Name tree nodes visited at most: a tree this large is hostile, not an invoice. */
const UZLY_MAX = 100_000;

export interface VlozenySubor {
  nazov: string;
  /** Absent when the file was skipped; `sprava` of the result says why. */
  data?: Uint8Array;
  popis?: string;
  /** The stream's /Subtype, e.g. "text/xml". */
  mime?: string;
  /** /AFRelationship: "Data", "Alternative", "Source"… */
  vztah?: string;
}

/** What went wrong on the way, as a code with its parameters (texts are the viewer's business). */
export interface SpravaPdf {
  kluc: 'pdfPrilisVelky' | 'pdfPoskodenySubor' | 'pdfOpravenaTabulka' | 'pdfNeplatne';
  subor?: string;
  dovod?: DovodPdf;
}

/** Why, as a key with its parameters; `ine` carries the message of an error that is not the reader's own. */
export interface DovodPdf {
  kluc: KlucDovoduPdf | 'ine';
  param: ParametreDovoduPdf;
}

export interface PrilohyPdf {
  subory: VlozenySubor[];
  /** The file is encrypted: nothing in it can be read. */
  sifrovany: boolean;
  spravy: SpravaPdf[];
}

export function jePdf(bajty: Uint8Array): boolean {
  // Readers accept the header anywhere in the first kilobyte; an XML file that merely mentions
  // "%PDF-" near its start has markup before it.
  const zaciatok = bajty.subarray(0, 1024);
  for (let i = zaciatok.indexOf(0x25); i >= 0 && i + 5 <= zaciatok.length; i = zaciatok.indexOf(0x25, i + 1)) {
    if (zaciatok[i + 1] === 0x50 && zaciatok[i + 2] === 0x44 && zaciatok[i + 3] === 0x46 && zaciatok[i + 4] === 0x2d) {
      return !zaciatok.subarray(0, i).includes(0x3c);
    }
  }
  return false;
}

function dovod(e: unknown): DovodPdf {
  if (e instanceof ChybaPdf) return { kluc: e.dovod, param: e.param };
  return { kluc: 'ine', param: { sprava: e instanceof Error ? e.message : String(e) } };
}

/** Every file embedded in the PDF; never throws. */
export function citajPrilohyPdf(bajty: Uint8Array, limity: LimityPdf = LIMITY_PDF): PrilohyPdf {
  const vysledok: PrilohyPdf = { subory: [], sifrovany: false, spravy: [] };
  let pdf: PdfSubor;
  try {
    pdf = new PdfSubor(bajty, limity.subor);
  } catch (e) {
    vysledok.spravy.push({ kluc: 'pdfNeplatne', dovod: e instanceof PrilisVelky ? { kluc: 'tabulka', param: {} } : dovod(e) });
    return vysledok;
  }
  if (pdf.trailer.has('Encrypt')) {
    vysledok.sifrovany = true;
    return vysledok;
  }
  try {
    let spolu = 0;
    for (const opis of opisySuborov(pdf, vysledok.spravy)) {
      const s = vlozeny(pdf, opis, Math.min(limity.subor, limity.spolu - spolu), vysledok.spravy);
      if (!s) continue;
      spolu += s.data?.length ?? 0;
      vysledok.subory.push(s);
    }
  } catch (e) {
    vysledok.spravy.push({ kluc: 'pdfNeplatne', dovod: dovod(e) });
  }
  if (pdf.opravy.length) vysledok.spravy.unshift({ kluc: 'pdfOpravenaTabulka' });
  return vysledok;
}

/**
 * Walks a tree of /Kids iteratively with a visited set, so that deep trees cannot overflow the
 * stack and looping ones end; throws past UZLY_MAX nodes.
 */
function prejdiStrom(pdf: PdfSubor, koren: PdfHodnota | undefined, naUzol: (uzol: PdfSlovnik) => void): void {
  const zasobnik: PdfHodnota[] = koren === undefined ? [] : [koren];
  const navstivene = new Set<number>();
  let uzly = 0;
  while (zasobnik.length) {
    const h = zasobnik.pop()!;
    if (h instanceof PdfOdkaz) {
      if (navstivene.has(h.n)) continue;
      navstivene.add(h.n);
    }
    if (++uzly > UZLY_MAX) throw new ChybaPdf('strom');
    const uzol = pdf.objekt(h);
    if (!(uzol instanceof Map)) continue;
    naUzol(uzol);
    const deti = pdf.objekt(uzol.get('Kids'));
    if (Array.isArray(deti)) for (let i = deti.length - 1; i >= 0; i--) zasobnik.push(deti[i]!);
  }
}

/**
 * File descriptions (/Filespec) of the name tree, then those of /AF not already listed, then
 * those of file attachment annotations on the pages (pdfdetach lists these too).
 */
function opisySuborov(pdf: PdfSubor, spravy: SpravaPdf[]): PdfSlovnik[] {
  const katalog = pdf.objekt(pdf.trailer.get('Root'));
  if (!(katalog instanceof Map)) throw new ChybaPdf('katalog');
  const out: PdfSlovnik[] = [];
  const toky = new Set<PdfHodnota>();
  const pridaj = (h: PdfHodnota | undefined): void => {
    const opis = pdf.objekt(h);
    if (!(opis instanceof Map)) return;
    const ef = pdf.objekt(opis.get('EF'));
    const tok = ef instanceof Map ? (ef.get('F') ?? ef.get('UF')) : undefined;
    // One stream named twice (tree and /AF) is one file.
    const kluc = tok instanceof PdfOdkaz ? tok.n : opis;
    if (toky.has(kluc)) return;
    toky.add(kluc);
    out.push(opis);
  };

  const mena = pdf.objekt(katalog.get('Names'));
  prejdiStrom(pdf, mena instanceof Map ? mena.get('EmbeddedFiles') : undefined, (uzol) => {
    const listy = pdf.objekt(uzol.get('Names'));
    if (Array.isArray(listy)) for (let i = 1; i < listy.length; i += 2) pridaj(listy[i]);
  });
  const af = pdf.objekt(katalog.get('AF'));
  if (Array.isArray(af)) for (const h of af) pridaj(h);
  try {
    prejdiStrom(pdf, katalog.get('Pages'), (uzol) => {
      const poznamky = pdf.objekt(uzol.get('Annots'));
      if (!Array.isArray(poznamky)) return;
      for (const h of poznamky) {
        const p = pdf.objekt(h);
        if (p instanceof Map && meno(pdf.objekt(p.get('Subtype'))) === 'FileAttachment') pridaj(p.get('FS'));
      }
    });
  } catch (e) {
    // A hostile page tree costs only the files attached to its pages.
    spravy.push({ kluc: 'pdfNeplatne', dovod: dovod(e) });
  }
  return out;
}

function vlozeny(pdf: PdfSubor, opis: PdfSlovnik, maxSubor: number, spravy: SpravaPdf[]): VlozenySubor | undefined {
  const ef = pdf.objekt(opis.get('EF'));
  if (!(ef instanceof Map)) return undefined;
  const tok = pdf.objekt(ef.get('F') ?? ef.get('UF'));
  if (!(tok instanceof PdfPrud)) return undefined;
  const nazov = textPdf(pdf.objekt(opis.get('UF'))) ?? textPdf(pdf.objekt(opis.get('F'))) ?? '';
  const s: VlozenySubor = { nazov };
  const popis = textPdf(pdf.objekt(opis.get('Desc')));
  if (popis !== undefined) s.popis = popis;
  const mime = meno(pdf.objekt(tok.slovnik.get('Subtype')));
  if (mime !== undefined) s.mime = mime;
  const vztah = meno(pdf.objekt(opis.get('AFRelationship')));
  if (vztah !== undefined) s.vztah = vztah;
  try {
    s.data = pdf.dataPrudu(tok, maxSubor);
  } catch (e) {
    if (e instanceof PrilisVelky) spravy.push({ kluc: 'pdfPrilisVelky', subor: nazov });
    else spravy.push({ kluc: 'pdfPoskodenySubor', subor: nazov, dovod: dovod(e) });
  }
  return s;
}
