// Reader for ISDOC invoices (the Czech e-invoice format). ISDOC has its own
// document types, payment codes and symbols, amounts in the local currency and
// no VAT category codes; they are mapped onto the common record here.
import type { Adresa, Doklad, Druh, Kontakt, Polozka, RiadokDph, Strana, Ucet } from './model';
import { novaPolozka, novaStrana, novyDoklad } from './model';
import type { XmlPrvok } from './xml';
import { atributZ, cisloZ, datumZ, deti, najdi, najdiVsetky, textZ } from './pristup';

const TYPY: Record<string, [Druh, string]> = {
  '1': ['faktura', '380'],
  '2': ['dobropis', '381'],
  '3': ['vrubopis', '383'],
  '4': ['zalohova', '386'],
  '5': ['faktura', '380'],
  '6': ['dobropis', '381'],
  '7': ['faktura', '380'],
};

function typIsdoc(typ: string | undefined): [Druh, string] | undefined {
  return typ !== undefined && Object.prototype.hasOwnProperty.call(TYPY, typ) ? TYPY[typ] : undefined;
}

export function druhIsdoc(typ: string | undefined): Druh {
  return typIsdoc(typ)?.[0] ?? 'faktura';
}

/** Drops keys whose value is undefined, so absent fields are really absent. */
function orez<T extends object>(o: T): T {
  for (const k of Object.keys(o) as Array<keyof T>) if (o[k] === undefined) delete o[k];
  return o;
}

function bezMedzier(t: string | undefined): string | undefined {
  return t?.replace(/\s+/g, '') || undefined;
}

