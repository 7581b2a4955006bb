// Reader for POHODA XML data packs (schema version 2). One pack can hold many
// invoices; each becomes its own document. POHODA states VAT as fixed amount
// fields per rate class, so the breakdown and the totals are derived from them.
import type { Doklad, Druh, Kontakt, Polozka, RiadokDph, Strana } from './model';
import { novaPolozka, novaStrana, novyDoklad } from './model';
import type { XmlPrvok } from './xml';
import { sKontrolouRozsahu } from './hodnoty';
import { atributZ, cisloZ, datumZ, najdi, najdiVsetky, textZ } from './pristup';

/** Common to every POHODA namespace name. */
export const POHODA_KOREN = 'www.stormware.cz/schema';
export const POHODA_NS_FAKTURA = 'http://www.stormware.cz/schema/version_2/invoice.xsd';
/** Export responses list invoices as lst:invoice with the same children. */
export const POHODA_NS_ZOZNAM = 'http://www.stormware.cz/schema/version_2/list.xsd';

const DRUHY: Record<string, Druh> = {
  issuedInvoice: 'faktura',
  receivedInvoice: 'faktura',
  issuedCreditNotice: 'dobropis',
  receivedCreditNotice: 'dobropis',
  issuedDebitNote: 'vrubopis',
  receivedDebitNote: 'vrubopis',
  issuedAdvanceInvoice: 'zalohova',
  receivedAdvanceInvoice: 'zalohova',
  issuedProformaInvoice: 'zalohova',
  receivedProformaInvoice: 'zalohova',
  commitment: 'ine',
  receivable: 'ine',
};

/** Payment type to payment means code; "delivery" and "advance" have none. */
const SPOSOBY: Record<string, string | undefined> = {
  draft: '30',
  cash: '10',
  creditcard: '48',
  postal: '30',
};

/** Rate classes in the order they are visited: line word and summary fields. */
const TRIEDY = [
  { slovo: 'none', zaklad: 'priceNone', dph: undefined, spolu: undefined },
  { slovo: 'low', zaklad: 'priceLow', dph: 'priceLowVAT', spolu: 'priceLowSum' },
  { slovo: 'third', zaklad: 'price3', dph: 'price3VAT', spolu: 'price3Sum' },
  { slovo: 'high', zaklad: 'priceHigh', dph: 'priceHighVAT', spolu: 'priceHighSum' },
] as const;

function orez<T extends object>(o: T): T {
  for (const k of Object.keys(o) as Array<keyof T>) if (o[k] === undefined) delete o[k];
  return o;
}

function hasOwn(o: object, k: string): boolean {
  return Object.prototype.hasOwnProperty.call(o, k);
}

/** Rounds to the given decimals, halves towards positive infinity. */
export function zaokruhliNahor(x: number, miesta: number): number {
  const k = 10 ** miesta;
  // toPrecision removes binary noise such as 1.005 * 100 = 100.49999999999999.
  const y = Number((x * k).toPrecision(15));
  return Math.floor(y + 0.5) / k;
}

export function jePohoda(koren: XmlPrvok): boolean {
  return koren.ns !== undefined && koren.ns.includes(POHODA_KOREN);
}

function jeFaktura(el: XmlPrvok): boolean {
  return el.nazov === 'invoice' && (el.ns === POHODA_NS_FAKTURA || el.ns === POHODA_NS_ZOZNAM);
}

export function citajPohoda(koren: XmlPrvok): Doklad[] {
  const faktury: XmlPrvok[] = [];
  // Iterative pre-order walk below the root: document order without deep recursion.
  const zasobnik: XmlPrvok[] = [];
  for (let i = koren.deti.length - 1; i >= 0; i--) zasobnik.push(koren.deti[i]!);
  while (zasobnik.length) {
    const el = zasobnik.pop()!;
    if (jeFaktura(el)) {
      faktury.push(el);
      continue;
    }
    for (let i = el.deti.length - 1; i >= 0; i--) zasobnik.push(el.deti[i]!);
  }
  return faktury.map((f, i) => sKontrolouRozsahu(() => fakturaPohoda(f, i + 1, faktury.length)));
}

