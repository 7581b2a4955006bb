// National rules that Peppol BIS Billing 3.0 carries for Greece: the invoice number
// built from six segments, the tax identification numbers (TIN) with their check
// digit, and the MARK number and invoice address given to the tax authority.
import { atribut, cesta, deti, normalizuj, retazec, surovyZ, text, type Uzol } from './strom';
import { cisloXPath, jeDph, krajinaStrany } from './peppolNarodne';
import { CELE } from './peppolUbl';
import type { Kontext, Pravidlo } from './typy';

const r = (kod: string, zavaznost: 'fatal' | 'warning' = 'fatal'): Pravidlo => ({ kod, zavaznost, sada: 'peppol' });

export const PRAVIDLA_GRECKO: Pravidlo[] = [
  ...['001-1', '001-2', '001-3', '001-4', '001-5', '001-6', '001-7', '002', '003', '004-1', '004-2', '005', '006', '008-2', '008-3', '009', '010'].map((n) =>
    r(`GR-R-${n}`),
  ),
  r('GR-S-008-1', 'warning'),
  r('GR-S-011', 'warning'),
];

const TYPY_DOKLADU = new Set(['1.1', '1.6', '2.1', '2.4', '5.1', '5.2']);
const DATUM_V_CISLE = /^(0?[1-9]|[12][0-9]|3[01])[-\\/ ]?(0?[1-9]|1[0-2])[-\\/ ]?(19|20)[0-9]{2}/;
const MARK = '##M.AR.K##';
const ADRESA_FAKTURY = '##INVOICE|URL##';

/** Check digit of a Greek tax identification number; only the first nine characters count. */
export function platneTin(v: string): boolean {
  const z = [...v];
  const c = (i: number) => (z[i] !== undefined && z[i]! >= '0' && z[i]! <= '9' ? Number(z[i]) : NaN);
  let sucet = 0;
  for (let i = 0; i < 8; i++) sucet += c(i) * 2 ** (8 - i);
  return (sucet % 11) % 10 === c(8);
}

const podretazec = (s: string, od: number, dlzka = Infinity) => [...s].slice(od - 1, od - 1 + dlzka).join('');
const jeDphNorm = (t: Uzol) => text(cesta(t, 'cac:TaxScheme/cbc:ID')[0]) === 'VAT';

/** A party gives exactly one VAT identifier, with the EL prefix and a valid TIN. */
function maGreckeDph(strana: Uzol): boolean {
  const idy = deti(strana, 'cac:PartyTaxScheme').filter(jeDphNorm).flatMap((t) => deti(t, 'cbc:CompanyID'));
  if (idy.length !== 1) return false;
  const id = retazec(idy[0]!);
  return podretazec(id, 1, 2) === 'EL' && platneTin(podretazec(id, 3));
}

const popis = (d: Uzol, hodnota: string) => deti(d, 'cbc:DocumentDescription').some((x) => retazec(x) === hodnota);

