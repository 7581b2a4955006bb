// Rules of the CII syntax binding of EN 16931: elements and attributes the model
// does not use, how often an element may occur, and data-type restrictions. Each
// element is checked under the first context that matches it, as the official
// rules are evaluated, so a later context never sees an element an earlier one took.
import { atribut, cesta, deti, dieta, existuje, klucUzla, nad, retazec, text, vsetky, type Strom, type Uzol } from './strom';
import { sPojmami, type Kontext, type Pravidlo } from './typy';
import { JEDNODUCHE } from './ciiSyntaxTabulka';

type KontextSyntaxe =
  | { cesta: string[] }
  | { kdekolvek: string; rodic?: string }
  | { pripona: string; okrem?: string; lenRam?: boolean }
  | { cesty: string[][] }
  | { datum: true };

const KOREN = 'rsm:CrossIndustryInvoice';
const SCTT = [KOREN, 'rsm:SupplyChainTradeTransaction'];
const RIADOK = [...SCTT, 'ram:IncludedSupplyChainTradeLineItem'];
const VYROVNANIE = [...SCTT, 'ram:ApplicableHeaderTradeSettlement'];

// In the order of the official rule file: the order decides which context takes an element.
const KONTEXTY: KontextSyntaxe[] = [
  { kdekolvek: 'ram:SpecifiedTradeSettlementPaymentMeans' },
  { cesta: [KOREN, 'rsm:ExchangedDocumentContext'] },
  { cesta: [KOREN, 'rsm:ExchangedDocument'] },
  { cesta: [KOREN, 'rsm:ExchangedDocument', 'ram:IncludedNote'] },
  { cesta: RIADOK },
  { cesta: [...RIADOK, 'ram:AssociatedDocumentLineDocument'] },
  { cesta: [...RIADOK, 'ram:SpecifiedTradeProduct'] },
  { cesta: [...RIADOK, 'ram:SpecifiedTradeProduct', 'ram:ApplicableProductCharacteristic'] },
  { cesta: [...RIADOK, 'ram:SpecifiedLineTradeAgreement'] },
  { kdekolvek: 'ram:SpecifiedTradeAllowanceCharge' },
  { kdekolvek: 'ram:AppliedTradeAllowanceCharge', rodic: 'ram:GrossPriceProductTradePrice' },
  { cesta: [...RIADOK, 'ram:SpecifiedLineTradeDelivery'] },
  { cesta: [...RIADOK, 'ram:SpecifiedLineTradeSettlement'] },
  { cesta: [...SCTT, 'ram:ApplicableHeaderTradeAgreement'] },
  { cesta: [...SCTT, 'ram:ApplicableHeaderTradeDelivery'] },
  { cesta: VYROVNANIE },
  { cesta: [...VYROVNANIE, 'ram:SpecifiedTradeSettlementHeaderMonetarySummation'] },
  { cesta: [KOREN] },
  { pripona: 'DocumentContextParameter' },
  {
    cesty: [
      [KOREN, 'rsm:ExchangedDocumentContext', 'ram:GuidelineSpecifiedDocumentContextParameter', 'ram:ID'],
      [KOREN, 'rsm:ExchangedDocument', 'ram:ID'],
      [...RIADOK, 'ram:AssociatedDocumentLineDocument', 'ram:LineID'],
      [...RIADOK, 'ram:SpecifiedTradeProduct', 'ram:SellerAssignedID'],
    ],
  },
  { pripona: 'ID', lenRam: true },
  { kdekolvek: 'ram:TypeCode' },
  { cesta: [KOREN, 'rsm:ExchangedDocument', 'ram:TypeCode'] },
  { cesta: [...RIADOK, 'ram:SpecifiedLineTradeSettlement', 'ram:ApplicableTradeTax', 'ram:CategoryCode'] },
  { pripona: 'ReferencedDocument', lenRam: true },
  { pripona: 'Amount', okrem: 'ram:TaxTotalAmount', lenRam: true },
  { pripona: 'Quantity', lenRam: true },
  { pripona: 'TradeTax', lenRam: true },
  { kdekolvek: 'ram:BillingSpecifiedPeriod' },
  { kdekolvek: 'ram:PostalTradeAddress' },
  { datum: true },
];

