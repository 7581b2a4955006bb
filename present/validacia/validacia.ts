// Complete validation of one e-invoice: the syntax is recognised from the root
// element, the tree is indexed once and every rule set that applies runs over it.
import type { XmlPrvok } from '../../core/xml';
import { parsujPloche, type ZasobaPoli } from '../../core/xmlPloche';
import { PRAVIDLA_CII, pravidlaCii } from './en16931Cii';
import { PRAVIDLA_UBL, pravidlaUbl } from './en16931Ubl';
import { PRAVIDLA_UBL_SYNTAX, pravidlaUblSyntax } from './ublSyntax';
import { PRAVIDLA_SK, jeSlovenskyDoklad, pravidlaSk } from './slovensko';
import { PRAVIDLA_NARODNE, pravidlaNarodne } from './peppolNarodne';
import { PRAVIDLA_NEMECKO, jeNemecky, pravidlaNemecko } from './peppolNemecko';
import { PRAVIDLA_PEPPOL, jePeppol, pravidlaPeppol } from './peppolUbl';
import { PRAVIDLA_DANSKO, pravidlaDansko } from './peppolDansko';
import { PRAVIDLA_GRECKO, pravidlaGrecko } from './peppolGrecko';
import { PRAVIDLA_CII_SYNTAX, SPRAVA_CII_SYNTAXE, pravidlaCiiSyntax } from './ciiSyntax';
import type { PlochyStrom } from '../../core/plochyStrom';
import { cislaRiadkov, indexuj, pozicia, umiestnenie, zObjektov, type Predpony, type Uzol } from './strom';
import type { Kontext, Nalez, Pravidlo, Validacia } from './typy';

export type { Nalez, Pravidlo, Validacia, Zavaznost, Sada } from './typy';

export type Syntax = 'ubl' | 'cii';

const NS_UBL: Predpony = {
  'urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2': 'cbc',
  'urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2': 'cac',
  'urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2': 'ext',
  'urn:oasis:names:specification:ubl:schema:xsd:Invoice-2': 'ubl',
  'urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2': 'cn',
};
const NS_CII: Predpony = {
  'urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100': 'rsm',
  'urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100': 'ram',
  'urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100': 'udt',
  'urn:un:unece:uncefact:data:standard:QualifiedDataType:100': 'qdt',
};

/** Every rule implemented so far for each syntax, with its official flag; coverage grows by adding rules here. */
export const PRAVIDLA: Readonly<Record<Syntax, readonly Pravidlo[]>> = {
  ubl: [...PRAVIDLA_UBL, ...PRAVIDLA_UBL_SYNTAX, ...PRAVIDLA_PEPPOL, ...PRAVIDLA_NEMECKO, ...PRAVIDLA_NARODNE, ...PRAVIDLA_DANSKO, ...PRAVIDLA_GRECKO, ...PRAVIDLA_SK],
  cii: [...PRAVIDLA_CII, ...PRAVIDLA_CII_SYNTAX],
};

const PODLA_KODU: Record<Syntax, Map<string, Pravidlo>> = {
  ubl: new Map(PRAVIDLA.ubl.map((p) => [p.kod, p])),
  cii: new Map(PRAVIDLA.cii.map((p) => [p.kod, p])),
};

const VLASTNE_SPRAVY_SYNTAXE = new Set(['UBL-SR-07', 'UBL-SR-19', 'UBL-SR-20', 'UBL-SR-21', 'UBL-SR-43', 'UBL-SR-48', 'UBL-SR-53', 'UBL-DT-06', 'UBL-DT-07', 'UBL-DT-18', 'UBL-CR-002']);

