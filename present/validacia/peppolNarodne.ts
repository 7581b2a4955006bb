// National rules that Peppol BIS Billing 3.0 carries for Norway, Sweden and the
// Netherlands, each applying when the seller (and for some the buyer) is there.
import { atribut, cesta, cislo, deti, existuje, retazec, text, textZ, type Uzol } from './strom';
import type { Kontext, Pravidlo } from './typy';
import { platneMod11 } from './peppolUbl';

const r = (kod: string, zavaznost: 'fatal' | 'warning'): Pravidlo => ({ kod, zavaznost, sada: 'peppol' });

export const PRAVIDLA_NARODNE: Pravidlo[] = [
  r('NO-R-001', 'fatal'), r('NO-R-002', 'warning'),
  r('SE-R-001', 'fatal'), r('SE-R-002', 'fatal'), r('SE-R-005', 'fatal'), r('SE-R-006', 'fatal'),
  r('SE-R-007', 'warning'), r('SE-R-008', 'warning'), r('SE-R-009', 'warning'), r('SE-R-010', 'warning'),
  r('SE-R-011', 'warning'), r('SE-R-012', 'warning'),
  ...['001', '002', '003', '004', '005', '006', '007', '008', '009'].map((n) => r(`NL-R-${n}`, 'fatal')),
];

const jeDph = (t: Uzol) => cesta(t, 'cac:TaxScheme/cbc:ID').some((i) => retazec(i.p) === 'VAT');
const jeDphNorm = (t: Uzol) => cesta(t, 'cac:TaxScheme/cbc:ID').some((i) => text(i) === 'VAT');

