// National rules that Peppol BIS Billing 3.0 carries for Norway, Sweden and the
// Netherlands, each applying when the seller (and for some the buyer) is there.
import { atribut, cesta, cislo, deti, existuje, klucUzla, nad, nazovUzla, normalizuj, retazec, surovyZ, text, textZ, type Uzol } from './strom';
import { sPojmami, type Kontext, type Pravidlo } from './typy';
import { platneMod11 } from './peppolUbl';

const r = (kod: string, zavaznost: 'fatal' | 'warning'): Pravidlo => ({ kod, zavaznost, sada: 'peppol' });

// Business terms the official texts name.
const POJMY: Readonly<Record<string, string>> = {
  'IT-R-001': 'BT-32', 'IT-R-002': 'BT-35', 'IT-R-003': 'BT-37', 'IT-R-004': 'BT-38',
  'IS-R-001': 'BT-3', 'IS-R-002': 'BT-30', 'IS-R-003': 'BT-35, BT-38', 'IS-R-004': 'BT-47',
  'IS-R-005': 'BT-50, BT-53', 'IS-R-006': 'BT-81, BT-84', 'IS-R-007': 'BT-81, BT-84', 'IS-R-008': 'BT-122',
  'IS-R-009': 'BT-122, BT-9', 'IS-R-010': 'BT-122, BT-9',
};

export const PRAVIDLA_NARODNE: Pravidlo[] = sPojmami(POJMY, [
  ...['001', '002', '003', '004'].map((n) => r(`IT-R-${n}`, 'fatal')),
  r('IS-R-001', 'warning'),
  ...['002', '003', '004', '005', '006', '007', '008', '009', '010'].map((n) => r(`IS-R-${n}`, 'fatal')),
  r('NO-R-001', 'fatal'), r('NO-R-002', 'warning'),
  r('SE-R-001', 'fatal'), r('SE-R-002', 'fatal'), r('SE-R-005', 'fatal'), r('SE-R-006', 'fatal'),
  r('SE-R-007', 'warning'), r('SE-R-008', 'warning'), r('SE-R-009', 'warning'), r('SE-R-010', 'warning'),
  r('SE-R-011', 'warning'), r('SE-R-012', 'warning'),
  ...['001', '002', '003', '004', '005', '006', '007', '008', '009'].map((n) => r(`NL-R-${n}`, 'fatal')),
]);

export const jeDph = (t: Uzol) => cesta(t, 'cac:TaxScheme/cbc:ID').some((i) => retazec(i) === 'VAT');
const jeDphNorm = (t: Uzol) => cesta(t, 'cac:TaxScheme/cbc:ID').some((i) => text(i) === 'VAT');

