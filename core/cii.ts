// UN/CEFACT Cross Industry Invoice: Factur-X / ZUGFeRD in every profile,
// XRechnung CII and Peppol CII are read the same way. ZUGFeRD 1.0 (CrossIndustryDocument)
// holds the same information under other element names: one reader, two name tables.
import {
  nastav,
  novaPolozka,
  novaStrana,
  novyDoklad,
  type Adresa,
  type Doklad,
  type Inkaso,
  type Kontakt,
  type Obdobie,
  type Platba,
  type Polozka,
  type Priloha,
  type Strana,
  type Ucet,
  type ZlavaPrirazka,
} from './model';
import type { XmlPrvok } from './xml';
import { atributZ, celyText, cisloZ, datumZ, deti, najdi, najdiVsetky, spojene, textZ } from './pristup';
import { druhZTypKodu } from './druh';
import { zaradIdentifikator } from './identifikatory';
import { symbolyZReferencie } from './symboly';

/** Element names in which the two structures differ. */
interface Struktura {
  syntax: string;
  kontext: string;
  hlavicka: string;
  transakcia: string;
  dohoda: string;
  dodanie: string;
  vyrovnanie: string;
  sumar: string;
  sadzba: string;
  riadokDohoda: string;
  riadokDodanie: string;
  riadokVyrovnanie: string;
  riadokSumar: string;
  /** The identifier of a referenced document. */
  idDokladu: string;
  dodaciList: string;
  datumFaktury: string;
}

const D16B: Struktura = {
  syntax: 'UN/CEFACT CII D16B',
  kontext: 'ExchangedDocumentContext',
  hlavicka: 'ExchangedDocument',
  transakcia: 'SupplyChainTradeTransaction',
  dohoda: 'ApplicableHeaderTradeAgreement',
  dodanie: 'ApplicableHeaderTradeDelivery',
  vyrovnanie: 'ApplicableHeaderTradeSettlement',
  sumar: 'SpecifiedTradeSettlementHeaderMonetarySummation',
  sadzba: 'RateApplicablePercent',
  riadokDohoda: 'SpecifiedLineTradeAgreement',
  riadokDodanie: 'SpecifiedLineTradeDelivery',
  riadokVyrovnanie: 'SpecifiedLineTradeSettlement',
  riadokSumar: 'SpecifiedTradeSettlementLineMonetarySummation',
  idDokladu: 'IssuerAssignedID',
  dodaciList: 'DespatchAdviceReferencedDocument',
  datumFaktury: 'FormattedIssueDateTime/DateTimeString',
};

export const SYNTAX_ZUGFERD1 = 'ZUGFeRD 1.0';

const ZUGFERD1: Struktura = {
  syntax: SYNTAX_ZUGFERD1,
  kontext: 'SpecifiedExchangedDocumentContext',
  hlavicka: 'HeaderExchangedDocument',
  transakcia: 'SpecifiedSupplyChainTradeTransaction',
  dohoda: 'ApplicableSupplyChainTradeAgreement',
  dodanie: 'ApplicableSupplyChainTradeDelivery',
  vyrovnanie: 'ApplicableSupplyChainTradeSettlement',
  sumar: 'SpecifiedTradeSettlementMonetarySummation',
  sadzba: 'ApplicablePercent',
  riadokDohoda: 'SpecifiedSupplyChainTradeAgreement',
  riadokDodanie: 'SpecifiedSupplyChainTradeDelivery',
  riadokVyrovnanie: 'SpecifiedSupplyChainTradeSettlement',
  riadokSumar: 'SpecifiedTradeSettlementMonetarySummation',
  idDokladu: 'ID',
  dodaciList: 'DeliveryNoteReferencedDocument',
  datumFaktury: 'IssueDateTime/DateTimeString',
};

export function citajCii(koren: XmlPrvok): Doklad {
  return citaj(koren, D16B);
}

