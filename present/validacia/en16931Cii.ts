// EN 16931 business rules over a UN/CEFACT Cross Industry Invoice (D16B). The
// conditions follow the official CII binding, which differs from the UBL one in
// places (tolerances, which elements count); comments mark the surprising ones.
import { atribut, cesta, cislo, desatinneMiesta, deti, dieta, existuje, klucUzla, naCenty, nad, porovnaj, prvy, retazec, rovne, text, textZ, vsetky, zaokruhli, type Uzol } from './strom';
import type { Kontext, Pravidlo } from './typy';
import { PRAVIDLA_UBL } from './en16931Ubl';
import { MIME_TYPY, vTexteZoznamu, vZozname, type Zoznam } from './zoznamy';

const CII_KODY = new Set([
  'BR-01', 'BR-02', 'BR-03', 'BR-04', 'BR-05', 'BR-06', 'BR-07', 'BR-08', 'BR-09', 'BR-10', 'BR-11', 'BR-12', 'BR-13',
  'BR-14', 'BR-15', 'BR-16', 'BR-17', 'BR-18', 'BR-19', 'BR-20', 'BR-21', 'BR-22', 'BR-23', 'BR-24', 'BR-25', 'BR-26',
  'BR-27', 'BR-28', 'BR-29', 'BR-30', 'BR-31', 'BR-32', 'BR-33', 'BR-36', 'BR-37', 'BR-38', 'BR-41', 'BR-42', 'BR-43',
  'BR-44', 'BR-45', 'BR-46', 'BR-47', 'BR-48', 'BR-49', 'BR-50', 'BR-51', 'BR-52', 'BR-53', 'BR-54', 'BR-55', 'BR-56',
  'BR-57', 'BR-61', 'BR-62', 'BR-63', 'BR-64', 'BR-65', 'BR-B-01', 'BR-B-02',
]);

/** The same business rules as for UBL, with the CII flags (card numbers are fatal here). */
export const PRAVIDLA_CII: Pravidlo[] = PRAVIDLA_UBL.filter(
  (p) => CII_KODY.has(p.kod) || /^BR-(CO|DEC|CL|S|Z|E|AE|IC|G|O|AF|AG)-/.test(p.kod),
)
  .map((p) => (p.kod === 'BR-51' ? { ...p, zavaznost: 'fatal' as const } : p));

const KATEGORIE = ['S', 'Z', 'E', 'AE', 'K', 'G', 'O', 'L', 'M'] as const;
type Kategoria = (typeof KATEGORIE)[number];
const SKUPINA: Record<Kategoria, string> = { S: 'S', Z: 'Z', E: 'E', AE: 'AE', K: 'IC', G: 'G', O: 'O', L: 'AF', M: 'AG' };


function suma(uzly: Iterable<Uzol | undefined>): number {
  let s = 0;
  for (const u of uzly) if (u) s += cislo(u);
  return s;
}

/** A udt:Indicator cast to a boolean. */
function indikator(u: Uzol | undefined): boolean | undefined {
  const t = text(u);
  if (t === 'true' || t === '1') return true;
  if (t === 'false' || t === '0') return false;
  return undefined;
}

const jeDph = (dan: Uzol) => deti(dan, 'ram:TypeCode').some((t) => retazec(t).toUpperCase() === 'VAT');
const kodKategorie = (dan: Uzol | undefined) => (dan ? deti(dan, 'ram:CategoryCode').map((c) => retazec(c)) : []);
const maKategoriu = (dan: Uzol, k: string) => kodKategorie(dan).includes(k);

