// Reader for FORM studio "nusk" invoice and delivery-note forms. A form is a flat
// table of named values with Czech field names; lines come from the numbered
// field-name suffixes and the VAT breakdown from the form's fixed rate fields.
import type { Doklad, Druh, Kontakt, Polozka, RiadokDph, Strana } from './model';
import { novaPolozka, novaStrana, novyDoklad } from './model';
import type { XmlPrvok } from './xml';
import { celyText, najdi, textZ } from './pristup';
import { cisloZTextu, datumZTextu } from './hodnoty';

type Hodnoty = Map<string, string>;

const STLPCE = new Set(['POLOZKA', 'MNOZSTVI', 'JEDN', 'JEDNCENA', 'CENA', 'DPH', 'SLEVA']);
const KLUC_RIADKU = /^([A-Z]+)R(\d+)$/;

function orez<T extends object>(o: T): T {
  for (const k of Object.keys(o) as Array<keyof T>) if (o[k] === undefined) delete o[k];
  return o;
}

/** White-space runs collapsed to one blank; absent when nothing is left. */
function upratany(t: string | undefined): string | undefined {
  return t?.replace(/\s+/g, ' ').trim() || undefined;
}

/** All white space removed; absent when nothing is left. */
function kompaktny(t: string | undefined): string | undefined {
  return t?.replace(/\s+/g, '') || undefined;
}

export function jeFormularNusk(koren: XmlPrvok): boolean {
  return koren.nazov === 'FORM' && (textZ(koren, 'FORMHEAD/DefID') ?? '').toLowerCase().startsWith('nusk_');
}

/** The first VALUES element below the root, in document order. */
function najdiHodnoty(koren: XmlPrvok): XmlPrvok | undefined {
  const zasobnik: XmlPrvok[] = [];
  for (let i = koren.deti.length - 1; i >= 0; i--) zasobnik.push(koren.deti[i]!);
  while (zasobnik.length) {
    const el = zasobnik.pop()!;
    if (el.nazov === 'VALUES') return el;
    for (let i = el.deti.length - 1; i >= 0; i--) zasobnik.push(el.deti[i]!);
  }
  return undefined;
}

/** Key = local name, value = trimmed text; empty values skipped, later duplicates win. */
export function tabulkaHodnot(koren: XmlPrvok): Hodnoty {
  const h: Hodnoty = new Map();
  for (const d of najdiHodnoty(koren)?.deti ?? []) {
    const t = celyText(d).trim();
    if (t) h.set(d.nazov, t);
  }
  return h;
}

function stranaNusk(h: Hodnoty, p: string): Strana {
  const s = novaStrana();
  const u = (pole: string) => upratany(h.get(p + pole));
  orez(
    Object.assign(s, {
      nazov: u('NAZEV') ?? u('JMENO'),
      obchodnyNazov: u('ODDELENI'),
      ico: kompaktny(h.get(p + 'ICO')),
      dic: kompaktny(h.get(p + 'DIC')),
      icDph: kompaktny(h.get(p + 'ICDPH')),
      registracia: u('ZAPSAN'),
    }),
  );
  const ulica = u('ULICE');
  const mesto = u('MISTO');
  const psc = u('PSC');
  if (ulica || mesto || psc) s.adresa = orez({ riadky: ulica ? [ulica] : [], mesto, psc });
  const kontakt: Kontakt = orez({ telefon: u('TELEFON'), fax: u('FAX'), email: u('EMAIL') });
  if (Object.keys(kontakt).length) s.kontakt = kontakt;
  return s;
}

function polozkyNusk(h: Hodnoty, platcaDph: boolean): Polozka[] {
  // R01 and R1 are the same row: the suffix is read as a number.
  const riadky = new Map<number, Map<string, string>>();
  for (const [kluc, hodnota] of h) {
    const m = KLUC_RIADKU.exec(kluc);
    if (!m || !STLPCE.has(m[1]!)) continue;
    const n = Number(m[2]);
    let r = riadky.get(n);
    if (!r) riadky.set(n, (r = new Map()));
    r.set(m[1]!, hodnota);
  }
  return [...riadky.keys()]
    .sort((a, b) => a - b)
    .map((n) => {
      const r = riadky.get(n)!;
      const p = novaPolozka();
      p.cislo = String(n);
      p.nazov = r.get('POLOZKA') ?? '';
      const suma = cisloZTextu(r.get('CENA'));
      const sadzba = r.has('DPH') ? cisloZTextu(r.get('DPH')) : suma !== undefined ? 0 : undefined;
      orez(
        Object.assign(p, {
          mnozstvo: cisloZTextu(r.get('MNOZSTVI')),
          jednotka: r.get('JEDN'),
          jednCena: cisloZTextu(r.get('JEDNCENA')),
          suma,
          dphSadzba: sadzba,
          dphKategoria: sadzba !== undefined && sadzba > 0 && platcaDph ? 'S' : undefined,
          zlavaPercento: cisloZTextu(r.get('SLEVA')),
        }),
      );
      p.textovyRiadok = suma === undefined && !r.has('MNOZSTVI') && !r.has('JEDNCENA');
      return p;
    });
}

