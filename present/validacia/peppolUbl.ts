// Peppol BIS Billing 3.0 rules over a UBL invoice or credit note whose
// CustomizationID names Peppol: the transaction rules, the identifier checks and
// the code lists, and of the national rules the Swedish organisation number.
import { atribut, cesta, cislo, deti, dieta, existuje, klucUzla, nad, nazovUzla, prazdneListy, prvy, retazec, rovne, text, textZ, vsetky, type Uzol } from './strom';
import { sPojmami, type Kontext, type Pravidlo } from './typy';
import { MIME_TYPY, vZozname } from './zoznamy';

const F = 'fatal' as const;
const pp = (kod: string, zavaznost: 'fatal' | 'warning' = F): Pravidlo => ({ kod, zavaznost, sada: 'peppol' });

// Business terms the official texts name.
const POJMY: Readonly<Record<string, string>> = {
  'PEPPOL-EN16931-R051': 'BT-5, BT-111',
};

export const PRAVIDLA_PEPPOL: Pravidlo[] = sPojmami(POJMY, [
  ...['R001', 'R002', 'R003', 'R004', 'R005', 'R007', 'R008', 'R010', 'R020', 'R040', 'R041', 'R042', 'R043', 'R044', 'R046',
    'R051', 'R053', 'R054', 'R055', 'R061', 'R080', 'R100', 'R101', 'R110', 'R111', 'R120', 'R121', 'R130'].map((n) => pp(`PEPPOL-EN16931-${n}`)),
  ...['R040', 'R041', 'R042', 'R043', 'R049', 'R050'].map((n) => pp(`PEPPOL-COMMON-${n}`)),
  ...['R044', 'R045', 'R046', 'R047'].map((n) => pp(`PEPPOL-COMMON-${n}`, 'warning')),
  ...['CL001', 'CL002', 'CL003', 'CL006', 'CL007', 'CL008', 'P0100', 'P0101', 'P0104', 'P0105', 'P0106', 'P0107', 'P0108', 'P0109',
    'P0110', 'P0111', 'P0112', 'F001'].map((n) => pp(`PEPPOL-EN16931-${n}`)),
  pp('SE-R-003'),
  pp('SE-R-004'),
  pp('SE-R-013'),
]);

/** The condition under which the Peppol rules apply. */
export function jePeppol(koren: Uzol): boolean {
  return textZ(koren, 'cbc:CustomizationID').includes('peppol');
}

// ---- Check digits of participant identifiers.

/** GS1 check digit (GLN). */
export function platneGln(v: string): boolean {
  const n = v.length - 1;
  let sucet = 0;
  for (let i = 0; i < n; i++) sucet += (v.charCodeAt(n - 1 - i) - 48) * (i % 2 === 0 ? 3 : 1);
  return (10 - (sucet % 10)) % 10 === Number(v[n]);
}

/** Modulus 11 with weights 2..7 from the right (Norwegian organisation number). */
export function platneMod11(v: string): boolean {
  const n = v.length - 1;
  let sucet = 0;
  for (let i = 0; i < n; i++) sucet += (v.charCodeAt(n - 1 - i) - 48) * ((i % 6) + 2);
  return Number(v) > 0 && (11 - (sucet % 11)) % 11 === Number(v[n]);
}

/** Belgian enterprise number: 97 minus the first eight digits modulo 97. */
function platneMod97(v: string): boolean {
  return Number(v.slice(8, 10)) === 97 - (Number(v.slice(0, 8)) % 97);
}

/** Luhn check digit of a Swedish organisation number. */
export function platneSeOrgnr(v: string): boolean {
  if (!/^[0-9]+$/.test(v)) return false;
  const hlavna = v.slice(0, 9);
  let sucet = 0;
  for (let pos = 1; pos <= hlavna.length; pos++) {
    const c = Number(hlavna[hlavna.length - pos]);
    sucet += pos % 2 === 1 ? ((c * 2) % 10) + Math.floor((c * 2) / 10) : c;
  }
  return (10 - (sucet % 10)) % 10 === Number(v[9]);
}