/** ZUGFeRD 1.0: `CrossIndustryDocument` in the urn:ferd:CrossIndustryDocument:invoice:1p0 namespace. */
export function citajZugferd1(koren: XmlPrvok): Doklad {
  return citaj(koren, ZUGFERD1);
}

function citaj(koren: XmlPrvok, c: Struktura): Doklad {
  const ctx = najdi(koren, c.kontext);
  const doc = najdi(koren, c.hlavicka);
  const tx = najdi(koren, c.transakcia);
  const agr = najdi(tx, c.dohoda);
  const del = najdi(tx, c.dodanie);
  const set = najdi(tx, c.vyrovnanie);

  const d = novyDoklad('cii', c.syntax, textZ(set, 'InvoiceCurrencyCode') ?? 'EUR');
  nastav(d, 'profil', textZ(ctx, 'GuidelineSpecifiedDocumentContextParameter/ID'));
  nastav(d, 'proces', textZ(ctx, 'BusinessProcessSpecifiedDocumentContextParameter/ID'));
  nastav(d, 'typKod', textZ(doc, 'TypeCode'));
  d.druh = druhZTypKodu(d.typKod);
  d.cislo = textZ(doc, 'ID') ?? '';
  nastav(d, 'datumVystavenia', datumZ(doc, 'IssueDateTime/DateTimeString'));
  for (const pt of deti(set, 'SpecifiedTradePaymentTerms')) {
    const datum = datumZ(pt, 'DueDateDateTime/DateTimeString');
    if (datum !== undefined) {
      d.datumSplatnosti = datum;
      break;
    }
  }
  nastav(d, 'datumDodania', datumZ(del, 'ActualDeliverySupplyChainEvent/OccurrenceDateTime/DateTimeString'));
  for (const tax of deti(set, 'ApplicableTradeTax')) {
    const datum = datumZ(tax, 'TaxPointDate/DateString');
    if (datum !== undefined) {
      d.datumDanovy = datum;
      break;
    }
  }
  const obdobie = najdi(set, 'BillingSpecifiedPeriod');
  if (obdobie) d.obdobie = obdobieCii(obdobie);
  const menaDph = textZ(set, 'TaxCurrencyCode');
  nastav(d, 'menaDph', menaDph);

  citajReferencie(agr, del, set, d, c);
  for (const note of deti(doc, 'IncludedNote')) {
    const obsah = textZ(najdi(note, 'Content'));
    if (obsah === undefined) continue;
    const kod = textZ(note, 'SubjectCode');
    d.poznamky.push(kod !== undefined ? `#${kod}# ${obsah}` : obsah);
  }

  d.dodavatel = stranaCii(najdi(agr, 'SellerTradeParty')) ?? novaStrana();
  d.odberatel = stranaCii(najdi(agr, 'BuyerTradeParty')) ?? novaStrana();
  nastav(d, 'prijemcaPlatby', stranaCii(najdi(set, 'PayeeTradeParty')));
  nastav(d, 'danovyZastupca', stranaCii(najdi(agr, 'SellerTaxRepresentativeTradeParty')));
  const shipTo = najdi(del, 'ShipToTradeParty');
  if (shipTo) d.dodanie = { strana: stranaCii(shipTo)! };

  d.platba = citajPlatbu(set);
  d.zlavyPrirazky = deti(set, 'SpecifiedTradeAllowanceCharge').map((z) => zlavaPrirazkaCii(z, c));
  for (const lsc of deti(set, 'SpecifiedLogisticsServiceCharge')) {
    const z: ZlavaPrirazka = { prirazka: true, suma: cisloZ(lsc, 'AppliedAmount') ?? 0 };
    nastav(z, 'dovod', textZ(lsc, 'Description'));
    nastav(z, 'dphKategoria', textZ(lsc, 'AppliedTradeTax/CategoryCode'));
    nastav(z, 'dphSadzba', cisloZ(lsc, `AppliedTradeTax/${c.sadzba}`));
    d.zlavyPrirazky.push(z);
  }
  d.polozky = deti(tx, 'IncludedSupplyChainTradeLineItem').map((p) => polozkaCii(p, c));
  oznacPodriadky(d.polozky);

  for (const tax of deti(set, 'ApplicableTradeTax')) {
    const r: Doklad['rozpisDph'][number] = {};
    nastav(r, 'zaklad', cisloZ(tax, 'BasisAmount'));
    nastav(r, 'dan', cisloZ(tax, 'CalculatedAmount'));
    nastav(r, 'kategoria', textZ(tax, 'CategoryCode'));
    nastav(r, 'sadzba', cisloZ(tax, c.sadzba));
    nastav(r, 'dovod', textZ(tax, 'ExemptionReason'));
    nastav(r, 'dovodKod', textZ(tax, 'ExemptionReasonCode'));
    d.rozpisDph.push(r);
  }

  const sum = najdi(set, c.sumar);
  const kandidati = deti(sum, 'TaxTotalAmount');
  const hlavny =
    kandidati.find((t) => (atributZ(t, '', 'currencyID') ?? d.mena) === d.mena) ?? kandidati[0];
  const s = d.sumy;
  nastav(s, 'riadky', cisloZ(sum, 'LineTotalAmount'));
  nastav(s, 'zlavy', cisloZ(sum, 'AllowanceTotalAmount'));
  nastav(s, 'prirazky', cisloZ(sum, 'ChargeTotalAmount'));
  nastav(s, 'bezDph', cisloZ(sum, 'TaxBasisTotalAmount'));
  nastav(s, 'dph', cisloZ(hlavny));
  if (menaDph !== undefined && menaDph !== d.mena) {
    const uctovny = kandidati.find((t) => atributZ(t, '', 'currencyID') === menaDph);
    if (uctovny) s.dphMenaUctovania = { suma: cisloZ(uctovny) ?? 0, mena: menaDph };
  }
  nastav(s, 'sDph', cisloZ(sum, 'GrandTotalAmount'));
  nastav(s, 'uhradene', cisloZ(sum, 'TotalPrepaidAmount'));
  nastav(s, 'zaokruhlenie', cisloZ(sum, 'RoundingAmount'));
  nastav(s, 'naUhradu', cisloZ(sum, 'DuePayableAmount'));
  return d;
}

