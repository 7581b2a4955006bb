// The normalized document record every reader produces and every consumer reads.
// Optional fields are absent (never empty) unless a field's comment says otherwise;
// absent numbers stay distinguishable from 0.

/** Input format code. */
export type FormatDokladu = 'ubl' | 'cii' | 'isdoc' | 'pohoda' | 'nusk' | 'nazov-suboru';

/** Document kind. */
export type Druh =
  | 'faktura'
  | 'dobropis'
  | 'vrubopis'
  | 'opravna'
  | 'zalohova'
  | 'samozdanenie'
  | 'dodaci'
  | 'ine';

export interface Identifikator {
  /** ISO 6523 ICD / EAS code, or a reader's own word ("UserID", "GLN/katalóg"). */
  schema?: string;
  hodnota: string;
}

export interface Adresa {
  /** Street lines, street with building number first. */
  riadky: string[];
  mesto?: string;
  psc?: string;
  oblast?: string;
  krajina?: string;
}

/** Present only when at least one field is set. */
export interface Kontakt {
  meno?: string;
  telefon?: string;
  email?: string;
  fax?: string;
}

export interface Strana {
  /** Identifiers other than IČO, DIČ, IČ DPH; no repeated (schema, hodnota) pair. */
  identifikatory: Identifikator[];
  nazov?: string;
  obchodnyNazov?: string;
  ico?: string;
  dic?: string;
  icDph?: string;
  /** ISDOC can leave an empty text. */
  registracia?: string;
  /** In UBL its hodnota can be an empty text. */
  endpoint?: Identifikator;
  adresa?: Adresa;
  kontakt?: Kontakt;
  web?: string;
}

export interface PredchadzajuciDoklad {
  /** Empty when the reference has no number. */
  cislo: string;
  datum?: string;
}

export interface InaReferencia {
  /** "objekt" or "suvisiaci". */
  typ: string;
  /** Empty when missing. */
  hodnota: string;
}

export interface Referencie {
  kupujuci?: string;
  objednavka?: string;
  predajnaObjednavka?: string;
  zmluva?: string;
  projekt?: string;
  dodaciList?: string;
  prijemka?: string;
  tender?: string;
  nakladoveStredisko?: string;
  predchadzajuce: PredchadzajuciDoklad[];
  ine: InaReferencia[];
}

export interface Obdobie {
  od?: string;
  do?: string;
}

export interface Dodanie {
  strana?: Strana;
}

export interface Ucet {
  iban?: string;
  cislo?: string;
  kodBanky?: string;
  nazov?: string;
  bic?: string;
}

export interface Inkaso {
  mandat?: string;
  ucetPlatitela?: string;
  veritel?: string;
}

export interface Platba {
  sposobKod?: string;
  sposobText?: string;
  ucty: Ucet[];
  referencia?: string;
  vs?: string;
  ks?: string;
  ss?: string;
  karta?: string;
  inkaso?: Inkaso;
  /** Several terms joined by line feeds. */
  podmienky?: string;
}

export interface ZlavaPrirazka {
  /** True for a charge, false for an allowance. */
  prirazka: boolean;
  /** As the document gives it; 0 when it gives none. */
  suma: number;
  zaklad?: number;
  percento?: number;
  dovod?: string;
  dovodKod?: string;
  dphKategoria?: string;
  dphSadzba?: number;
}

export interface Atribut {
  nazov: string;
  hodnota: string;
}

export interface Polozka {
  cislo?: string;
  /** Empty text when missing. */
  nazov: string;
  popis?: string;
  mnozstvo?: number;
  jednotka?: string;
  jednCena?: number;
  zakladMnozstva?: number;
  hrubaCena?: number;
  zlavaZCeny?: number;
  suma?: number;
  dphKategoria?: string;
  dphSadzba?: number;
  zlavaPercento?: number;
  zlavyPrirazky: ZlavaPrirazka[];
  kodPredavajuci?: string;
  kodKupujuci?: string;
  kodStandard?: Identifikator;
  klasifikacia: string[];
  krajinaPovodu?: string;
  poznamka?: string;
  obdobie?: Obdobie;
  objednavkaRiadok?: string;
  atributy: Atribut[];
  nadradeny?: string;
  /** Set only together with nadradeny. */
  mimoSuctu?: boolean;
  /** Text-only line: no suma. */
  textovyRiadok?: boolean;
}

