// EN 16931 business rules and code-list rules over a UBL 2.1 Invoice or CreditNote.
// Each check follows the official rule's own condition, quirks included, so that
// the verdict matches the official one; where a rule reads oddly, a comment says why.
import { atribut, cesta, cislo, desatinneMiesta, deti, dieta, existuje, klucUzla, naCenty, nad, normalizuj, pocetDeti, porovnaj, prvy, retazec, rovne, text, textZ, vsetky, zaokruhli, type Uzol } from './strom';
import type { Kontext, Pravidlo } from './typy';
import { MIME_TYPY, vTexteZoznamu, vZozname, type Zoznam } from './zoznamy';

const F = 'fatal' as const;
const W = 'warning' as const;

function cen(kod: string, pojem?: string, zavaznost: 'fatal' | 'warning' = F): Pravidlo {
  return pojem ? { kod, zavaznost, sada: 'cen', pojem } : { kod, zavaznost, sada: 'cen' };
}

// VAT categories and what each demands of its rate, tax amount and exemption reason.
type Kategoria = 'S' | 'Z' | 'E' | 'AE' | 'K' | 'G' | 'O' | 'L' | 'M';
const SKUPINA: Record<Kategoria, string> = { S: 'S', Z: 'Z', E: 'E', AE: 'AE', K: 'IC', G: 'G', O: 'O', L: 'AF', M: 'AG' };
const KATEGORIE = Object.keys(SKUPINA) as Kategoria[];

export const PRAVIDLA_UBL: Pravidlo[] = [
  cen('BR-01', 'BT-24'),
  cen('BR-02', 'BT-1'),
  cen('BR-03', 'BT-2'),
  cen('BR-04', 'BT-3'),
  cen('BR-05', 'BT-5'),
  cen('BR-06', 'BT-27'),
  cen('BR-07', 'BT-44'),
  cen('BR-08', 'BG-5'),
  cen('BR-09', 'BT-40'),
  cen('BR-10', 'BG-8'),
  cen('BR-11', 'BT-55'),
  cen('BR-12', 'BT-106'),
  cen('BR-13', 'BT-109'),
  cen('BR-14', 'BT-112'),
  cen('BR-15', 'BT-115'),
  cen('BR-16', 'BG-25'),
  cen('BR-17', 'BT-59'),
  cen('BR-18', 'BT-62'),
  cen('BR-19', 'BG-12'),
  cen('BR-20', 'BT-69'),
  cen('BR-21', 'BT-126'),
  cen('BR-22', 'BT-129'),
  cen('BR-23', 'BT-130'),
  cen('BR-24', 'BT-131'),
  cen('BR-25', 'BT-153'),
  cen('BR-26', 'BT-146'),
  cen('BR-27', 'BT-146'),
  cen('BR-28', 'BT-148'),
  cen('BR-29', 'BT-73, BT-74'),
  cen('BR-30', 'BT-134, BT-135'),
  cen('BR-31', 'BT-92'),
  cen('BR-32', 'BT-95'),
  cen('BR-33', 'BT-97, BT-98'),
  cen('BR-36', 'BT-99'),
  cen('BR-37', 'BT-102'),
  cen('BR-38', 'BT-104, BT-105'),
  cen('BR-41', 'BT-136'),
  cen('BR-42', 'BT-139, BT-140'),
  cen('BR-43', 'BT-141'),
  cen('BR-44', 'BT-144, BT-145'),
  cen('BR-45', 'BT-116'),
  cen('BR-46', 'BT-117'),
  cen('BR-47', 'BT-118'),
  cen('BR-48', 'BT-119'),
  cen('BR-49', 'BT-81'),
  cen('BR-50', 'BT-84'),
  cen('BR-51', 'BT-87', W),
  cen('BR-52', 'BT-122'),
  cen('BR-53', 'BT-111'),
  cen('BR-54', 'BT-160, BT-161'),
  cen('BR-55', 'BT-25'),
  cen('BR-56', 'BT-63'),
  cen('BR-57', 'BT-80'),
  cen('BR-61', 'BT-84'),
  cen('BR-62', 'BT-34'),
  cen('BR-63', 'BT-49'),
  cen('BR-64', 'BT-157'),
  cen('BR-65', 'BT-158'),
  cen('BR-CO-03', 'BT-7, BT-8'),
  cen('BR-CO-04', 'BT-151'),
  cen('BR-CO-05', 'BT-97, BT-98'),
  cen('BR-CO-06', 'BT-104, BT-105'),
  cen('BR-CO-07', 'BT-139, BT-140'),
  cen('BR-CO-08', 'BT-144, BT-145'),
  cen('BR-CO-09', 'BT-31, BT-48, BT-63'),
  cen('BR-CO-10', 'BT-106'),
  cen('BR-CO-11', 'BT-107'),
  cen('BR-CO-12', 'BT-108'),
  cen('BR-CO-13', 'BT-109'),
  cen('BR-CO-14', 'BT-110'),
  cen('BR-CO-15', 'BT-112'),
  cen('BR-CO-16', 'BT-115'),
  cen('BR-CO-17', 'BT-117'),
  cen('BR-CO-18', 'BG-23'),
  cen('BR-CO-19', 'BG-14'),
  cen('BR-CO-20', 'BG-26'),
  cen('BR-CO-21', 'BT-97, BT-98'),
  cen('BR-CO-22', 'BT-104, BT-105'),
  cen('BR-CO-23', 'BT-139, BT-140'),
  cen('BR-CO-24', 'BT-144, BT-145'),
  cen('BR-CO-26', 'BT-29, BT-30, BT-31'),
  ...(
    [
      [1, 'BT-92'], [2, 'BT-93'], [5, 'BT-99'], [6, 'BT-100'], [9, 'BT-106'], [10, 'BT-107'], [11, 'BT-108'],
      [12, 'BT-109'], [13, 'BT-110'], [14, 'BT-112'], [15, 'BT-111'], [16, 'BT-113'], [17, 'BT-114'], [18, 'BT-115'],
      [19, 'BT-116'], [20, 'BT-117'], [23, 'BT-131'], [24, 'BT-136'], [25, 'BT-137'], [27, 'BT-141'], [28, 'BT-142'],
    ] as const
  ).map(([n, bt]) => cen(`BR-DEC-${String(n).padStart(2, '0')}`, bt)),
  ...KATEGORIE.flatMap((k) => {
    const g = SKUPINA[k];
    const n = (i: number) => `BR-${g}-${String(i).padStart(2, '0')}`;
    const zoznam = [
      cen(n(1), 'BG-23'), cen(n(2), 'BT-151'), cen(n(3), 'BT-95'), cen(n(4), 'BT-102'), cen(n(5), 'BT-152'),
      cen(n(6), 'BT-96'), cen(n(7), 'BT-103'), cen(n(8), 'BT-116'), cen(n(9), 'BT-117'), cen(n(10), 'BT-120, BT-121'),
    ];
    if (k === 'K') zoznam.push(cen('BR-IC-11', 'BT-72, BG-14'), cen('BR-IC-12', 'BT-80'));
    if (k === 'O') zoznam.push(cen('BR-O-11', 'BG-23'), cen('BR-O-12', 'BT-151'), cen('BR-O-13', 'BT-95'), cen('BR-O-14', 'BT-102'));
    return zoznam;
  }),
  cen('BR-B-01', 'BT-151, BT-95, BT-102'),
  cen('BR-B-02', 'BT-118, BT-151'),
  cen('BR-CL-01', 'BT-3'),
  cen('BR-CL-03', 'BT-5'),
  cen('BR-CL-04', 'BT-5'),
  cen('BR-CL-05', 'BT-6'),
  cen('BR-CL-06', 'BT-8'),
  cen('BR-CL-07', 'BT-18'),
  cen('BR-CL-08', 'BT-21'),
  cen('BR-CL-10', 'BT-29, BT-46, BT-60'),
  cen('BR-CL-11', 'BT-30, BT-47, BT-61'),
  cen('BR-CL-13', 'BT-158'),
  cen('BR-CL-14', 'BT-40, BT-55, BT-69, BT-80'),
  cen('BR-CL-15', 'BT-159'),
  cen('BR-CL-16', 'BT-81'),
  cen('BR-CL-17', 'BT-95, BT-102, BT-118'),
  cen('BR-CL-18', 'BT-151'),
  cen('BR-CL-19', 'BT-98, BT-140'),
  cen('BR-CL-20', 'BT-105, BT-145'),
  cen('BR-CL-21', 'BT-157'),
  cen('BR-CL-22', 'BT-121'),
  cen('BR-CL-23', 'BT-130, BT-150'),
  cen('BR-CL-24', 'BT-125'),
  cen('BR-CL-25', 'BT-34, BT-49'),
  cen('BR-CL-26', 'BT-71'),
];