function obdobieCii(el: XmlPrvok): Obdobie {
  const o: Obdobie = {};
  nastav(o, 'od', datumZ(el, 'StartDateTime/DateTimeString'));
  nastav(o, 'do', datumZ(el, 'EndDateTime/DateTimeString'));
  return o;
}

function citajPlatbu(set: XmlPrvok | undefined): Platba {
  const p: Platba = { ucty: [] };
  nastav(p, 'referencia', textZ(set, 'PaymentReference'));
  let inkaso: Inkaso | undefined;
  for (const pm of deti(set, 'SpecifiedTradeSettlementPaymentMeans')) {
    if (p.sposobKod === undefined) nastav(p, 'sposobKod', textZ(pm, 'TypeCode'));
    if (p.sposobText === undefined) nastav(p, 'sposobText', textZ(pm, 'Information'));
    const ucet = najdi(pm, 'PayeePartyCreditorFinancialAccount');
    if (ucet) {
      const u: Ucet = {};
      nastav(u, 'iban', textZ(ucet, 'IBANID')?.replace(/\s+/g, ''));
      nastav(u, 'cislo', textZ(ucet, 'ProprietaryID'));
      nastav(u, 'nazov', textZ(ucet, 'AccountName'));
      nastav(u, 'bic', textZ(pm, 'PayeeSpecifiedCreditorFinancialInstitution/BICID'));
      p.ucty.push(u);
    }
    const karta = najdi(pm, 'ApplicableTradeSettlementFinancialCard');
    if (karta) {
      const id = textZ(karta, 'ID');
      if (id !== undefined) p.karta = id;
      else delete p.karta;
    }
    const platitel = textZ(pm, 'PayerPartyDebtorFinancialAccount/IBANID');
    if (platitel !== undefined) {
      inkaso ??= {};
      inkaso.ucetPlatitela = platitel;
    }
  }
  const podmienky = deti(set, 'SpecifiedTradePaymentTerms');
  nastav(p, 'podmienky', spojene(podmienky.flatMap((pt) => textZ(pt, 'Description') ?? [])));
  let mandat: string | undefined;
  for (const pt of podmienky) {
    mandat = textZ(pt, 'DirectDebitMandateID');
    if (mandat !== undefined) break;
  }
  const veritel = textZ(set, 'CreditorReferenceID');
  if (mandat !== undefined || veritel !== undefined) {
    inkaso ??= {};
    nastav(inkaso, 'mandat', mandat);
    nastav(inkaso, 'veritel', veritel);
  }
  if (inkaso) p.inkaso = inkaso;
  symbolyZReferencie(p);
  return p;
}

