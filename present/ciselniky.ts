// Code lists of an e-invoice with their Slovak and English labels, and the label lookups.
import type { Doklad } from '../core/model';
import { aktualnyJazyk, preloz } from '../core/preklad';

export interface Popis {
  sk: string;
  en: string;
}

export type Ciselnik = Readonly<Record<string, Popis>>;

/** VAT category codes (UNCL 5305 as used by EN 16931). */
export const kategorieDph: Ciselnik = {
  "S": { sk: "Štandardná sadzba", en: "Standard rate" },
  "Z": { sk: "Nulová sadzba", en: "Zero rated" },
  "E": { sk: "Oslobodené od dane", en: "Exempt from tax" },
  "AE": { sk: "Prenesenie daňovej povinnosti", en: "VAT reverse charge" },
  "K": { sk: "Oslobodené dodanie v rámci EÚ", en: "Intra-community supply" },
  "G": { sk: "Vývoz mimo EÚ", en: "Export outside the EU" },
  "O": { sk: "Nie je predmetom DPH", en: "Not subject to VAT" },
  "L": { sk: "Kanárske ostrovy (IGIC)", en: "Canary Islands (IGIC)" },
  "M": { sk: "Ceuta a Melilla (IPSI)", en: "Ceuta and Melilla (IPSI)" },
  "B": { sk: "Prenesenie – IT split payment", en: "Transferred (VAT), IT" },
};

/** Document type codes (UNTDID 1001). */
export const typyDokladov: Ciselnik = {
  "71": { sk: "Žiadosť o platbu", en: "Request for payment" },
  "80": { sk: "Ťarchopis (tovar)", en: "Debit note related to goods or services" },
  "82": { sk: "Faktúra za merané služby", en: "Metered services invoice" },
  "84": { sk: "Ťarchopis (finančné úpravy)", en: "Debit note related to financial adjustments" },
  "102": { sk: "Hlásenie o údajoch", en: "Tax notification" },
  "218": { sk: "Konečná platba – stavba", en: "Final payment request (construction)" },
  "219": { sk: "Platba za dokončené jednotky", en: "Payment request for completed units" },
  "261": { sk: "Dobropis pri samofakturácii", en: "Self billed credit note" },
  "262": { sk: "Súhrnný dobropis", en: "Consolidated credit note" },
  "295": { sk: "Ceník / predbežná faktúra", en: "Price variation invoice" },
  "296": { sk: "Dobropis – zmena ceny", en: "Credit note for price variation" },
  "308": { sk: "Delcredere dobropis", en: "Delcredere credit note" },
  "325": { sk: "Predfaktúra (proforma)", en: "Proforma invoice" },
  "326": { sk: "Čiastková faktúra", en: "Partial invoice" },
  "380": { sk: "Faktúra", en: "Commercial invoice" },
  "381": { sk: "Dobropis", en: "Credit note" },
  "383": { sk: "Ťarchopis (vrubopis)", en: "Debit note" },
  "384": { sk: "Opravná faktúra", en: "Corrected invoice" },
  "385": { sk: "Súhrnná faktúra", en: "Consolidated invoice" },
  "386": { sk: "Zálohová faktúra", en: "Prepayment invoice" },
  "387": { sk: "Faktúra za prenájom", en: "Hire invoice" },
  "388": { sk: "Daňová faktúra", en: "Tax invoice" },
  "389": { sk: "Samofakturácia", en: "Self-billed invoice" },
  "390": { sk: "Delcredere faktúra", en: "Delcredere invoice" },
  "393": { sk: "Faktúra postúpená faktoringu", en: "Factored invoice" },
  "394": { sk: "Faktúra za leasing", en: "Lease invoice" },
  "395": { sk: "Komisionálna faktúra", en: "Consignment invoice" },
  "396": { sk: "Dobropis – faktoring", en: "Factored credit note" },
  "420": { sk: "Optická faktúra", en: "Optical Character Reading (OCR) payment credit note" },
  "456": { sk: "Ťarchopis – oprava", en: "Debit advice" },
  "457": { sk: "Storno ťarchopisu", en: "Reversal of debit" },
  "458": { sk: "Storno dobropisu", en: "Reversal of credit" },
  "527": { sk: "Ťarchopis – samofakturácia", en: "Self billed debit note" },
  "532": { sk: "Dobropis – poisťovateľ", en: "Forwarder's credit note" },
  "553": { sk: "Faktúra – úschova", en: "Forwarder's invoice discrepancy report" },
  "575": { sk: "Faktúra poisťovateľa", en: "Insurer's invoice" },
  "623": { sk: "Faktúra špeditéra", en: "Forwarder's invoice" },
  "633": { sk: "Prístavné poplatky", en: "Port charges documents" },
  "751": { sk: "Informácia k faktúre", en: "Invoice information for accounting purposes" },
  "780": { sk: "Faktúra za prepravu", en: "Freight invoice" },
  "817": { sk: "Pohľadávka", en: "Claim notification" },
  "870": { sk: "Faktúra za konzulárne služby", en: "Consular invoice" },
  "875": { sk: "Čiastková stavebná faktúra", en: "Partial construction invoice" },
  "876": { sk: "Čiastková konečná stavebná faktúra", en: "Partial final construction invoice" },
  "877": { sk: "Konečná stavebná faktúra", en: "Final construction invoice" },
  "935": { sk: "Colná faktúra", en: "Customs invoice" },
};