/** ChargeIndicator compared with a boolean: "true"/"1" and "false"/"0"; anything else matches neither. */
function priznak(u: Uzol): boolean | undefined {
  const t = text(dieta(u, 'cbc:ChargeIndicator'));
  if (t === 'true' || t === '1') return true;
  if (t === 'false' || t === '0') return false;
  return undefined;
}

/** The category is in the VAT scheme. */
function jeDph(kategoria: Uzol): boolean {
  for (const s of deti(kategoria, 'cac:TaxScheme')) if (textZ(s, 'cbc:ID').toUpperCase() === 'VAT') return true;
  return false;
}

function idKategorie(kategoria: Uzol | undefined): string {
  return textZ(kategoria, 'cbc:ID');
}


const LINE_KLUCE = ['cac:InvoiceLine', 'cac:CreditNoteLine'];

function suma(uzly: Iterable<Uzol>, hodnota: (u: Uzol) => Uzol | undefined): number {
  let s = 0;
  for (const u of uzly) {
    const x = cislo(hodnota(u));
    // A missing value adds nothing to an XPath sum.
    if (hodnota(u) !== undefined) s += x;
  }
  return s;
}

const ISO_DATUM = /^[0-9]{4,}-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])(Z|[+-][0-9]{2}:[0-9]{2})?$/;

function obdobieSedi(obdobie: Uzol): boolean {
  const od = dieta(obdobie, 'cbc:StartDate');
  const po = dieta(obdobie, 'cbc:EndDate');
  if (!od || !po) return true;
  const a = text(od);
  const b = text(po);
  return ISO_DATUM.test(a) && ISO_DATUM.test(b) && b.slice(0, 10) >= a.slice(0, 10);
}