function citajReferencie(
  agr: XmlPrvok | undefined,
  del: XmlPrvok | undefined,
  set: XmlPrvok | undefined,
  d: Doklad,
  c: Struktura,
): void {
  const r = d.referencie;
  const id = c.idDokladu;
  nastav(r, 'kupujuci', textZ(agr, 'BuyerReference'));
  nastav(r, 'objednavka', textZ(agr, `BuyerOrderReferencedDocument/${id}`));
  nastav(r, 'predajnaObjednavka', textZ(agr, `SellerOrderReferencedDocument/${id}`));
  nastav(r, 'zmluva', textZ(agr, `ContractReferencedDocument/${id}`));
  nastav(r, 'projekt', textZ(agr, 'SpecifiedProcuringProject/ID'));
  nastav(r, 'dodaciList', textZ(del, `${c.dodaciList}/${id}`));
  nastav(r, 'prijemka', textZ(del, `ReceivingAdviceReferencedDocument/${id}`));
  nastav(r, 'nakladoveStredisko', textZ(set, 'ReceivableSpecifiedTradeAccountingAccount/ID'));
  for (const ird of deti(set, 'InvoiceReferencedDocument')) {
    const p: Doklad['referencie']['predchadzajuce'][number] = { cislo: textZ(ird, id) ?? '' };
    nastav(p, 'datum', datumZ(ird, c.datumFaktury));
    r.predchadzajuce.push(p);
  }
  for (const ard of deti(agr, 'AdditionalReferencedDocument')) {
    const kod = textZ(ard, 'TypeCode');
    if (kod === '50') {
      const tender = textZ(ard, id);
      if (tender !== undefined) r.tender = tender;
      else delete r.tender;
    } else if (kod === '130') {
      r.ine.push({ typ: 'objekt', hodnota: textZ(ard, id) ?? '' });
    } else {
      const p: Priloha = {};
      nastav(p, 'id', textZ(ard, id));
      nastav(p, 'popis', textZ(ard, 'Name'));
      const obj = najdi(ard, 'AttachmentBinaryObject');
      nastav(p, 'nazovSuboru', atributZ(obj, '', 'filename'));
      nastav(p, 'mime', atributZ(obj, '', 'mimeCode'));
      if (obj) {
        const data = celyText(obj).replace(/\s+/g, '');
        if (data) p.data = data;
      }
      nastav(p, 'url', textZ(ard, 'URIID'));
      d.prilohy.push(p);
    }
  }
}

function identifikator(el: XmlPrvok): { schema?: string; hodnota: string } | undefined {
  const hodnota = textZ(el);
  if (hodnota === undefined) return undefined;
  const schema = atributZ(el, '', 'schemeID');
  return schema === undefined ? { hodnota } : { schema, hodnota };
}