export function pravidlaGrecko(c: Kontext): void {
  const { koren, hlas } = c;
  const grecka = (k: string) => k === 'GR' || k === 'EL';
  const predajca = grecka(krajinaStrany(koren, 'cac:AccountingSupplierParty', true));
  const kupujuci = grecka(krajinaStrany(koren, 'cac:AccountingCustomerParty', false));
  const predajcaBezZastupcu = grecka(krajinaStrany(koren, 'cac:AccountingSupplierParty', false));
  const dodavatel = cesta(koren, 'cac:AccountingSupplierParty/cac:Party');
  const odberatel = cesta(koren, 'cac:AccountingCustomerParty/cac:Party');

  if (predajcaBezZastupcu) for (const p of dodavatel) for (const e of deti(p, 'cbc:EndpointID')) if (!(atribut(e, 'schemeID') === '9933' && platneTin(retazec(e)))) hlas('GR-R-009', e, retazec(e));
  if (!predajca) return;

  // The invoice number: TIN|date|branch|document type|series|number.
  for (const idU of deti(koren, 'cbc:ID')) {
    const id = retazec(idU);
    const casti = id === '' ? [] : id.split('|');
    const [tin, datum, pobocka, typ, seria, cislo] = casti;
    if (casti.length !== 6) hlas('GR-R-001-1', idU, id);
    const tinDph = (strana: string) =>
      cesta(koren, strana).flatMap((p) => deti(p, 'cac:PartyTaxScheme').filter(jeDph)).map((t) => podretazec(surovyZ(t, 'cbc:CompanyID'), 3, 9));
    if (
      !(
        tin !== undefined &&
        [...normalizuj(tin)].length === 9 &&
        platneTin(tin) &&
        [...tinDph('cac:AccountingSupplierParty/cac:Party'), ...tinDph('cac:TaxRepresentativeParty')].includes(tin)
      )
    )
      hlas('GR-R-001-2', idU, tin ?? '');
    const vystavenie = surovyZ(koren, 'cbc:IssueDate');
    const dnes = vystavenie === '' ? [] : vystavenie.split('-');
    const d = datum === undefined || datum === '' ? [] : datum.split('/');
    if (!(datum !== undefined && normalizuj(datum) !== '' && DATUM_V_CISLE.test(datum) && d[0] === dnes[2] && d[1] === dnes[1] && d[2] === dnes[0]))
      hlas('GR-R-001-3', idU, datum ?? '');
    if (!(pobocka !== undefined && normalizuj(pobocka) !== '' && !Number.isNaN(cisloXPath(pobocka)) && CELE.test(pobocka) && Number(pobocka) >= 0))
      hlas('GR-R-001-4', idU, pobocka ?? '');
    if (!(typ !== undefined && normalizuj(typ) !== '' && TYPY_DOKLADU.has(typ))) hlas('GR-R-001-5', idU, typ ?? '');
    if (!seria) hlas('GR-R-001-6', idU);
    if (!cislo) hlas('GR-R-001-7', idU);
  }

  for (const p of dodavatel) {
    if (surovyZ(p, 'cac:PartyName/cbc:Name') === '') hlas('GR-R-002', p);
    if (!maGreckeDph(p)) hlas('GR-S-011', p);
    for (const t of deti(p, 'cac:PartyTaxScheme').filter(jeDphNorm))
      for (const id of deti(t, 'cbc:CompanyID')) {
        const s = retazec(id);
        if (!(podretazec(s, 1, 2) === 'EL' && platneTin(podretazec(s, 3)))) hlas('GR-R-003', id, s);
      }
  }

  const vGrecku = cesta(koren, 'cac:AccountingSupplierParty/cac:Party/cac:PostalAddress/cac:Country/cbc:IdentificationCode').some((u) => retazec(u) === 'GR');
  if (vGrecku) {
    const odkazy = deti(koren, 'cac:AdditionalDocumentReference');
    if (odkazy.filter((d) => popis(d, MARK)).length !== 1) hlas('GR-R-004-1', koren);
    const adresy = odkazy.filter((d) => popis(d, ADRESA_FAKTURY)).length;
    if (adresy !== 1) hlas('GR-S-008-1', koren);
    if (adresy > 1) hlas('GR-R-008-2', koren);
  }
  for (const d of c.s.podlaKluca.get('cac:AdditionalDocumentReference') ?? []) {
    if (vGrecku && popis(d, MARK))
      for (const id of deti(d, 'cbc:ID')) if (!/^[1-9]/.test(retazec(id))) hlas('GR-R-004-2', id, retazec(id));
    if (popis(d, ADRESA_FAKTURY) && text(cesta(d, 'cac:Attachment/cac:ExternalReference/cbc:URI')[0]) === '') hlas('GR-R-008-3', d);
  }

  for (const p of odberatel) {
    if (surovyZ(p, 'cac:PartyName/cbc:Name') === '') hlas('GR-R-005', p);
    if (!kupujuci) continue;
    if (!maGreckeDph(p)) hlas('GR-R-006', p);
    for (const e of deti(p, 'cbc:EndpointID')) if (!(atribut(e, 'schemeID') === '9933' && platneTin(retazec(e)))) hlas('GR-R-010', e, retazec(e));
  }
}