/** The XPath number() of a text: NaN unless it is a plain decimal number with optional spaces. */
export function cisloXPath(t: string): number {
  return /^\s*[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?\s*$/.test(t) ? Number(t) : NaN;
}

/**
 * Country of a party as the Peppol rules derive it: the prefix of its VAT identifier,
 * for the seller then that of the tax representative, then the postal address.
 */
export function krajinaStrany(koren: Uzol, strana: string, sZastupcom: boolean): string {
  const prefix = (p: Uzol | undefined) => {
    const dph = deti(p, 'cac:PartyTaxScheme').filter(jeDph)[0];
    if (!dph) return undefined;
    const s = [...surovyZ(dph, 'cbc:CompanyID')].slice(0, 2).join('');
    return s === '' ? undefined : normalizuj(s);
  };
  const adresa = cesta(koren, `${strana}/cac:Party/cac:PostalAddress/cac:Country/cbc:IdentificationCode`)[0];
  return (
    prefix(cesta(koren, `${strana}/cac:Party`)[0]) ??
    (sZastupcom ? prefix(cesta(koren, 'cac:TaxRepresentativeParty')[0]) : undefined) ??
    (adresa ? text(adresa) : 'XX')
  ).toUpperCase();
}

/** The country code of a party's postal address exactly as written (some rules compare it untrimmed). */
export function krajinaPresne(koren: Uzol, strana: string): string {
  return cesta(koren, `${strana}/cac:Party/cac:PostalAddress/cac:Country/cbc:IdentificationCode`).map((u) => retazec(u)).join('');
}

/** A date as xs:date reads it: YYYY-MM-DD of a day that exists. */
function jeDatum(s: string): boolean {
  const m = /^([0-9]{4})-([0-9]{2})-([0-9]{2})$/.exec(s);
  if (!m) return false;
  const [r, me, d] = [Number(m[1]), Number(m[2]), Number(m[3])];
  return r > 0 && me >= 1 && me <= 12 && d >= 1 && d <= new Date(Date.UTC(r, me, 0)).getUTCDate();
}

export function krajinaPredajcu(koren: Uzol): string {
  return krajinaStrany(koren, 'cac:AccountingSupplierParty', true);
}

export function pravidlaNarodne(c: Kontext): void {
  const { koren, hlas } = c;
  const predajca = cesta(koren, 'cac:AccountingSupplierParty/cac:Party')[0];
  const kupujuci = cesta(koren, 'cac:AccountingCustomerParty/cac:Party')[0];

  // Norway.
  if (predajca && krajinaPredajcu(koren) === 'NO') {
    // The identifier is taken as written: spaces around it already break the rule.
    const id = deti(predajca, 'cac:PartyTaxScheme').filter(jeDphNorm).flatMap((t) => deti(t, 'cbc:CompanyID')).map((i) => retazec(i))[0] ?? '';
    // Only an identifier that claims to be Norwegian is checked.
    if (id.slice(0, 2) === 'NO' && !(/^[0-9]{9}MVA$/.test(id.slice(2)) && platneMod11(id.slice(2, 11)))) hlas('NO-R-001', predajca, id);
    const registr = deti(predajca, 'cac:PartyTaxScheme').filter((t) => cesta(t, 'cac:TaxScheme/cbc:ID').some((i) => text(i) === 'TAX'));
    if (textZ(registr[0], 'cbc:CompanyID') !== 'Foretaksregisteret') hlas('NO-R-002', predajca);
  }

  // Italy.
  if (predajca && krajinaPredajcu(koren) === 'IT') {
    for (const t of deti(predajca, 'cac:PartyTaxScheme'))
      if (text(cesta(t, 'cac:TaxScheme/cbc:ID')[0]) !== 'VAT' && !/^[A-Z0-9]{11,16}$/.test(textZ(t, 'cbc:CompanyID'))) hlas('IT-R-001', t, textZ(t, 'cbc:CompanyID'));
    if (!existuje(predajca, 'cac:PostalAddress/cbc:StreetName')) hlas('IT-R-002', predajca);
    if (!existuje(predajca, 'cac:PostalAddress/cbc:CityName')) hlas('IT-R-003', predajca);
    if (!existuje(predajca, 'cac:PostalAddress/cbc:PostalZone')) hlas('IT-R-004', predajca);
  }

  // Iceland.
  if (krajinaPresne(koren, 'cac:AccountingSupplierParty') === 'IS') pravidlaIsland(c);

  // Sweden.
  const jeSe = (p: Uzol | undefined) => cesta(p, 'cac:PostalAddress/cac:Country/cbc:IdentificationCode').some((i) => retazec(i) === 'SE');
  const seDph = (p: Uzol | undefined) =>
    deti(p, 'cac:PartyTaxScheme').filter(jeDph).flatMap((t) => deti(t, 'cbc:CompanyID')).some((i) => retazec(i).slice(0, 2) === 'SE');
  if (predajca && jeSe(predajca)) {
    const sDph = seDph(predajca);
    if (sDph) {
      const id = deti(predajca, 'cac:PartyTaxScheme').filter(jeDph).map((t) => textZ(t, 'cbc:CompanyID'))[0] ?? '';
      const surove = deti(predajca, 'cac:PartyTaxScheme').filter(jeDph).flatMap((t) => deti(t, 'cbc:CompanyID')).map((i) => retazec(i))[0] ?? '';
      if (id.length !== 14) hlas('SE-R-001', predajca, id);
      if (Number.isNaN(cisloXPath(surove.slice(2, 14)))) hlas('SE-R-002', predajca, id);
      for (const k of ['cac:TaxCategory', 'cac:ClassifiedTaxCategory']) {
        for (const t of c.s.podlaKluca.get(k) ?? []) {
          if (!deti(t, 'cbc:ID').some((i) => retazec(i) === 'S')) continue;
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
      if (kody.some((k) => retazec(k) === '50' || retazec(k) === '56')) hlas('SE-R-011', pm, retazec(kody[0]!));
      if (jeSe(kupujuci) && kody.some((k) => retazec(k) === '31')) hlas('SE-R-012', pm, '31');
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
    const dobropis = nazovUzla(koren) === 'CreditNote';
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
    if ((c.s.podlaKluca.get('cbc:LineID') ?? []).some((u) => klucUzla(nad(u)) === 'cac:OrderLineReference') && !existuje(koren, 'cac:OrderReference/cbc:ID'))
      hlas('NL-R-009', koren);
  }
}

function pravidlaIsland(c: Kontext): void {
  const { koren, hlas } = c;
  const typ = normalizuj(surovyZ(koren, 'cbc:InvoiceTypeCode'));
  const typDobropisu = normalizuj(surovyZ(koren, 'cbc:CreditNoteTypeCode'));
  if (!['380', '381'].includes(typ) && !['380', '381'].includes(typDobropisu)) hlas('IS-R-001', koren, typ || typDobropisu);
  const registracia = (strana: string) => {
    const idy = cesta(koren, `${strana}/cac:Party/cac:PartyLegalEntity/cbc:CompanyID`);
    return idy.length > 0 && idy.some((i) => atribut(i, 'schemeID') === '0196');
  };
  const adresa = (strana: string) =>
    existuje(koren, `${strana}/cac:Party/cac:PostalAddress/cbc:StreetName`) && existuje(koren, `${strana}/cac:Party/cac:PostalAddress/cbc:PostalZone`);
  if (!registracia('cac:AccountingSupplierParty')) hlas('IS-R-002', koren);
  if (!adresa('cac:AccountingSupplierParty')) hlas('IS-R-003', koren);
  for (const [kod, pravidlo] of [['9', 'IS-R-006'], ['42', 'IS-R-007']] as const) {
    const platby = deti(koren, 'cac:PaymentMeans').filter((pm) => deti(pm, 'cbc:PaymentMeansCode').some((k) => retazec(k) === kod));
    if (!platby.length) continue;
    const ucty = platby.flatMap((pm) => cesta(pm, 'cac:PayeeFinancialAccount/cbc:ID'));
    if (!(ucty.length > 0 && [...text(ucty[0])].length === 12)) hlas(pravidlo, platby[0]!, text(ucty[0]));
  }
  const eindagi = deti(koren, 'cac:AdditionalDocumentReference').filter((d) => deti(d, 'cbc:DocumentDescription').some((x) => retazec(x) === 'EINDAGI'));
  if (eindagi.length) {
    const idy = eindagi.flatMap((d) => deti(d, 'cbc:ID')).map((i) => retazec(i));
    const id = idy[0] ?? '';
    if (!([...id].length === 10 && jeDatum(id))) hlas('IS-R-008', eindagi[0]!, id);
    const splatnost = deti(koren, 'cbc:DueDate').map((u) => retazec(u));
    if (!splatnost.length) hlas('IS-R-009', koren);
    if (!splatnost.some((s) => idy.some((i) => s <= i))) hlas('IS-R-010', koren, splatnost[0] ?? '');
  }
  if (krajinaPresne(koren, 'cac:AccountingCustomerParty') === 'IS')
    for (const kp of deti(koren, 'cac:AccountingCustomerParty')) {
      if (!registracia('cac:AccountingCustomerParty')) hlas('IS-R-004', kp);
      if (!adresa('cac:AccountingCustomerParty')) hlas('IS-R-005', kp);
    }
}
