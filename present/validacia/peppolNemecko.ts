// The German national rules that Peppol BIS Billing 3.0 carries, for invoices
// between a German seller and a German buyer.
import { atribut, cesta, deti, dieta, existuje, normalizuj, retazec, surovyZ, text, textZ, type Uzol } from './strom';
import { sPojmami, type Kontext, type Pravidlo } from './typy';

const DE_FATALNE = [
  '001', '002', '003', '004', '005', '006', '007', '008', '009', '010', '011', '014', '015', '016', '022',
  '023-1', '023-2', '024-1', '024-2', '025-1', '025-2', '030', '031',
];
const DE_FATALNE_2 = ['018'];
const DE_VAROVANIA = ['017', '019', '020', '026', '027', '028'];

// Business terms the official texts name.
const POJMY: Readonly<Record<string, string>> = {
  'DE-R-001': 'BG-16', 'DE-R-002': 'BG-6', 'DE-R-003': 'BT-37',
  'DE-R-004': 'BT-38', 'DE-R-005': 'BT-41', 'DE-R-006': 'BT-42',
  'DE-R-007': 'BT-43', 'DE-R-008': 'BT-52', 'DE-R-009': 'BT-53',
  'DE-R-010': 'BT-77, BG-15', 'DE-R-011': 'BT-78, BG-15', 'DE-R-014': 'BT-119',
  'DE-R-015': 'BT-10', 'DE-R-016': 'BT-31, BT-32, BG-11', 'DE-R-017': 'BT-3',
  'DE-R-018': 'BT-20, BT-115', 'DE-R-019': 'BT-84, BT-81', 'DE-R-020': 'BT-91, BT-81',
  'DE-R-022': 'BG-24, BT-125', 'DE-R-023-1': 'BT-81, BG-17', 'DE-R-023-2': 'BT-81, BG-18, BG-19',
  'DE-R-024-1': 'BT-81, BG-18', 'DE-R-024-2': 'BT-81, BG-17, BG-19', 'DE-R-025-1': 'BT-81, BG-19',
  'DE-R-025-2': 'BT-81, BG-17, BG-18', 'DE-R-026': 'BT-3, BG-3', 'DE-R-027': 'BT-42',
  'DE-R-028': 'BT-43', 'DE-R-030': 'BG-19, BT-90', 'DE-R-031': 'BG-19, BT-91',
};

export const PRAVIDLA_NEMECKO: Pravidlo[] = sPojmami(POJMY, [
  ...[...DE_FATALNE, ...DE_FATALNE_2].map((n) => ({ kod: `DE-R-${n}`, zavaznost: 'fatal' as const, sada: 'peppol' as const })),
  ...DE_VAROVANIA.map((n) => ({ kod: `DE-R-${n}`, zavaznost: 'warning' as const, sada: 'peppol' as const })),
]);