export function pravidlaCii(c: Kontext): void {
  const { s, koren, hlas } = c;
  const sctt = dieta(koren, 'rsm:SupplyChainTradeTransaction');
  const dohoda = dieta(sctt, 'ram:ApplicableHeaderTradeAgreement');
  const vyrovnanie = dieta(sctt, 'ram:ApplicableHeaderTradeSettlement');
  const mena = deti(vyrovnanie, 'ram:InvoiceCurrencyCode').map((u) => retazec(u));
  const menaDane = deti(vyrovnanie, 'ram:TaxCurrencyCode').map((u) => retazec(u));
  const riadky = vsetky(s, 'ram:IncludedSupplyChainTradeLineItem');

  // ---- The document.
  const neprazdny = (kod: string, c2: string) => {
    if (textZ(koren, c2) === '') hlas(kod, koren);
  };
  neprazdny('BR-01', 'rsm:ExchangedDocumentContext/ram:GuidelineSpecifiedDocumentContextParameter/ram:ID');
  neprazdny('BR-02', 'rsm:ExchangedDocument/ram:ID');
  const datum = cesta(koren, 'rsm:ExchangedDocument/ram:IssueDateTime/udt:DateTimeString').find((d) => atribut(d, 'format') === '102');
  if (text(datum) === '') hlas('BR-03', koren);
  neprazdny('BR-04', 'rsm:ExchangedDocument/ram:TypeCode');
  neprazdny('BR-05', 'rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeSettlement/ram:InvoiceCurrencyCode');
  const predajca = dieta(dohoda, 'ram:SellerTradeParty');
  const kupujuci = dieta(dohoda, 'ram:BuyerTradeParty');
  if (textZ(predajca, 'ram:Name') === '') hlas('BR-06', koren);
  if (textZ(kupujuci, 'ram:Name') === '') hlas('BR-07', koren);
  if (!existuje(predajca, 'ram:PostalTradeAddress')) hlas('BR-08', koren);
  if (textZ(predajca, 'ram:PostalTradeAddress/ram:CountryID') === '') hlas('BR-09', koren);
  if (!existuje(kupujuci, 'ram:PostalTradeAddress')) hlas('BR-10', koren);
  if (textZ(kupujuci, 'ram:PostalTradeAddress/ram:CountryID') === '') hlas('BR-11', koren);
  if (!riadky.length) hlas('BR-16', koren);
  const schemaAdresy = (strana: Uzol | undefined) => {
    const komunikacia = deti(strana, 'ram:URIUniversalCommunication');
    if (!komunikacia.length) return true;
    const uri = dieta(komunikacia[0], 'ram:URIID');
    return (atribut(uri, 'schemeID') ?? '').trim() !== '';
  };
  if (!schemaAdresy(predajca)) hlas('BR-62', koren);
  if (!schemaAdresy(kupujuci)) hlas('BR-63', koren);
  const suhrny = deti(vyrovnanie, 'ram:SpecifiedTradeSettlementHeaderMonetarySummation');
  const suhrn = suhrny[0];
  for (const m of mena) {
    const dane = cesta(suhrn, 'ram:TaxTotalAmount').filter((d) => atribut(d, 'currencyID') === m);
    const spolu = cislo(dieta(suhrn, 'ram:GrandTotalAmount'));
    const zaklad = cislo(dieta(suhrn, 'ram:TaxBasisTotalAmount'));
    const ok = (dane.length === 1 && rovne(spolu, naCenty(zaklad + cislo(dane[0])))) || rovne(spolu, zaklad);
    if (!ok) {
      hlas('BR-CO-15', koren);
      break;
    }
  }
  const kody = vsetky(s, 'ram:CategoryCode').map((u) => retazec(u));
  if (kody.includes('B')) {
    if (vsetky(s, 'ram:CountryID').some((u) => retazec(u) !== 'IT')) hlas('BR-B-01', koren);
    if (kody.includes('S')) hlas('BR-B-02', koren);
  }

  // ---- Totals.
  for (const sm of vsetky(s, 'ram:SpecifiedTradeSettlementHeaderMonetarySummation')) {
    const d = (n: string) => dieta(sm, n);
    const v = (n: string) => cislo(d(n));
    if (!d('ram:LineTotalAmount')) hlas('BR-12', sm);
    if (!d('ram:TaxBasisTotalAmount')) hlas('BR-13', sm);
    if (!d('ram:GrandTotalAmount')) hlas('BR-14', sm);
    if (!d('ram:DuePayableAmount')) hlas('BR-15', sm);
    const dane = deti(sm, 'ram:TaxTotalAmount');
    if (menaDane.length) {
      const ok = dane.some((t) => menaDane.includes(atribut(t, 'currencyID') ?? '\u0000')) && !menaDane.some((m) => mena.includes(m));
      if (!ok) hlas('BR-53', sm);
    }
    const riadkySm = nad(nad(sm)) ? deti(nad(nad(sm)), 'ram:IncludedSupplyChainTradeLineItem') : [];
    const sucetRiadkov = suma(
      riadkySm.flatMap((r) =>
        cesta(r, 'ram:SpecifiedLineTradeSettlement/ram:SpecifiedTradeSettlementLineMonetarySummation/ram:LineTotalAmount'),
      ),
    );
    if (!rovne(v('ram:LineTotalAmount'), naCenty(sucetRiadkov))) hlas('BR-CO-10', sm);
    const zrazky = deti(vyrovnanie, 'ram:SpecifiedTradeAllowanceCharge');
    const zTypu = (p: boolean) => zrazky.filter((z) => indikator(prvy(z, 'ram:ChargeIndicator/udt:Indicator')) === p);
    const sucetZraziek = (p: boolean) => naCenty(suma(zTypu(p).map((z) => dieta(z, 'ram:ActualAmount'))));
    const ata = d('ram:AllowanceTotalAmount');
    const cta = d('ram:ChargeTotalAmount');
    if (!((!zTypu(false).length && !ata) || deti(sm, 'ram:AllowanceTotalAmount').some((a) => rovne(cislo(a), sucetZraziek(false)))))
      hlas('BR-CO-11', sm);
    if (!((!zTypu(true).length && !cta) || deti(sm, 'ram:ChargeTotalAmount').some((a) => rovne(cislo(a), sucetZraziek(true)))))
      hlas('BR-CO-12', sm);
    const zaklad = v('ram:TaxBasisTotalAmount');
    const r = v('ram:LineTotalAmount');
    const ok13 =
      (ata && cta && rovne(zaklad, naCenty(r - cislo(ata) + cislo(cta)))) ||
      (ata && !cta && rovne(zaklad, naCenty(r - cislo(ata)))) ||
      (!ata && cta && rovne(zaklad, naCenty(r + cislo(cta)))) ||
      (!ata && !cta && rovne(zaklad, naCenty(r)));
    if (!ok13) hlas('BR-CO-13', sm);
    const zaplatene = d('ram:TotalPrepaidAmount');
    const zaokr = d('ram:RoundingAmount');
    const ocakavane = v('ram:GrandTotalAmount') - (zaplatene ? cislo(zaplatene) : 0) + (zaokr ? cislo(zaokr) : 0);
    if (!rovne(v('ram:DuePayableAmount'), ocakavane)) hlas('BR-CO-16', sm);
    const dec: Array<[string, string]> = [
      ['BR-DEC-09', 'ram:LineTotalAmount'],
      ['BR-DEC-10', 'ram:AllowanceTotalAmount'],
      ['BR-DEC-11', 'ram:ChargeTotalAmount'],
      ['BR-DEC-12', 'ram:TaxBasisTotalAmount'],
      ['BR-DEC-14', 'ram:GrandTotalAmount'],
      ['BR-DEC-16', 'ram:TotalPrepaidAmount'],
      ['BR-DEC-17', 'ram:RoundingAmount'],
      ['BR-DEC-18', 'ram:DuePayableAmount'],
    ];
    for (const [kod, n] of dec) if (desatinneMiesta(d(n)) > 2) hlas(kod, sm, n);
    // The tax total in a currency must be a whole number of cents (value, not digits).
    const naCentoch = (t: Uzol) => rovne(cislo(t), Math.round(cislo(t) * 100) / 100);
    if (dane.length && !dane.some((t) => (mena.includes(atribut(t, 'currencyID') ?? '\u0000') && naCentoch(t)) || !mena.includes(atribut(t, 'currencyID') ?? '\u0000')))
      hlas('BR-DEC-13', sm, 'ram:TaxTotalAmount');
    if (dane.length && !dane.some((t) => (menaDane.includes(atribut(t, 'currencyID') ?? '\u0000') && naCentoch(t)) || !menaDane.length))
      hlas('BR-DEC-15', sm, 'ram:TaxTotalAmount');
    for (const t of dane) {
      if (!mena.includes(atribut(t, 'currencyID') ?? '\u0000')) continue;
      const rozpis = naCenty(suma(cesta(vyrovnanie, 'ram:ApplicableTradeTax/ram:CalculatedAmount')));
      if (!rovne(cislo(t), rozpis)) hlas('BR-CO-14', t);
    }
  }

  // ---- Allowances and charges: the indicator is compared as the text "true" or "false" here.
  for (const ind of vsetky(s, 'ram:ChargeIndicator')) {
    const z = nad(ind);
    if (klucUzla(z) !== 'ram:SpecifiedTradeAllowanceCharge') continue;
    const miesto = klucUzla(nad(z));
    const hodnoty = deti(ind, 'udt:Indicator').map((u) => retazec(u));
    for (const p of [false, true]) {
      if (!hodnoty.includes(String(p))) continue;
      const dovod = existuje(z, 'ram:Reason') || existuje(z, 'ram:ReasonCode');
      if (miesto === 'ram:ApplicableHeaderTradeSettlement') {
        const [kA, kC, kR, kCo, kD1, kD2] = p
          ? ['BR-36', 'BR-37', 'BR-38', 'BR-CO-22', 'BR-DEC-05', 'BR-DEC-06']
          : ['BR-31', 'BR-32', 'BR-33', 'BR-CO-21', 'BR-DEC-01', 'BR-DEC-02'];
        if (!existuje(z, 'ram:ActualAmount')) hlas(kA, ind);
        if (!deti(z, 'ram:CategoryTradeTax').some((t) => jeDph(t) && existuje(t, 'ram:CategoryCode'))) hlas(kC, ind);
        if (!dovod) {
          hlas(kR, ind);
          hlas(kCo, ind);
        }
        if (desatinneMiesta(dieta(z, 'ram:ActualAmount')) > 2) hlas(kD1, ind, 'ram:ActualAmount');
        if (desatinneMiesta(dieta(z, 'ram:BasisAmount')) > 2) hlas(kD2, ind, 'ram:BasisAmount');
      } else if (miesto === 'ram:SpecifiedLineTradeSettlement') {
        const [kA, kR, kCo, kD1, kD2] = p
          ? ['BR-43', 'BR-44', 'BR-CO-24', 'BR-DEC-27', 'BR-DEC-28']
          : ['BR-41', 'BR-42', 'BR-CO-23', 'BR-DEC-24', 'BR-DEC-25'];
        if (!existuje(z, 'ram:ActualAmount')) hlas(kA, ind);
        if (!dovod) {
          hlas(kR, ind);
          hlas(kCo, ind);
        }
        if (desatinneMiesta(dieta(z, 'ram:ActualAmount')) > 2) hlas(kD1, ind, 'ram:ActualAmount');
        if (desatinneMiesta(dieta(z, 'ram:BasisAmount')) > 2) hlas(kD2, ind, 'ram:BasisAmount');
      }
    }
  }

  // ---- Lines.
  const maRozpis = vsetky(s, 'ram:ApplicableTradeTax').some((t) => klucUzla(nad(t)) === 'ram:ApplicableHeaderTradeSettlement');
  for (const r of riadky) {
    if (textZ(r, 'ram:AssociatedDocumentLineDocument/ram:LineID') === '') hlas('BR-21', r);
    const mnozstva = cesta(r, 'ram:SpecifiedLineTradeDelivery/ram:BilledQuantity');
    if (!mnozstva.length) hlas('BR-22', r);
    if (!mnozstva.some((m) => atribut(m, 'unitCode') !== undefined)) hlas('BR-23', r);
    const suma = cesta(r, 'ram:SpecifiedLineTradeSettlement/ram:SpecifiedTradeSettlementLineMonetarySummation/ram:LineTotalAmount');
    if (!suma.length) hlas('BR-24', r);
    if (textZ(r, 'ram:SpecifiedTradeProduct/ram:Name') === '') hlas('BR-25', r);
    const ceny = cesta(r, 'ram:SpecifiedLineTradeAgreement/ram:NetPriceProductTradePrice/ram:ChargeAmount');
    if (!ceny.length) hlas('BR-26', r);
    if (!ceny.some((u) => porovnaj(u, (x) => x >= 0))) hlas('BR-27', r);
    const hrube = cesta(r, 'ram:SpecifiedLineTradeAgreement/ram:GrossPriceProductTradePrice/ram:ChargeAmount');
    if (hrube.length && !hrube.some((u) => porovnaj(u, (x) => x >= 0))) hlas('BR-28', r);
    const gid = cesta(r, 'ram:SpecifiedTradeProduct/ram:GlobalID');
    if (gid.length && (atribut(gid[0], 'schemeID') ?? '').trim() === '') hlas('BR-64', r);
    if (!cesta(r, 'ram:SpecifiedLineTradeSettlement/ram:ApplicableTradeTax').some((t) => jeDph(t) && existuje(t, 'ram:CategoryCode')))
      hlas('BR-CO-04', r);
    if (!maRozpis) hlas('BR-CO-18', r);
    if (desatinneMiesta(suma[0]) > 2) hlas('BR-DEC-23', r, 'ram:LineTotalAmount');
  }

  // ---- Periods: the date strings are compared as text, as the rule does.
  for (const o of vsetky(s, 'ram:BillingSpecifiedPeriod')) {
    const naRiadku = klucUzla(nad(o)) === 'ram:SpecifiedLineTradeSettlement';
    if (!naRiadku && klucUzla(nad(o)) !== 'ram:ApplicableHeaderTradeSettlement') continue;
    const d = (n: string) =>
      cesta(o, `${n}/udt:DateTimeString`).filter((x) => atribut(x, 'format') === '102').map((x) => retazec(x));
    const od = d('ram:StartDateTime');
    const po = d('ram:EndDateTime');
    const maOd = existuje(o, 'ram:StartDateTime');
    const maPo = existuje(o, 'ram:EndDateTime');
    const poradie = !maOd || !maPo || po.some((b) => od.some((a) => b >= a));
    if (!poradie) hlas(naRiadku ? 'BR-30' : 'BR-29', o);
    if (!maOd && !maPo) hlas(naRiadku ? 'BR-CO-20' : 'BR-CO-19', o);
  }

  // ---- Elements found anywhere.
  for (const u of vsetky(s, 'ram:DesignatedProductClassification')) {
    const kod = dieta(u, 'ram:ClassCode');
    if (kod && (atribut(kod, 'listID') ?? '').trim() === '') hlas('BR-65', u);
  }
  for (const u of vsetky(s, 'ram:AdditionalReferencedDocument')) if (textZ(u, 'ram:IssuerAssignedID') === '') hlas('BR-52', u);
  for (const u of vsetky(s, 'ram:ApplicableTradeSettlementFinancialCard')) if (textZ(u, 'ram:ID').length > 10) hlas('BR-51', u);
  for (const pm of vsetky(s, 'ram:SpecifiedTradeSettlementPaymentMeans')) {
    if (!existuje(pm, 'ram:TypeCode')) hlas('BR-49', pm);
    if (!deti(pm, 'ram:TypeCode').some((t) => retazec(t) === '30' || retazec(t) === '58')) continue;
    for (const ucet of deti(pm, 'ram:PayeePartyCreditorFinancialAccount')) {
      if (textZ(ucet, 'ram:IBANID') === '' && textZ(ucet, 'ram:ProprietaryID') === '') hlas('BR-50', ucet);
      if (!existuje(ucet, 'ram:IBANID') && !existuje(ucet, 'ram:ProprietaryID')) hlas('BR-61', ucet);
    }
  }
  const dodanie = dieta(sctt, 'ram:ApplicableHeaderTradeDelivery');
  if (dodanie) {
    const adresa = prvy(dodanie, 'ram:ShipToTradeParty/ram:PostalTradeAddress');
    if (adresa && textZ(dodanie, 'ram:ShipToTradeParty/ram:PostalTradeAddress/ram:CountryID') === '') hlas('BR-57', dodanie);
  }
  for (const u of vsetky(s, 'ram:ApplicableProductCharacteristic')) {
    if (!existuje(u, 'ram:Description') || !existuje(u, 'ram:Value')) hlas('BR-54', u);
  }
  for (const p of vsetky(s, 'ram:PayeeTradeParty')) {
    const dod = prvy(nad(nad(p)), 'ram:ApplicableHeaderTradeAgreement/ram:SellerTradeParty');
    const zhoda = (c2: string) => {
      const a = new Set(cesta(dod, c2).map((x) => retazec(x)));
      return cesta(p, c2).some((x) => a.has(retazec(x)));
    };
    if (!existuje(p, 'ram:Name') || zhoda('ram:Name') || zhoda('ram:ID') || zhoda('ram:SpecifiedLegalOrganization/ram:ID')) hlas('BR-17', p);
  }
  for (const d of cesta(vyrovnanie, 'ram:InvoiceReferencedDocument')) if (textZ(d, 'ram:IssuerAssignedID') === '') hlas('BR-55', d);
  const idDph = (strana: Uzol | undefined, schemy: string[]) =>
    cesta(strana, 'ram:SpecifiedTaxRegistration/ram:ID').some((i) => schemy.includes(atribut(i, 'schemeID') ?? '\u0000'));
  for (const p of vsetky(s, 'ram:SellerTradeParty')) {
    const ok = existuje(p, 'ram:ID') || existuje(p, 'ram:GlobalID') || existuje(p, 'ram:SpecifiedLegalOrganization/ram:ID') || idDph(p, ['VA']);
    if (!ok) hlas('BR-CO-26', p);
  }
  for (const t of vsetky(s, 'ram:SellerTaxRepresentativeTradeParty')) {
    if (textZ(t, 'ram:Name') === '') hlas('BR-18', t);
    if (!existuje(t, 'ram:PostalTradeAddress')) hlas('BR-19', t);
    if (textZ(t, 'ram:PostalTradeAddress/ram:CountryID') === '') hlas('BR-20', t);
    const va = cesta(t, 'ram:SpecifiedTaxRegistration/ram:ID').filter((i) => atribut(i, 'schemeID') === 'VA');
    if (text(va[0]) === '') hlas('BR-56', t);
  }
  for (const i of vsetky(s, 'ram:ID')) {
    if (klucUzla(nad(i)) !== 'ram:SpecifiedTaxRegistration' || atribut(i, 'schemeID') !== 'VA') continue;
    if (!vTexteZoznamu('predponyDphCii', ` ${retazec(i).slice(0, 2)} `)) hlas('BR-CO-09', i);
  }

  // ---- VAT breakdown; a breakdown entry of category L, M or O has rules of its own instead.
  const maDatumDane = vsetky(s, 'ram:TaxPointDate').length > 0;
  const maKodDatumu = vsetky(s, 'ram:DueDateTypeCode').length > 0;
  for (const t of vsetky(s, 'ram:ApplicableTradeTax')) {
    if (klucUzla(nad(t)) !== 'ram:ApplicableHeaderTradeSettlement') continue;
    if (jeDph(t) && ['L', 'M', 'O'].some((k) => maKategoriu(t, k))) continue;
    if (!existuje(t, 'ram:BasisAmount')) hlas('BR-45', t);
    if (!existuje(t, 'ram:CalculatedAmount')) hlas('BR-46', t);
    const dph = jeDph(t);
    if (!(dph && existuje(t, 'ram:CategoryCode'))) hlas('BR-47', t);
    if (!(dph && (existuje(t, 'ram:RateApplicablePercent') || maKategoriu(t, 'O')))) hlas('BR-48', t);
    if (maDatumDane && maKodDatumu) hlas('BR-CO-03', t);
    const dan = cislo(dieta(t, 'ram:CalculatedAmount'));
    const dphNorm = deti(t, 'ram:TypeCode').some((x) => text(x).toUpperCase() === 'VAT');
    const sadzba = dphNorm ? dieta(t, 'ram:RateApplicablePercent') : undefined;
    let ok: boolean;
    if (!sadzba) ok = zaokruhli(dan) === 0;
    else if (zaokruhli(cislo(sadzba)) === 0) ok = zaokruhli(dan) === 0;
    else {
      const vypocet = naCenty(Math.abs(cislo(dieta(t, 'ram:BasisAmount'))) * (cislo(sadzba) / 100));
      ok = Math.abs(dan) - 1 <= vypocet && Math.abs(dan) + 1 >= vypocet;
    }
    if (!ok) hlas('BR-CO-17', t);
    if (desatinneMiesta(dieta(t, 'ram:BasisAmount')) > 2) hlas('BR-DEC-19', t, 'ram:BasisAmount');
    if (desatinneMiesta(dieta(t, 'ram:CalculatedAmount')) > 2) hlas('BR-DEC-20', t, 'ram:CalculatedAmount');
  }

  kategorie(c, sctt, dohoda, vyrovnanie);
  ciselnikyCii(c);
}