/** Rules with a condition of their own, by context. */
const ZVLASTNE: ReadonlyArray<readonly [number, string, 'fatal' | 'warning']> = [
  [6, 'CII-SR-046', 'fatal'], [6, 'CII-SR-090', 'fatal'], [8, 'CII-SR-119', 'warning'], [9, 'CII-SR-463', 'fatal'],
  [12, 'CII-SR-474', 'warning'], [13, 'CII-SR-450', 'warning'], [13, 'CII-SR-457', 'warning'], [13, 'CII-SR-458', 'warning'],
  [13, 'CII-SR-465', 'warning'], [13, 'CII-SR-466', 'warning'], [13, 'CII-SR-475', 'warning'], [13, 'CII-SR-476', 'warning'],
  [14, 'CII-SR-449', 'warning'], [15, 'CII-SR-451', 'warning'], [15, 'CII-SR-462', 'fatal'], [15, 'CII-SR-470', 'fatal'],
  [17, 'CII-SR-467', 'fatal'], [17, 'CII-SR-468', 'fatal'], [24, 'CII-DT-015', 'fatal'], [24, 'CII-DT-018', 'fatal'],
  [24, 'CII-DT-021', 'fatal'], [24, 'CII-DT-022', 'fatal'], [24, 'CII-DT-024', 'fatal'], [24, 'CII-DT-027', 'fatal'],
  [26, 'CII-DT-033', 'fatal'], [27, 'CII-DT-037', 'fatal'], [27, 'CII-DT-041', 'warning'], [27, 'CII-DT-052', 'warning'],
  [27, 'CII-DT-098', 'warning'], [27, 'CII-DT-054', 'warning'], [27, 'CII-DT-058', 'warning'], [30, 'CII-DT-097', 'fatal'],
];

// Business terms the official texts name.
const POJMY: Readonly<Record<string, string>> = {
  'CII-SR-463': 'BG-20, BG-21', 'CII-SR-465': 'BT-41', 'CII-SR-466': 'BT-56', 'CII-SR-467': 'BT-81',
  'CII-SR-468': 'BT-82', 'CII-SR-469': 'BT-83', 'CII-SR-470': 'BT-84', 'CII-SR-471': 'BG-20, BG-21, BT-95',
  'CII-SR-472': 'BG-20, BG-21, BT-96', 'CII-SR-475': 'BT-123', 'CII-SR-476': 'BT-125',
};

export const PRAVIDLA_CII_SYNTAX: Pravidlo[] = sPojmami(POJMY, [
  ...JEDNODUCHE.map(([, kod, zavaznost]) => ({ kod, zavaznost, sada: 'cen' as const })),
  ...ZVLASTNE.map(([, kod, zavaznost]) => ({ kod, zavaznost, sada: 'cen' as const })),
]);

/** Message of each rule: a family for the table rules and most others, its own words for the rest. */
export const SPRAVA_CII_SYNTAXE = new Map<string, string>([
  ...JEDNODUCHE.map(([, kod, , op, c]): [string, string] => [kod, op !== '!' ? 'jedenRaz' : c.includes('@') ? 'nepouzityAtribut' : 'nepouzity']),
  ...['CII-SR-090', 'CII-SR-474', 'CII-SR-457', 'CII-SR-458', 'CII-SR-475', 'CII-SR-476'].map((k): [string, string] => [k, 'jedenRaz']),
  ...['CII-DT-015', 'CII-DT-018', 'CII-DT-021', 'CII-DT-022', 'CII-DT-024', 'CII-DT-027', 'CII-DT-041', 'CII-DT-052', 'CII-DT-098', 'CII-DT-054', 'CII-DT-058'].map(
    (k): [string, string] => [k, 'nepouzity'],
  ),
  ...['CII-SR-450', 'CII-SR-449', 'CII-SR-451'].map((k): [string, string] => [k, 'idAleboGlobalne']),
  ...['CII-SR-465', 'CII-SR-466'].map((k): [string, string] => [k, 'kontakt']),
]);