/** Payment means codes (UNCL 4461). */
export const sposobyUhrady: Ciselnik = {
  "1": { sk: "Neurčené", en: "Instrument not defined" },
  "10": { sk: "Hotovosť", en: "In cash" },
  "20": { sk: "Šek", en: "Cheque" },
  "30": { sk: "Bankový prevod", en: "Credit transfer" },
  "31": { sk: "Debetný prevod", en: "Debit transfer" },
  "42": { sk: "Platba na bankový účet", en: "Payment to bank account" },
  "48": { sk: "Platobná karta", en: "Bank card" },
  "49": { sk: "Inkaso", en: "Direct debit" },
  "54": { sk: "Kreditná karta", en: "Credit card" },
  "55": { sk: "Debetná karta", en: "Debit card" },
  "57": { sk: "Trvalý príkaz", en: "Standing agreement" },
  "58": { sk: "SEPA prevod", en: "SEPA credit transfer" },
  "59": { sk: "SEPA inkaso", en: "SEPA direct debit" },
  "68": { sk: "Online platobná služba", en: "Online payment service" },
  "97": { sk: "Zápočet", en: "Clearing between partners" },
  "ZZZ": { sk: "Dohodnutý spôsob", en: "Mutually defined" },
};

/** Units of measure (UN/ECE Rec. 20/21), short labels. */
export const jednotky: Ciselnik = {
  "C62": { sk: "ks", en: "pcs" },
  "H87": { sk: "ks", en: "pcs" },
  "EA": { sk: "ks", en: "each" },
  "XPP": { sk: "ks", en: "piece" },
  "NAR": { sk: "ks", en: "items" },
  "NMP": { sk: "bal.", en: "packs" },
  "HUR": { sk: "hod", en: "h" },
  "MIN": { sk: "min", en: "min" },
  "SEC": { sk: "s", en: "s" },
  "DAY": { sk: "deň", en: "day" },
  "WEE": { sk: "týž.", en: "week" },
  "MON": { sk: "mes.", en: "month" },
  "ANN": { sk: "rok", en: "year" },
  "QAN": { sk: "štvrťrok", en: "quarter" },
  "KGM": { sk: "kg", en: "kg" },
  "GRM": { sk: "g", en: "g" },
  "TNE": { sk: "t", en: "t" },
  "MGM": { sk: "mg", en: "mg" },
  "MTR": { sk: "m", en: "m" },
  "CMT": { sk: "cm", en: "cm" },
  "MMT": { sk: "mm", en: "mm" },
  "KMT": { sk: "km", en: "km" },
  "MTK": { sk: "m²", en: "m²" },
  "MTQ": { sk: "m³", en: "m³" },
  "LTR": { sk: "l", en: "l" },
  "MLT": { sk: "ml", en: "ml" },
  "HLT": { sk: "hl", en: "hl" },
  "KWH": { sk: "kWh", en: "kWh" },
  "MWH": { sk: "MWh", en: "MWh" },
  "KWT": { sk: "kW", en: "kW" },
  "PR": { sk: "pár", en: "pair" },
  "SET": { sk: "súprava", en: "set" },
  "LS": { sk: "paušál", en: "lump sum" },
  "E48": { sk: "služba", en: "service unit" },
  "XBX": { sk: "krabica", en: "box" },
  "XPK": { sk: "balenie", en: "package" },
  "XPA": { sk: "balík", en: "packet" },
  "XPX": { sk: "paleta", en: "pallet" },
  "XRO": { sk: "rolka", en: "roll" },
  "XBO": { sk: "fľaša", en: "bottle" },
  "XCT": { sk: "kartón", en: "carton" },
  "ZZ": { sk: "jedn.", en: "unit" },
  "1I": { sk: "", en: "" },
  "E49": { sk: "pracovný deň", en: "working day" },
  "E51": { sk: "úloha", en: "job" },
  "D64": { sk: "blok", en: "block" },
  "ACT": { sk: "činnosť", en: "activity" },
};