/** Australian Business Number: weighted sum modulo 89. */
function platneAbn(v: string): boolean {
  const vahy = [10, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19];
  let sucet = 0;
  for (let i = 0; i < 11; i++) sucet += (v.charCodeAt(i) - (i === 0 ? 49 : 48)) * vahy[i]!;
  return sucet % 89 === 0;
}

/** Italian IPA office code: six ASCII letters or digits. */
function platneIpa(v: string): boolean {
  return /^[A-Za-z0-9]{6}$/.test(v);
}

/** Castable as xs:integer. */
export const CELE = /^[ \t\n\r]*[+-]?[0-9]+[ \t\n\r]*$/;
const PISMENA = /^[A-Za-z]*$/;

/** Italian tax code: 16 characters of the personal pattern or 11 as an integer. */
export function platneCodiceFiscale(v: string): boolean {
  const z = [...v];
  if (z.length === 11) return CELE.test(v);
  if (z.length !== 16) return false;
  const cast = (od: number, po: number) => z.slice(od, po).join('');
  return (
    PISMENA.test(cast(0, 6)) && CELE.test(cast(6, 8)) && PISMENA.test(cast(8, 9)) && CELE.test(cast(9, 11)) && CELE.test(cast(14, 15)) && PISMENA.test(cast(15, 16))
  );
}

/** Italian VAT number: with the IT prefix, 11 digits whose Luhn sum ends in 0; other prefixes pass. */
export function platnaPartitaIva(v: string): boolean {
  const z = [...v];
  const krajina = z.slice(0, 2).join('');
  if (krajina !== 'IT' && krajina !== 'it') return true;
  const kod = z.slice(2);
  if (kod.length !== 11 || !/^[0-9]+$/.test(kod.join(''))) return false;
  let sucet = 0;
  kod.forEach((c, i) => (sucet += i % 2 === 0 ? Number(c) : Number('0246813579'[Number(c)])));
  return sucet % 10 === 0;
}

// Scheme, rule, check, and whether only an electronic address is checked.
const IDENTIFIKATORY: ReadonlyArray<readonly [string, string, (v: string) => boolean, boolean?]> = [
  ['0088', 'PEPPOL-COMMON-R040', (v) => /^[0-9]+$/.test(v) && platneGln(v)],
  ['0192', 'PEPPOL-COMMON-R041', (v) => /^[0-9]{9}$/.test(v) && platneMod11(v)],
  ['0184', 'PEPPOL-COMMON-R042', (v) => (v.length === 10 && v.startsWith('DK') && /^[0-9]{8}$/.test(v.slice(2))) || (v.length === 8 && /^[0-9]{8}$/.test(v))],
  ['0208', 'PEPPOL-COMMON-R043', (v) => /^[0-9]{10}$/.test(v) && platneMod97(v)],
  ['0201', 'PEPPOL-COMMON-R044', platneIpa],
  ['0210', 'PEPPOL-COMMON-R045', platneCodiceFiscale],
  ['9907', 'PEPPOL-COMMON-R046', platneCodiceFiscale, true],
  ['0211', 'PEPPOL-COMMON-R047', platnaPartitaIva],
  ['0007', 'PEPPOL-COMMON-R049', (v) => v.length === 10 && !Number.isNaN(Number(v)) && platneSeOrgnr(v)],
  ['0151', 'PEPPOL-COMMON-R050', (v) => /^[0-9]{11}$/.test(v) && platneAbn(v)],
];

const SUMY = [
  'cbc:Amount', 'cbc:BaseAmount', 'cbc:PriceAmount', 'cbc:TaxAmount', 'cbc:TaxableAmount', 'cbc:LineExtensionAmount',
  'cbc:TaxExclusiveAmount', 'cbc:TaxInclusiveAmount', 'cbc:AllowanceTotalAmount', 'cbc:ChargeTotalAmount',
  'cbc:PrepaidAmount', 'cbc:PayableRoundingAmount', 'cbc:PayableAmount',
];
const ISO_DATUM = /^[0-9]{4}-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])$/;
const DATUMY = ['cbc:IssueDate', 'cbc:DueDate', 'cbc:TaxPointDate', 'cbc:StartDate', 'cbc:EndDate', 'cbc:ActualDeliveryDate'];

