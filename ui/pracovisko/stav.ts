// The workspace: the entries opened in this run and the view state every view reads.
// Only intake and actions change it; it lives in memory only.
import type { Doklad, Zdroj } from '../../core/model';
import type { Upozornenie } from '../../present/kontrola';

/** A file offered to the intake, before it is read. */
export interface Vstup {
  nazov: string;
  relativna?: string;
  cesta?: string;
  velkost?: number;
  zmenene?: number;
  /** The file's bytes; fails with an error whose message says why. */
  nacitaj: () => Promise<Uint8Array>;
  /** Set on ZIP members: what makes them the same file as another (`totoznostVstupu`). */
  totoznost?: string;
}

export type Integrita = 'ok' | 'zmena' | 'chyba';

/** Backup metadata of an entry. */
export interface ZalohaZaznamu {
  smer?: 'odoslane' | 'prijate';
  stav?: string;
  sha256?: string;
  integrita: Integrita | 'mimo';
  pdf?: { cesta: string; integrita: Integrita };
}

/** Summary of one verified backup. */
export interface SuhrnZalohy {
  firma: string;
  od?: string;
  do?: string;
  vytvorene?: string;
  dokladov: number;
  suborov: number;
  ok: number;
  zmenene: string[];
  chybajuce: string[];
  mimoIndexu: number;
}

/** A backup index as read from "index.json"; fields other than these are ignored. */
export interface IndexZalohy {
  format: 'vantor-efaktura-zaloha/1';
  firma?: string;
  od?: string;
  do?: string;
  vytvorene?: string;
  doklady: unknown[];
}

/** A backup found during intake, waiting for verification. */
export interface CakajucaZaloha {
  index: IndexZalohy;
  /** Folder of the index file, "/" separated; empty at the top. */
  koren: string;
  /** Every item of the same intake below `koren`, by path relative to it. */
  vsetky: Map<string, Vstup>;
}

/** One document, or one file that yielded no document. */
export interface Zaznam {
  id: number;
  zdroj: Zdroj;
  /**
   * What the entry keeps of its file: its bytes as read, or the text of an entry made from text
   * (the built-in sample); empty when the file cannot be XML. `textZaznamu` gives the text,
   * decoding the bytes again on each call; `maText` tells whether there is one without decoding.
   */
  readonly obsah: Uint8Array | string;
  doklad?: Doklad;
  chyba?: string;
  upozornenia: Upozornenie[];
  zaloha?: ZalohaZaznamu;
  /** The complete validation, set in the background after intake. */
  validacia?: StrucnaValidacia;
}

export interface StrucnaValidacia {
  /** True when no fatal finding was made. */
  platna: boolean;
  /** Official rule id, official flag and the line in the file when known. */
  nalezy: Array<{ kod: string; zavaznost: 'fatal' | 'warning'; riadok?: number }>;
  /** Why the document could not be validated at all. */
  nemozno?: string;
}

export interface Filter {
  text: string;
  rok?: string;
  mesiac?: string;
  od?: string;
  do?: string;
  firma?: string;
  druh?: string;
  splatnost?: 'uplynula' | 'buduca';
  sumaOd?: number;
  sumaDo?: number;
  format?: string;
  mena?: string;
  duplikat?: 'ano';
  smer?: 'odoslane' | 'prijate';
  integrita?: 'problem';
  stav?: 'chyby' | 'ok';
  validacia?: 'platna' | 'neplatna' | 'varovania' | 'nemozno';
  /** An official rule id the entry's validation found. */
  pravidlo?: string;
}

export interface Zoradenie {
  stlpec: string;
  zostupne: boolean;
}

export type Pohlad = 'uvod' | 'zoznam' | 'prehlad' | 'adresar' | 'detail';
export type DetailTab = 'doklad' | 'kontrola' | 'validacia' | 'strom' | 'surove';
export type RolaAdresara = 'odberatel' | 'dodavatel';

export interface Nacitavanie {
  n: number;
  spolu: number;
}

export interface Stav {
  polozky: Zaznam[];
  vstupy: Map<number, Vstup>;
  filter: Filter;
  zoradenie: Zoradenie;
  vybrane: Set<number>;
  pohlad: Pohlad;
  predosly: Pohlad;
  detailId: number;
  detailTab: DetailTab;
  nacitavanie?: Nacitavanie;
  zobrazene: Zaznam[];
  adresarRole: RolaAdresara[];
  adresarPrijemcovia: boolean;
  filtreOtvorene: boolean;
  zalohy: SuhrnZalohy[];
}

export const stav: Stav = {
  polozky: [],
  vstupy: new Map(),
  filter: { text: '' },
  zoradenie: { stlpec: 'datum', zostupne: true },
  vybrane: new Set(),
  pohlad: 'uvod',
  predosly: 'zoznam',
  detailId: 0,
  detailTab: 'doklad',
  zobrazene: [],
  adresarRole: ['odberatel'],
  adresarPrijemcovia: true,
  filtreOtvorene: false,
  zalohy: [],
};

let posledneId = 0;

/** Ids of entries made from bytes: counted from 1, never reset. */
export function dalsieId(): number {
  return ++posledneId;
}

const NAHODNE_OD = 1_000_000_000;

/** Entries of unreadable files take an id from their own range, apart from the counter. */
export function nahodneId(): number {
  return NAHODNE_OD + Math.floor(Math.random() * 100_000_000);
}

/** True for the id of an entry whose file could not be read. */
export function jeNahodneId(id: number): boolean {
  return id >= NAHODNE_OD;
}

let revizia = 0;

/**
 * The workspace's revision: raised whenever entries come, go or change. Everything derived from
 * the entries (the shown list, the filter choices, the totals, the search texts) is cached under
 * the revision it was built at, and rebuilt once it moves on.
 */
export function reviziaPracoviska(): number {
  return revizia;
}

/** Call after changing the entries; nothing derived from them is reused afterwards. */
export function zmenaPracoviska(): void {
  revizia++;
}

/** Clearing: entries, inputs, selection and backups go; filters but the backup ones stay. */
export function vymazStav(): void {
  stav.polozky = [];
  stav.vstupy.clear();
  stav.vybrane.clear();
  stav.zalohy = [];
  delete stav.filter.smer;
  delete stav.filter.integrita;
  stav.zobrazene = [];
  stav.pohlad = 'uvod';
  zmenaPracoviska();
}
