// Rules of the UBL syntax binding of EN 16931: elements the model does not use,
// elements that may occur only once, and data-type restrictions.
import { atribut, menaAtributov, skorVIndexe, cesta, deti, dieta, existuje, klucUzla, nad, nazovUzla, retazec, text, vsetky, prveDieta, dalsiSurodenec, type Uzol } from './strom';
import { sPojmami, type Kontext, type Pravidlo } from './typy';
import { NEPOUZITE } from './ublNepouzite';

const cr = (n: number) => `UBL-CR-${String(n).padStart(3, '0')}`;
const sr = (n: number) => `UBL-SR-${String(n).padStart(2, '0')}`;
const dt = (n: number) => `UBL-DT-${String(n).padStart(2, '0')}`;

const SR_CISLA = [
  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34,
  35, 36, 37, 39, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56,
];
const DT_ATRIBUTY: ReadonlyArray<readonly [number, string]> = [
  [8, 'schemeName'], [9, 'schemeAgencyName'], [10, 'schemeDataURI'], [11, 'schemeURI'], [12, 'format'],
  [13, 'unitCodeListIdentifier'], [14, 'unitCodeListAgencyIdentifier'], [15, 'unitCodeListAgencyName'],
  [16, 'listAgencyName'], [17, 'listName'], [19, 'languageID'], [20, 'listURI'], [21, 'listSchemeURI'],
  [22, 'languageLocaleID'], [23, 'uri'], [24, 'currencyCodeListVersionID'], [25, 'characterSetCode'],
  [26, 'encodingCode'], [27, 'schemeAgencyID'], [28, 'listAgencyID'],
];

// Business terms the official texts name.
const POJMY: Readonly<Record<string, string>> = {
  'UBL-SR-54': 'BG-18', 'UBL-SR-55': 'BG-19', 'UBL-SR-56': 'BT-17',
};

export const PRAVIDLA_UBL_SYNTAX: Pravidlo[] = sPojmami(POJMY, [
  ...NEPOUZITE.map(([n]) => ({ kod: cr(n), zavaznost: 'warning' as const, sada: 'cen' as const })),
  ...[2, 412, 665].map((n) => ({ kod: cr(n), zavaznost: 'warning' as const, sada: 'cen' as const })),
  ...[666, 673].map((n) => ({ kod: cr(n), zavaznost: 'fatal' as const, sada: 'cen' as const })),
  ...SR_CISLA.map((n) => ({ kod: sr(n), zavaznost: 'fatal' as const, sada: 'cen' as const })),
  ...[1, 6, 7].map((n) => ({ kod: dt(n), zavaznost: 'fatal' as const, sada: 'cen' as const })),
  ...[...DT_ATRIBUTY.map(([n]) => n), 18].map((n) => ({ kod: dt(n), zavaznost: 'warning' as const, sada: 'cen' as const })),
]);

// The unused paths as trees of steps, so one walk from the root and one from each line finds them all.
interface Krok {
  deti: Map<string, Krok>;
  kody: string[];
  atributy: Array<[string, string]>;
}
const novyKrok = (): Krok => ({ deti: new Map(), kody: [], atributy: [] });
const odKorena = novyKrok();
const odRiadku = novyKrok();
const odkialkolvek: Array<[string, string[]]> = [];
for (const [n, c] of NEPOUZITE) {
  if (c.startsWith('//')) {
    odkialkolvek.push([cr(n), c.slice(2).split('/')]);
    continue;
  }
  let k = c.startsWith('~/') ? odRiadku : odKorena;
  const kroky = (c.startsWith('~/') ? c.slice(2) : c).split('/');
  for (let i = 0; i < kroky.length; i++) {
    const s = kroky[i]!;
    if (s.startsWith('@')) {
      k.atributy.push([s.slice(1), cr(n)]);
      break;
    }
    let d = k.deti.get(s);
    if (!d) k.deti.set(s, (d = novyKrok()));
    k = d;
    if (i === kroky.length - 1) k.kody.push(cr(n));
  }
}

function prejdi(u: Uzol, k: Krok, najdene: (kod: string, u: Uzol, h: string) => void): void {
  for (let d = prveDieta(u); d; d = dalsiSurodenec(d)) {
    const dk = k.deti.get(klucUzla(d));
    if (!dk) continue;
    for (const kod of dk.kody) najdene(kod, d, klucUzla(d));
    for (const [a, kod] of dk.atributy) if (atribut(d, a) !== undefined) najdene(kod, d, `${klucUzla(d)}/@${a}`);
    if (dk.deti.size || dk.atributy.length) prejdi(d, dk, najdene);
  }
}

const LINE = ['cac:InvoiceLine', 'cac:CreditNoteLine'];