interface RiadokPohoda {
  polozka: Polozka;
  /** The line's rateVAT word; picks the rate of its class in the breakdown. */
  extraSadzba: string | undefined;
  /** Base and VAT stated in the line's foreign block. */
  cudzi?: { zaklad?: number; dan?: number };
}

export function fakturaPohoda(faktura: XmlPrvok, poradie: number, pocet: number): Doklad {
  const hdr = najdi(faktura, 'invoiceHeader');
  const summ = najdi(faktura, 'invoiceSummary');
  const fc = najdi(summ, 'foreignCurrency');
  const hc = najdi(summ, 'homeCurrency');

  const ceska =
    /^cz/i.test(textZ(hdr, 'partnerIdentity/address/dic') ?? '') ||
    textZ(hdr, 'myIdentity/address/country/ids') === 'CZ';
  const mena = textZ(fc, 'currency/ids') ?? (ceska ? 'CZK' : 'EUR');
  const blok = fc ?? hc;

  const verzia = atributZ(faktura, '', 'version') ?? '';
  const d = novyDoklad('pohoda', `POHODA XML ${verzia}`.trim(), mena);
  const typ = textZ(hdr, 'invoiceType');
  d.druh = (typ !== undefined && hasOwn(DRUHY, typ) && DRUHY[typ]) || 'faktura';
  d.cislo =
    textZ(hdr, 'number/numberRequested') ?? textZ(hdr, 'number/ids') ?? textZ(hdr, 'symVar') ?? '';
  orez(
    Object.assign(d, {
      datumVystavenia: datumZ(hdr, 'date'),
      datumDanovy: datumZ(hdr, 'dateTax'),
      datumSplatnosti: datumZ(hdr, 'dateDue'),
      kurz: cisloZ(fc, 'rate'),
    }),
  );
  orez(
    Object.assign(d.referencie, {
      objednavka: textZ(hdr, 'numberOrder'),
      zmluva: textZ(hdr, 'contract/ids'),
      nakladoveStredisko: textZ(hdr, 'centre/ids'),
    }),
  );
  for (const n of ['text', 'note', 'intNote']) {
    const t = textZ(hdr, n);
    if (t) d.poznamky.push(t);
  }

  d.dodavatel = stranaPohoda(najdi(hdr, 'myIdentity/address')) ?? novaStrana();
  d.odberatel = stranaPohoda(najdi(hdr, 'partnerIdentity/address')) ?? novaStrana();
  const prijemca = stranaPohoda(najdi(hdr, 'partnerIdentity/shipToAddress'));
  if (prijemca) d.dodanie = { strana: prijemca };

  const typPlatby = textZ(hdr, 'paymentType/paymentType');
  const sposobKod = typPlatby !== undefined && hasOwn(SPOSOBY, typPlatby) ? SPOSOBY[typPlatby] : undefined;
  const cisloUctu = textZ(hdr, 'account/accountNo') ?? textZ(hdr, 'account/ids');
  if (cisloUctu) d.platba.ucty.push(orez({ cislo: cisloUctu, kodBanky: textZ(hdr, 'account/bankCode') }));
  orez(
    Object.assign(d.platba, {
      sposobKod,
      sposobText: textZ(hdr, 'paymentType/ids') ?? (sposobKod === undefined ? typPlatby : undefined),
      vs: textZ(hdr, 'symVar'),
      ks: textZ(hdr, 'symConst'),
      ss: textZ(hdr, 'symSpec'),
    }),
  );

  const riadky = najdiVsetky(faktura, 'invoiceDetail/invoiceItem').map((el, k) => riadokPohoda(el, k + 1, !!fc));
  d.polozky = riadky.map((r) => r.polozka);
  d.rozpisDph = rozpisPohoda(blok, riadky);
  const g = cisloZ(blok, 'round/priceRound');
  const sumy = d.polozky.filter((p) => p.suma !== undefined);
  const riadkySpolu = sumy.length ? sumy.reduce((s, p) => s + p.suma!, 0) : undefined;

  // A foreign-currency invoice often states only its gross total in the foreign block;
  // the rate classes then come from the lines' foreign amounts or from the home block
  // converted at the rate, whichever adds up to that total.
  const celkom = fc && !d.rozpisDph.length ? cisloZ(fc, 'priceSum') : undefined;
  if (celkom !== undefined) {
    const sedi = (rozpis: RiadokDph[]) => rozpis.length > 0 && sediNaCelkom(rozpis, celkom, g);
    d.rozpisDph = [rozpisZRiadkov(riadky), rozpisPrepocitany(hc, fc!, riadky)].find(sedi) ?? [];
  }

  if (d.rozpisDph.length) {
    let v = 0;
    let m = 0;
    for (const r of d.rozpisDph) {
      v += r.zaklad ?? 0;
      m += r.dan ?? 0;
    }
    d.sumy = orez({
      riadky: riadkySpolu,
      bezDph: v,
      dph: m,
      sDph: v + m,
      zaokruhlenie: g,
      naUhradu: celkom ?? v + m + (g ?? 0),
    });
  } else if (celkom !== undefined) {
    // Only the gross total is known: no split into base and VAT is made up.
    d.sumy = orez({ riadky: riadkySpolu, sDph: celkom - (g ?? 0), zaokruhlenie: g, naUhradu: celkom });
  }

  if (pocet > 1) d.extra.push({ kluc: 'dokladVBaliku', hodnota: `${poradie} / ${pocet}` });
  return d;
}