const PODPOROVANE_DPH = new Set(['S', 'Z', 'E', 'AE', 'K', 'G', 'L', 'M']);
const TYPY = new Set(['326', '380', '384', '389', '381', '875', '876', '877']);
const EMAIL =
  /^[a-zA-Z0-9!#$%&"*+/=?^_`{|}~-]+(\.[a-zA-Z0-9!#$%&"*+/=?^_`{|}~-]+)*@([a-zA-Z0-9]([a-zA-Z0-9-]*[a-zA-Z0-9])?\.)+[a-zA-Z0-9]([a-zA-Z0-9-]*[a-zA-Z0-9])?$/;

// Payment means codes, the rule number, the details they need and those of other means they may not carry.
const POSTUPY: ReadonlyArray<readonly [readonly number[], string, string, readonly string[]]> = [
  [[30, 58], '023', 'cac:PayeeFinancialAccount', ['cac:CardAccount', 'cac:PaymentMandate']],
  [[48, 54, 55], '024', 'cac:CardAccount', ['cac:PayeeFinancialAccount', 'cac:PaymentMandate']],
  [[59], '025', 'cac:PaymentMandate', ['cac:PayeeFinancialAccount', 'cac:CardAccount']],
];

const SKONTO = /#(SKONTO)#TAGE=([0-9]+#PROZENT=[0-9]+\.[0-9]{2})(#BASISBETRAG=-?[0-9]+\.[0-9]{2})?#$/;
const IBAN = /^[A-Z]{2}[0-9]{2}[a-zA-Z0-9]{0,30}$/;

/**
 * Cash discount terms in the first note of each payment terms: every line that
 * starts with # is one well-formed entry, and the entries end with a line break.
 */
function platneSkonto(koren: Uzol): boolean {
  const poznamky = cesta(koren, 'cac:PaymentTerms').map((t) => dieta(t, 'cbc:Note')).filter((n): n is Uzol => n !== undefined).map((n) => retazec(n));
  const riadky = poznamky.flatMap((p) => (p === '' ? [] : p.split(/\r?\n/))).filter((r) => normalizuj(r).startsWith('#'));
  if (!riadky.length) return true;
  // What follows the last #…# entry of the note must begin with a line break.
  const koniec = poznamky.map((p) => (p === '' ? undefined : p.split(/#[^\n\r]+#/).pop()));
  const zakoncene = koniec.length === 1 && koniec[0] !== undefined && /^[ \t\n\r]*\n/.test(koniec[0]);
  return riadky.every((r) => SKONTO.test(normalizuj(r))) && zakoncene;
}

/** An IBAN as the German rules check it: spaces removed, pattern, then modulo 97 on the moved country code. */
export function platnyIban(surovy: string): boolean {
  const v = normalizuj(surovy.replace(/[ \n\r\t]/g, ''));
  if (!IBAN.test(v)) return false;
  let cisla = '';
  for (const z of v.slice(4) + v.slice(0, 2).toUpperCase() + v.slice(2, 4)) {
    const k = z.codePointAt(0)!;
    cisla += String(k > 64 ? k - 55 : k - 48);
  }
  return BigInt(cisla) % 97n === 1n;
}

/** Both parties have a German postal address. */
export function jeNemecky(koren: Uzol): boolean {
  const krajina = (strana: string) =>
    textZ(koren, `${strana}/cac:Party/cac:PostalAddress/cac:Country/cbc:IdentificationCode`).toUpperCase();
  return krajina('cac:AccountingSupplierParty') === 'DE' && krajina('cac:AccountingCustomerParty') === 'DE';
}

export function pravidlaNemecko(c: Kontext): void {
  const { koren, hlas } = c;
  const R = (n: string) => `DE-R-${n}`;
  const vyplnene = (u: Uzol | undefined, c2: string) => cesta(u, c2).some((x) => text(x) !== '');
  const povinne = (kod: string, u: Uzol | undefined, c2: string) => {
    if (u && !vyplnene(u, c2)) hlas(kod, u, c2);
  };

  if (!existuje(koren, 'cac:PaymentMeans')) hlas(R('001'), koren, 'cac:PaymentMeans');
  povinne(R('015'), koren, 'cbc:BuyerReference');
  const idy = [
    ...cesta(koren, 'cac:AllowanceCharge').flatMap((a) => cesta(a, 'cac:TaxCategory/cbc:ID')),
    ...['cac:InvoiceLine', 'cac:CreditNoteLine'].flatMap((k) => cesta(koren, `${k}/cac:Item/cac:ClassifiedTaxCategory/cbc:ID`)),
  ].map((u) => retazec(u));
  const danovyZastupca = existuje(koren, 'cac:TaxRepresentativeParty');
  if (idy.some((i) => PODPOROVANE_DPH.has(i)) && !danovyZastupca && !vyplnene(koren, 'cac:AccountingSupplierParty/cac:Party/cac:PartyTaxScheme/cbc:CompanyID'))
    hlas(R('016'), koren, 'cac:PartyTaxScheme/cbc:CompanyID');
  const typy = [...deti(koren, 'cbc:InvoiceTypeCode'), ...deti(koren, 'cbc:CreditNoteTypeCode')].map((u) => retazec(u));
  if (!typy.some((t) => TYPY.has(t))) hlas(R('017'), koren, typy[0]);
  const mena = new Set<string>();
  for (const d of deti(koren, 'cac:AdditionalDocumentReference')) {
    const subory = cesta(d, 'cac:Attachment/cbc:EmbeddedDocumentBinaryObject').map((o) => atribut(o, 'filename')).filter((x): x is string => x !== undefined);
    if (subory.some((f) => mena.has(f))) hlas(R('022'), d, subory[0]);
    for (const f of subory) mena.add(f);
  }
  if (!platneSkonto(koren)) hlas(R('018'), koren);
  if (typy.some((t) => Number(t) === 384) && !existuje(koren, 'cac:BillingReference/cac:InvoiceDocumentReference')) hlas(R('026'), koren);
  if (existuje(koren, 'cac:PaymentMeans/cac:PaymentMandate')) {
    const sepa = [...cesta(koren, 'cac:AccountingSupplierParty/cac:Party/cac:PartyIdentification/cbc:ID'), ...cesta(koren, 'cac:PayeeParty/cac:PartyIdentification/cbc:ID')].some(
      (i) => atribut(i, 'schemeID') === 'SEPA',
    );
    if (!sepa) hlas(R('030'), koren, 'cac:PartyIdentification/cbc:ID');
    if (!existuje(koren, 'cac:PaymentMeans/cac:PaymentMandate/cac:PayerFinancialAccount/cbc:ID')) hlas(R('031'), koren, 'cac:PayerFinancialAccount/cbc:ID');
  }

  const dodavatel = dieta(koren, 'cac:AccountingSupplierParty');
  if (dodavatel && !existuje(dodavatel, 'cac:Party/cac:Contact')) hlas(R('002'), dodavatel, 'cac:Party/cac:Contact');
  for (const a of cesta(dodavatel, 'cac:Party/cac:PostalAddress')) {
    povinne(R('003'), a, 'cbc:CityName');
    povinne(R('004'), a, 'cbc:PostalZone');
  }
  for (const k of cesta(dodavatel, 'cac:Party/cac:Contact')) {
    povinne(R('005'), k, 'cbc:Name');
    povinne(R('006'), k, 'cbc:Telephone');
    povinne(R('007'), k, 'cbc:ElectronicMail');
    if (!/([0-9].*){3,}/.test(textZ(k, 'cbc:Telephone'))) hlas(R('027'), k, textZ(k, 'cbc:Telephone'));
    if (!EMAIL.test(textZ(k, 'cbc:ElectronicMail'))) hlas(R('028'), k, textZ(k, 'cbc:ElectronicMail'));
  }
  for (const a of cesta(koren, 'cac:AccountingCustomerParty/cac:Party/cac:PostalAddress')) {
    povinne(R('008'), a, 'cbc:CityName');
    povinne(R('009'), a, 'cbc:PostalZone');
  }
  for (const a of cesta(koren, 'cac:Delivery/cac:DeliveryLocation/cac:Address')) {
    povinne(R('010'), a, 'cbc:CityName');
    povinne(R('011'), a, 'cbc:PostalZone');
  }
  for (const pm of deti(koren, 'cac:PaymentMeans')) {
    const kody = deti(pm, 'cbc:PaymentMeansCode').map((k) => Number(retazec(k)));
    const surove = deti(pm, 'cbc:PaymentMeansCode').map((k) => retazec(k));
    if (kody.some((x) => x === 30 || x === 58) && surove.includes('58') && !platnyIban(surovyZ(pm, 'cac:PayeeFinancialAccount/cbc:ID')))
      hlas(R('019'), pm, surovyZ(pm, 'cac:PayeeFinancialAccount/cbc:ID'));
    if (kody.includes(59) && surove.includes('59') && !platnyIban(surovyZ(pm, 'cac:PaymentMandate/cac:PayerFinancialAccount/cbc:ID')))
      hlas(R('020'), pm, surovyZ(pm, 'cac:PaymentMandate/cac:PayerFinancialAccount/cbc:ID'));
    const postup = POSTUPY.find(([k]) => kody.some((x) => k.includes(x)));
    if (!postup) continue;
    const [, cislo, potrebne, cudzie] = postup;
    if (!existuje(pm, potrebne)) hlas(R(`${cislo}-1`), pm, potrebne);
    const navyse = cudzie.find((c2) => existuje(pm, c2));
    if (navyse) hlas(R(`${cislo}-2`), pm, navyse);
  }
  for (const st of cesta(koren, 'cac:TaxTotal/cac:TaxSubtotal')) povinne(R('014'), st, 'cac:TaxCategory/cbc:Percent');
}