export function pravidlaUbl(c: Kontext): void {
  const { s, koren } = c;
  const hlas = c.hlas;
  const riadky = [...vsetky(s, 'cac:InvoiceLine'), ...vsetky(s, 'cac:CreditNoteLine')];
  const mt = dieta(koren, 'cac:LegalMonetaryTotal');

  // ---- The document as a whole.
  const neprazdny = (kod: string, c2: string) => {
    if (textZ(koren, c2) === '') hlas(kod, koren);
  };
  neprazdny('BR-01', 'cbc:CustomizationID');
  neprazdny('BR-02', 'cbc:ID');
  neprazdny('BR-03', 'cbc:IssueDate');
  if (textZ(koren, 'cbc:InvoiceTypeCode') === '' && textZ(koren, 'cbc:CreditNoteTypeCode') === '') hlas('BR-04', koren);
  neprazdny('BR-05', 'cbc:DocumentCurrencyCode');
  neprazdny('BR-06', 'cac:AccountingSupplierParty/cac:Party/cac:PartyLegalEntity/cbc:RegistrationName');
  neprazdny('BR-07', 'cac:AccountingCustomerParty/cac:Party/cac:PartyLegalEntity/cbc:RegistrationName');
  if (!existuje(koren, 'cac:AccountingSupplierParty/cac:Party/cac:PostalAddress')) hlas('BR-08', koren);
  if (!existuje(koren, 'cac:AccountingCustomerParty/cac:Party/cac:PostalAddress')) hlas('BR-10', koren);
  if (!riadky.some((r) => nad(r) === koren)) hlas('BR-16', koren);

  const danoveSumy = [...vsetky(s, 'cbc:TaxAmount')].filter((u) => klucUzla(nad(u)) === 'cac:TaxTotal');
  for (const mena of deti(koren, 'cbc:TaxCurrencyCode')) {
    const m = retazec(mena);
    if (!danoveSumy.some((u) => atribut(u, 'currencyID') === m)) {
      hlas('BR-53', koren);
      break;
    }
  }
  if (existuje(koren, 'cbc:TaxPointDate') && existuje(koren, 'cac:InvoicePeriod/cbc:DescriptionCode')) hlas('BR-CO-03', koren);
  const dane = deti(koren, 'cac:TaxTotal');
  for (const mena of deti(koren, 'cbc:DocumentCurrencyCode')) {
    const m = retazec(mena);
    const vMene = dane.flatMap((t) => deti(t, 'cbc:TaxAmount').filter((a) => atribut(a, 'currencyID') === m));
    const sBez = cislo(prvy(mt, 'cbc:TaxExclusiveAmount'));
    const sDph = cislo(prvy(mt, 'cbc:TaxInclusiveAmount'));
    const ok = vMene.length === 1 && rovne(sDph, naCenty(sBez + cislo(vMene[0])));
    if (!ok) hlas('BR-CO-15', koren);
  }
  if (!dane.some((t) => existuje(t, 'cac:TaxSubtotal'))) hlas('BR-CO-18', koren);
  // BR-DEC-13 and BR-DEC-15 compare each TaxAmount's currency with a child of the amount
  // itself, which never exists, so the official rules always hold; nothing to check.

  // ---- Monetary totals.
  if (mt) {
    const mtDieta = (n: string) => dieta(mt, n);
    if (!mtDieta('cbc:LineExtensionAmount')) hlas('BR-12', mt);
    if (!mtDieta('cbc:TaxExclusiveAmount')) hlas('BR-13', mt);
    if (!mtDieta('cbc:TaxInclusiveAmount')) hlas('BR-14', mt);
    if (!mtDieta('cbc:PayableAmount')) hlas('BR-15', mt);
    const v = (n: string) => cislo(mtDieta(n));
    const riadkySpolu = suma(riadky, (r) => dieta(r, 'cbc:LineExtensionAmount'));
    if (!rovne(v('cbc:LineExtensionAmount'), naCenty(riadkySpolu))) hlas('BR-CO-10', mt);
    const dokladoveZrazky = deti(koren, 'cac:AllowanceCharge');
    const zlavy = dokladoveZrazky.filter((a) => priznak(a) === false);
    const poplatky = dokladoveZrazky.filter((a) => priznak(a) === true);
    const ata = mtDieta('cbc:AllowanceTotalAmount');
    const cta = mtDieta('cbc:ChargeTotalAmount');
    if (!(rovne(cislo(ata), naCenty(suma(zlavy, (a) => dieta(a, 'cbc:Amount')))) || (!ata && !zlavy.length))) hlas('BR-CO-11', mt);
    if (!(rovne(cislo(cta), naCenty(suma(poplatky, (a) => dieta(a, 'cbc:Amount')))) || (!cta && !poplatky.length))) hlas('BR-CO-12', mt);
    const riadkova = v('cbc:LineExtensionAmount');
    const bez = v('cbc:TaxExclusiveAmount');
    const ocakavane = naCenty(riadkova + (cta ? cislo(cta) : 0) - (ata ? cislo(ata) : 0));
    if (!rovne(bez, cta || ata ? ocakavane : riadkova)) hlas('BR-CO-13', mt);
    const zaplatene = mtDieta('cbc:PrepaidAmount');
    const zaokruhlenie = mtDieta('cbc:PayableRoundingAmount');
    const sDph = v('cbc:TaxInclusiveAmount');
    const naUhradu = v('cbc:PayableAmount');
    const vlavo = zaokruhlenie ? naCenty(naUhradu - cislo(zaokruhlenie)) : naUhradu;
    const vpravo = zaplatene ? naCenty(sDph - cislo(zaplatene)) : sDph;
    if (!rovne(vlavo, vpravo)) hlas('BR-CO-16', mt);
    const dec: Array<[string, string]> = [
      ['BR-DEC-09', 'cbc:LineExtensionAmount'],
      ['BR-DEC-10', 'cbc:AllowanceTotalAmount'],
      ['BR-DEC-11', 'cbc:ChargeTotalAmount'],
      ['BR-DEC-12', 'cbc:TaxExclusiveAmount'],
      ['BR-DEC-14', 'cbc:TaxInclusiveAmount'],
      ['BR-DEC-16', 'cbc:PrepaidAmount'],
      ['BR-DEC-17', 'cbc:PayableRoundingAmount'],
      ['BR-DEC-18', 'cbc:PayableAmount'],
    ];
    for (const [kod, n] of dec) if (desatinneMiesta(mtDieta(n)) > 2) hlas(kod, mt, n);
  }

  // ---- Allowances and charges on the document and on lines.
  for (const a of deti(koren, 'cac:AllowanceCharge')) {
    const p = priznak(a);
    if (p === undefined) continue;
    const [kAmount, kCat, kReason, kDecA, kDecB, kCo] = p
      ? ['BR-36', 'BR-37', 'BR-38', 'BR-DEC-05', 'BR-DEC-06', 'BR-CO-22']
      : ['BR-31', 'BR-32', 'BR-33', 'BR-DEC-01', 'BR-DEC-02', 'BR-CO-21'];
    if (!dieta(a, 'cbc:Amount')) hlas(kAmount, a);
    if (!deti(a, 'cac:TaxCategory').some((k) => jeDph(k) && dieta(k, 'cbc:ID'))) hlas(kCat, a);
    const dovod = dieta(a, 'cbc:AllowanceChargeReason') || dieta(a, 'cbc:AllowanceChargeReasonCode');
    if (!dovod) {
      hlas(kReason, a);
      hlas(kCo, a);
    }
    if (desatinneMiesta(dieta(a, 'cbc:Amount')) > 2) hlas(kDecA, a, 'cbc:Amount');
    if (desatinneMiesta(dieta(a, 'cbc:BaseAmount')) > 2) hlas(kDecB, a, 'cbc:BaseAmount');
  }
  for (const r of riadky) {
    for (const a of deti(r, 'cac:AllowanceCharge')) {
      const p = priznak(a);
      if (p === undefined) continue;
      const [kAmount, kReason, kCo, kDecA, kDecB] = p
        ? ['BR-43', 'BR-44', 'BR-CO-24', 'BR-DEC-27', 'BR-DEC-28']
        : ['BR-41', 'BR-42', 'BR-CO-23', 'BR-DEC-24', 'BR-DEC-25'];
      if (!dieta(a, 'cbc:Amount')) hlas(kAmount, a);
      if (!dieta(a, 'cbc:AllowanceChargeReason') && !dieta(a, 'cbc:AllowanceChargeReasonCode')) {
        hlas(kReason, a);
        hlas(kCo, a);
      }
      if (desatinneMiesta(dieta(a, 'cbc:Amount')) > 2) hlas(kDecA, a, 'cbc:Amount');
      if (desatinneMiesta(dieta(a, 'cbc:BaseAmount')) > 2) hlas(kDecB, a, 'cbc:BaseAmount');
    }
  }

  // ---- Lines.
  for (const r of riadky) {
    if (textZ(r, 'cbc:ID') === '') hlas('BR-21', r);
    const mnozstvo = dieta(r, 'cbc:InvoicedQuantity') ?? dieta(r, 'cbc:CreditedQuantity');
    if (!mnozstvo) hlas('BR-22', r);
    const sJednotkou = [...deti(r, 'cbc:InvoicedQuantity'), ...deti(r, 'cbc:CreditedQuantity')].some(
      (q) => atribut(q, 'unitCode') !== undefined,
    );
    if (!sJednotkou) hlas('BR-23', r);
    if (!dieta(r, 'cbc:LineExtensionAmount')) hlas('BR-24', r);
    if (textZ(r, 'cac:Item/cbc:Name') === '') hlas('BR-25', r);
    const ceny = cesta(r, 'cac:Price/cbc:PriceAmount');
    if (!ceny.length) hlas('BR-26', r);
    if (!ceny.some((u) => porovnaj(u, (x) => x >= 0))) hlas('BR-27', r);
    const zaklady = cesta(r, 'cac:Price/cac:AllowanceCharge/cbc:BaseAmount');
    if (zaklady.length && !zaklady.some((u) => porovnaj(u, (x) => x >= 0))) hlas('BR-28', r);
    if (!cesta(r, 'cac:Item/cac:ClassifiedTaxCategory').some((k) => jeDph(k) && dieta(k, 'cbc:ID'))) hlas('BR-CO-04', r);
    if (desatinneMiesta(dieta(r, 'cbc:LineExtensionAmount')) > 2) hlas('BR-DEC-23', r, 'cbc:LineExtensionAmount');
  }

  // ---- Periods: a line's period is checked by the line rules only.
  for (const o of vsetky(s, 'cac:InvoicePeriod')) {
    const r = nad(o);
    const naRiadku = r !== undefined && LINE_KLUCE.includes(klucUzla(r));
    const od = existuje(o, 'cbc:StartDate');
    const po = existuje(o, 'cbc:EndDate');
    if (naRiadku) {
      if (!obdobieSedi(o)) hlas('BR-30', o);
      if (!od && !po) hlas('BR-CO-20', o);
    } else {
      if (!obdobieSedi(o)) hlas('BR-29', o);
      if (!od && !po && !existuje(o, 'cbc:DescriptionCode')) hlas('BR-CO-19', o);
    }
  }

  // ---- Single elements found anywhere.
  for (const d of vsetky(s, 'cac:AdditionalDocumentReference')) if (textZ(d, 'cbc:ID') === '') hlas('BR-52', d);
  for (const e of vsetky(s, 'cbc:EndpointID')) {
    const strana = klucUzla(nad(e)) === 'cac:Party' ? klucUzla(nad(nad(e))) : undefined;
    if (strana === 'cac:AccountingCustomerParty' && atribut(e, 'schemeID') === undefined) hlas('BR-63', e);
    if (strana === 'cac:AccountingSupplierParty' && atribut(e, 'schemeID') === undefined) hlas('BR-62', e);
  }
  for (const a of vsetky(s, 'cac:PostalAddress')) {
    const vlastnik = klucUzla(nad(a)) === 'cac:Party' ? klucUzla(nad(nad(a))) : klucUzla(nad(a));
    const bezKrajiny = textZ(a, 'cac:Country/cbc:IdentificationCode') === '';
    if (vlastnik === 'cac:AccountingCustomerParty' && klucUzla(nad(a)) === 'cac:Party' && bezKrajiny) hlas('BR-11', a);
    if (vlastnik === 'cac:AccountingSupplierParty' && klucUzla(nad(a)) === 'cac:Party' && bezKrajiny) hlas('BR-09', a);
    if (vlastnik === 'cac:TaxRepresentativeParty' && bezKrajiny) hlas('BR-20', a);
  }
  for (const u of vsetky(s, 'cbc:PrimaryAccountNumberID')) {
    if (klucUzla(nad(u)) === 'cac:CardAccount' && klucUzla(nad(nad(u))) === 'cac:PaymentMeans' && text(u).length > 10) hlas('BR-51', u);
  }
  for (const a of vsetky(s, 'cac:Address')) {
    if (klucUzla(nad(a)) === 'cac:DeliveryLocation' && klucUzla(nad(nad(a))) === 'cac:Delivery' && !existuje(a, 'cac:Country/cbc:IdentificationCode'))
      hlas('BR-57', a);
  }
  for (const v of vsetky(s, 'cac:AdditionalItemProperty')) {
    if (!dieta(v, 'cbc:Name') || !dieta(v, 'cbc:Value')) hlas('BR-54', v);
  }
  for (const u of vsetky(s, 'cbc:ItemClassificationCode')) {
    if (naPolozke(u, 'cac:CommodityClassification') && atribut(u, 'listID') === undefined) hlas('BR-65', u);
  }
  for (const u of vsetky(s, 'cbc:ID')) {
    if (klucUzla(nad(u)) === 'cac:StandardItemIdentification' && naPolozke(u, 'cac:StandardItemIdentification') && atribut(u, 'schemeID') === undefined)
      hlas('BR-64', u);
  }
  for (const p of vsetky(s, 'cac:PayeeParty')) {
    const mena = cesta(p, 'cac:PartyName/cbc:Name').map((u) => retazec(u));
    const ids = cesta(p, 'cac:PartyIdentification/cbc:ID').map((u) => retazec(u));
    const dod = prvy(nad(p), 'cac:AccountingSupplierParty/cac:Party');
    const menaDod = new Set(cesta(dod, 'cac:PartyName/cbc:Name').map((u) => retazec(u)));
    const idsDod = new Set(cesta(dod, 'cac:PartyIdentification/cbc:ID').map((u) => retazec(u)));
    if (!mena.length || mena.some((m) => menaDod.has(m)) || ids.some((i) => idsDod.has(i))) hlas('BR-17', p);
  }
  for (const pm of vsetky(s, 'cac:PaymentMeans')) {
    const kody = deti(pm, 'cbc:PaymentMeansCode');
    if (!kody.length) hlas('BR-49', pm);
    if (kody.some((k) => retazec(k) === '30' || retazec(k) === '58')) {
      for (const ucet of deti(pm, 'cac:PayeeFinancialAccount')) if (textZ(ucet, 'cbc:ID') === '') hlas('BR-50', ucet);
    }
    const kod = text(kody[0]);
    if ((kod === '30' || kod === '58') && !existuje(pm, 'cac:PayeeFinancialAccount/cbc:ID')) hlas('BR-61', pm);
  }
  for (const b of vsetky(s, 'cac:BillingReference')) if (!existuje(b, 'cac:InvoiceDocumentReference/cbc:ID')) hlas('BR-55', b);
  for (const d of vsetky(s, 'cac:AccountingSupplierParty')) {
    const party = deti(d, 'cac:Party');
    const ok = party.some(
      (p) =>
        deti(p, 'cac:PartyTaxScheme').some((t) => jeDph(t) && dieta(t, 'cbc:CompanyID')) ||
        cesta(p, 'cac:PartyIdentification/cbc:ID').some((i) => atribut(i, 'schemeID') !== 'SEPA') ||
        existuje(p, 'cac:PartyLegalEntity/cbc:CompanyID'),
    );
    if (!ok) hlas('BR-CO-26', d);
  }
  for (const t of vsetky(s, 'cac:TaxRepresentativeParty')) {
    if (textZ(t, 'cac:PartyName/cbc:Name') === '') hlas('BR-18', t);
    if (!dieta(t, 'cac:PostalAddress')) hlas('BR-19', t);
    if (!deti(t, 'cac:PartyTaxScheme').some((x) => jeDph(x) && dieta(x, 'cbc:CompanyID'))) hlas('BR-56', t);
  }
  for (const t of vsetky(s, 'cac:PartyTaxScheme')) {
    if (!jeDph(t)) continue;
    const id = dieta(t, 'cbc:CompanyID');
    // contains() of the first two characters: an empty or one-letter id passes whenever it occurs in the list.
    if (!vTexteZoznamu('predponyDph', id ? retazec(id).slice(0, 2) : '')) hlas('BR-CO-09', t);
  }

  // ---- VAT breakdown.
  for (const t of dane) {
    const subtotaly = deti(t, 'cac:TaxSubtotal');
    if (subtotaly.length && !rovne(cislo(dieta(t, 'cbc:TaxAmount')), naCenty(suma(subtotaly, (x) => dieta(x, 'cbc:TaxAmount')))))
      hlas('BR-CO-14', t);
  }
  for (const st of vsetky(s, 'cac:TaxSubtotal')) {
    if (klucUzla(nad(st)) !== 'cac:TaxTotal') continue;
    if (!dieta(st, 'cbc:TaxableAmount')) hlas('BR-45', st);
    if (!dieta(st, 'cbc:TaxAmount')) hlas('BR-46', st);
    const kat = deti(st, 'cac:TaxCategory').filter(jeDph);
    if (!kat.some((k) => dieta(k, 'cbc:ID'))) hlas('BR-47', st);
    if (!kat.some((k) => dieta(k, 'cbc:Percent')) && !kat.some((k) => idKategorie(k) === 'O')) hlas('BR-48', st);
    const sadzby = kat.map((k) => dieta(k, 'cbc:Percent')).filter((u): u is Uzol => u !== undefined);
    const dan = cislo(dieta(st, 'cbc:TaxAmount'));
    const zaklad = cislo(dieta(st, 'cbc:TaxableAmount'));
    let ok: boolean;
    if (!sadzby.length) ok = zaokruhli(dan) === 0;
    else {
      const sadzba = cislo(sadzby[0]);
      if (zaokruhli(sadzba) === 0) ok = zaokruhli(dan) === 0;
      else {
        const vypocet = naCenty(Math.abs(zaklad) * (sadzba / 100));
        ok = Math.abs(dan) - 1 < vypocet && Math.abs(dan) + 1 > vypocet;
      }
    }
    if (!ok) hlas('BR-CO-17', st);
    if (desatinneMiesta(dieta(st, 'cbc:TaxableAmount')) > 2) hlas('BR-DEC-19', st, 'cbc:TaxableAmount');
    if (desatinneMiesta(dieta(st, 'cbc:TaxAmount')) > 2) hlas('BR-DEC-20', st, 'cbc:TaxAmount');
  }

  kategorie(c, riadky);
  ciselniky(c);
}