export function citajIsdoc(koren: XmlPrvok): Doklad {
  const verzia = atributZ(koren, '', 'version') ?? '';
  const d = novyDoklad('isdoc', `ISDOC ${verzia}`.trim(), textZ(koren, 'LocalCurrencyCode') ?? 'CZK');
  const typ = textZ(koren, 'DocumentType');
  d.druh = druhIsdoc(typ);
  const typKod = typIsdoc(typ)?.[1];
  if (typKod) d.typKod = typKod;
  d.cislo = textZ(koren, 'ID') ?? '';

  const pay = najdi(koren, 'PaymentMeans/Payment');
  const det = najdi(pay, 'Details');
  orez(
    Object.assign(d, {
      datumVystavenia: datumZ(koren, 'IssueDate'),
      datumDanovy: datumZ(koren, 'TaxPointDate'),
      datumSplatnosti: datumZ(det, 'PaymentDueDate'),
      kurz: cisloZ(koren, 'CurrRate'),
    }),
  );

  const ref = d.referencie;
  const objednavka =
    textZ(koren, 'OrderReferences/OrderReference/SalesOrderID') ??
    textZ(koren, 'OrderReferences/OrderReference/ExternalOrderID');
  if (objednavka) ref.objednavka = objednavka;
  const dodaci = textZ(koren, 'DeliveryNoteReferences/DeliveryNoteReference/ID');
  if (dodaci) ref.dodaciList = dodaci;
  const zmluva = textZ(koren, 'ContractReferences/ContractReference/ID');
  if (zmluva) ref.zmluva = zmluva;
  for (const o of najdiVsetky(koren, 'OriginalDocumentReferences/OriginalDocumentReference')) {
    ref.predchadzajuce.push(orez({ cislo: textZ(o, 'ID') ?? '', datum: datumZ(o, 'IssueDate') }));
  }

  for (const n of deti(koren, 'Note')) {
    const t = textZ(n);
    if (t) d.poznamky.push(t);
  }

  d.dodavatel = stranaIsdoc(najdi(koren, 'AccountingSupplierParty/Party')) ?? novaStrana();
  d.odberatel =
    stranaIsdoc(najdi(koren, 'AccountingCustomerParty/Party')) ??
    stranaIsdoc(najdi(koren, 'BuyerCustomerParty/Party')) ??
    novaStrana();
  const dodanie = stranaIsdoc(najdi(koren, 'Delivery/Party'));
  if (dodanie) d.dodanie = { strana: dodanie };

  // Payment: Details of the first payment, then the alternate accounts.
  const platba = d.platba;
  if (det && (textZ(det, 'ID') || textZ(det, 'IBAN'))) platba.ucty.push(ucetIsdoc(det));
  for (const a of najdiVsetky(koren, 'PaymentMeans/AlternateBankAccounts/AlternateBankAccount')) {
    platba.ucty.push(ucetIsdoc(a));
  }
  const kod = textZ(pay, 'PaymentMeansCode');
  if (kod === '50') platba.sposobText = 'Dobierka';
  else if (kod === '31') platba.sposobKod = '30';
  else if (kod) platba.sposobKod = kod;
  orez(
    Object.assign(platba, {
      vs: textZ(det, 'VariableSymbol'),
      ks: textZ(det, 'ConstantSymbol'),
      ss: textZ(det, 'SpecificSymbol'),
    }),
  );

  for (const r of najdiVsetky(koren, 'InvoiceLines/InvoiceLine')) d.polozky.push(polozkaIsdoc(r));

  const tt = najdi(koren, 'TaxTotal');
  const medzisucty = deti(tt, 'TaxSubTotal');
  for (const s of medzisucty) d.rozpisDph.push(riadokDphIsdoc(s));

  const lmt = najdi(koren, 'LegalMonetaryTotal');
  let riadky = 0;
  for (const p of d.polozky) riadky += p.suma ?? 0;
  let dph: number | undefined;
  if (medzisucty.length) {
    dph = 0;
    for (const s of medzisucty) dph += cisloZ(s, 'TaxAmount') ?? 0;
  } else {
    dph = cisloZ(tt, 'TaxAmount');
  }
  // Claimed advances and paid deposits both settle part of the total.
  const uhradene =
    (cisloZ(lmt, 'AlreadyClaimedTaxInclusiveAmount') ?? 0) - (cisloZ(lmt, 'PaidDepositsAmount') ?? 0);
  d.sumy = orez({
    riadky,
    bezDph: cisloZ(lmt, 'TaxExclusiveAmount'),
    dph,
    sDph: cisloZ(lmt, 'TaxInclusiveAmount'),
    uhradene: uhradene !== 0 ? uhradene : undefined,
    zaokruhlenie: cisloZ(lmt, 'PayableRoundingAmount'),
    naUhradu: cisloZ(lmt, 'PayableAmount'),
  });

  for (const s of najdiVsetky(koren, 'SupplementsList/Supplement')) {
    const nazov = textZ(s, 'Filename');
    d.prilohy.push(orez({ nazovSuboru: nazov, popis: nazov }));
  }

  const cudzia = textZ(koren, 'ForeignCurrencyCode');
  if (cudzia) {
    const kurz = textZ(koren, 'CurrRate') ?? '?';
    const vztazny = textZ(koren, 'RefCurrRate') ?? '1';
    d.extra.push({ kluc: 'cudziaMena', hodnota: `${cudzia} (kurz ${kurz} / ${vztazny})` });
  }
  const uuid = textZ(koren, 'UUID');
  if (uuid) d.extra.push({ kluc: 'uuid', hodnota: uuid });
  const system = textZ(koren, 'IssuingSystem');
  if (system) d.extra.push({ kluc: 'systemVystavenia', hodnota: system });
  return d;
}

function polozkaIsdoc(r: XmlPrvok): Polozka {
  const p = novaPolozka();
  p.nazov = textZ(r, 'Item/Description') ?? '';
  const sadzba = cisloZ(r, 'ClassifiedTaxCategory/Percent');
  const uplatnuje = textZ(r, 'ClassifiedTaxCategory/VATApplicable') !== 'false';
  const standard = textZ(r, 'Item/CatalogueItemIdentification/ID');
  return orez(
    Object.assign(p, {
      cislo: textZ(r, 'ID'),
      mnozstvo: cisloZ(r, 'InvoicedQuantity'),
      jednotka: atributZ(r, 'InvoicedQuantity', 'unitCode'),
      jednCena: cisloZ(r, 'UnitPrice'),
      suma: cisloZ(r, 'LineExtensionAmount'),
      dphSadzba: sadzba,
      dphKategoria: uplatnuje && sadzba !== undefined && sadzba !== 0 ? 'S' : undefined,
      kodPredavajuci: textZ(r, 'Item/SellersItemIdentification/ID'),
      kodKupujuci: textZ(r, 'Item/BuyersItemIdentification/ID'),
      kodStandard: standard !== undefined ? { hodnota: standard } : undefined,
      poznamka: textZ(r, 'Note'),
    }),
  );
}