export function pravidlaUblSyntax(c: Kontext): void {
  const { s, koren, hlas } = c;
  // Each unused element is reported once, at its first occurrence.
  const nahlasene = new Set<string>();
  const raz = (kod: string, u: Uzol, h?: string) => {
    if (nahlasene.has(kod)) return;
    nahlasene.add(kod);
    hlas(kod, u, h);
  };
  prejdi(koren, odKorena, raz);
  for (const k of LINE) for (const r of deti(koren, k)) prejdi(r, odRiadku, raz);
  for (const [kod, kroky] of odkialkolvek) {
    const posledny = kroky[kroky.length - 1]!;
    const atr = posledny.startsWith('@') ? posledny.slice(1) : undefined;
    const cestaPrvkov = atr ? kroky.slice(0, -1) : kroky;
    if (!cestaPrvkov.length) continue;
    const zvysok = cestaPrvkov.slice(1).join('/');
    for (const z of vsetky(s, cestaPrvkov[0]!)) {
      const ciele = zvysok ? cesta(z, zvysok) : [z];
      const ciel = atr ? ciele.find((x) => atribut(x, atr) !== undefined) : ciele[0];
      if (ciel) {
        raz(kod, ciel, atr ? `${klucUzla(ciel)}/@${atr}` : klucUzla(ciel));
        break;
      }
    }
  }

  // The ones with a condition of their own.
  const verzia = dieta(koren, 'cbc:UBLVersionID');
  if (verzia && !deti(koren, 'cbc:UBLVersionID').some((v) => retazec(v) === '2.1')) hlas(cr(2), verzia, 'cbc:UBLVersionID');
  const splatnost = cesta(koren, 'cac:PaymentMeans/cbc:PaymentDueDate')[0];
  if (splatnost && nazovUzla(koren) !== 'CreditNote') hlas(cr(412), splatnost, 'cac:PaymentMeans/cbc:PaymentDueDate');
  const typyDokladu = (d: Uzol) => deti(d, 'cbc:DocumentTypeCode').map((x) => retazec(x));
  for (const d of vsetky(s, 'cac:AdditionalDocumentReference')) {
    const typy = typyDokladu(d);
    if ((typy.some((t) => t !== '130') || !typy.length) && deti(d, 'cbc:ID').some((i) => atribut(i, 'schemeID') !== undefined))
      raz(cr(665), d, 'cbc:ID/@schemeID');
    if (typy.includes('130')) {
      const priloha = dieta(d, 'cac:Attachment');
      if (priloha) raz(cr(666), priloha, 'cac:Attachment');
      const popis = dieta(d, 'cbc:DocumentDescription');
      if (popis) raz(cr(673), popis, 'cbc:DocumentDescription');
    }
  }

  // At most once.
  const najviac = (kod: string, u: Uzol, c2: string, limit = 1, ber: (x: Uzol) => boolean = () => true) => {
    const n = cesta(u, c2).filter(ber);
    if (n.length > limit) hlas(kod, n[limit]!, c2);
  };
  const dphSchema = (x: Uzol) => cesta(nad(x), 'cac:TaxScheme/cbc:ID').some((i) => retazec(i).toUpperCase() === 'VAT');
  const inaSchema = (x: Uzol) => cesta(nad(x), 'cac:TaxScheme/cbc:ID').some((i) => retazec(i).toUpperCase() !== 'VAT');
  najviac(sr(1), koren, 'cac:ContractDocumentReference/cbc:ID');
  najviac(sr(2), koren, 'cac:ReceiptDocumentReference/cbc:ID');
  najviac(sr(3), koren, 'cac:DespatchDocumentReference/cbc:ID');
  najviac(sr(4), koren, 'cac:AdditionalDocumentReference/cbc:ID', 1, (x) => typyDokladu(nad(x)!).includes('130'));
  najviac(sr(5), koren, 'cac:PaymentTerms/cbc:Note');
  najviac(sr(8), koren, 'cac:InvoicePeriod');
  najviac(sr(9), koren, 'cac:AccountingSupplierParty/cac:Party/cac:PartyLegalEntity/cbc:RegistrationName');
  najviac(sr(10), koren, 'cac:AccountingSupplierParty/cac:Party/cac:PartyName/cbc:Name');
  najviac(sr(11), koren, 'cac:AccountingSupplierParty/cac:Party/cac:PartyLegalEntity/cbc:CompanyID');
  najviac(sr(12), koren, 'cac:AccountingSupplierParty/cac:Party/cac:PartyTaxScheme/cbc:CompanyID', 1, dphSchema);
  najviac(sr(13), koren, 'cac:AccountingSupplierParty/cac:Party/cac:PartyTaxScheme/cbc:CompanyID', 1, inaSchema);
  najviac(sr(14), koren, 'cac:AccountingSupplierParty/cac:Party/cac:PartyLegalEntity/cbc:CompanyLegalForm');
  najviac(sr(15), koren, 'cac:AccountingCustomerParty/cac:Party/cac:PartyLegalEntity/cbc:RegistrationName');
  najviac(sr(16), koren, 'cac:AccountingCustomerParty/cac:Party/cac:PartyIdentification/cbc:ID');
  najviac(sr(17), koren, 'cac:AccountingCustomerParty/cac:Party/cac:PartyLegalEntity/cbc:CompanyID');
  najviac(sr(18), koren, 'cac:AccountingCustomerParty/cac:Party/cac:PartyTaxScheme/cbc:CompanyID', 1, dphSchema);
  najviac(sr(24), koren, 'cac:Delivery');
  const sepa = vsetky(s, 'cbc:ID').filter((i) => klucUzla(nad(i)) === 'cac:PartyIdentification' && (atribut(i, 'schemeID') ?? '').toUpperCase() === 'SEPA');
  if (sepa.length > 1) hlas(sr(29), sepa[1]!, 'cac:PartyIdentification/cbc:ID');
  najviac(sr(39), koren, 'cac:ProjectReference/cbc:ID');
  najviac(sr(40), koren, 'cac:AccountingCustomerParty/cac:Party/cac:PartyName/cbc:Name');
  const rozne = (kluc: string, kod: string) => {
    const videne = new Set<string>();
    for (const u of vsetky(s, kluc)) {
      videne.add(retazec(u));
      if (videne.size > 1) {
        hlas(kod, u, kluc);
        return;
      }
    }
  };
  rozne('cbc:PaymentID', sr(44));
  najviac(sr(45), koren, 'cac:PaymentMeans/cbc:PaymentDueDate');
  const nazvyKodov = cesta(koren, 'cac:PaymentMeans/cbc:PaymentMeansCode').filter((k) => atribut(k, 'name') !== undefined);
  if (nazvyKodov.length > 1) hlas(sr(46), nazvyKodov[1]!, 'cbc:PaymentMeansCode/@name');
  rozne('cbc:PaymentMeansCode', sr(47));
  najviac(sr(49), koren, 'cac:InvoicePeriod/cbc:DescriptionCode');
  najviac(sr(54), koren, 'cac:PaymentMeans/cac:CardAccount');
  najviac(sr(55), koren, 'cac:PaymentMeans/cac:PaymentMandate');
  najviac(sr(56), koren, 'cac:OriginatorDocumentReference/cbc:ID');

  for (const k of LINE) {
    for (const r of vsetky(s, k)) {
      najviac(sr(34), r, 'cbc:Note');
      najviac(sr(35), r, 'cac:OrderLineReference/cbc:LineID');
      najviac(sr(36), r, 'cac:InvoicePeriod');
      najviac(sr(37), r, 'cac:Price/cac:AllowanceCharge/cbc:Amount');
      if (cesta(r, 'cac:Item/cac:ClassifiedTaxCategory').length !== 1) hlas(sr(48), r, 'cac:Item/cac:ClassifiedTaxCategory');
      najviac(sr(50), r, 'cac:Item/cbc:Description');
      najviac(sr(52), r, 'cac:DocumentReference');
    }
  }
  const menoDodavatela = cesta(koren, 'cac:AccountingSupplierParty/cac:Party/cac:PartyLegalEntity/cbc:RegistrationName');
  for (const p of vsetky(s, 'cac:PayeeParty')) {
    const mena = cesta(p, 'cac:PartyName/cbc:Name');
    const dodavatel = nad(p) ? cesta(nad(p), 'cac:AccountingSupplierParty/cac:Party/cac:PartyLegalEntity/cbc:RegistrationName') : menoDodavatela;
    // A general comparison: false as soon as either side is missing.
    const ine = mena.some((m) => dodavatel.some((d) => retazec(m) !== retazec(d)));
    if (mena.length > 1 || !ine) hlas(sr(19), p, 'cac:PartyName/cbc:Name');
    const ids = cesta(p, 'cac:PartyIdentification/cbc:ID').filter((i) => (atribut(i, 'schemeID') ?? '').toUpperCase() !== 'SEPA');
    if (ids.length > 1 || !ine) hlas(sr(20), p, 'cac:PartyIdentification/cbc:ID');
    if (cesta(p, 'cac:PartyLegalEntity/cbc:CompanyID').length > 1 || !ine) hlas(sr(21), p, 'cac:PartyLegalEntity/cbc:CompanyID');
  }
  for (const pm of vsetky(s, 'cac:PaymentMeans')) {
    najviac(sr(26), pm, 'cbc:PaymentID');
    najviac(sr(27), pm, 'cbc:PaymentMeansCode');
    najviac(sr(28), pm, 'cac:PaymentMandate/cbc:ID');
  }
  for (const b of vsetky(s, 'cac:BillingReference')) {
    najviac(sr(6), b, 'cac:InvoiceDocumentReference');
    if (!existuje(b, 'cac:InvoiceDocumentReference/cbc:ID')) hlas(sr(7), b, 'cac:InvoiceDocumentReference/cbc:ID');
  }
  for (const t of vsetky(s, 'cac:TaxRepresentativeParty')) {
    najviac(sr(22), t, 'cac:PartyName/cbc:Name');
    najviac(sr(23), t, 'cac:PartyTaxScheme/cbc:CompanyID');
  }
  for (const st of vsetky(s, 'cac:TaxSubtotal')) najviac(sr(32), st, 'cac:TaxCategory/cbc:TaxExemptionReason');
  for (const k of ['cac:PostalAddress', 'cac:Address']) for (const a of vsetky(s, k)) najviac(sr(51), a, 'cac:AddressLine');
  for (const p of vsetky(s, 'cac:Party')) if (klucUzla(nad(p)) === 'cac:AccountingSupplierParty') najviac(sr(42), p, 'cac:PartyTaxScheme', 2);
  for (const d of vsetky(s, 'cac:Delivery')) najviac(sr(25), d, 'cac:DeliveryParty/cac:PartyName/cbc:Name');
  for (const a of vsetky(s, 'cac:AllowanceCharge')) {
    const p = text(dieta(a, 'cbc:ChargeIndicator'));
    if (p === 'false' || p === '0') najviac(sr(30), a, 'cbc:AllowanceChargeReason');
    else if (p === 'true' || p === '1') najviac(sr(31), a, 'cbc:AllowanceChargeReason');
  }
  for (const t of vsetky(s, 'cac:PartyTaxScheme')) {
    if (!existuje(t, 'cac:TaxScheme/cbc:ID') || !dieta(t, 'cbc:CompanyID')) hlas(sr(53), t, 'cbc:CompanyID');
  }
  const jeDobropis = nazovUzla(koren) === 'CreditNote';
  for (const d of vsetky(s, 'cac:AdditionalDocumentReference')) {
    const typy = typyDokladu(d);
    const ok =
      typy.includes('130') ||
      (jeDobropis && typy.includes('50')) ||
      (!deti(d, 'cbc:ID').some((i) => atribut(i, 'schemeID') !== undefined) && !typy.length);
    if (!ok) hlas(sr(43), d, 'cbc:DocumentTypeCode');
  }

  // Data types, over every element once.
  const atributy = new Map<string, Uzol>();
  let mena = 0;
  let menaKodov = 0;
  let prvyNazov: Uzol | undefined;
  const cenySoZrazkou = new Set(vsetky(s, 'cac:Price').filter((p) => existuje(p, 'cac:AllowanceCharge')));
  const pod = (u: Uzol, zoznam: Set<Uzol>) => {
    for (let x = nad(u); x; x = nad(x)) if (zoznam.has(x)) return true;
    return false;
  };
  // In document order, which reads the arrays in their order; the first of each is the first in the index's order.
  for (let u = 1; u <= s.pocet; u++) {
    for (const a of menaAtributov(u)) {
      const x = atributy.get(a);
      if (x === undefined || skorVIndexe(u, x)) atributy.set(a, u);
      if (a === 'name') {
        mena++;
        if (prvyNazov === undefined || skorVIndexe(u, prvyNazov)) prvyNazov = u;
        if (klucUzla(u) === 'cbc:PaymentMeansCode') menaKodov++;
      }
    }
  }
  for (const [k, zoznam] of s.podlaKluca) {
    const nazov = nazovUzla(zoznam[0]!);
    if (nazov.endsWith('Amount') && !nazov.endsWith('PriceAmount')) {
      for (const u of zoznam) {
        const t = retazec(u);
        const b = t.indexOf('.');
        if (b >= 0 && t.length - b - 1 > 2 && !(cenySoZrazkou.size && pod(u, cenySoZrazkou))) hlas(dt(1), u, k);
      }
    }
    if (nazov.endsWith('BinaryObject')) {
      for (const u of zoznam) {
        if (atribut(u, 'mimeCode') === undefined) hlas(dt(6), u, k);
        if (atribut(u, 'filename') === undefined) hlas(dt(7), u, k);
      }
    }
  }
  for (const [n, a] of DT_ATRIBUTY) {
    const u = atributy.get(a);
    if (u) hlas(dt(n), u, `@${a}`);
  }
  if (mena - menaKodov > 0 && prvyNazov) hlas(dt(18), prvyNazov, '@name');
}