/** The element sits under a line's item (InvoiceLine/Item/<rodic>/element). */
function naPolozke(u: Uzol, rodic: string): boolean {
  const r = nad(u);
  if (klucUzla(r) !== rodic) return false;
  const item = nad(r);
  const riadok = nad(item);
  return klucUzla(item) === 'cac:Item' && riadok !== undefined && LINE_KLUCE.includes(klucUzla(riadok));
}

interface Pouzitie {
  /** Categories of lines, allowances and charges (anywhere) and of the breakdown. */
  riadkove: Uzol[];
  zlavy: Uzol[];
  poplatky: Uzol[];
  rozpis: Uzol[];
}

function kategorie(c: Kontext, riadky: Uzol[]): void {
  const { s, koren, hlas } = c;
  const pouzitie: Pouzitie = { riadkove: [], zlavy: [], poplatky: [], rozpis: [] };
  for (const k of vsetky(s, 'cac:ClassifiedTaxCategory')) pouzitie.riadkove.push(k);
  for (const k of vsetky(s, 'cac:TaxCategory')) {
    const r = nad(k);
    if (klucUzla(r) === 'cac:AllowanceCharge') {
      const p = priznak(r!);
      if (p === true) pouzitie.poplatky.push(k);
      else if (p === false) pouzitie.zlavy.push(k);
    } else if (klucUzla(r) === 'cac:TaxSubtotal' && klucUzla(nad(r)) === 'cac:TaxTotal' && nad(nad(r)) === koren) pouzitie.rozpis.push(k);
  }
  // Each list split by category id once (VAT categories only), so the nine categories need no pass over every line.
  const podlaId = (zoznam: readonly Uzol[]) => {
    const m = new Map<string, Uzol[]>();
    for (const k of zoznam) {
      if (!jeDph(k)) continue;
      const id = idKategorie(k);
      const z = m.get(id);
      if (z) z.push(k);
      else m.set(id, [k]);
    }
    return m;
  };
  const pocetId = (zoznam: readonly Uzol[], id: string) => {
    let n = 0;
    for (const k of zoznam) if (idKategorie(k) === id) n++;
    return n;
  };
  const skupiny = new Map<readonly Uzol[], Map<string, Uzol[]>>();
  const vsetkyTaxCategory = vsetky(s, 'cac:TaxCategory');
  const dph = (zoznam: readonly Uzol[], id: string): Uzol[] => {
    let m = skupiny.get(zoznam);
    if (!m) skupiny.set(zoznam, (m = podlaId(zoznam)));
    return m.get(id) ?? [];
  };

  const dodavatelDph = cesta(koren, 'cac:AccountingSupplierParty/cac:Party/cac:PartyTaxScheme').some(
    (t) => jeDph(t) && dieta(t, 'cbc:CompanyID'),
  );
  const dodavatelLubovolne = existuje(koren, 'cac:AccountingSupplierParty/cac:Party/cac:PartyTaxScheme/cbc:CompanyID');
  const zastupcaDph = vsetky(s, 'cac:TaxRepresentativeParty').some((t) =>
    deti(t, 'cac:PartyTaxScheme').some((x) => jeDph(x) && dieta(x, 'cbc:CompanyID')),
  );
  const odberatelDph = cesta(koren, 'cac:AccountingCustomerParty/cac:Party/cac:PartyTaxScheme').some(
    (t) => jeDph(t) && dieta(t, 'cbc:CompanyID'),
  );
  const odberatelPravny = existuje(koren, 'cac:AccountingCustomerParty/cac:Party/cac:PartyLegalEntity/cbc:CompanyID');
  const korenoveZrazky = new Set(deti(koren, 'cac:AllowanceCharge'));
  const maFakturneRiadky = vsetky(s, 'cac:InvoiceLine').length > 0;
  const maDobropisoveRiadky = vsetky(s, 'cac:CreditNoteLine').length > 0;

  const vsetkySucty = suctyKategorii(riadky, korenoveZrazky, vsetky(s, 'cac:AllowanceCharge'));
  for (const kat of KATEGORIE) {
    const g = SKUPINA[kat];
    const n = (i: number) => `BR-${g}-${String(i).padStart(2, '0')}`;
    const riadkove = dph(pouzitie.riadkove, kat);
    const zlavy = dph(pouzitie.zlavy, kat);
    const poplatky = dph(pouzitie.poplatky, kat);
    const rozpis = dph(pouzitie.rozpis, kat);

    // -01: the breakdown carries the category exactly when lines, allowances or charges use it.
    if (kat === 'S' || kat === 'L' || kat === 'M') {
      const pouzite =
        kat === 'S'
          ? pocetId(pouzitie.riadkove, 'S') + pocetId(pouzitie.zlavy, 'S') + pocetId(pouzitie.poplatky, 'S')
          : riadkove.length + zlavy.length + poplatky.length;
      const vRozpise = kat === 'S' ? pocetId(pouzitie.rozpis, 'S') : rozpis.length;
      if (!((pouzite > 0 && vRozpise > 0) || (pouzite === 0 && vRozpise === 0))) hlas(n(1), koren);
    } else {
      const pouzite = riadkove.length > 0 || dph(vsetkyTaxCategory, kat).length > 0;
      if (pouzite && rozpis.length !== 1) hlas(n(1), koren);
    }

    // -02 to -04: who must carry a VAT identifier when lines, allowances or charges use the category.
    let idOk: boolean;
    if (kat === 'O') idOk = !dodavatelDph && !zastupcaDph && !odberatelDph;
    else {
      const predajca = (kat === 'G' || kat === 'K' ? dodavatelDph : dodavatelLubovolne) || zastupcaDph;
      if (kat === 'AE') idOk = predajca && (odberatelDph || odberatelPravny);
      else if (kat === 'K') idOk = predajca && odberatelDph;
      else idOk = predajca;
    }
    const zrazkyPreO = (z: Uzol[]) => (kat === 'O' ? z.filter((k) => korenoveZrazky.has(nad(k)!)) : z);
    if (riadkove.length && !idOk) hlas(n(2), koren);
    if (zrazkyPreO(zlavy).length && !idOk) hlas(n(3), koren);
    if (zrazkyPreO(poplatky).length && !idOk) hlas(n(4), koren);

    // -05 to -07: the rate on lines, allowances and charges.
    const sadzbaOk = (k: Uzol): boolean => {
      const p = dieta(k, 'cbc:Percent');
      if (kat === 'O') return !p;
      if (kat === 'S') return porovnaj(p, (x) => x > 0);
      if (kat === 'L' || kat === 'M') return porovnaj(p, (x) => x >= 0);
      return porovnaj(p, (x) => x === 0);
    };
    for (const k of riadkove) {
      const item = nad(k);
      if (klucUzla(item) !== 'cac:Item' || !nad(item) || !LINE_KLUCE.includes(klucUzla(nad(item)!))) continue;
      if (!sadzbaOk(k)) hlas(n(5), k);
    }
    for (const k of zlavy) if (!sadzbaOk(k)) hlas(n(6), k);
    for (const k of poplatky) if (!sadzbaOk(k)) hlas(n(7), k);

    // -08 to -10: each breakdown entry of the category; the sums per rate are made in one pass.
    const sucty = vsetkySucty.get(kat) ?? PRAZDNE_SUCTY;
    for (const k of rozpis) {
      const st = nad(k)!;
      const zaklad = cislo(dieta(st, 'cbc:TaxableAmount'));
      const sadzbaRozpisu = dieta(k, 'cbc:Percent');
      const sucetPre = (typ: 'fakt' | 'dobr', sadzba: number | undefined): number =>
        (sucty[typ].get(sadzba ?? VSETKY) ?? 0) + (sucty.zrazky.get(sadzba ?? VSETKY) ?? 0);
      let ok8: boolean;
      if (kat === 'S' || kat === 'L' || kat === 'M') {
        if (!sadzbaRozpisu) ok8 = true;
        else {
          const sadzba = cislo(sadzbaRozpisu);
          const vRozmedzi = (x: number) => zaklad - 1 < x && zaklad + 1 > x;
          if (kat === 'S') {
            const pouzitaSadzba = (typ: 'fakt' | 'dobr') => sucty.sadzby[typ].has(sadzba) || sucty.sadzbyZraziek.has(sadzba);
            ok8 =
              (pouzitaSadzba('fakt') && vRozmedzi(sucetPre('fakt', sadzba))) ||
              (pouzitaSadzba('dobr') && vRozmedzi(sucetPre('dobr', sadzba)));
          } else {
            ok8 =
              (maFakturneRiadky && vRozmedzi(sucetPre('fakt', sadzba))) ||
              (maDobropisoveRiadky && vRozmedzi(sucetPre('dobr', sadzba)));
          }
        }
      } else {
        ok8 =
          (maFakturneRiadky && rovne(zaklad, sucetPre('fakt', undefined))) ||
          (maDobropisoveRiadky && rovne(zaklad, sucetPre('dobr', undefined)));
      }
      if (!ok8) hlas(n(8), k);

      const dan = cislo(dieta(st, 'cbc:TaxAmount'));
      let ok9: boolean;
      if (kat === 'S' || kat === 'L' || kat === 'M') {
        const vypocet = naCenty(Math.abs(zaklad) * (cislo(sadzbaRozpisu) / 100));
        ok9 = Math.abs(dan) - 1 < vypocet && Math.abs(dan) + 1 > vypocet;
      } else ok9 = dan === 0;
      if (!ok9) hlas(n(9), k);

      const dovod = existuje(k, 'cbc:TaxExemptionReason') || existuje(k, 'cbc:TaxExemptionReasonCode');
      const maMatDovod = !(kat === 'S' || kat === 'Z' || kat === 'L' || kat === 'M');
      if (dovod !== maMatDovod) hlas(n(10), k);
    }
  }

  // Intra-community supply: delivery date or period, and the country delivered to.
  const rozpisK = dph(pouzitie.rozpis, 'K');
  if (rozpisK.length) {
    const datum = prvy(koren, 'cac:Delivery/cbc:ActualDeliveryDate');
    const obdobie = cesta(koren, 'cac:InvoicePeriod').some((o) => pocetDeti(o) > 0);
    if (!((datum && retazec(datum).length > 1) || obdobie)) hlas('BR-IC-11', koren);
    const krajina = prvy(koren, 'cac:Delivery/cac:DeliveryLocation/cac:Address/cac:Country/cbc:IdentificationCode');
    if (!(krajina && retazec(krajina).length > 1)) hlas('BR-IC-12', koren);
  }

  // Not subject to VAT excludes every other category.
  const rozpisO = dph(pouzitie.rozpis, 'O');
  if (rozpisO.length) {
    if (pouzitie.rozpis.some((k) => jeDph(k) && idKategorie(k) !== 'O')) hlas('BR-O-11', koren);
    if (pouzitie.riadkove.some((k) => jeDph(k) && idKategorie(k) !== 'O')) hlas('BR-O-12', koren);
    if (pouzitie.zlavy.some((k) => jeDph(k) && idKategorie(k) !== 'O')) hlas('BR-O-13', koren);
    if (pouzitie.poplatky.some((k) => jeDph(k) && idKategorie(k) !== 'O')) hlas('BR-O-14', koren);
  }

  // Split payment (Italy only) and its exclusion of the standard rate.
  const idRovne = (zoznam: readonly Uzol[], id: string) => zoznam.some((k) => deti(k, 'cbc:ID').some((i) => retazec(i) === id));
  const bPouzite = idRovne(vsetky(s, 'cac:TaxCategory'), 'B') || idRovne(vsetky(s, 'cac:ClassifiedTaxCategory'), 'B');
  if (bPouzite && vsetky(s, 'cbc:IdentificationCode').some((u) => retazec(u) !== 'IT')) hlas('BR-B-01', koren);
  const korenoveKategorie = [...deti(koren, 'cac:TaxTotal').flatMap((t) => cesta(t, 'cac:TaxSubtotal/cac:TaxCategory')), ...cesta(koren, 'cac:AllowanceCharge/cac:TaxCategory')];
  const vyuzite = (id: string) => idRovne(korenoveKategorie, id) || idRovne(vsetky(s, 'cac:ClassifiedTaxCategory'), id);
  if (vyuzite('B') && vyuzite('S')) hlas('BR-B-02', koren);
}