function riadokDphIsdoc(s: XmlPrvok): RiadokDph {
  const sadzba = cisloZ(s, 'TaxCategory/Percent');
  const uplatnuje = textZ(s, 'TaxCategory/VATApplicable') !== 'false';
  return orez({
    zaklad: cisloZ(s, 'TaxableAmount'),
    dan: cisloZ(s, 'TaxAmount'),
    sadzba,
    kategoria: uplatnuje && (sadzba ?? 0) > 0 ? 'S' : undefined,
  });
}

export function ucetIsdoc(el: XmlPrvok): Ucet {
  return orez({
    cislo: textZ(el, 'ID'),
    kodBanky: textZ(el, 'BankCode'),
    nazov: textZ(el, 'Name'),
    iban: bezMedzier(textZ(el, 'IBAN')),
    bic: textZ(el, 'BIC'),
  });
}

export function stranaIsdoc(el: XmlPrvok | undefined): Strana | undefined {
  if (!el) return undefined;
  const s = novaStrana();
  const ico = bezMedzier(textZ(el, 'PartyIdentification/ID'));
  if (ico) s.ico = ico;
  const userId = textZ(el, 'PartyIdentification/UserID');
  if (userId) s.identifikatory.push({ schema: 'UserID', hodnota: userId });
  const katalog = textZ(el, 'PartyIdentification/CatalogFirmIdentification');
  if (katalog) s.identifikatory.push({ schema: 'GLN/katalóg', hodnota: katalog });
  const nazov = textZ(el, 'PartyName/Name');
  if (nazov) s.nazov = nazov;
  const adresa = adresaIsdoc(najdi(el, 'PostalAddress'));
  if (adresa) s.adresa = adresa;

  // Prefixes stay: ISDOC writes the numbers as the tax office issued them.
  for (const pts of deti(el, 'PartyTaxScheme')) {
    const c = textZ(pts, 'CompanyID');
    if (!c) continue;
    if ((textZ(pts, 'TaxScheme') ?? '').toUpperCase() === 'VAT') s.icDph ??= c;
    else s.dic ??= c;
  }

  const reg = najdi(el, 'RegisterIdentification');
  if (reg) {
    s.registracia =
      textZ(reg, 'Preformatted') ??
      [textZ(reg, 'RegisterKeptAt'), textZ(reg, 'RegisterFileRef'), textZ(reg, 'RegisterDate')]
        .filter((t) => t !== undefined)
        .join(', ');
  }

  const k = najdi(el, 'Contact');
  const kontakt: Kontakt = orez({
    meno: textZ(k, 'Name'),
    telefon: textZ(k, 'Telephone'),
    email: textZ(k, 'ElectronicMail'),
  });
  if (Object.keys(kontakt).length) s.kontakt = kontakt;
  return s;
}

export function adresaIsdoc(el: XmlPrvok | undefined): Adresa | undefined {
  if (!el) return undefined;
  const ulica = [textZ(el, 'StreetName'), textZ(el, 'BuildingNumber')].filter((t) => t !== undefined).join(' ');
  const mesto = textZ(el, 'CityName');
  const psc = textZ(el, 'PostalZone');
  // A country code alone does not make an address.
  if (!ulica && !mesto && !psc) return undefined;
  return orez({
    riadky: ulica ? [ulica] : [],
    mesto,
    psc,
    krajina: textZ(el, 'Country/IdentificationCode')?.toUpperCase(),
  });
}