/** Message id of a finding: one per business rule, one per family for the mechanical ones. */
export function sprava(kod: string): string {
  if (VLASTNE_SPRAVY_SYNTAXE.has(kod)) return kod;
  const cii = SPRAVA_CII_SYNTAXE.get(kod);
  if (cii) return cii;
  if (kod.startsWith('BR-CL-') || /^PEPPOL-EN16931-CL/.test(kod)) return 'ciselnik';
  if (/^PEPPOL-COMMON-R0[45]/.test(kod) || kod === 'SE-R-013') return 'kontrolnaCislica';
  if (/^PEPPOL-EN16931-P01(0[4-9]|1[01])$/.test(kod)) return 'kategoriaOslobodenia';
  if (/^SK-(0[1-9]|1[0-2])$/.test(kod)) return 'slovenskyUdaj';
  if (/^DE-R-0(0[1-9]|1[01]|14|15|23-1|24-1|25-1|31)$/.test(kod)) return 'nemeckyUdaj';
  if (/^DE-R-02[345]-2$/.test(kod)) return 'inyPlatobnyPostup';
  if (kod.startsWith('BR-DEC-') || kod === 'UBL-DT-01') return 'desatinne';
  if (kod.startsWith('UBL-CR-')) return 'nepouzity';
  if (kod.startsWith('UBL-SR-')) return 'jedenRaz';
  if (kod.startsWith('UBL-DT-')) return 'nepouzityAtribut';
  return kod;
}

/** Which rule sets a root element calls for. */
export function syntaxDokladu(strom: PlochyStrom): Syntax | undefined {
  const { ns, nazov } = strom.mena[strom.meno[1]!]!;
  if (ns === undefined) return undefined;
  const p = NS_UBL[ns];
  if ((p === 'ubl' && nazov === 'Invoice') || (p === 'cn' && nazov === 'CreditNote')) return 'ubl';
  if (NS_CII[ns] === 'rsm' && nazov === 'CrossIndustryInvoice') return 'cii';
  return undefined;
}

export interface MoznostiValidacie {
  /** Apply the Peppol rules whatever the CustomizationID says (for rule tests). */
  peppol?: boolean;
  /** Memory the reader may reuse from the previous validation given the same: for callers validating one text after another. */
  zasoba?: ZasobaPoli;
}

/**
 * Validates a document given as text (line numbers are reported) or as a tree
 * already parsed from `text`.
 */
export function validuj(vstup: string | XmlPrvok | PlochyStrom, text?: string, moznosti: MoznostiValidacie = {}): Validacia {
  let ploche: PlochyStrom;
  let zdroj = text;
  if (typeof vstup === 'string') {
    const v = parsujPloche(vstup, moznosti.zasoba);
    if (!v.strom) return { platna: false, nalezy: [], nemozno: v.chyba };
    ploche = v.strom;
    zdroj = vstup;
  } else ploche = 'meno' in vstup ? vstup : zObjektov(vstup);

  const syntax = syntaxDokladu(ploche);
  if (!syntax) return { platna: false, nalezy: [], nemozno: 'syntax' };
  const strom = indexuj(ploche, syntax === 'ubl' ? NS_UBL : NS_CII);
  const registrovane = PODLA_KODU[syntax];
  const nalezy: Nalez[] = [];
  // Lines and values are added once all rules have run: the lines come from one pass over the text.
  const pozicie: Array<number | undefined> = [];
  const hodnoty: Array<string | undefined> = [];
  const kontext: Kontext = {
    s: strom,
    koren: strom.koren,
    hlas(kod: string, u: Uzol, hodnota?: string) {
      const p = registrovane.get(kod);
      if (!p) throw new Error(`rule ${kod} is not registered`);
      const n: Nalez = { kod, zavaznost: p.zavaznost, sada: p.sada, cesta: umiestnenie(u), sprava: sprava(kod) };
      if (p.pojem) n.pojem = p.pojem;
      nalezy.push(n);
      pozicie.push(pozicia(u));
      hodnoty.push(hodnota);
    },
  };
  if (syntax === 'ubl') {
    pravidlaUbl(kontext);
    pravidlaUblSyntax(kontext);
    if (moznosti.peppol || jePeppol(strom.koren)) {
      pravidlaPeppol(kontext);
      if (jeNemecky(strom.koren)) pravidlaNemecko(kontext);
      pravidlaNarodne(kontext);
      pravidlaDansko(kontext);
      pravidlaGrecko(kontext);
    }
    if (jeSlovenskyDoklad(strom.koren)) pravidlaSk(kontext);
  } else {
    pravidlaCii(kontext);
    pravidlaCiiSyntax(kontext);
  }
  const riadky = cislaRiadkov(zdroj, pozicie);
  nalezy.forEach((n, j) => {
    const r = riadky[j];
    if (r !== undefined) n.riadok = r;
    const h = hodnoty[j];
    if (h !== undefined) n.hodnota = h;
  });
  return { platna: !nalezy.some((n) => n.zavaznost === 'fatal'), nalezy };
}