const VSETKY = 'vsetky';
type Sucty = Map<number | typeof VSETKY, number>;

interface SuctyKategorie {
  fakt: Sucty;
  dobr: Sucty;
  zrazky: Sucty;
  sadzby: { fakt: Set<number>; dobr: Set<number> };
  sadzbyZraziek: Set<number>;
}

const PRAZDNE_SUCTY: SuctyKategorie = {
  fakt: new Map(),
  dobr: new Map(),
  zrazky: new Map(),
  sadzby: { fakt: new Set(), dobr: new Set() },
  sadzbyZraziek: new Set(),
};

/** The categories among `kategorie` by id, each with the rates given for it. */
function sadzbyPodlaKategorie(kategorie: readonly Uzol[]): Map<string, Set<number>> {
  const out = new Map<string, Set<number>>();
  for (const x of kategorie) {
    const id = idKategorie(x);
    let sadzby = out.get(id);
    if (!sadzby) out.set(id, (sadzby = new Set()));
    const v = cislo(dieta(x, 'cbc:Percent'));
    if (!Number.isNaN(v)) sadzby.add(v);
  }
  return out;
}

/**
 * Per category: net amounts of the lines (by document type) and of the document allowances
 * and charges that use it, per rate and in total; each line or allowance counts once per
 * rate. One pass over the lines for all categories.
 */
