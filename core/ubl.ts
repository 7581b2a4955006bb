// OASIS UBL 2.1 Invoice and CreditNote. Every profile (Peppol BIS, the Slovak
// national profile, EN 16931, XRechnung) is read the same way.
import {
  novaPolozka,
  novaStrana,
  novyDoklad,
  nastav,
  type Adresa,
  type Doklad,
  type Kontakt,
  type Obdobie,
  type Platba,
  type Polozka,
  type Priloha,
  type Strana,
  type ZlavaPrirazka,
} from './model';
import type { XmlPrvok } from './xml';
import { atributZ, celyText, cisloZ, datumZ, deti, najdi, najdiVsetky, spojene, textyDeti, textZ } from './pristup';
import { druhZTypKodu } from './druh';
import { zaradIdentifikator } from './identifikatory';
import { symbolyZReferencie } from './symboly';

/** Two letters, two digits and at least eight letters or digits. */
export const VZOR_IBAN = /^[a-z]{2}\d{2}[a-z0-9]{8,}$/i;

export function citajUbl(koren: XmlPrvok): Doklad {
  const dobropis = koren.nazov === 'CreditNote';
  const mena = textZ(koren, 'DocumentCurrencyCode') ?? 'EUR';
  const d = novyDoklad('ubl', dobropis ? 'UBL 2.1 CreditNote' : 'UBL 2.1 Invoice', mena);

  nastav(d, 'profil', textZ(koren, 'CustomizationID'));
  nastav(d, 'proces', textZ(koren, 'ProfileID'));
  nastav(d, 'typKod', dobropis ? textZ(koren, 'CreditNoteTypeCode') : textZ(koren, 'InvoiceTypeCode'));
  d.druh = druhZTypKodu(d.typKod, dobropis);
  d.cislo = textZ(koren, 'ID') ?? '';
  nastav(d, 'datumVystavenia', datumZ(koren, 'IssueDate'));
  nastav(d, 'datumSplatnosti', datumZ(koren, 'DueDate') ?? datumZ(najdi(koren, 'PaymentMeans'), 'PaymentDueDate'));
  nastav(d, 'datumDodania', datumZ(najdi(koren, 'Delivery'), 'ActualDeliveryDate'));
  nastav(d, 'datumDanovy', datumZ(koren, 'TaxPointDate'));
  const obdobie = najdi(koren, 'InvoicePeriod');
  if (obdobie) d.obdobie = obdobieZ(obdobie);
  const menaDph = textZ(koren, 'TaxCurrencyCode');
  nastav(d, 'menaDph', menaDph);

  citajReferencie(koren, d);
  d.poznamky = textyDeti(koren, 'Note');
  d.dodavatel = stranaUbl(najdi(koren, 'AccountingSupplierParty/Party'));
  d.odberatel = stranaUbl(najdi(koren, 'AccountingCustomerParty/Party'));
  const prijemca = najdi(koren, 'PayeeParty');
  if (prijemca) d.prijemcaPlatby = stranaUbl(prijemca);
  const zastupca = najdi(koren, 'TaxRepresentativeParty');
  if (zastupca) d.danovyZastupca = stranaUbl(zastupca);

  const dodanie = najdi(koren, 'Delivery');
  if (dodanie) {
    const strana = novaStrana();
    nastav(strana, 'nazov', textZ(dodanie, 'DeliveryParty/PartyName/Name'));
    nastav(strana, 'adresa', adresaUbl(najdi(dodanie, 'DeliveryLocation/Address')));
    d.dodanie = strana.nazov !== undefined || strana.adresa ? { strana } : {};
  }

  d.platba = citajPlatbu(koren);
  d.zlavyPrirazky = deti(koren, 'AllowanceCharge').map(zlavaPrirazkaUbl);
  for (const l of deti(koren, 'InvoiceLine')) d.polozky.push(polozkaUbl(l, dobropis));
  for (const l of deti(koren, 'CreditNoteLine')) d.polozky.push(polozkaUbl(l, dobropis));

  citajDph(koren, d, menaDph);
  return d;
}

