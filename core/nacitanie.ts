// From text to documents: parse, recognize the format by the root element and
// its namespace, and hand the root to the matching reader.
import type { Doklad } from './model';
import { sKontrolouRozsahu } from './hodnoty';
import { parsujXml, type XmlDokument, type XmlPrvok } from './xml';
import { citajUbl } from './ubl';
import { citajCii, citajZugferd1 } from './cii';
import { citajIsdoc } from './isdoc';
import { jeFormularNusk, citajNusk } from './formular';
import { jePohoda, citajPohoda } from './pohoda';

export const NS = {
  ublInvoice: 'urn:oasis:names:specification:ubl:schema:xsd:Invoice-2',
  ublCreditNote: 'urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2',
  cii: 'urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100',
  zugferd1: 'urn:ferd:CrossIndustryDocument:invoice:1p0',
  isdoc: 'http://isdoc.cz/namespace/2013',
  isdocStary: 'http://isdoc.cz/namespace/invoice',
} as const;

/** Everything of the ISDOC namespace names before "namespace/". */
export const ISDOC_KOREN = 'http://isdoc.cz/';

export interface FormatNeznamy {
  koren: string;
  ns?: string;
}

export interface VysledokNacitania {
  dok?: XmlDokument;
  doklady: Doklad[];
  /** "prazdny", "xml:" + message or "parsovanie:" + message. */
  chyba?: string;
  formatNeznamy?: FormatNeznamy;
}

export function nacitajDoklady(text: string): VysledokNacitania {
  const p = parsujXml(text);
  if (!p.dok) {
    return { doklady: [], chyba: p.chyba === 'prazdny' ? 'prazdny' : 'xml:' + p.chyba };
  }
  const dok = p.dok;
  try {
    const doklady = rozpoznajACitaj(dok.koren);
    if (doklady) return { dok, doklady };
  } catch (e) {
    const sprava = e instanceof Error ? e.message : String(e);
    return { dok, doklady: [], chyba: 'parsovanie:' + sprava };
  }
  const formatNeznamy: FormatNeznamy = { koren: dok.koren.nazov };
  if (dok.koren.ns !== undefined) formatNeznamy.ns = dok.koren.ns;
  return { dok, doklady: [], formatNeznamy };
}

function rozpoznajACitaj(koren: XmlPrvok): Doklad[] | undefined {
  const ns = koren.ns;
  const meno = koren.nazov;
  if ((meno === 'Invoice' && ns === NS.ublInvoice) || (meno === 'CreditNote' && ns === NS.ublCreditNote)) {
    return [sKontrolouRozsahu(() => citajUbl(koren))];
  }
  if (meno === 'CrossIndustryInvoice' && ns === NS.cii) return [sKontrolouRozsahu(() => citajCii(koren))];
  if (meno === 'CrossIndustryDocument' && ns === NS.zugferd1) return [sKontrolouRozsahu(() => citajZugferd1(koren))];
  if (
    meno === 'Invoice' &&
    ns !== undefined &&
    (ns === NS.isdoc || ns === NS.isdocStary || ns.startsWith(ISDOC_KOREN))
  ) {
    return [sKontrolouRozsahu(() => citajIsdoc(koren))];
  }
  if (jeFormularNusk(koren)) return [sKontrolouRozsahu(() => citajNusk(koren))];
  if (jePohoda(koren)) {
    const doklady = citajPohoda(koren);
    if (doklady.length) return doklady;
  }
  const vnoreny = vnorenyDoklad(koren);
  if (vnoreny) {
    const d = sKontrolouRozsahu(() => (vnoreny.nazov === 'CrossIndustryInvoice' ? citajCii(vnoreny) : citajUbl(vnoreny)));
    d.extra.push({ kluc: 'obalka', hodnota: ns ? `${meno} (${ns})` : meno });
    return [d];
  }
  return undefined;
}

/**
 * An embedded UBL or CII document below an envelope's root: an Invoice anywhere
 * wins over a CreditNote, which wins over a CII document.
 */
export function vnorenyDoklad(koren: XmlPrvok): XmlPrvok | undefined {
  let dobropis: XmlPrvok | undefined;
  let cii: XmlPrvok | undefined;
  // Iterative pre-order walk: document order without deep recursion.
  const zasobnik: XmlPrvok[] = [];
  for (let i = koren.deti.length - 1; i >= 0; i--) zasobnik.push(koren.deti[i]!);
  while (zasobnik.length) {
    const el = zasobnik.pop()!;
    if (el.nazov === 'Invoice' && el.ns === NS.ublInvoice) return el;
    if (!dobropis && el.nazov === 'CreditNote' && el.ns === NS.ublCreditNote) dobropis = el;
    else if (!cii && el.nazov === 'CrossIndustryInvoice' && el.ns === NS.cii) cii = el;
    for (let i = el.deti.length - 1; i >= 0; i--) zasobnik.push(el.deti[i]!);
  }
  return dobropis ?? cii;
}
