// The Slovak national requirements for e-invoices (VAT Act § 74(1)) over UBL, for
// documents with a Slovak seller or buyer. They are warnings of their own group:
// the severities are not yet published, so they never decide validity.
import { cesta, deti, text, textZ, type Uzol } from './strom';
import type { Kontext, Pravidlo } from './typy';

const W = 'warning' as const;
const sk = (n: number, pojem: string): Pravidlo => ({ kod: `SK-${String(n).padStart(2, '0')}`, zavaznost: W, sada: 'sk', pojem });

export const PRAVIDLA_SK: Pravidlo[] = [
  sk(1, 'BT-7'), sk(2, 'BT-9'), sk(3, 'BT-30'), sk(4, 'BT-31'), sk(5, 'BT-35'), sk(6, 'BT-37'), sk(7, 'BT-38'),
  sk(8, 'BT-48'), sk(9, 'BT-50'), sk(10, 'BT-52'), sk(11, 'BT-53'), sk(12, 'BT-110'), sk(13, 'BT-119'), sk(14, 'BT-120, BT-121'),
];

const jeDph = (t: Uzol) => cesta(t, 'cac:TaxScheme/cbc:ID').some((i) => text(i).toUpperCase() === 'VAT');
const dphId = (party: Uzol | undefined) =>
  deti(party, 'cac:PartyTaxScheme').filter(jeDph).map((t) => textZ(t, 'cbc:CompanyID')).find((x) => x !== '');

function jeSlovenska(party: Uzol | undefined): boolean {
  return textZ(party, 'cac:PostalAddress/cac:Country/cbc:IdentificationCode').toUpperCase() === 'SK' || (dphId(party) ?? '').toUpperCase().startsWith('SK');
}

/** The document has a Slovak seller or buyer, so the national requirements apply. */
export function jeSlovenskyDoklad(koren: Uzol): boolean {
  return (
    jeSlovenska(cesta(koren, 'cac:AccountingSupplierParty/cac:Party')[0]) ||
    jeSlovenska(cesta(koren, 'cac:AccountingCustomerParty/cac:Party')[0])
  );
}

const S_DOVODOM = new Set(['E', 'G', 'O', 'K', 'AE']);

export function pravidlaSk(c: Kontext): void {
  const { koren, hlas } = c;
  const chyba = (kod: string, u: Uzol | undefined, c2: string) => {
    if (textZ(u, c2) === '') hlas(kod, u ?? koren, c2);
  };
  chyba('SK-01', koren, 'cbc:TaxPointDate');
  // A credit note carries its due date in the payment means.
  if (textZ(koren, 'cbc:DueDate') === '' && textZ(koren, 'cac:PaymentMeans/cbc:PaymentDueDate') === '') hlas('SK-02', koren, 'cbc:DueDate');
  const predajca = cesta(koren, 'cac:AccountingSupplierParty/cac:Party')[0];
  const kupujuci = cesta(koren, 'cac:AccountingCustomerParty/cac:Party')[0];
  chyba('SK-03', predajca, 'cac:PartyLegalEntity/cbc:CompanyID');
  if (!dphId(predajca)) hlas('SK-04', predajca ?? koren, 'cac:PartyTaxScheme/cbc:CompanyID');
  chyba('SK-05', predajca, 'cac:PostalAddress/cbc:StreetName');
  chyba('SK-06', predajca, 'cac:PostalAddress/cbc:CityName');
  chyba('SK-07', predajca, 'cac:PostalAddress/cbc:PostalZone');
  if (!cesta(kupujuci, 'cac:PartyTaxScheme/cbc:CompanyID').some((i) => text(i) !== '')) hlas('SK-08', kupujuci ?? koren, 'cac:PartyTaxScheme/cbc:CompanyID');
  chyba('SK-09', kupujuci, 'cac:PostalAddress/cbc:StreetName');
  chyba('SK-10', kupujuci, 'cac:PostalAddress/cbc:CityName');
  chyba('SK-11', kupujuci, 'cac:PostalAddress/cbc:PostalZone');
  if (!cesta(koren, 'cac:TaxTotal/cbc:TaxAmount').length) hlas('SK-12', koren, 'cac:TaxTotal/cbc:TaxAmount');
  for (const kat of cesta(koren, 'cac:TaxTotal/cac:TaxSubtotal/cac:TaxCategory')) {
    const id = textZ(kat, 'cbc:ID');
    // Outside the scope of VAT there is no rate to state.
    if (id !== 'O' && textZ(kat, 'cbc:Percent') === '') hlas('SK-13', kat, 'cbc:Percent');
    if (S_DOVODOM.has(id) && textZ(kat, 'cbc:TaxExemptionReasonCode') === '' && textZ(kat, 'cbc:TaxExemptionReason') === '')
      hlas('SK-14', kat, 'cbc:TaxExemptionReason');
  }
}