function rozpisNusk(h: Hodnoty, platcaDph: boolean): RiadokDph[] {
  const c = (pole: string) => cisloZTextu(h.get(pole));
  const kategoria = platcaDph ? 'S' : undefined;
  const kandidati: RiadokDph[] = [
    { sadzba: c('SAZBADPHZAKL'), zaklad: c('ZAKLBEZDANE'), dan: c('ZAKLDAN'), kategoria },
    { sadzba: c('SAZBADPHSN'), zaklad: c('SNBEZDANE'), dan: c('SNDAN'), kategoria },
    { sadzba: 0, zaklad: c('BEZDANECELKEM'), dan: 0 },
  ];
  return kandidati.filter((r) => !!r.zaklad || !!r.dan).map(orez);
}

function druhNusk(defId: string, h: Hodnoty): Druh {
  if (h.get('PROFORMA') === 'True') return 'zalohova';
  // Exact comparison: a DefID in other letter case is still read, as another form.
  if (defId === 'nusk_10Faktura') return 'faktura';
  if (defId === 'nusk_03DodList') return 'dodaci';
  return 'ine';
}

export function citajNusk(koren: XmlPrvok): Doklad {
  const h = tabulkaHodnot(koren);
  const defId = textZ(koren, 'FORMHEAD/DefID') ?? '';
  const platcaDph = h.get('PLATCEDPH') === 'True';
  const mena = (h.get('MENA') ?? 'EUR').replace(/[^A-Za-z]/g, '').toUpperCase() || 'EUR';
  const d = novyDoklad('nusk', `FORM ${defId}`.trim(), mena);
  d.druh = druhNusk(defId, h);
  d.cislo = h.get('CISLO') ?? '';
  const kurz = cisloZTextu(h.get('KURZ'));
  orez(
    Object.assign(d, {
      datumVystavenia: datumZTextu(h.get('OKAMZIKVYSTAVEN')) ?? datumZTextu(h.get('DNE')),
      datumDodania: datumZTextu(h.get('DATUMUSKUTZDPLN')),
      datumSplatnosti: datumZTextu(h.get('DATUMSP')),
      kurz: kurz !== 1 ? kurz : undefined,
    }),
  );

  const objednavka = upratany(h.get('OBJEDNAVKA'));
  if (objednavka) d.referencie.objednavka = objednavka;
  const suvisiaci = upratany(h.get('SOUVDOK'));
  if (suvisiaci) d.referencie.ine.push({ typ: 'suvisiaci', hodnota: suvisiaci });

  for (const t of [h.get('TEXTNAD'), h.get('TEXTPOD'), textZ(koren, 'COMMENT'), textZ(koren, 'NOTES')]) {
    const u = upratany(t);
    if (u) d.poznamky.push(u);
  }

  d.dodavatel = stranaNusk(h, 'DOD');
  const odb = stranaNusk(h, 'ODB');
  const prij = stranaNusk(h, 'PRIJ');
  if (!odb.nazov) {
    const nazov = odb.obchodnyNazov ?? prij.nazov;
    if (nazov) odb.nazov = nazov;
    if (odb.obchodnyNazov === odb.nazov) delete odb.obchodnyNazov;
  }
  d.odberatel = odb;
  if (prij.nazov || prij.adresa) d.dodanie = { strana: prij };

  // With an IBAN the domestic number is shown as the account's name.
  const iban = kompaktny(h.get('DODIBAN'));
  const domaci = upratany(h.get('DODUCET'));
  if (iban || h.has('DODUCET')) {
    d.platba.ucty.push(orez({ iban, cislo: iban ? undefined : domaci, nazov: iban ? domaci : undefined }));
  }
  const w = h.get('ZPUSOBUHRADY');
  orez(
    Object.assign(d.platba, {
      sposobKod: w === 'BP' ? '30' : w !== undefined && /hotov/i.test(w) ? '10' : undefined,
      sposobText: w !== undefined && w !== 'BP' ? w : undefined,
      vs: kompaktny(h.get('VARSYM')),
    }),
  );

  d.polozky = polozkyNusk(h, platcaDph);
  d.rozpisDph = rozpisNusk(h, platcaDph);
  const c = (pole: string) => cisloZTextu(h.get(pole));
  d.sumy = orez({
    riadky: d.polozky.reduce((s, p) => s + (p.suma ?? 0), 0),
    bezDph: c('CELKEMBEZDANE'),
    dph: c('CELKEMDAN'),
    sDph: c('CELKEMSDANI'),
    uhradene: c('ZALOHYCELKEM'),
    zaokruhlenie: c('ZAOKROUHLENI'),
    naUhradu: c('CELKEMKUHRADE'),
  });

  const vystavil = upratany(h.get('VYSTAVIL'));
  if (vystavil) d.extra.push({ kluc: 'vystavil', hodnota: vystavil });
  const doprava = upratany(h.get('ZPUSOBDOPRAVY'));
  if (doprava) d.extra.push({ kluc: 'doprava', hodnota: doprava });
  const dne = h.get('DNE');
  if (dne !== undefined && dne !== h.get('OKAMZIKVYSTAVEN')) d.extra.push({ kluc: 'dna', hodnota: dne });
  const verzia = textZ(najdi(koren, 'FORMHEAD'), 'DefVersion') ?? '?';
  d.extra.push({ kluc: 'formular', hodnota: `${defId} v${verzia}` });
  return d;
}