function obdobieZ(el: XmlPrvok): Obdobie {
  const o: Obdobie = {};
  nastav(o, 'od', datumZ(el, 'StartDate'));
  nastav(o, 'do', datumZ(el, 'EndDate'));
  return o;
}

function citajDph(koren: XmlPrvok, d: Doklad, menaDph: string | undefined): void {
  const kandidati = deti(koren, 'TaxTotal');
  const mena = (t: XmlPrvok): string | undefined => atributZ(t, 'TaxAmount', 'currencyID');
  const hlavny =
    kandidati.find((t) => mena(t) === d.mena) ??
    kandidati.find((t) => deti(t, 'TaxSubtotal').length > 0) ??
    kandidati[0];
  for (const st of deti(hlavny, 'TaxSubtotal')) {
    const riadok: Doklad['rozpisDph'][number] = {};
    nastav(riadok, 'zaklad', cisloZ(st, 'TaxableAmount'));
    nastav(riadok, 'dan', cisloZ(st, 'TaxAmount'));
    nastav(riadok, 'kategoria', textZ(st, 'TaxCategory/ID'));
    nastav(riadok, 'sadzba', cisloZ(st, 'TaxCategory/Percent'));
    nastav(riadok, 'dovod', textZ(st, 'TaxCategory/TaxExemptionReason'));
    nastav(riadok, 'dovodKod', textZ(st, 'TaxCategory/TaxExemptionReasonCode'));
    d.rozpisDph.push(riadok);
  }

  const lmt = najdi(koren, 'LegalMonetaryTotal');
  const s = d.sumy;
  nastav(s, 'riadky', cisloZ(lmt, 'LineExtensionAmount'));
  nastav(s, 'zlavy', cisloZ(lmt, 'AllowanceTotalAmount'));
  nastav(s, 'prirazky', cisloZ(lmt, 'ChargeTotalAmount'));
  nastav(s, 'bezDph', cisloZ(lmt, 'TaxExclusiveAmount'));
  nastav(s, 'dph', cisloZ(hlavny, 'TaxAmount'));
  if (menaDph !== undefined && menaDph !== d.mena) {
    const uctovny = kandidati.find((t) => mena(t) === menaDph);
    if (uctovny) s.dphMenaUctovania = { suma: cisloZ(uctovny, 'TaxAmount') ?? 0, mena: menaDph };
  }
  nastav(s, 'sDph', cisloZ(lmt, 'TaxInclusiveAmount'));
  nastav(s, 'uhradene', cisloZ(lmt, 'PrepaidAmount'));
  nastav(s, 'zaokruhlenie', cisloZ(lmt, 'PayableRoundingAmount'));
  nastav(s, 'naUhradu', cisloZ(lmt, 'PayableAmount'));
}