function riadokPohoda(el: XmlPrvok, k: number, maCudziuMenu: boolean): RiadokPohoda {
  const cudzie = maCudziuMenu ? najdi(el, 'foreignCurrency') : undefined;
  const ceny = cudzie ?? najdi(el, 'homeCurrency');
  const mnozstvo = cisloZ(el, 'quantity');
  const jednCena = cisloZ(ceny, 'unitPrice');
  const zlava = cisloZ(el, 'discountPercentage');
  let suma = cisloZ(ceny, 'price');
  if (suma === undefined && mnozstvo !== undefined && jednCena !== undefined) {
    suma = zaokruhliNahor(mnozstvo * jednCena * (1 - (zlava ?? 0) / 100), 2);
  }
  const slovo = textZ(el, 'rateVAT');
  const r = cisloZ(el, 'percentVAT');
  const p = novaPolozka();
  p.cislo = String(k);
  p.nazov = textZ(el, 'text') ?? textZ(el, 'stockItem/stockItem/ids') ?? '';
  orez(
    Object.assign(p, {
      popis: textZ(el, 'note'),
      mnozstvo,
      jednotka: textZ(el, 'unit'),
      jednCena,
      suma,
      dphSadzba: r,
      dphKategoria: slovo !== 'none' && r !== undefined && r !== 0 ? 'S' : undefined,
      zlavaPercento: zlava,
      kodPredavajuci: textZ(el, 'code') ?? textZ(el, 'stockItem/stockItem/ids'),
    }),
  );
  const cudzi = cudzie ? orez({ zaklad: cisloZ(cudzie, 'price'), dan: cisloZ(cudzie, 'priceVAT') }) : undefined;
  return { polozka: p, extraSadzba: slovo, cudzi };
}

function rozpisPohoda(blok: XmlPrvok | undefined, riadky: RiadokPohoda[]): RiadokDph[] {
  const out: RiadokDph[] = [];
  for (const t of TRIEDY) {
    const z = cisloZ(blok, t.zaklad);
    const q = t.dph === undefined ? 0 : cisloZ(blok, t.dph);
    const spolu = t.spolu === undefined ? z : cisloZ(blok, t.spolu);
    let b = z;
    if (b === undefined && spolu !== undefined && q !== undefined) b = spolu - q;
    const r = riadokTriedy(t, b, q, riadky);
    if (r) out.push(r);
  }
  return out;
}

type Trieda = (typeof TRIEDY)[number];