/** VAT exemption reasons (VATEX), keyed in lower case. */
export const dovodyOslobodenia: Ciselnik = {
  "vatex-eu-ae": { sk: "Prenesenie daňovej povinnosti", en: "Reverse charge" },
  "vatex-eu-d": { sk: "Osobitná úprava – cestovné kancelárie", en: "Travel agents margin scheme" },
  "vatex-eu-f": { sk: "Osobitná úprava – použitý tovar", en: "Second hand goods margin scheme" },
  "vatex-eu-g": { sk: "Vývoz mimo EÚ", en: "Export outside the EU" },
  "vatex-eu-i": { sk: "Osobitná úprava – umelecké diela", en: "Works of art margin scheme" },
  "vatex-eu-ic": { sk: "Dodanie tovaru v rámci EÚ", en: "Intra-community supply" },
  "vatex-eu-j": { sk: "Osobitná úprava – zberateľské predmety a starožitnosti", en: "Collectors items and antiques margin scheme" },
  "vatex-eu-o": { sk: "Nie je predmetom DPH", en: "Not subject to VAT" },
  "vatex-eu-79-c": { sk: "Oslobodené podľa čl. 79 písm. c smernice 2006/112/ES", en: "Exempt based on article 79, point c of Council Directive 2006/112/EC" },
  "vatex-eu-132": { sk: "Oslobodené podľa čl. 132 smernice 2006/112/ES", en: "Exempt based on article 132 of Council Directive 2006/112/EC" },
  "vatex-eu-143": { sk: "Oslobodené podľa čl. 143 smernice 2006/112/ES", en: "Exempt based on article 143 of Council Directive 2006/112/EC" },
  "vatex-eu-148": { sk: "Oslobodené podľa čl. 148 smernice 2006/112/ES", en: "Exempt based on article 148 of Council Directive 2006/112/EC" },
  "vatex-eu-151": { sk: "Oslobodené podľa čl. 151 smernice 2006/112/ES", en: "Exempt based on article 151 of Council Directive 2006/112/EC" },
  "vatex-eu-309": { sk: "Oslobodené podľa čl. 309 smernice 2006/112/ES", en: "Exempt based on article 309 of Council Directive 2006/112/EC" },
  "vatex-fr-franchise": { sk: "Oslobodenie malých podnikov (FR)", en: "France domestic VAT franchise in base" },
  "vatex-fr-cnwvat": { sk: "Bez DPH – FR", en: "France domestic Credit Notes without VAT" },
};