function citajPlatbu(koren: XmlPrvok): Platba {
  const p: Platba = { ucty: [] };
  for (const pm of deti(koren, 'PaymentMeans')) {
    if (p.sposobKod === undefined) nastav(p, 'sposobKod', textZ(pm, 'PaymentMeansCode'));
    if (p.sposobText === undefined) nastav(p, 'sposobText', atributZ(pm, 'PaymentMeansCode', 'name'));
    if (p.referencia === undefined) nastav(p, 'referencia', textZ(pm, 'PaymentID'));
    const ucet = najdi(pm, 'PayeeFinancialAccount');
    if (ucet) {
      const u: Platba['ucty'][number] = {};
      const a = textZ(ucet, 'ID');
      if (a !== undefined) {
        const bezMedzier = a.replace(/\s+/g, '');
        if (VZOR_IBAN.test(bezMedzier)) u.iban = bezMedzier;
        else u.cislo = a;
      }
      nastav(u, 'nazov', textZ(ucet, 'Name'));
      nastav(
        u,
        'bic',
        textZ(ucet, 'FinancialInstitutionBranch/ID') ??
          textZ(ucet, 'FinancialInstitutionBranch/FinancialInstitution/ID'),
      );
      p.ucty.push(u);
    }
    const karta = najdi(pm, 'CardAccount');
    if (karta) {
      p.karta = `${textZ(karta, 'NetworkID') ?? ''} ${textZ(karta, 'PrimaryAccountNumberID') ?? ''}`.trim();
    }
    const mandat = najdi(pm, 'PaymentMandate');
    if (mandat) {
      const ink: NonNullable<Platba['inkaso']> = {};
      nastav(ink, 'mandat', textZ(mandat, 'ID'));
      nastav(ink, 'ucetPlatitela', textZ(mandat, 'PayerFinancialAccount/ID'));
      p.inkaso = ink;
    }
  }
  nastav(p, 'podmienky', spojene(najdiVsetky(koren, 'PaymentTerms/Note').flatMap((n) => textZ(n) ?? [])));
  symbolyZReferencie(p);
  return p;
}

function citajReferencie(koren: XmlPrvok, d: Doklad): void {
  const r = d.referencie;
  nastav(r, 'kupujuci', textZ(koren, 'BuyerReference'));
  nastav(r, 'objednavka', textZ(koren, 'OrderReference/ID'));
  nastav(r, 'predajnaObjednavka', textZ(koren, 'OrderReference/SalesOrderID'));
  nastav(r, 'zmluva', textZ(koren, 'ContractDocumentReference/ID'));
  nastav(r, 'projekt', textZ(koren, 'ProjectReference/ID'));
  nastav(r, 'dodaciList', textZ(koren, 'DespatchDocumentReference/ID'));
  nastav(r, 'prijemka', textZ(koren, 'ReceiptDocumentReference/ID'));
  nastav(r, 'tender', textZ(koren, 'OriginatorDocumentReference/ID'));
  nastav(r, 'nakladoveStredisko', textZ(koren, 'AccountingCost'));
  for (const idr of najdiVsetky(koren, 'BillingReference/InvoiceDocumentReference')) {
    const p: Doklad['referencie']['predchadzajuce'][number] = { cislo: textZ(idr, 'ID') ?? '' };
    nastav(p, 'datum', datumZ(idr, 'IssueDate'));
    r.predchadzajuce.push(p);
  }
  for (const adr of deti(koren, 'AdditionalDocumentReference')) {
    if (textZ(adr, 'DocumentTypeCode') === '130') {
      r.ine.push({ typ: 'objekt', hodnota: textZ(adr, 'ID') ?? '' });
    } else {
      d.prilohy.push(prilohaUbl(adr));
    }
  }
}

export function prilohaUbl(adr: XmlPrvok): Priloha {
  const p: Priloha = {};
  nastav(p, 'id', textZ(adr, 'ID'));
  nastav(p, 'popis', textZ(adr, 'DocumentDescription') ?? textZ(adr, 'DocumentType'));
  const obj = najdi(adr, 'Attachment/EmbeddedDocumentBinaryObject');
  nastav(p, 'nazovSuboru', atributZ(obj, '', 'filename'));
  nastav(p, 'mime', atributZ(obj, '', 'mimeCode'));
  if (obj) {
    const data = celyText(obj).replace(/\s+/g, '');
    if (data) p.data = data;
  }
  nastav(p, 'url', textZ(adr, 'Attachment/ExternalReference/URI'));
  return p;
}