const KODY_SPLATNOSTI = new Set(['5', '29', '72']);

function ciselnikyCii(c: Kontext): void {
  const { s, hlas } = c;
  const vZoz = (z: Zoznam | Set<string>, h: string) => {
    const t = h.replace(/[ \t\n\r]+/g, ' ').trim();
    return !t.includes(' ') && (typeof z === 'string' ? vZozname(z, t) : z.has(t));
  };
  const kod = (kodPravidla: string, u: Uzol, z: Zoznam | Set<string>, h: string | undefined) => {
    if (h !== undefined && !vZoz(z, h)) hlas(kodPravidla, u, h);
  };
  const predok = (u: Uzol, k: string) => {
    for (let x = nad(u); x; x = nad(x)) if (klucUzla(x) === k) return true;
    return false;
  };
  for (const u of vsetky(s, 'ram:TypeCode')) {
    if (klucUzla(nad(u)) === 'rsm:ExchangedDocument') kod('BR-CL-01', u, 'typDokladuCii', retazec(u));
    else if (klucUzla(nad(u)) === 'ram:SpecifiedTradeSettlementPaymentMeans') kod('BR-CL-16', u, 'platobnePostupy', retazec(u));
  }
  for (const u of vsetky(s, 'ram:TaxTotalAmount')) kod('BR-CL-03', u, 'meny', atribut(u, 'currencyID'));
  for (const u of vsetky(s, 'ram:InvoiceCurrencyCode')) kod('BR-CL-04', u, 'meny', retazec(u));
  for (const u of vsetky(s, 'ram:TaxCurrencyCode')) kod('BR-CL-05', u, 'meny', retazec(u));
  for (const u of vsetky(s, 'ram:DueDateTypeCode')) kod('BR-CL-06', u, KODY_SPLATNOSTI, retazec(u));
  for (const u of vsetky(s, 'ram:ReferenceTypeCode')) kod('BR-CL-07', u, 'referencia1153', retazec(u));
  for (const u of vsetky(s, 'ram:SubjectCode')) kod('BR-CL-08', u, 'predmetPoznamkyCii', retazec(u));
  for (const u of vsetky(s, 'ram:GlobalID')) {
    const schema = atribut(u, 'schemeID');
    if (schema === undefined) continue;
    if (!predok(u, 'ram:SpecifiedTradeProduct') && !predok(u, 'ram:ShipToTradeParty')) kod('BR-CL-10', u, 'icd', schema);
    else if (klucUzla(nad(u)) === 'ram:SpecifiedTradeProduct') kod('BR-CL-21', u, 'icd', schema);
    else if (klucUzla(nad(u)) === 'ram:ShipToTradeParty' && klucUzla(nad(nad(u))) === 'ram:ApplicableHeaderTradeDelivery') kod('BR-CL-26', u, 'icd', schema);
  }
  for (const u of vsetky(s, 'ram:ID')) {
    const schema = atribut(u, 'schemeID');
    // An identifier with a scheme is checked against the ICD list first, even a country of origin.
    if (schema !== undefined && !predok(u, 'ram:SpecifiedTaxRegistration')) kod('BR-CL-11', u, 'icd', schema);
    else if (klucUzla(nad(u)) === 'ram:OriginTradeCountry') kod('BR-CL-15', u, 'krajinyCii', retazec(u));
  }
  for (const u of vsetky(s, 'ram:ClassCode')) {
    const l = atribut(u, 'listID');
    if (l !== undefined) kod('BR-CL-13', u, 'triedenie7143', l);
  }
  for (const u of vsetky(s, 'ram:CountryID')) kod('BR-CL-14', u, 'krajinyCii', retazec(u));
  for (const u of vsetky(s, 'ram:CategoryCode')) {
    if (klucUzla(nad(u)) === 'ram:CategoryTradeTax') kod('BR-CL-17', u, 'kategorieDph', retazec(u));
    else if (klucUzla(nad(u)) === 'ram:ApplicableTradeTax') kod('BR-CL-18', u, 'kategorieDph', retazec(u));
  }
  for (const u of vsetky(s, 'ram:ReasonCode')) {
    if (klucUzla(nad(u)) !== 'ram:SpecifiedTradeAllowanceCharge') continue;
    const p = indikator(prvy(nad(u), 'ram:ChargeIndicator/udt:Indicator'));
    if (p === false) kod('BR-CL-19', u, 'dovodZlavy', retazec(u));
    else if (p === true) kod('BR-CL-20', u, 'dovodPoplatku', retazec(u));
  }
  for (const u of vsetky(s, 'ram:ExemptionReasonCode')) {
    if (!vZoz('vatex', retazec(u).toUpperCase())) hlas('BR-CL-22', u, retazec(u));
  }
  for (const k of ['ram:BasisQuantity', 'ram:BilledQuantity']) for (const u of vsetky(s, k)) kod('BR-CL-23', u, 'jednotky', atribut(u, 'unitCode'));
  for (const u of vsetky(s, 'ram:AttachmentBinaryObject')) {
    const m = atribut(u, 'mimeCode');
    if (m !== undefined && !MIME_TYPY.has(m)) hlas('BR-CL-24', u, m);
  }
  for (const u of vsetky(s, 'ram:URIID')) {
    const schema = atribut(u, 'schemeID');
    if (schema !== undefined && klucUzla(nad(u)) === 'ram:URIUniversalCommunication') kod('BR-CL-25', u, 'eas', schema);
  }
}