/** The VAT row of one rate class, or undefined when the class holds nothing. */
function riadokTriedy(t: Trieda, b: number | undefined, q: number | undefined, riadky: RiadokPohoda[]): RiadokDph | undefined {
  if (!b && !q) return undefined;
  const bezDph = t.dph === undefined;
  let sadzba: number | undefined;
  if (bezDph) {
    sadzba = 0;
  } else {
    sadzba = riadky.find(
      (r) => r.extraSadzba === t.slovo && r.polozka.dphSadzba !== undefined && r.polozka.dphSadzba !== 0,
    )?.polozka.dphSadzba;
    // No line tells the rate: infer it from the amounts, to one decimal.
    if (sadzba === undefined && b && q) sadzba = zaokruhliNahor((q / b) * 1000, 0) / 10;
  }
  return orez({ zaklad: b, dan: q, sadzba, kategoria: bezDph ? undefined : 'S' });
}

/** Rate classes summed from the lines' foreign base and VAT amounts. */
function rozpisZRiadkov(riadky: RiadokPohoda[]): RiadokDph[] {
  const out: RiadokDph[] = [];
  for (const t of TRIEDY) {
    let b: number | undefined;
    let q: number | undefined;
    for (const r of riadky) {
      if ((r.extraSadzba ?? 'none') !== t.slovo || !r.cudzi) continue;
      if (r.cudzi.zaklad !== undefined) b = zaokruhliNahor((b ?? 0) + r.cudzi.zaklad, 2);
      if (r.cudzi.dan !== undefined) q = zaokruhliNahor((q ?? 0) + r.cudzi.dan, 2);
    }
    const row = riadokTriedy(t, b, t.dph === undefined ? 0 : q, riadky);
    if (row) out.push(row);
  }
  return out;
}

/** The home block's rate classes converted at the invoice's rate. */
function rozpisPrepocitany(hc: XmlPrvok | undefined, fc: XmlPrvok, riadky: RiadokPohoda[]): RiadokDph[] {
  const kurz = cisloZ(fc, 'rate');
  const mnozstvo = cisloZ(fc, 'amount') ?? 1;
  if (!kurz || !mnozstvo) return [];
  const prepocet = (x: number | undefined) => (x === undefined ? undefined : zaokruhliNahor((x * mnozstvo) / kurz, 2));
  return rozpisPohoda(hc, riadky).map((r) => orez({ ...r, zaklad: prepocet(r.zaklad), dan: prepocet(r.dan) }));
}

/** Whether the rows add up to the stated total, before or after rounding, to a cent per amount. */
function sediNaCelkom(rozpis: RiadokDph[], celkom: number, g: number | undefined): boolean {
  const spolu = rozpis.reduce((s, r) => s + (r.zaklad ?? 0) + (r.dan ?? 0), 0);
  const tolerancia = 0.01 * 2 * rozpis.length + 1e-9;
  return Math.abs(spolu - celkom) <= tolerancia || Math.abs(spolu + (g ?? 0) - celkom) <= tolerancia;
}

export function stranaPohoda(el: XmlPrvok | undefined): Strana | undefined {
  if (!el) return undefined;
  const s = novaStrana();
  const firma = textZ(el, 'company');
  const meno = textZ(el, 'name');
  const obchodny = [textZ(el, 'division'), firma !== undefined ? meno : undefined].filter((t) => t !== undefined);
  orez(
    Object.assign(s, {
      nazov: firma ?? meno,
      obchodnyNazov: obchodny.length ? obchodny.join(', ') : undefined,
      ico: textZ(el, 'ico'),
      dic: textZ(el, 'dic'),
      icDph: textZ(el, 'icDph'),
    }),
  );
  const ulica = textZ(el, 'street');
  const mesto = textZ(el, 'city');
  if (ulica !== undefined || mesto !== undefined) {
    s.adresa = orez({ riadky: ulica ? [ulica] : [], mesto, psc: textZ(el, 'zip'), krajina: textZ(el, 'country/ids') });
  }
  const kontakt: Kontakt = orez({
    telefon: textZ(el, 'phone') ?? textZ(el, 'mobilPhone'),
    email: textZ(el, 'email'),
    fax: textZ(el, 'fax'),
  });
  if (Object.keys(kontakt).length) s.kontakt = kontakt;
  // A DIČ with a country prefix is in fact the VAT number.
  if (s.dic !== undefined && /^[A-Z]{2}/.test(s.dic) && s.icDph === undefined) {
    s.icDph = s.dic;
    delete s.dic;
  }
  return s;
}