export function stranaUbl(el: XmlPrvok | undefined): Strana {
  const s = novaStrana();
  if (!el) return s;
  const ep = najdi(el, 'EndpointID');
  if (ep) {
    const schema = atributZ(ep, '', 'schemeID');
    s.endpoint = schema === undefined ? { hodnota: textZ(ep) ?? '' } : { schema, hodnota: textZ(ep) ?? '' };
  }
  for (const id of najdiVsetky(el, 'PartyIdentification/ID')) {
    const hodnota = textZ(id);
    if (hodnota === undefined) continue;
    const schema = atributZ(id, '', 'schemeID');
    zaradIdentifikator(s, schema === undefined ? { hodnota } : { schema, hodnota });
  }
  nastav(s, 'obchodnyNazov', textZ(el, 'PartyName/Name'));
  nastav(s, 'adresa', adresaUbl(najdi(el, 'PostalAddress')));
  for (const pts of deti(el, 'PartyTaxScheme')) {
    const c = textZ(pts, 'CompanyID');
    if (c === undefined) continue;
    const schema = textZ(pts, 'TaxScheme/ID')?.toUpperCase();
    if (schema === undefined || schema === 'VAT') s.icDph ??= c;
    else s.dic ??= c.replace(/^sk/i, '');
  }
  const ple = najdi(el, 'PartyLegalEntity');
  if (ple) {
    nastav(s, 'nazov', textZ(ple, 'RegistrationName'));
    const cid = najdi(ple, 'CompanyID');
    const hodnota = textZ(cid);
    if (hodnota !== undefined) {
      const schema = atributZ(cid, '', 'schemeID');
      zaradIdentifikator(s, schema === undefined ? { hodnota } : { schema, hodnota }, true);
    }
    nastav(s, 'registracia', textZ(ple, 'CompanyLegalForm'));
  }
  if (s.nazov === undefined && s.obchodnyNazov !== undefined) {
    s.nazov = s.obchodnyNazov;
    delete s.obchodnyNazov;
  }
  if (s.obchodnyNazov !== undefined && s.obchodnyNazov === s.nazov) delete s.obchodnyNazov;
  const kontakt = najdi(el, 'Contact');
  if (kontakt) {
    const k: Kontakt = {};
    nastav(k, 'meno', textZ(kontakt, 'Name'));
    nastav(k, 'telefon', textZ(kontakt, 'Telephone'));
    nastav(k, 'email', textZ(kontakt, 'ElectronicMail'));
    nastav(k, 'fax', textZ(kontakt, 'Telefax'));
    if (Object.keys(k).length) s.kontakt = k;
  }
  nastav(s, 'web', textZ(el, 'WebsiteURI'));
  if (s.endpoint && s.endpoint.hodnota) zaradIdentifikator(s, s.endpoint, false, true);
  return s;
}

export function adresaUbl(el: XmlPrvok | undefined): Adresa | undefined {
  if (!el) return undefined;
  const riadky: string[] = [];
  for (const t of [textZ(el, 'StreetName'), textZ(el, 'AdditionalStreetName')]) if (t !== undefined) riadky.push(t);
  for (const al of deti(el, 'AddressLine')) {
    const t = textZ(al, 'Line');
    if (t !== undefined) riadky.push(t);
  }
  const cislo = textZ(el, 'BuildingNumber');
  if (cislo !== undefined && riadky.length && !riadky[0]!.includes(cislo)) riadky[0] = `${riadky[0]} ${cislo}`;
  const a: Adresa = { riadky };
  nastav(a, 'mesto', textZ(el, 'CityName'));
  nastav(a, 'psc', textZ(el, 'PostalZone'));
  nastav(a, 'oblast', textZ(el, 'CountrySubentity'));
  nastav(a, 'krajina', textZ(el, 'Country/IdentificationCode')?.toUpperCase());
  if (!riadky.length && a.mesto === undefined && a.psc === undefined && a.krajina === undefined) return undefined;
  return a;
}