export function stranaCii(el: XmlPrvok | undefined): Strana | undefined {
  if (!el) return undefined;
  const s = novaStrana();
  for (const n of ['ID', 'GlobalID']) {
    for (const c of deti(el, n)) {
      const id = identifikator(c);
      if (id) zaradIdentifikator(s, id);
    }
  }
  nastav(s, 'nazov', textZ(el, 'Name'));
  const org = najdi(el, 'SpecifiedLegalOrganization');
  if (org) {
    const orgId = najdi(org, 'ID');
    const id = orgId && identifikator(orgId);
    if (id) zaradIdentifikator(s, id, true);
    nastav(s, 'obchodnyNazov', textZ(org, 'TradingBusinessName'));
  }
  nastav(s, 'registracia', textZ(el, 'Description'));
  const kontakt = najdi(el, 'DefinedTradeContact');
  if (kontakt) {
    const k: Kontakt = {};
    nastav(k, 'meno', textZ(kontakt, 'PersonName') ?? textZ(kontakt, 'DepartmentName'));
    nastav(k, 'telefon', textZ(kontakt, 'TelephoneUniversalCommunication/CompleteNumber'));
    nastav(k, 'email', textZ(kontakt, 'EmailURIUniversalCommunication/URIID'));
    nastav(k, 'fax', textZ(kontakt, 'FaxUniversalCommunication/CompleteNumber'));
    if (Object.keys(k).length) s.kontakt = k;
  }
  nastav(s, 'adresa', adresaCii(najdi(el, 'PostalTradeAddress')));
  const uri = najdi(el, 'URIUniversalCommunication/URIID');
  const endpoint = uri && identifikator(uri);
  if (endpoint) {
    s.endpoint = endpoint;
    zaradIdentifikator(s, endpoint, false, true);
  }
  for (const reg of deti(el, 'SpecifiedTaxRegistration')) {
    const idEl = najdi(reg, 'ID');
    const text = textZ(idEl);
    if (text === undefined) continue;
    if (atributZ(idEl, '', 'schemeID')?.toUpperCase() === 'FC') s.dic ??= text.replace(/^sk/i, '');
    else s.icDph ??= text;
  }
  if (s.obchodnyNazov !== undefined && s.obchodnyNazov === s.nazov) delete s.obchodnyNazov;
  return s;
}

export function adresaCii(el: XmlPrvok | undefined): Adresa | undefined {
  if (!el) return undefined;
  const riadky: string[] = [];
  for (const n of ['LineOne', 'LineTwo', 'LineThree']) {
    const t = textZ(el, n);
    if (t !== undefined) riadky.push(t);
  }
  const a: Adresa = { riadky };
  nastav(a, 'mesto', textZ(el, 'CityName'));
  nastav(a, 'psc', textZ(el, 'PostcodeCode'));
  nastav(a, 'oblast', textZ(el, 'CountrySubDivisionName'));
  nastav(a, 'krajina', textZ(el, 'CountryID')?.toUpperCase());
  if (!riadky.length && a.mesto === undefined && a.psc === undefined && a.krajina === undefined) return undefined;
  return a;
}

function zlavaPrirazkaCii(el: XmlPrvok, c: Struktura): ZlavaPrirazka {
  const ind = textZ(el, 'ChargeIndicator/Indicator') ?? textZ(el, 'ChargeIndicator');
  const z: ZlavaPrirazka = { prirazka: ind?.toLowerCase() === 'true', suma: cisloZ(el, 'ActualAmount') ?? 0 };
  nastav(z, 'zaklad', cisloZ(el, 'BasisAmount'));
  nastav(z, 'percento', cisloZ(el, 'CalculationPercent'));
  nastav(z, 'dovod', textZ(el, 'Reason'));
  nastav(z, 'dovodKod', textZ(el, 'ReasonCode'));
  nastav(z, 'dphKategoria', textZ(el, 'CategoryTradeTax/CategoryCode'));
  nastav(z, 'dphSadzba', cisloZ(el, `CategoryTradeTax/${c.sadzba}`));
  return z;
}