const PODLA_KONTEXTU = new Map<number, Array<(typeof JEDNODUCHE)[number]>>();
for (const r of JEDNODUCHE) {
  const z = PODLA_KONTEXTU.get(r[0]);
  if (z) z.push(r);
  else PODLA_KONTEXTU.set(r[0], [r]);
}

function absolutne(s: Strom, kroky: string[]): Uzol[] {
  if (klucUzla(s.koren) !== kroky[0]) return [];
  return kroky.length === 1 ? [s.koren] : cesta(s.koren, kroky.slice(1).join('/'));
}

function uzlyKontextu(s: Strom, k: KontextSyntaxe): readonly Uzol[] {
  if ('cesta' in k) return absolutne(s, k.cesta);
  if ('cesty' in k) return k.cesty.flatMap((c) => absolutne(s, c));
  if ('kdekolvek' in k) return vsetky(s, k.kdekolvek).filter((u) => !k.rodic || klucUzla(nad(u)) === k.rodic);
  if ('datum' in k) return vsetky(s, 'udt:DateTimeString').filter((u) => atribut(u, 'format') === '102');
  const out: Uzol[] = [];
  for (const [kluc, zoznam] of s.podlaKluca) {
    if (k.lenRam && !kluc.startsWith('ram:')) continue;
    // One by one: spreading a huge list into arguments would overflow the stack.
    if (kluc.endsWith(k.pripona) && kluc !== k.okrem) for (const u of zoznam) out.push(u);
  }
  return out;
}

/** A rule's target path taken apart once: it is asked for at every element of its context. */
interface Ciel {
  /** "//a/b": from every "a" in the document, else from the context element. */
  odvsadial?: { prvy: string; zvysok: string };
  cesta: string;
  atr: string | undefined;
}

const CIELE = new Map<string, Ciel>();

function rozlozCiel(c: string): Ciel {
  const kroky = c.split('/');
  const posledny = kroky[kroky.length - 1]!;
  const atr = posledny.startsWith('@') ? posledny.slice(1) : undefined;
  const prvky = atr ? kroky.slice(0, -1) : kroky;
  if (!c.startsWith('//')) return { cesta: prvky.join('/'), atr };
  const [prvy, ...zvysok] = prvky.slice(2);
  return { odvsadial: { prvy: prvy!, zvysok: zvysok.join('/') }, cesta: '', atr };
}

/** Elements (or, for a last "@name" step, elements carrying the attribute) along a child path. */
function ciele(u: Uzol, c: string, s: Strom): readonly Uzol[] {
  let r = CIELE.get(c);
  if (!r) CIELE.set(c, (r = rozlozCiel(c)));
  let uzly: readonly Uzol[];
  if (r.odvsadial) {
    const { prvy, zvysok } = r.odvsadial;
    uzly = vsetky(s, prvy);
    if (zvysok) uzly = uzly.flatMap((x) => cesta(x, zvysok));
  } else uzly = r.cesta ? cesta(u, r.cesta) : [u];
  const atr = r.atr;
  return atr ? uzly.filter((x) => atribut(x, atr) !== undefined) : uzly;
}