function platnyDatum(t: string): boolean {
  if (!ISO_DATUM.test(t)) return false;
  const [r, m, d] = t.split('-').map(Number) as [number, number, number];
  return d <= new Date(Date.UTC(r, m, 0)).getUTCDate();
}

const TYPY_FAKTURY_01 = new Set('71 80 82 84 102 218 219 326 331 380 382 383 384 386 388 393 395 553 575 623 780 817 870 875 876 877'.split(' '));
const TYPY_DOBROPISU_01 = new Set('381 396 81 83 532'.split(' '));
const OSLOBODENIA: ReadonlyArray<readonly [string, string, string]> = [
  ['VATEX-EU-G', 'G', 'PEPPOL-EN16931-P0104'], ['VATEX-EU-O', 'O', 'PEPPOL-EN16931-P0105'], ['VATEX-EU-IC', 'K', 'PEPPOL-EN16931-P0106'],
  ['VATEX-EU-AE', 'AE', 'PEPPOL-EN16931-P0107'], ['VATEX-EU-D', 'E', 'PEPPOL-EN16931-P0108'], ['VATEX-EU-F', 'E', 'PEPPOL-EN16931-P0109'],
  ['VATEX-EU-I', 'E', 'PEPPOL-EN16931-P0110'], ['VATEX-EU-J', 'E', 'PEPPOL-EN16931-P0111'],
];