/** The XPath number() of a text: NaN unless it is a plain decimal number with optional spaces. */
function cisloXPath(t: string): number {
  return /^\s*[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?\s*$/.test(t) ? Number(t) : NaN;
}

/** Country of the seller as the Peppol rules derive it: VAT prefix, tax representative, then address. */
export function krajinaPredajcu(koren: Uzol): string {
  const prefix = (strana: Uzol | undefined) =>
    deti(strana, 'cac:PartyTaxScheme').filter(jeDph).map((t) => textZ(t, 'cbc:CompanyID').slice(0, 2)).find((x) => x !== '');
  return (
    prefix(cesta(koren, 'cac:AccountingSupplierParty/cac:Party')[0]) ??
    prefix(cesta(koren, 'cac:TaxRepresentativeParty')[0]) ??
    (textZ(koren, 'cac:AccountingSupplierParty/cac:Party/cac:PostalAddress/cac:Country/cbc:IdentificationCode') || 'XX')
  ).toUpperCase();
}

export function pravidlaNarodne(c: Kontext): void {
  const { koren, hlas } = c;
  const predajca = cesta(koren, 'cac:AccountingSupplierParty/cac:Party')[0];
  const kupujuci = cesta(koren, 'cac:AccountingCustomerParty/cac:Party')[0];

  // Norway.
  if (predajca && krajinaPredajcu(koren) === 'NO') {
    // The identifier is taken as written: spaces around it already break the rule.
    const id = deti(predajca, 'cac:PartyTaxScheme').filter(jeDphNorm).flatMap((t) => deti(t, 'cbc:CompanyID')).map((i) => retazec(i.p))[0] ?? '';
    // Only an identifier that claims to be Norwegian is checked.
    if (id.slice(0, 2) === 'NO' && !(/^[0-9]{9}MVA$/.test(id.slice(2)) && platneMod11(id.slice(2, 11)))) hlas('NO-R-001', predajca, id);
    const registr = deti(predajca, 'cac:PartyTaxScheme').filter((t) => cesta(t, 'cac:TaxScheme/cbc:ID').some((i) => text(i) === 'TAX'));
    if (textZ(registr[0], 'cbc:CompanyID') !== 'Foretaksregisteret') hlas('NO-R-002', predajca);
  }

  // Sweden.
  const jeSe = (p: Uzol | undefined) => cesta(p, 'cac:PostalAddress/cac:Country/cbc:IdentificationCode').some((i) => retazec(i.p) === 'SE');
  const seDph = (p: Uzol | undefined) =>
    deti(p, 'cac:PartyTaxScheme').filter(jeDph).flatMap((t) => deti(t, 'cbc:CompanyID')).some((i) => retazec(i.p).slice(0, 2) === 'SE');
  if (predajca && jeSe(predajca)) {
    const sDph = seDph(predajca);
    if (sDph) {
      const id = deti(predajca, 'cac:PartyTaxScheme').filter(jeDph).map((t) => textZ(t, 'cbc:CompanyID'))[0] ?? '';
      const surove = deti(predajca, 'cac:PartyTaxScheme').filter(jeDph).flatMap((t) => deti(t, 'cbc:CompanyID')).map((i) => retazec(i.p))[0] ?? '';
      if (id.length !== 14) hlas('SE-R-001', predajca, id);
      if (Number.isNaN(cisloXPath(surove.slice(2, 14)))) hlas('SE-R-002', predajca, id);
      for (const k of ['cac:TaxCategory', 'cac:ClassifiedTaxCategory']) {
        for (const t of c.s.podlaKluca.get(k) ?? []) {
          if (!deti(t, 'cbc:ID').some((i) => retazec(i.p) === 'S')) continue;
          const p = cisloXPath(textZ(t, 'cbc:Percent'));
          if (!(p === 25 || p === 12 || p === 6)) hlas('SE-R-006', t, textZ(t, 'cbc:Percent'));
        }
      }
    }
    if (existuje(predajca, 'cac:PartyLegalEntity/cbc:CompanyID')) {
      for (const t of deti(predajca, 'cac:PartyTaxScheme')) {
        if (cesta(t, 'cac:TaxScheme/cbc:ID').some((i) => text(i).toUpperCase() !== 'VAT'))
          for (const id of deti(t, 'cbc:CompanyID')) if (text(id).toUpperCase() !== 'GODKÄND FÖR F-SKATT') hlas('SE-R-005', id, text(id));
      }
    }
    for (const pm of c.s.podlaKluca.get('cac:PaymentMeans') ?? []) {
      const kody = deti(pm, 'cbc:PaymentMeansCode');
      const kod = text(kody[0]);
      const pobocka = textZ(pm, 'cac:PayeeFinancialAccount/cac:FinancialInstitutionBranch/cbc:ID');
      if (kod === '30' && (pobocka === 'SE:PLUSGIRO' || pobocka === 'SE:BANKGIRO')) {
        const [kNum, kDlzka] = pobocka === 'SE:PLUSGIRO' ? ['SE-R-007', 'SE-R-010'] : ['SE-R-008', 'SE-R-009'];
        for (const u of cesta(pm, 'cac:PayeeFinancialAccount/cbc:ID')) {
          const t = text(u);
          if (Number.isNaN(cisloXPath(t))) hlas(kNum, u, t);
          const ok = pobocka === 'SE:PLUSGIRO' ? t.length >= 2 && t.length <= 8 : t.length === 7 || t.length === 8;
          if (!ok) hlas(kDlzka, u, t);
        }
      }
      if (kody.some((k) => retazec(k.p) === '50' || retazec(k.p) === '56')) hlas('SE-R-011', pm, retazec(kody[0]!.p));
      if (jeSe(kupujuci) && kody.some((k) => retazec(k.p) === '31')) hlas('SE-R-012', pm, '31');
    }
  }

  // The Netherlands.
  const krajina = (u: Uzol | undefined) => textZ(u, 'cac:PostalAddress/cac:Country/cbc:IdentificationCode').toUpperCase();
  if (krajina(predajca) === 'NL') {
    const nlKupujuci = krajina(kupujuci) === 'NL';
    const adresa = (kod: string, a: Uzol | undefined) => {
      if (a && !(existuje(a, 'cbc:StreetName') && existuje(a, 'cbc:CityName') && existuje(a, 'cbc:PostalZone'))) hlas(kod, a);
    };
    const registracia = (kod: string, strana: Uzol | undefined) => {
      for (const id of cesta(strana, 'cac:PartyLegalEntity/cbc:CompanyID')) {
        const schema = atribut(id, 'schemeID');
        if (!((schema === '0106' || schema === '0190') && text(id) !== '')) hlas(kod, id, schema ?? '');
      }
    };
    const dobropis = koren.p.nazov === 'CreditNote';
    if (!existuje(koren, 'cac:BillingReference/cac:InvoiceDocumentReference/cbc:ID'))
      for (const u of c.s.podlaKluca.get('cbc:CreditNoteTypeCode') ?? []) hlas('NL-R-001', u);
    for (const a of cesta(predajca, 'cac:PostalAddress')) adresa('NL-R-002', a);
    registracia('NL-R-003', predajca);
    if (nlKupujuci) {
      for (const a of cesta(kupujuci, 'cac:PostalAddress')) adresa('NL-R-004', a);
      registracia('NL-R-005', kupujuci);
    }
    for (const t of cesta(koren, 'cac:TaxRepresentativeParty')) if (krajina(t) === 'NL') for (const a of cesta(t, 'cac:PostalAddress')) adresa('NL-R-006', a);
    const platby = (c.s.podlaKluca.get('cac:PaymentMeans') ?? []).length > 0;
    for (const mt of deti(koren, 'cac:LegalMonetaryTotal')) {
      const suma = cislo(cesta(mt, 'cbc:PayableAmount')[0]);
      const ok = (!dobropis && suma <= 0) || (dobropis && suma >= 0) || platby;
      if (!ok) hlas('NL-R-007', mt);
    }
    if (nlKupujuci) {
      for (const pm of c.s.podlaKluca.get('cac:PaymentMeans') ?? []) {
        const kod = textZ(pm, 'cbc:PaymentMeansCode');
        if (!['30', '48', '49', '57', '58', '59'].includes(kod)) hlas('NL-R-008', pm, kod);
      }
    }
    if ((c.s.podlaKluca.get('cbc:LineID') ?? []).some((u) => u.r?.k === 'cac:OrderLineReference') && !existuje(koren, 'cac:OrderReference/cbc:ID'))
      hlas('NL-R-009', koren);
  }
}