export function pravidlaCiiSyntax(c: Kontext): void {
  const { s, hlas } = c;
  // Each element under the first context that matches it.
  const priradene = new Map<Uzol, number>();
  KONTEXTY.forEach((k, i) => {
    for (const u of uzlyKontextu(s, k)) if (!priradene.has(u)) priradene.set(u, i);
  });
  const vKontexte: Uzol[][] = KONTEXTY.map(() => []);
  for (const [u, i] of priradene) vKontexte[i]!.push(u);
  for (const zoznam of vKontexte) zoznam.sort((a, b) => a - b);

  for (const [i, pravidla] of PODLA_KONTEXTU) {
    for (const u of vKontexte[i]!) {
      for (const [, kod, , op, c2] of pravidla) {
        const n = ciele(u, c2, s);
        if (op === '!' && n.length) hlas(kod, n[0]!, c2);
        else if (op === '<=' && n.length > 1) hlas(kod, n[1]!, c2);
        else if (op === '=' && n.length !== 1) hlas(kod, n[1] ?? u, c2);
      }
    }
  }

  const typ = (d: Uzol) => deti(d, 'ram:TypeCode').map((t) => retazec(t));
  const typN = (d: Uzol) => deti(d, 'ram:TypeCode').map((t) => text(t));
  for (const p of vKontexte[6]!) {
    const gid = deti(p, 'ram:GlobalID');
    if (gid.length && !gid.some((g) => atribut(g, 'schemeID') !== undefined)) hlas('CII-SR-046', p, 'ram:GlobalID/@schemeID');
    if (existuje(p, 'ram:OriginTradeCountry') && cesta(p, 'ram:OriginTradeCountry/ram:ID').length !== 1) hlas('CII-SR-090', p, 'ram:OriginTradeCountry/ram:ID');
  }
  for (const d of vKontexte[8]!) {
    const z = cesta(d, 'ram:GrossPriceProductTradePrice/ram:AppliedTradeAllowanceCharge');
    const zlava = z.some((x) => deti(x, 'ram:ChargeIndicator').some((i) => deti(i, 'udt:Indicator').some((v) => ['false', '0'].includes(text(v)))));
    const suma = z.some((x) => existuje(x, 'ram:ActualAmount'));
    const indikator = z.some((x) => existuje(x, 'ram:ChargeIndicator'));
    if (!((zlava && suma) || (!indikator && !suma))) hlas('CII-SR-119', d, 'ram:GrossPriceProductTradePrice/ram:AppliedTradeAllowanceCharge');
  }
  for (const z of vKontexte[9]!) if (!existuje(z, 'ram:ChargeIndicator')) hlas('CII-SR-463', z, 'ram:ChargeIndicator');
  for (const st of vKontexte[12]!) {
    if (deti(st, 'ram:AdditionalReferencedDocument').filter((d) => typN(d).includes('130')).length > 1) hlas('CII-SR-474', st, 'ram:AdditionalReferencedDocument');
  }
  // Exactly one of ID and GlobalID, or neither.
  const jedenZDvoch = (u: Uzol, strana: string, kod: string) => {
    const p = cesta(u, strana);
    const id = p.some((x) => existuje(x, 'ram:ID'));
    const gid = p.some((x) => existuje(x, 'ram:GlobalID'));
    if (id && gid) hlas(kod, p[0]!, `${strana}/ram:GlobalID`);
  };
  for (const d of vKontexte[13]!) {
    jedenZDvoch(d, 'ram:BuyerTradeParty', 'CII-SR-450');
    const dokl = deti(d, 'ram:AdditionalReferencedDocument');
    if (dokl.filter((x) => typ(x).includes('50')).length > 1) hlas('CII-SR-457', d, 'ram:AdditionalReferencedDocument');
    if (dokl.filter((x) => typ(x).includes('130')).length > 1) hlas('CII-SR-458', d, 'ram:AdditionalReferencedDocument');
    for (const [kod, strana] of [['CII-SR-465', 'ram:SellerTradeParty'], ['CII-SR-466', 'ram:BuyerTradeParty']] as const) {
      const kontakt = cesta(d, `${strana}/ram:DefinedTradeContact`);
      if (kontakt.some((k) => existuje(k, 'ram:PersonName')) && kontakt.some((k) => existuje(k, 'ram:DepartmentName')))
        hlas(kod, kontakt[0]!, 'ram:DepartmentName');
    }
    const d916 = dokl.filter((x) => typN(x).includes('916'));
    if (d916.flatMap((x) => deti(x, 'ram:Name')).length > 1) hlas('CII-SR-475', d, 'ram:AdditionalReferencedDocument/ram:Name');
    if (d916.flatMap((x) => deti(x, 'ram:AttachmentBinaryObject')).length > 1)
      hlas('CII-SR-476', d, 'ram:AdditionalReferencedDocument/ram:AttachmentBinaryObject');
  }
  for (const d of vKontexte[14]!) jedenZDvoch(d, 'ram:ShipToTradeParty', 'CII-SR-449');
  for (const v of vKontexte[15]!) {
    jedenZDvoch(v, 'ram:PayeeTradeParty', 'CII-SR-451');
    const kody = vsetky(s, 'ram:DueDateTypeCode').filter((x) => klucUzla(nad(x)) === 'ram:ApplicableTradeTax').map((x) => retazec(x));
    if (new Set(kody).size > 1) hlas('CII-SR-462', v, 'ram:ApplicableTradeTax/ram:DueDateTypeCode');
    const bezUctu = deti(v, 'ram:SpecifiedTradeSettlementPaymentMeans').filter(
      (pm) =>
        typN(pm).some((t) => t === '30' || t === '58') &&
        !cesta(pm, 'ram:PayeePartyCreditorFinancialAccount').some((a) => existuje(a, 'ram:IBANID') || existuje(a, 'ram:ProprietaryID')),
    );
    if (bezUctu.length) hlas('CII-SR-470', bezUctu[0]!, 'ram:PayeePartyCreditorFinancialAccount');
  }
  if (vKontexte[17]!.length) {
    for (const [kod, n] of [['CII-SR-467', 'ram:TypeCode'], ['CII-SR-468', 'ram:Information']] as const) {
      const hodnoty = vsetky(s, 'ram:SpecifiedTradeSettlementPaymentMeans').flatMap((pm) => deti(pm, n));
      const ine = hodnoty.find((h) => text(h) !== text(hodnoty[0]));
      if (ine) hlas(kod, ine, n);
    }
  }
  for (const d of vKontexte[24]!) {
    const dalsi = klucUzla(d) === 'ram:AdditionalReferencedDocument';
    const t = typ(d);
    const nie = (kod: string, n: string, vynimka: boolean) => {
      const x = dieta(d, n);
      if (x && !vynimka) hlas(kod, x, n);
    };
    nie('CII-DT-015', 'ram:URIID', dalsi && t.includes('916'));
    const typOk = dalsi && (t.includes('50') || t.includes('130') || t.includes('916'));
    nie('CII-DT-018', 'ram:TypeCode', typOk);
    nie('CII-DT-021', 'ram:Name', dalsi && t.includes('916'));
    nie('CII-DT-022', 'ram:AttachmentBinaryObject', dalsi && t.includes('916'));
    nie('CII-DT-024', 'ram:ReferenceTypeCode', dalsi && t.includes('130'));
    nie('CII-DT-027', 'ram:FormattedIssueDateTime', klucUzla(d) === 'ram:InvoiceReferencedDocument');
  }
  const jednotkaRiadku = vsetky(s, 'ram:BilledQuantity').some(
    (q) => klucUzla(nad(q)) === 'ram:SpecifiedLineTradeDelivery' && klucUzla(nad(nad(nad(q)))) === 'rsm:SupplyChainTradeTransaction' && atribut(q, 'unitCode') !== undefined,
  );
  for (const q of vKontexte[26]!) if (atribut(q, 'unitCode') !== undefined && !jednotkaRiadku) hlas('CII-DT-033', q, '@unitCode');
  const predok = (u: Uzol, k: string) => {
    for (let x = nad(u); x; x = nad(x)) if (klucUzla(x) === k) return true;
    return false;
  };
  for (const t of vKontexte[27]!) {
    if (deti(t, 'ram:TypeCode').length && !typ(t).includes('VAT')) hlas('CII-DT-037', t, 'ram:TypeCode');
    const vHlavicke = predok(t, 'ram:ApplicableHeaderTradeSettlement');
    const nie = (kod: string, n: string, vynimka: boolean) => {
      const x = dieta(t, n);
      if (x && !vynimka) hlas(kod, x, n);
    };
    nie('CII-DT-041', 'ram:BasisAmount', vHlavicke);
    nie('CII-DT-052', 'ram:ExemptionReasonCode', klucUzla(t) === 'ram:ApplicableTradeTax');
    nie('CII-DT-098', 'ram:ExemptionReason', klucUzla(t) === 'ram:ApplicableTradeTax');
    nie('CII-DT-054', 'ram:TaxPointDate', vHlavicke);
    nie('CII-DT-058', 'ram:DueDateTypeCode', vHlavicke);
  }
  for (const d of vKontexte[30]!) {
    if (!/^\s*\d{4}(1[0-2]|0[1-9])(3[01]|[12][0-9]|0[1-9])\s*$/.test(retazec(d))) hlas('CII-DT-097', d, 'udt:DateTimeString');
  }
}