export function pravidlaPeppol(c: Kontext): void {
  const { s, koren, hlas } = c;
  const R = (n: string) => `PEPPOL-EN16931-${n}`;
  const jeFaktura = nazovUzla(koren) === 'Invoice';
  const profilText = textZ(koren, 'cbc:ProfileID');
  const profil =
    existuje(koren, 'cbc:ProfileID') && /urn:fdc:peppol\.eu:2017:poacc:billing:([0-9]{2}):1\.0/.test(profilText)
      ? (profilText.split(':')[6] ?? '')
      : 'Unknown';
  const krajina = (strana: string) =>
    textZ(koren, `${strana}/cac:Party/cac:PostalAddress/cac:Country/cbc:IdentificationCode`).toUpperCase();
  const nemecko = krajina('cac:AccountingSupplierParty') === 'DE' && krajina('cac:AccountingCustomerParty') === 'DE';
  const menaDokladu = deti(koren, 'cbc:DocumentCurrencyCode').map((u) => retazec(u));

  // Empty elements anywhere.
  for (const u of prazdneListy(s)) hlas(R('R008'), u, klucUzla(u));

  if (!jeFaktura && deti(koren, 'cac:AdditionalDocumentReference').filter((d) => deti(d, 'cbc:DocumentTypeCode').some((t) => retazec(t) === '50')).length > 1)
    hlas(R('R080'), koren);

  // ---- The document.
  if (!existuje(koren, 'cbc:ProfileID')) hlas(R('R001'), koren);
  if (profil === 'Unknown') hlas(R('R007'), koren);
  if (deti(koren, 'cbc:Note').length > 1 && !nemecko) hlas(R('R002'), koren);
  if (!existuje(koren, 'cbc:BuyerReference') && !existuje(koren, 'cac:OrderReference/cbc:ID')) hlas(R('R003'), koren);
  if (!textZ(koren, 'cbc:CustomizationID').startsWith('urn:cen.eu:en16931:2017#compliant#urn:fdc:peppol.eu:2017:poacc:billing:3.0'))
    hlas(R('R004'), koren);
  const dane = deti(koren, 'cac:TaxTotal');
  if (dane.filter((t) => existuje(t, 'cac:TaxSubtotal')).length !== 1) hlas(R('R053'), koren);
  const menaDane = dieta(koren, 'cbc:TaxCurrencyCode');
  if (dane.filter((t) => !existuje(t, 'cac:TaxSubtotal')).length !== (menaDane ? 1 : 0)) hlas(R('R054'), koren);
  if (menaDane) {
    const sumy = (m: string) => cesta(koren, 'cac:TaxTotal/cbc:TaxAmount').filter((a) => atribut(a, 'currencyID') === m).map((a) => cislo(a));
    const vDani = sumy(text(menaDane));
    const vDoklade = sumy(textZ(koren, 'cbc:DocumentCurrencyCode'));
    const ok = (vDani.some((x) => x <= 0) && vDoklade.some((x) => x <= 0)) || (vDani.some((x) => x >= 0) && vDoklade.some((x) => x >= 0));
    if (!ok) hlas(R('R055'), koren);
  }
  for (const u of vsetky(s, 'cbc:TaxCurrencyCode')) if (text(u) === textZ(nad(u), 'cbc:DocumentCurrencyCode')) hlas(R('R005'), u);
  for (const p of vsetky(s, 'cac:Party')) {
    if (klucUzla(nad(p)) === 'cac:AccountingCustomerParty' && !dieta(p, 'cbc:EndpointID')) hlas(R('R010'), p);
    if (klucUzla(nad(p)) === 'cac:AccountingSupplierParty' && !dieta(p, 'cbc:EndpointID')) hlas(R('R020'), p);
  }

  // ---- Allowances and charges on the document and on lines.
  const riadky = [...deti(koren, 'cac:InvoiceLine'), ...deti(koren, 'cac:CreditNoteLine')];
  for (const a of [...deti(koren, 'cac:AllowanceCharge'), ...riadky.flatMap((r) => deti(r, 'cac:AllowanceCharge'))]) {
    const percento = dieta(a, 'cbc:MultiplierFactorNumeric');
    const zaklad = dieta(a, 'cbc:BaseAmount');
    if (percento && !zaklad) hlas(R('R041'), a);
    else if (!percento && zaklad) hlas(R('R042'), a);
    else {
      if (percento && zaklad) {
        const suma = dieta(a, 'cbc:Amount') ? cislo(dieta(a, 'cbc:Amount')) : 0;
        const vypocet = (cislo(zaklad) * cislo(percento)) / 100;
        if (!(suma + 0.02 >= vypocet - 1e-9 && suma - 0.02 <= vypocet + 1e-9)) hlas(R('R040'), a);
      }
      const p = textZ(a, 'cbc:ChargeIndicator');
      if (p !== 'true' && p !== 'false') hlas(R('R043'), a);
    }
  }
  for (const pm of vsetky(s, 'cac:PaymentMeans')) {
    const kod = deti(pm, 'cbc:PaymentMeansCode').map((k) => text(k));
    if ((kod.includes('49') || kod.includes('59')) && !existuje(pm, 'cac:PaymentMandate/cbc:ID')) hlas(R('R061'), pm);
  }
  for (const k of SUMY) {
    for (const u of vsetky(s, k)) {
      if (k === 'cbc:TaxAmount' && !(klucUzla(nad(u)) === 'cac:TaxSubtotal' || (klucUzla(nad(u)) === 'cac:TaxTotal' && existuje(nad(u), 'cac:TaxSubtotal')))) continue;
      if (!menaDokladu.includes(atribut(u, 'currencyID') ?? '\u0000')) hlas(R('R051'), u, atribut(u, 'currencyID'));
    }
  }

  // ---- Lines.
  const obdobieOd = textZ(koren, 'cac:InvoicePeriod/cbc:StartDate');
  const obdobieDo = textZ(koren, 'cac:InvoicePeriod/cbc:EndDate');
  for (const r of riadky) {
    const od = textZ(r, 'cac:InvoicePeriod/cbc:StartDate');
    const po = textZ(r, 'cac:InvoicePeriod/cbc:EndDate');
    if (obdobieOd && existuje(r, 'cac:InvoicePeriod/cbc:StartDate') && !(od >= obdobieOd)) hlas(R('R110'), r);
    if (obdobieDo && existuje(r, 'cac:InvoicePeriod/cbc:EndDate') && !(po <= obdobieDo)) hlas(R('R111'), r);
    const suma = dieta(r, 'cbc:LineExtensionAmount') ? cislo(dieta(r, 'cbc:LineExtensionAmount')) : 0;
    const mnozstvo = dieta(r, jeFaktura ? 'cbc:InvoicedQuantity' : 'cbc:CreditedQuantity');
    const q = mnozstvo ? cislo(mnozstvo) : 1;
    const cena = prvy(r, 'cac:Price/cbc:PriceAmount');
    const zakladMnozstva = prvy(r, 'cac:Price/cbc:BaseQuantity');
    const bq = zakladMnozstva && cislo(zakladMnozstva) !== 0 ? cislo(zakladMnozstva) : 1;
    const zrazky = (p: string) => {
      const z = deti(r, 'cac:AllowanceCharge').filter((a) => textZ(a, 'cbc:ChargeIndicator') === p);
      if (!z.length) return 0;
      let sucet = 0;
      for (const a of z) for (const x of deti(a, 'cbc:Amount')) sucet += cislo(x);
      return Math.floor(sucet * 100 + 0.5 + 1e-9) / 100;
    };
    const vypocet = q * ((cena ? cislo(cena) : 0) / bq) + zrazky('true') - zrazky('false');
    if (!(suma + 0.02 >= vypocet - 1e-9 && suma - 0.02 <= vypocet + 1e-9)) hlas(R('R120'), r);
    if (zakladMnozstva && !(cislo(zakladMnozstva) > 0)) hlas(R('R121'), r);
    const odkazy = deti(r, 'cac:DocumentReference');
    if (odkazy.length > 1) hlas(R('R100'), r);
    if (odkazy.length && !odkazy.some((d) => deti(d, 'cbc:DocumentTypeCode').some((t) => retazec(t) === '130'))) hlas(R('R101'), r);
  }
  for (const a of vsetky(s, 'cac:AllowanceCharge')) {
    if (klucUzla(nad(a)) !== 'cac:Price') continue;
    if (textZ(a, 'cbc:ChargeIndicator') !== 'false') hlas(R('R044'), a);
    const zaklad = dieta(a, 'cbc:BaseAmount');
    if (zaklad && !rovne(cislo(dieta(nad(a), 'cbc:PriceAmount')), cislo(zaklad) - cislo(dieta(a, 'cbc:Amount')))) hlas(R('R046'), a);
  }
  for (const bq of vsetky(s, 'cbc:BaseQuantity')) {
    if (klucUzla(nad(bq)) !== 'cac:Price' || atribut(bq, 'unitCode') === undefined) continue;
    const riadok = nad(nad(bq));
    const mnozstva = [...deti(riadok, 'cbc:InvoicedQuantity'), ...deti(riadok, 'cbc:CreditedQuantity')];
    if (!mnozstva.length) continue;
    const vlastne = deti(riadok, jeFaktura ? 'cbc:InvoicedQuantity' : 'cbc:CreditedQuantity');
    if (!vlastne.some((m) => atribut(m, 'unitCode') === atribut(bq, 'unitCode'))) hlas(R('R130'), bq, atribut(bq, 'unitCode'));
  }

  // ---- Participant identifiers with check digits.
  const identifikatory = [
    ...vsetky(s, 'cbc:EndpointID'),
    ...vsetky(s, 'cbc:ID').filter((u) => klucUzla(nad(u)) === 'cac:PartyIdentification'),
    ...vsetky(s, 'cbc:CompanyID'),
  ];
  for (const u of identifikatory) {
    const schema = atribut(u, 'schemeID');
    const pravidlo = IDENTIFIKATORY.find(([sch]) => sch === schema);
    if (pravidlo && (!pravidlo[3] || klucUzla(u) === 'cbc:EndpointID') && !pravidlo[2](text(u))) hlas(pravidlo[1], u, text(u));
  }
  for (const le of vsetky(s, 'cac:PartyLegalEntity')) {
    const party = nad(le);
    if (klucUzla(party) !== 'cac:Party' || klucUzla(nad(party)) !== 'cac:AccountingSupplierParty') continue;
    const kody = cesta(party, 'cac:PostalAddress/cac:Country/cbc:IdentificationCode').map((x) => retazec(x));
    const id = dieta(le, 'cbc:CompanyID');
    if (!kody.includes('SE') || !id) continue;
    if (Number.isNaN(Number(retazec(id).trim() || 'x'))) hlas('SE-R-003', le, retazec(id));
    if (text(id).length !== 10) hlas('SE-R-004', le, retazec(id));
    if (!platneSeOrgnr(text(id))) hlas('SE-R-013', le, retazec(id));
  }

  // ---- Code lists and formats.
  for (const u of vsetky(s, 'cbc:EmbeddedDocumentBinaryObject')) {
    const m = atribut(u, 'mimeCode');
    if (m !== undefined && !MIME_TYPY.has(m)) hlas(R('CL001'), u, m);
  }
  for (const u of vsetky(s, 'cbc:AllowanceChargeReasonCode')) {
    const p = deti(nad(u), 'cbc:ChargeIndicator').map((x) => retazec(x));
    if (klucUzla(nad(u)) !== 'cac:AllowanceCharge') continue;
    if (p.includes('false') && !vZozname('dovodZlavy', text(u))) hlas(R('CL002'), u, text(u));
    else if (!p.includes('false') && p.includes('true') && !vZozname('dovodPoplatku', text(u))) hlas(R('CL003'), u, text(u));
  }
  for (const u of vsetky(s, 'cbc:DescriptionCode')) if (klucUzla(nad(u)) === 'cac:InvoicePeriod' && !vZozname('kodObdobia', text(u))) hlas(R('CL006'), u, text(u));
  for (const k of SUMY) for (const u of vsetky(s, k)) if (!vZozname('menyPeppol', atribut(u, 'currencyID') ?? '')) hlas(R('CL007'), u, atribut(u, 'currencyID'));
  for (const u of vsetky(s, 'cbc:InvoiceTypeCode')) {
    if (profil === '01' && !TYPY_FAKTURY_01.has(text(u))) hlas(R('P0100'), u, text(u));
    if ((text(u) === '326' || text(u) === '384') && !nemecko) hlas(R('P0112'), u, text(u));
  }
  for (const u of vsetky(s, 'cbc:CreditNoteTypeCode')) if (profil === '01' && !TYPY_DOBROPISU_01.has(text(u))) hlas(R('P0101'), u, text(u));
  // Lines repeat the same few dates: each is checked once.
  const datumy = new Map<string, boolean>();
  for (const k of DATUMY) {
    for (const u of vsetky(s, k)) {
      const t = retazec(u);
      let ok = datumy.get(t);
      if (ok === undefined) datumy.set(t, (ok = platnyDatum(t)));
      if (!ok) hlas(R('F001'), u, t);
    }
  }
  for (const u of vsetky(s, 'cbc:EndpointID')) {
    const schema = atribut(u, 'schemeID');
    if (schema !== undefined && !vZozname('easPeppol', schema)) hlas(R('CL008'), u, schema);
  }
  for (const t of vsetky(s, 'cac:TaxCategory')) {
    const kody = deti(t, 'cbc:TaxExemptionReasonCode').map((x) => retazec(x).toUpperCase());
    for (const [kod, kategoria, pravidlo] of OSLOBODENIA) {
      if (kody.includes(kod)) {
        if (textZ(t, 'cbc:ID') !== kategoria) hlas(pravidlo, t, kod);
        break;
      }
    }
  }
}