function kategorie(c: Kontext, sctt: Uzol | undefined, dohoda: Uzol | undefined, vyrovnanie: Uzol | undefined): void {
  const { s, koren, hlas } = c;
  const vsetkyDane = vsetky(s, 'ram:ApplicableTradeTax');
  const rozpis = vsetkyDane.filter((t) => klucUzla(nad(t)) === 'ram:ApplicableHeaderTradeSettlement');
  const riadkove = vsetkyDane.filter((t) => klucUzla(nad(t)) === 'ram:SpecifiedLineTradeSettlement');
  const zrazkove = vsetky(s, 'ram:CategoryTradeTax');
  const predajca = dieta(dohoda, 'ram:SellerTradeParty');
  const zastupca = dieta(dohoda, 'ram:SellerTaxRepresentativeTradeParty');
  const idSo = (strany: readonly Uzol[], schemy: string[]) =>
    strany.some((p) => cesta(p, 'ram:SpecifiedTaxRegistration/ram:ID').some((i) => schemy.includes(atribut(i, 'schemeID') ?? '\u0000')));
  const vsetciPredajcovia = vsetky(s, 'ram:SellerTradeParty');
  const vsetciZastupcovia = vsetky(s, 'ram:SellerTaxRepresentativeTradeParty');
  const vsetciKupujuci = vsetky(s, 'ram:BuyerTradeParty');
  const riadkySctt = deti(sctt, 'ram:IncludedSupplyChainTradeLineItem');
  const hlavickoveZrazky = deti(vyrovnanie, 'ram:SpecifiedTradeAllowanceCharge');

  for (const kat of KATEGORIE) {
    const g = SKUPINA[kat];
    const n = (i: number) => `BR-${g}-${String(i).padStart(2, '0')}`;
    const vRozpise = rozpis.filter((t) => maKategoriu(t, kat));
    const naRiadkoch = riadkove.filter((t) => maKategoriu(t, kat));
    const vZrazkach = zrazkove.filter((t) => maKategoriu(t, kat));

    // -01 over the whole document.
    let ok1: boolean;
    if (kat === 'S' || kat === 'L' || kat === 'M')
      ok1 =
        (naRiadkoch.length + vRozpise.length >= 2 || !naRiadkoch.length) &&
        (vZrazkach.length + vRozpise.length >= 2 || !vZrazkach.length);
    else if (kat === 'O') ok1 = !vRozpise.length || (vRozpise.length === 1 && (naRiadkoch.length > 0 || vZrazkach.length > 0));
    else
      ok1 =
        (!vRozpise.length && !naRiadkoch.length && !vZrazkach.length) ||
        (vRozpise.length === 1 && (naRiadkoch.length > 0 || vZrazkach.length > 0));
    if (!ok1) hlas(n(1), koren);

    // -02 to -04: the VAT identifiers the category needs.
    let idOk: boolean;
    if (kat === 'O') idOk = !idSo(predajca ? [predajca] : [], ['VA']) && !idSo(zastupca ? [zastupca] : [], ['VA']) && !idSo(vsetciKupujuci, ['VA']);
    else if (kat === 'AE')
      idOk =
        (idSo(vsetciPredajcovia, ['VA', 'FC']) || idSo(vsetciZastupcovia, ['VA'])) &&
        (idSo(vsetciKupujuci, ['VA']) || vsetciKupujuci.some((b) => existuje(b, 'ram:SpecifiedLegalOrganization/ram:ID')));
    else if (kat === 'G') idOk = idSo(vsetciPredajcovia, ['VA']) || idSo(vsetciZastupcovia, ['VA']);
    else if (kat === 'K') idOk = (idSo(vsetciPredajcovia, ['VA']) || idSo(vsetciZastupcovia, ['VA'])) && idSo(vsetciKupujuci, ['VA']);
    else idOk = idSo(predajca ? [predajca] : [], ['VA', 'FC']) || idSo(zastupca ? [zastupca] : [], ['VA']);

    const sadzbaOk = (t: Uzol): boolean => {
      const p = dieta(t, 'ram:RateApplicablePercent');
      if (kat === 'O') return !p;
      if (kat === 'S' || kat === 'L') return porovnaj(p, (x) => x > 0);
      if (kat === 'M') return porovnaj(p, (x) => x >= 0);
      return porovnaj(p, (x) => x === 0);
    };
    for (const t of naRiadkoch) {
      if (!jeDph(t) || klucUzla(nad(nad(t))) !== 'ram:IncludedSupplyChainTradeLineItem' || klucUzla(nad(nad(nad(t)))) !== 'rsm:SupplyChainTradeTransaction') continue;
      if (!idOk) hlas(n(2), t);
      if (!sadzbaOk(t)) hlas(n(5), t);
    }
    for (const t of vZrazkach) {
      if (!jeDph(t) || klucUzla(nad(t)) !== 'ram:SpecifiedTradeAllowanceCharge') continue;
      const p = indikator(prvy(nad(t), 'ram:ChargeIndicator/udt:Indicator'));
      if (p === undefined) continue;
      if (!idOk) hlas(n(p ? 4 : 3), t);
      if (!sadzbaOk(t)) hlas(n(p ? 7 : 6), t);
    }

    // -08 to -10 for each breakdown entry of the category; the sums per rate are made in one pass.
    const suctyKat = suctyKategorieCii(kat, riadkySctt, hlavickoveZrazky);
    for (const t of vRozpise) {
      if (kat !== 'S' && !jeDph(t)) continue;
      const zaklad = cislo(dieta(t, 'ram:BasisAmount'));
      const sucty = (sadzba: number | undefined) => {
        const k = sadzba ?? VSETKY;
        return naCenty(suctyKat.riadky.get(k) ?? 0) + naCenty(suctyKat.poplatky.get(k) ?? 0) - naCenty(suctyKat.zlavy.get(k) ?? 0);
      };
      let ok8: boolean;
      if (kat === 'S' || kat === 'L' || kat === 'M') {
        ok8 = deti(t, 'ram:RateApplicablePercent').every((r) => rovne(zaklad, sucty(cislo(r))));
      } else if (kat === 'O') ok8 = rovne(zaklad, sucty(undefined));
      else {
        const x = sucty(undefined);
        ok8 = zaklad - 1 < x && zaklad + 1 > x;
      }
      if (!ok8) hlas(n(8), t);

      const dan = cislo(dieta(t, 'ram:CalculatedAmount'));
      let ok9 = true;
      if (kat === 'S') {
        const vypocet = zaokruhli(Math.abs(zaklad) * cislo(dieta(t, 'ram:RateApplicablePercent'))) / 100;
        ok9 = Math.abs(dan) - 1 < vypocet && Math.abs(dan) + 1 > vypocet;
      } else if (kat !== 'L' && kat !== 'M') ok9 = dan === 0;
      if (!ok9) hlas(n(9), t);

      const dovod = existuje(t, 'ram:ExemptionReason') || existuje(t, 'ram:ExemptionReasonCode');
      const maMat = !(kat === 'S' || kat === 'Z' || kat === 'L' || kat === 'M');
      if (dovod !== maMat) hlas(n(10), t);

      if (kat === 'K') {
        const datum = existuje(sctt, 'ram:ApplicableHeaderTradeDelivery/ram:ActualDeliverySupplyChainEvent/ram:OccurrenceDateTime/udt:DateTimeString');
        const obdobie = existuje(nad(t), 'ram:BillingSpecifiedPeriod/ram:StartDateTime') || existuje(nad(t), 'ram:BillingSpecifiedPeriod/ram:EndDateTime');
        if (!datum && !obdobie) hlas('BR-IC-11', t);
        if (!existuje(sctt, 'ram:ApplicableHeaderTradeDelivery/ram:ShipToTradeParty/ram:PostalTradeAddress/ram:CountryID')) hlas('BR-IC-12', t);
      }
      if (kat === 'O') {
        const ina = vsetkyDane.some((x) => kodKategorie(x).some((k) => k !== 'O'));
        if (ina) {
          hlas('BR-O-11', t);
          hlas('BR-O-12', t);
        }
        if (zrazkove.some((x) => kodKategorie(x).some((k) => k !== 'O'))) {
          hlas('BR-O-13', t);
          hlas('BR-O-14', t);
        }
      }
    }
  }
}