export interface RiadokDph {
  zaklad?: number;
  dan?: number;
  kategoria?: string;
  sadzba?: number;
  dovod?: string;
  dovodKod?: string;
}

export interface SumaVMene {
  suma: number;
  mena: string;
}

export interface Sumy {
  riadky?: number;
  zlavy?: number;
  prirazky?: number;
  bezDph?: number;
  dph?: number;
  dphMenaUctovania?: SumaVMene;
  sDph?: number;
  uhradene?: number;
  zaokruhlenie?: number;
  naUhradu?: number;
}

export interface Priloha {
  id?: string;
  popis?: string;
  nazovSuboru?: string;
  mime?: string;
  /** Standard Base64 without any white space. */
  data?: string;
  url?: string;
}

export interface ExtraUdaj {
  kluc: string;
  hodnota: string;
}

export interface Doklad {
  format: FormatDokladu;
  syntax: string;
  profil?: string;
  proces?: string;
  druh: Druh;
  typKod?: string;
  /** Empty text when the document has none. */
  cislo: string;
  datumVystavenia?: string;
  datumSplatnosti?: string;
  datumDodania?: string;
  datumDanovy?: string;
  obdobie?: Obdobie;
  mena: string;
  menaDph?: string;
  kurz?: number;
  referencie: Referencie;
  poznamky: string[];
  dodavatel: Strana;
  odberatel: Strana;
  prijemcaPlatby?: Strana;
  danovyZastupca?: Strana;
  dodanie?: Dodanie;
  platba: Platba;
  zlavyPrirazky: ZlavaPrirazka[];
  polozky: Polozka[];
  rozpisDph: RiadokDph[];
  sumy: Sumy;
  prilohy: Priloha[];
  extra: ExtraUdaj[];
  /** Only on a document built from the file name alone. */
  neuplny?: boolean;
  /** Numbers of the file too long or too large to be held exactly; read as absent. */
  mimoRozsahu?: string[];
}

/** Sets an optional field only when the value is present, so absent stays absent. */
export function nastav<T extends object, K extends keyof T>(o: T, k: K, v: T[K] | undefined): void {
  if (v !== undefined) o[k] = v;
}

/** A party with nothing but its (empty) identifier list. */
export function novaStrana(): Strana {
  return { identifikatory: [] };
}

export function noveReferencie(): Referencie {
  return { predchadzajuce: [], ine: [] };
}

export function novaPolozka(): Polozka {
  return { nazov: '', zlavyPrirazky: [], klasifikacia: [], atributy: [] };
}

/** A document with every always-present field set to its empty value. */
export function novyDoklad(format: FormatDokladu, syntax: string, mena: string): Doklad {
  return {
    format,
    syntax,
    druh: 'faktura',
    cislo: '',
    mena,
    referencie: noveReferencie(),
    poznamky: [],
    dodavatel: novaStrana(),
    odberatel: novaStrana(),
    platba: { ucty: [] },
    zlavyPrirazky: [],
    polozky: [],
    rozpisDph: [],
    sumy: {},
    prilohy: [],
    extra: [],
  };
}

/** Where an entry came from. */
export interface Zdroj {
  nazov: string;
  relativna?: string;
  cesta?: string;
  velkost?: number;
  zmenene?: number;
  /** Encoding found when decoding the bytes; absent for empty and unreadable files. */
  kodovanie?: string;
  /** Set when the file is a PDF or an ISDOC package: the document was read from a file inside it. */
  obal?: ObalZdroja;
}

/**
 * The container an entry's document came out of. The container stays the entry's file (saved,
 * copied and backed up as it is); the entry's text is the inner invoice XML.
 */
export interface ObalZdroja {
  druh: 'pdf' | 'isdocx';
  /** Name of the inner file the document was read from; absent when none was found. */
  subor?: string;
  /** Other invoice files inside (a ZUGFeRD 1.0 beside a newer one). */
  ine?: string[];
  /** The PDF is encrypted: nothing inside was read. */
  sifrovany?: true;
}