function suctyKategorii(riadky: readonly Uzol[], korenoveZrazky: ReadonlySet<Uzol>, vsetkyZrazky: readonly Uzol[]): Map<string, SuctyKategorie> {
  const out = new Map<string, SuctyKategorie>();
  const pre = (kat: string) => {
    let x = out.get(kat);
    if (!x) out.set(kat, (x = { fakt: new Map(), dobr: new Map(), zrazky: new Map(), sadzby: { fakt: new Set(), dobr: new Set() }, sadzbyZraziek: new Set() }));
    return x;
  };
  const pridaj = (m: Sucty, sadzby: ReadonlySet<number>, suma: number) => {
    m.set(VSETKY, (m.get(VSETKY) ?? 0) + suma);
    for (const v of sadzby) m.set(v, (m.get(v) ?? 0) + suma);
  };
  for (const r of riadky) {
    const typ = klucUzla(r) === 'cac:InvoiceLine' ? 'fakt' : 'dobr';
    const suma = cisloAleboNic(dieta(r, 'cbc:LineExtensionAmount'));
    for (const [kat, sadzby] of sadzbyPodlaKategorie(cesta(r, 'cac:Item/cac:ClassifiedTaxCategory'))) {
      const x = pre(kat);
      pridaj(x[typ], sadzby, suma);
      for (const v of sadzby) x.sadzby[typ].add(v);
    }
  }
  for (const a of korenoveZrazky) {
    const p = priznak(a);
    if (p === undefined) continue;
    const suma = cisloAleboNic(dieta(a, 'cbc:Amount'));
    for (const [kat, sadzby] of sadzbyPodlaKategorie(deti(a, 'cac:TaxCategory'))) pridaj(pre(kat).zrazky, sadzby, p ? suma : -suma);
  }
  for (const a of vsetkyZrazky)
    for (const [kat, sadzby] of sadzbyPodlaKategorie(deti(a, 'cac:TaxCategory'))) for (const v of sadzby) pre(kat).sadzbyZraziek.add(v);
  return out;
}

