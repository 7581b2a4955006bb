// Complete validation of one e-invoice: the syntax is recognised from the root
// element, the tree is indexed once and every rule set that applies runs over it.
import { parsujXml, type XmlPrvok } from '../../core/xml';
import { PRAVIDLA_UBL, pravidlaUbl } from './en16931Ubl';
import { PRAVIDLA_UBL_SYNTAX, pravidlaUblSyntax } from './ublSyntax';
import { indexuj, riadkovac, umiestnenie, type Uzol } from './strom';
import type { Kontext, Nalez, Pravidlo, Validacia } from './typy';

export type { Nalez, Pravidlo, Validacia, Zavaznost, Sada } from './typy';

const NS_UBL: Record<string, string> = {
  'urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2': 'cbc',
  'urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2': 'cac',
  'urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2': 'ext',
  'urn:oasis:names:specification:ubl:schema:xsd:Invoice-2': 'ubl',
  'urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2': 'cn',
};

/** Every rule implemented so far, with its official flag; coverage grows by adding rules here. */
export const PRAVIDLA: readonly Pravidlo[] = [...PRAVIDLA_UBL, ...PRAVIDLA_UBL_SYNTAX];

const PODLA_KODU = new Map(PRAVIDLA.map((p) => [p.kod, p]));

/** Message id of a finding: one per business rule, one per family for the mechanical ones. */
const VLASTNE_SPRAVY_SYNTAXE = new Set(['UBL-SR-07', 'UBL-SR-19', 'UBL-SR-20', 'UBL-SR-21', 'UBL-SR-43', 'UBL-SR-48', 'UBL-SR-53', 'UBL-DT-06', 'UBL-DT-07', 'UBL-DT-18', 'UBL-CR-002']);

export function sprava(kod: string): string {
  if (VLASTNE_SPRAVY_SYNTAXE.has(kod)) return kod;
  if (kod.startsWith('BR-CL-')) return 'BR-CL';
  if (kod.startsWith('BR-DEC-') || kod === 'UBL-DT-01') return 'BR-DEC';
  if (kod.startsWith('UBL-CR-')) return 'UBL-CR';
  if (kod.startsWith('UBL-SR-')) return 'UBL-SR';
  if (kod.startsWith('UBL-DT-')) return 'UBL-DT';
  return kod;
}

/**
 * Validates a document given as text (line numbers are reported) or as an
 * element already parsed from `text`.
 */
export function validuj(vstup: string | XmlPrvok, text?: string): Validacia {
  let koren: XmlPrvok;
  let zdroj = text;
  if (typeof vstup === 'string') {
    const v = parsujXml(vstup);
    if (!v.dok) return { platna: false, nalezy: [], nemozno: v.chyba };
    koren = v.dok.koren;
    zdroj = vstup;
  } else koren = vstup;

  if (koren.ns !== undefined && (NS_UBL[koren.ns] === 'ubl' || NS_UBL[koren.ns] === 'cn')) {
    const strom = indexuj(koren, NS_UBL);
    const riadok = riadkovac(zdroj);
    const nalezy: Nalez[] = [];
    const kontext: Kontext = {
      s: strom,
      koren: strom.koren,
      hlas(kod: string, u: Uzol, hodnota?: string) {
        const p = PODLA_KODU.get(kod);
        if (!p) throw new Error(`rule ${kod} is not registered`);
        const n: Nalez = { kod, zavaznost: p.zavaznost, sada: p.sada, cesta: umiestnenie(u), sprava: sprava(kod) };
        if (p.pojem) n.pojem = p.pojem;
        const r = riadok(u.p.poz);
        if (r !== undefined) n.riadok = r;
        if (hodnota !== undefined) n.hodnota = hodnota;
        nalezy.push(n);
      },
    };
    pravidlaUbl(kontext);
    pravidlaUblSyntax(kontext);
    return { platna: !nalezy.some((n) => n.zavaznost === 'fatal'), nalezy };
  }
  return { platna: false, nalezy: [], nemozno: 'syntax' };
}