const VSETKY = 'vsetky';
type Sucty = Map<number | typeof VSETKY, number>;

/** Line totals and header allowances and charges of a category, per rate and in total; each counts once per rate. */
function suctyKategorieCii(kat: string, riadky: readonly Uzol[], zrazky: readonly Uzol[]) {
  const pridaj = (m: Sucty, dane: readonly Uzol[], suma: number) => {
    const zKategorie = dane.filter((d) => maKategoriu(d, kat));
    if (!zKategorie.length) return;
    m.set(VSETKY, (m.get(VSETKY) ?? 0) + suma);
    const sadzby = new Set<number>();
    for (const d of zKategorie) for (const r of deti(d, 'ram:RateApplicablePercent')) if (!Number.isNaN(cislo(r))) sadzby.add(cislo(r));
    for (const v of sadzby) m.set(v, (m.get(v) ?? 0) + suma);
  };
  const out = { riadky: new Map() as Sucty, poplatky: new Map() as Sucty, zlavy: new Map() as Sucty };
  for (const r of riadky) {
    for (const st of deti(r, 'ram:SpecifiedLineTradeSettlement')) {
      pridaj(out.riadky, deti(st, 'ram:ApplicableTradeTax'), suma(cesta(st, 'ram:SpecifiedTradeSettlementLineMonetarySummation/ram:LineTotalAmount')));
    }
  }
  for (const z of zrazky) {
    const p = indikator(prvy(z, 'ram:ChargeIndicator/udt:Indicator'));
    if (p === undefined) continue;
    const a = dieta(z, 'ram:ActualAmount');
    pridaj(p ? out.poplatky : out.zlavy, deti(z, 'ram:CategoryTradeTax'), a ? cislo(a) : 0);
  }
  return out;
}