function cisloAleboNic(u: Uzol | undefined): number {
  return u ? cislo(u) : 0;
}

/** One code against a list: a single token that the list holds. */
function kodVZozname(z: Zoznam, hodnota: string | undefined): boolean {
  if (hodnota === undefined) return true;
  const h = normalizuj(hodnota);
  return !h.includes(' ') && vZozname(z, h);
}

const SUMY = new Set([
  'cbc:Amount', 'cbc:BaseAmount', 'cbc:PriceAmount', 'cbc:TaxAmount', 'cbc:TaxableAmount', 'cbc:LineExtensionAmount',
  'cbc:TaxExclusiveAmount', 'cbc:TaxInclusiveAmount', 'cbc:AllowanceTotalAmount', 'cbc:ChargeTotalAmount',
  'cbc:PrepaidAmount', 'cbc:PayableRoundingAmount', 'cbc:PayableAmount',
]);

function ciselniky(c: Kontext): void {
  const { s, hlas } = c;
  const kod = (kodPravidla: string, u: Uzol, z: Zoznam, hodnota: string | undefined) => {
    if (!kodVZozname(z, hodnota)) hlas(kodPravidla, u, hodnota);
  };
  for (const u of vsetky(s, 'cbc:InvoiceTypeCode')) kod('BR-CL-01', u, 'typFaktury', retazec(u));
  for (const u of vsetky(s, 'cbc:CreditNoteTypeCode')) kod('BR-CL-01', u, 'typDobropisu', retazec(u));
  for (const [k, zoznam] of s.podlaKluca) {
    if (!SUMY.has(k)) continue;
    for (const u of zoznam) kod('BR-CL-03', u, 'meny', atribut(u, 'currencyID') ?? '');
  }
  for (const u of vsetky(s, 'cbc:DocumentCurrencyCode')) kod('BR-CL-04', u, 'meny', retazec(u));
  for (const u of vsetky(s, 'cbc:TaxCurrencyCode')) kod('BR-CL-05', u, 'meny', retazec(u));
  for (const u of vsetky(s, 'cbc:DescriptionCode')) if (klucUzla(nad(u)) === 'cac:InvoicePeriod') kod('BR-CL-06', u, 'kodObdobia', retazec(u));
  for (const u of vsetky(s, 'cbc:ID')) {
    const schema = atribut(u, 'schemeID');
    const r = klucUzla(nad(u));
    if (schema === undefined) continue;
    if ((r === 'cac:AdditionalDocumentReference' || r === 'cac:DocumentReference') && deti(nad(u), 'cbc:DocumentTypeCode').some((d) => retazec(d) === '130'))
      kod('BR-CL-07', u, 'referencia1153', schema);
    else if (r === 'cac:PartyIdentification') {
      const sepa = schema.trim() === 'SEPA' && predok(u, ['cac:AccountingSupplierParty', 'cac:PayeeParty']);
      if (!sepa) kod('BR-CL-10', u, 'icd', schema);
    } else if (r === 'cac:StandardItemIdentification') kod('BR-CL-21', u, 'icd', schema);
    else if (r === 'cac:DeliveryLocation') kod('BR-CL-26', u, 'icd', schema);
  }
  const koren = c.koren;
  for (const n of deti(koren, 'cbc:Note')) {
    const t = retazec(n);
    const a = t.indexOf('#');
    if (a < 0) continue;
    const b = t.indexOf('#', a + 1);
    const predmet = b < 0 ? '' : t.slice(a + 1, b);
    if (predmet.length === 3 && !vTexteZoznamu('predmetPoznamky', predmet)) hlas('BR-CL-08', n, predmet);
  }
  for (const u of vsetky(s, 'cbc:CompanyID')) {
    const schema = atribut(u, 'schemeID');
    if (schema !== undefined && klucUzla(nad(u)) === 'cac:PartyLegalEntity') kod('BR-CL-11', u, 'icd', schema);
  }
  for (const u of vsetky(s, 'cbc:ItemClassificationCode')) {
    const l = atribut(u, 'listID');
    if (l !== undefined && klucUzla(nad(u)) === 'cac:CommodityClassification') kod('BR-CL-13', u, 'triedenie7143', l);
  }
  for (const u of vsetky(s, 'cbc:IdentificationCode')) {
    if (klucUzla(nad(u)) === 'cac:Country') kod('BR-CL-14', u, 'krajiny', retazec(u));
    else if (klucUzla(nad(u)) === 'cac:OriginCountry') kod('BR-CL-15', u, 'krajiny', retazec(u));
  }
  for (const u of vsetky(s, 'cbc:PaymentMeansCode')) if (klucUzla(nad(u)) === 'cac:PaymentMeans') kod('BR-CL-16', u, 'platobnePostupy', retazec(u));
  for (const u of vsetky(s, 'cbc:ID')) {
    if (klucUzla(nad(u)) === 'cac:TaxCategory') kod('BR-CL-17', u, 'kategorieDph', retazec(u));
    else if (klucUzla(nad(u)) === 'cac:ClassifiedTaxCategory') kod('BR-CL-18', u, 'kategorieDph', retazec(u));
  }
  for (const u of vsetky(s, 'cbc:AllowanceChargeReasonCode')) {
    if (klucUzla(nad(u)) !== 'cac:AllowanceCharge') continue;
    const p = priznak(nad(u)!);
    if (p === false) kod('BR-CL-19', u, 'dovodZlavy', retazec(u));
    else if (p === true) kod('BR-CL-20', u, 'dovodPoplatku', retazec(u));
  }
  for (const u of vsetky(s, 'cbc:TaxExemptionReasonCode')) {
    // The exemption reason codes are compared in upper case, unlike every other list.
    if (!kodVZozname('vatex', retazec(u).toUpperCase())) hlas('BR-CL-22', u, retazec(u));
  }
  for (const k of ['cbc:InvoicedQuantity', 'cbc:BaseQuantity', 'cbc:CreditedQuantity']) {
    for (const u of vsetky(s, k)) {
      const j = atribut(u, 'unitCode');
      if (j !== undefined) kod('BR-CL-23', u, 'jednotky', j);
    }
  }
  for (const u of vsetky(s, 'cbc:EmbeddedDocumentBinaryObject')) {
    const m = atribut(u, 'mimeCode');
    if (m !== undefined && !MIME_TYPY.has(m)) hlas('BR-CL-24', u, m);
  }
  for (const u of vsetky(s, 'cbc:EndpointID')) {
    const schema = atribut(u, 'schemeID');
    if (schema !== undefined) kod('BR-CL-25', u, 'eas', schema);
  }
}

function predok(u: Uzol, kluce: string[]): boolean {
  for (let x = nad(u); x; x = nad(x)) if (kluce.includes(klucUzla(x))) return true;
  return false;
}