export function zlavaPrirazkaUbl(el: XmlPrvok): ZlavaPrirazka {
  const z: ZlavaPrirazka = {
    prirazka: textZ(el, 'ChargeIndicator')?.toLowerCase() === 'true',
    suma: cisloZ(el, 'Amount') ?? 0,
  };
  nastav(z, 'zaklad', cisloZ(el, 'BaseAmount'));
  nastav(z, 'percento', cisloZ(el, 'MultiplierFactorNumeric'));
  nastav(z, 'dovod', textZ(el, 'AllowanceChargeReason'));
  nastav(z, 'dovodKod', textZ(el, 'AllowanceChargeReasonCode'));
  nastav(z, 'dphKategoria', textZ(el, 'TaxCategory/ID'));
  nastav(z, 'dphSadzba', cisloZ(el, 'TaxCategory/Percent'));
  return z;
}

export function polozkaUbl(el: XmlPrvok, dobropis: boolean): Polozka {
  const p = novaPolozka();
  const mnozstvo =
    najdi(el, dobropis ? 'CreditedQuantity' : 'InvoicedQuantity') ??
    najdi(el, 'InvoicedQuantity') ??
    najdi(el, 'CreditedQuantity');
  const item = najdi(el, 'Item');
  const cena = najdi(el, 'Price');
  const zlavaCeny = najdi(cena, 'AllowanceCharge');

  nastav(p, 'cislo', textZ(el, 'ID'));
  p.nazov = textZ(item, 'Name') ?? '';
  nastav(p, 'popis', spojene(textyDeti(item, 'Description')));
  nastav(p, 'mnozstvo', cisloZ(mnozstvo));
  nastav(p, 'jednotka', atributZ(mnozstvo, '', 'unitCode'));
  nastav(p, 'jednCena', cisloZ(cena, 'PriceAmount'));
  nastav(p, 'zakladMnozstva', cisloZ(cena, 'BaseQuantity'));
  if (zlavaCeny) {
    nastav(p, 'hrubaCena', cisloZ(zlavaCeny, 'BaseAmount'));
    nastav(p, 'zlavaZCeny', cisloZ(zlavaCeny, 'Amount'));
  }
  nastav(p, 'suma', cisloZ(el, 'LineExtensionAmount'));
  nastav(p, 'dphKategoria', textZ(item, 'ClassifiedTaxCategory/ID'));
  nastav(p, 'dphSadzba', cisloZ(item, 'ClassifiedTaxCategory/Percent'));
  p.zlavyPrirazky = deti(el, 'AllowanceCharge').map(zlavaPrirazkaUbl);
  nastav(p, 'kodPredavajuci', textZ(item, 'SellersItemIdentification/ID'));
  nastav(p, 'kodKupujuci', textZ(item, 'BuyersItemIdentification/ID'));
  const std = najdi(item, 'StandardItemIdentification/ID');
  const stdHodnota = textZ(std);
  if (stdHodnota !== undefined) {
    const schema = atributZ(std, '', 'schemeID');
    p.kodStandard = schema === undefined ? { hodnota: stdHodnota } : { schema, hodnota: stdHodnota };
  }
  for (const kod of najdiVsetky(item, 'CommodityClassification/ItemClassificationCode')) {
    const list = atributZ(kod, '', 'listID');
    p.klasifikacia.push((list !== undefined ? `${list}: ` : '') + (textZ(kod) ?? ''));
  }
  nastav(p, 'krajinaPovodu', textZ(item, 'OriginCountry/IdentificationCode'));
  nastav(p, 'poznamka', spojene(textyDeti(el, 'Note')));
  const obdobie = najdi(el, 'InvoicePeriod');
  if (obdobie) p.obdobie = obdobieZ(obdobie);
  nastav(p, 'objednavkaRiadok', textZ(el, 'OrderLineReference/LineID'));
  for (const vl of deti(item, 'AdditionalItemProperty')) {
    p.atributy.push({ nazov: textZ(vl, 'Name') ?? '', hodnota: textZ(vl, 'Value') ?? '' });
  }
  return p;
}