function polozkaCii(el: XmlPrvok, c: Struktura): Polozka {
  const p = novaPolozka();
  const adl = najdi(el, 'AssociatedDocumentLineDocument');
  const prod = najdi(el, 'SpecifiedTradeProduct');
  const lagr = najdi(el, c.riadokDohoda);
  const net = najdi(lagr, 'NetPriceProductTradePrice');
  const gross = najdi(lagr, 'GrossPriceProductTradePrice');
  const qty = najdi(el, `${c.riadokDodanie}/BilledQuantity`);
  const lset = najdi(el, c.riadokVyrovnanie);
  const ltax = najdi(lset, 'ApplicableTradeTax');

  nastav(p, 'nadradeny', textZ(adl, 'ParentLineID'));
  nastav(p, 'cislo', textZ(adl, 'LineID'));
  p.nazov = textZ(prod, 'Name') ?? '';
  nastav(p, 'popis', textZ(prod, 'Description'));
  nastav(p, 'mnozstvo', cisloZ(qty));
  nastav(p, 'jednotka', atributZ(qty, '', 'unitCode'));
  nastav(p, 'jednCena', cisloZ(net, 'ChargeAmount'));
  nastav(p, 'zakladMnozstva', cisloZ(net, 'BasisQuantity') ?? cisloZ(gross, 'BasisQuantity'));
  nastav(p, 'hrubaCena', cisloZ(gross, 'ChargeAmount'));
  nastav(p, 'zlavaZCeny', cisloZ(gross, 'AppliedTradeAllowanceCharge/ActualAmount'));
  nastav(p, 'suma', cisloZ(lset, `${c.riadokSumar}/LineTotalAmount`));
  nastav(p, 'dphKategoria', textZ(ltax, 'CategoryCode'));
  nastav(p, 'dphSadzba', cisloZ(ltax, c.sadzba));
  p.zlavyPrirazky = deti(lset, 'SpecifiedTradeAllowanceCharge').map((z) => zlavaPrirazkaCii(z, c));
  nastav(p, 'kodPredavajuci', textZ(prod, 'SellerAssignedID'));
  nastav(p, 'kodKupujuci', textZ(prod, 'BuyerAssignedID'));
  const gid = najdi(prod, 'GlobalID');
  const kod = gid && identifikator(gid);
  if (kod) p.kodStandard = kod;
  for (const cc of najdiVsetky(prod, 'DesignatedProductClassification/ClassCode')) {
    const list = atributZ(cc, '', 'listID');
    p.klasifikacia.push((list !== undefined ? `${list}: ` : '') + (textZ(cc) ?? ''));
  }
  nastav(p, 'krajinaPovodu', textZ(prod, 'OriginTradeCountry/ID'));
  nastav(
    p,
    'poznamka',
    spojene(najdiVsetky(adl, 'IncludedNote/Content').flatMap((c) => textZ(c) ?? [])),
  );
  const obdobie = najdi(lset, 'BillingSpecifiedPeriod');
  if (obdobie) p.obdobie = obdobieCii(obdobie);
  nastav(p, 'objednavkaRiadok', textZ(lagr, 'BuyerOrderReferencedDocument/LineID'));
  for (const ch of deti(prod, 'ApplicableProductCharacteristic')) {
    p.atributy.push({ nazov: textZ(ch, 'Description') ?? '', hodnota: textZ(ch, 'Value') ?? '' });
  }
  return p;
}

/** Lines that name a parent line are shown but left out of every sum. */
export function oznacPodriadky(polozky: Polozka[]): void {
  for (const p of polozky) if (p.nadradeny !== undefined) p.mimoSuctu = true;
}