/** Allowance (UNTDID 5189) and charge (UNTDID 7161) reason codes. */
export const dovodyZliavPrirazok: Ciselnik = {
  "41": { sk: "Bonus za predčasné práce", en: "Bonus for works ahead of schedule" },
  "42": { sk: "Iný bonus", en: "Other bonus" },
  "60": { sk: "Spotrebiteľská zľava výrobcu", en: "Manufacturer’s consumer discount" },
  "62": { sk: "Vojenská zľava", en: "Due to military status" },
  "63": { sk: "Pracovný úraz", en: "Due to a work accident" },
  "64": { sk: "Osobitná dohoda", en: "Special agreement" },
  "65": { sk: "Zľava za chybu výroby", en: "Production error discount" },
  "66": { sk: "Zľava pre novú predajňu", en: "New outlet discount" },
  "67": { sk: "Zľava na vzorku", en: "Sample discount" },
  "68": { sk: "Výpredaj", en: "End-of-range discount" },
  "70": { sk: "Zľava Incoterm", en: "Incoterm discount" },
  "71": { sk: "Prah predaja", en: "Point of sales threshold allowance" },
  "88": { sk: "Príplatok/zľava za materiál", en: "Material surcharge/deduction" },
  "95": { sk: "Zľava", en: "Discount" },
  "100": { sk: "Osobitná rabatová dohoda", en: "Special rebate" },
  "102": { sk: "Dlhodobá pevná cena", en: "Fixed long term" },
  "103": { sk: "Dočasná zľava", en: "Temporary" },
  "104": { sk: "Štandardná zľava", en: "Standard" },
  "105": { sk: "Ročný obrat", en: "Yearly turnover" },
  "AA": { sk: "Reklama", en: "Advertising" },
  "ABL": { sk: "Doplnkové balenie", en: "Additional packaging" },
  "ADR": { sk: "Iné služby", en: "Other services" },
  "FC": { sk: "Prepravné", en: "Freight service" },
  "FI": { sk: "Financovanie", en: "Financing" },
  "LA": { sk: "Označenie", en: "Labelling" },
  "PC": { sk: "Balenie", en: "Packing" },
  "SH": { sk: "Špeciálna manipulácia", en: "Special handling" },
  "TAC": { sk: "Testovanie", en: "Testing" },
};

/** Identifier schemes (ISO/IEC 6523 ICD and Peppol EAS); one label for both languages. */
export const schemyIdentifikatorov: Readonly<Record<string, string>> = {
  "0002": "SIRENE (FR)",
  "0007": "Organisationsnummer (SE)",
  "0009": "SIRET (FR)",
  "0037": "LY-tunnus (FI)",
  "0060": "DUNS",
  "0088": "GLN",
  "0096": "DANISH CHAMBER (DK)",
  "0097": "FTI (IT)",
  "0106": "KvK (NL)",
  "0130": "EU",
  "0135": "SIA (IT)",
  "0142": "SECETI (IT)",
  "0151": "ABN (AU)",
  "0183": "UID (CH)",
  "0184": "CVR (DK)",
  "0188": "Corporate Number (JP)",
  "0190": "OIN (NL)",
  "0191": "Äriregister (EE)",
  "0192": "Org.nr (NO)",
  "0193": "UBL.BE",
  "0195": "UEN (SG)",
  "0196": "Kennitala (IS)",
  "0198": "ERST (DK)",
  "0199": "LEI",
  "0200": "JAK (LT)",
  "0201": "IPA (IT)",
  "0204": "Leitweg-ID (DE)",
  "0208": "KBO-BCE (BE)",
  "0209": "GS1",
  "0210": "Codice Fiscale (IT)",
  "0211": "Partita IVA (IT)",
  "0212": "Y-tunnus (FI)",
  "0213": "ALV (FI)",
  "0215": "Net service ID (FI)",
  "0216": "OVT (FI)",
  "0218": "ULN (LV)",
  "0221": "Invoice Registration (JP)",
  "0225": "FRCTC (FR)",
  "0230": "National e-Invoicing (MY)",
  "0235": "UAE TIN",
  "0240": "Register of legal persons (LU)",
  "0244": "NLID (NZ)",
  "0245": "DIČ (SK)",
  "0246": "Elektronische Adresse (DE)",
  "0158": "IČO (SK)",
  "0154": "IČO (CZ)",
  "9901": "Danish Ministry",
  "9906": "Partita IVA (IT)",
  "9910": "Hungary VAT",
  "9913": "Business Registers Network",
  "9914": "UID (AT)",
  "9915": "ATU VAT (AT)",
  "9918": "IBAN",
  "9919": "KUR (AT)",
  "9920": "AEAT (ES)",
  "9922": "VAT (AD)",
  "9923": "VAT (AL)",
  "9924": "VAT (BA)",
  "9925": "VAT (BE)",
  "9926": "VAT (BG)",
  "9927": "VAT (CH)",
  "9928": "VAT (CY)",
  "9929": "VAT (CZ)",
  "9930": "VAT (DE)",
  "9931": "VAT (EE)",
  "9932": "VAT (GB)",
  "9933": "VAT (GR)",
  "9934": "VAT (HR)",
  "9935": "VAT (IE)",
  "9936": "VAT (LI)",
  "9937": "VAT (LT)",
  "9938": "VAT (LU)",
  "9939": "VAT (LV)",
  "9940": "VAT (MC)",
  "9941": "VAT (ME)",
  "9942": "VAT (MK)",
  "9943": "VAT (MT)",
  "9944": "VAT (NL)",
  "9945": "VAT (PL)",
  "9946": "VAT (PT)",
  "9947": "VAT (RO)",
  "9948": "VAT (RS)",
  "9949": "VAT (SI)",
  "9950": "VAT (SK)",
  "9951": "VAT (SM)",
  "9952": "VAT (TR)",
  "9953": "VAT (VA)",
  "9957": "VAT (FR)",
  "9959": "EIN (US)",
  "EM": "e-mail",
};
const ma = (tabulka: object, kluc: string): boolean => Object.prototype.hasOwnProperty.call(tabulka, kluc);

