// National rules that Peppol BIS Billing 3.0 carries for Denmark: the seller's CVR
// number, the Danish payment means (giro, FIK) and the non-VAT tax codes. They apply
// to a Danish seller, most of them only when the buyer is Danish too.
import { atribut, cesta, deti, dieta, nazovUzla, normalizuj, retazec, surovyZ, text, vlastnyText, type Uzol } from './strom';
import { cisloXPath, krajinaPresne } from './peppolNarodne';
import type { Kontext, Pravidlo } from './typy';

const r = (kod: string, zavaznost: 'fatal' | 'warning' = 'fatal'): Pravidlo => ({ kod, zavaznost, sada: 'peppol' });

export const PRAVIDLA_DANSKO: Pravidlo[] = [
  ...['002', '004', '005', '006', '007', '008', '009', '010', '011', '013', '014', '016'].map((n) => r(`DK-R-${n}`)),
  r('DK-R-003', 'warning'),
];

const KODY_PLATBY = ' 1 10 31 42 48 49 50 58 59 93 97 ';
const VERZIE_UNSPSC = new Set(['19.05.01', '19.0501', '26.08.01', '26.0801']);

/** The first element along a path has text of its own beyond spaces. */
const vyplnene = (u: Uzol | undefined, c: string) => normalizuj(vlastnyText(cesta(u, c)[0])) !== '';
const schema = (u: Uzol | undefined) => normalizuj(atribut(u, 'schemeID') ?? '');

export function pravidlaDansko(c: Kontext): void {
  const { koren, hlas } = c;
  if (krajinaPresne(koren, 'cac:AccountingSupplierParty') !== 'DK') return;
  const kupujuciDk = krajinaPresne(koren, 'cac:AccountingCustomerParty') === 'DK';
  const dobropis = nazovUzla(koren) === 'CreditNote';

  const registracia = cesta(koren, 'cac:AccountingSupplierParty/cac:Party/cac:PartyLegalEntity/cbc:CompanyID');
  if (!vyplnene(koren, 'cac:AccountingSupplierParty/cac:Party/cac:PartyLegalEntity/cbc:CompanyID')) hlas('DK-R-002', koren);
  if (registracia.length && schema(registracia[0]) !== '0184') hlas('DK-R-014', koren, schema(registracia[0]));
  if (dobropis && kupujuciDk && cisloXPath(vlastnyText(cesta(koren, 'cac:LegalMonetaryTotal/cbc:PayableAmount')[0])) < 0) hlas('DK-R-016', koren);
  if (!kupujuciDk) return;

  for (const strana of ['cac:AccountingSupplierParty', 'cac:AccountingCustomerParty'])
    for (const pi of cesta(koren, `${strana}/cac:Party/cac:PartyIdentification`)) {
      const id = dieta(pi, 'cbc:ID');
      if (id && schema(id) === '') hlas('DK-R-013', pi, text(id));
    }

  if (!dobropis)
    for (const pm of deti(koren, 'cac:PaymentMeans')) {
      const kody = deti(pm, 'cbc:PaymentMeansCode').map((k) => retazec(k));
      const je = (k: string) => kody.includes(k);
      if (!KODY_PLATBY.includes(` ${kody.join('')} `)) hlas('DK-R-005', pm, kody[0] ?? '');
      const idPlatby = surovyZ(pm, 'cbc:PaymentID');
      const predpona = idPlatby.slice(0, 3);
      const ucet = cesta(pm, 'cac:PayeeFinancialAccount/cbc:ID')[0];
      if ((je('31') || je('42')) && !(vyplnene(pm, 'cac:PayeeFinancialAccount/cbc:ID') && vyplnene(pm, 'cac:PayeeFinancialAccount/cac:FinancialInstitutionBranch/cbc:ID')))
        hlas('DK-R-006', pm, kody.find((k) => k === '31' || k === '42'));
      if (je('49') && !(vyplnene(pm, 'cac:PaymentMandate/cbc:ID') && vyplnene(pm, 'cac:PaymentMandate/cac:PayerFinancialAccount/cbc:ID'))) hlas('DK-R-007', pm);
      if (je('50')) {
        if (!(['01#', '04#', '15#'].includes(predpona) && ucet !== undefined && /^[0-9]{7,8}$/.test(retazec(ucet)))) hlas('DK-R-008', pm, idPlatby);
        if ((predpona === '04#' || predpona === '15#') && [...idPlatby].length !== 19) hlas('DK-R-009', pm, idPlatby);
      }
      if (je('93')) {
        if (!(['71#', '73#', '75#'].includes(predpona) && [...vlastnyText(ucet)].length === 8)) hlas('DK-R-010', pm, idPlatby);
        const dlzka = [...idPlatby].length;
        if ((predpona === '71#' || predpona === '75#') && dlzka !== 18 && dlzka !== 19) hlas('DK-R-011', pm, idPlatby);
      }
    }

  for (const riadok of deti(koren, dobropis ? 'cac:CreditNoteLine' : 'cac:InvoiceLine')) {
    const kody = cesta(riadok, 'cac:Item/cac:CommodityClassification/cbc:ItemClassificationCode');
    if (kody.some((k) => atribut(k, 'listID') === 'TST') && !kody.some((k) => VERZIE_UNSPSC.has(atribut(k, 'listVersionID') ?? '')))
      hlas('DK-R-003', riadok);
  }

  for (const a of c.s.podlaKluca.get('cac:AllowanceCharge') ?? []) {
    if (!deti(a, 'cbc:AllowanceChargeReasonCode').some((k) => retazec(k) === 'ZZZ')) continue;
    const dovodU = dieta(a, 'cbc:AllowanceChargeReason');
    const dovod = dovodU ? retazec(dovodU) : '';
    const n = cisloXPath(dovod);
    const kategoria = [...normalizuj(vlastnyText(dovodU))].length === 4 && n >= 0 && n <= 9999;
    const sKrizikom = dovodU !== undefined && dovod.includes('#') && !dovod.startsWith('#') && !dovod.endsWith('#');
    if (!(kategoria || sKrizikom)) hlas('DK-R-004', a, dovod);
  }
}