function popis(tabulka: Ciselnik, kod: string, jazyk: string): string | undefined {
  if (!ma(tabulka, kod)) return undefined;
  const p = tabulka[kod]!;
  return jazyk === 'sk' ? p.sk : p.en;
}

/** Label of a VAT category; an unknown code is its own label. */
export function popisKategorieDph(kod?: string | null, jazyk: string = aktualnyJazyk()): string | undefined {
  if (!kod) return undefined;
  return popis(kategorieDph, kod, jazyk) ?? kod;
}

export function popisTypuDokladu(kod?: string | null, jazyk: string = aktualnyJazyk()): string | undefined {
  return kod ? popis(typyDokladov, kod, jazyk) : undefined;
}

export function popisSposobuUhrady(kod?: string | null, jazyk: string = aktualnyJazyk()): string | undefined {
  return kod ? popis(sposobyUhrady, kod, jazyk) : undefined;
}

/** Credit transfer payment means: the ones that need a payee account. */
export function jePrevod(kod?: string | null): boolean {
  return kod === '30' || kod === '31' || kod === '42' || kod === '58';
}

/** Short unit label; an empty label (unit 1I) stays empty, an unknown code shows as itself. */
export function popisJednotky(kod?: string | null, jazyk: string = aktualnyJazyk()): string {
  if (!kod) return '';
  return popis(jednotky, kod, jazyk) ?? kod;
}

export function popisSchemy(kod?: string | null): string | undefined {
  if (!kod) return undefined;
  return ma(schemyIdentifikatorov, kod) ? schemyIdentifikatorov[kod] : kod;
}

/** VATEX codes are matched regardless of case. */
export function popisVatex(kod?: string | null, jazyk: string = aktualnyJazyk()): string | undefined {
  return kod ? popis(dovodyOslobodenia, kod.toLowerCase(), jazyk) : undefined;
}

export function popisDovodu(kod?: string | null, jazyk: string = aktualnyJazyk()): string | undefined {
  return kod ? popis(dovodyZliavPrirazok, kod, jazyk) : undefined;
}

const menaKrajin = new Map<string, Intl.DisplayNames>();

/**
 * Region name in the UI language. A well-formed code without a name gives the upper-cased code;
 * anything that is not a region subtag (SVK, a full name) comes back exactly as given.
 */
export function nazovKrajiny(kod?: string | null, jazyk: string = aktualnyJazyk()): string | undefined {
  if (!kod) return undefined;
  const velke = kod.toUpperCase();
  if (!/^(?:[A-Z]{2}|[0-9]{3})$/.test(velke)) return kod;
  const loc = jazyk === 'sk' ? 'sk' : 'en';
  let dn = menaKrajin.get(loc);
  if (!dn) {
    dn = new Intl.DisplayNames(loc, { type: 'region', fallback: 'none' });
    menaKrajin.set(loc, dn);
  }
  let meno: string | undefined;
  try {
    meno = dn.of(velke);
  } catch {
    meno = undefined;
  }
  return meno ?? velke;
}

/** Kind label of a document ("Faktúra", "Dobropis", ...). */
export function nazovDruhu(doklad: Pick<Doklad, 'druh'>): string {
  return preloz('druh.' + doklad.druh);
}
