// What the page needs from where it runs: the desktop host or a plain browser. Start-up picks
// one (`zvolPlatformu`); a member only the desktop has is absent in a browser, so that the page
// shows or does the browser's own thing instead.
import type { Vstup } from '../pracovisko/stav';
import type { DruhCesty, NedavnaCesta } from './miesta';

export interface VysledokZapisu {
  zapisane: number;
  chyby: string[];
  /** Set when the files went out as one downloaded ZIP. */
  zip?: boolean;
  /** Where they went: the host's folder path, the browser folder's name, or the ZIP's name. */
  ciel?: string;
}

export interface VysledokKopie {
  skopirovane: number;
  preskocene: number;
  chyby: string[];
  ciel?: string;
}

export interface SuborNaZapis {
  relativna: string;
  data: Uint8Array;
}

export type ZipovyZapisovac = (subory: SuborNaZapis[]) => Uint8Array;

/** A file to copy into the target folder: from the host path `zdroj`, or (`nacitaj`) from its bytes. */
export interface KopiaZDisku {
  zdroj: string;
  relativna: string;
}

export interface KopiaZBajtov {
  relativna: string;
  nacitaj: () => Promise<Uint8Array>;
}

/** What the page does with the files the platform brings in; handed over once, at start-up. */
export interface Prijemca {
  /** Files picked in or dropped on a browser page. */
  vstupy(vstupy: Vstup[]): Promise<void>;
  /** Host paths chosen in a dialog, their kind known. */
  vybrane(cesty: NedavnaCesta[]): Promise<void>;
  /** Host paths handed over by a later start or dropped on the window. */
  odovzdane(cesty: string[]): Promise<void>;
  /** Reopens what the view this page replaces had open, when the host says it died. */
  obnov(): Promise<void>;
}

export interface Platforma {
  /** Starts taking files from outside the page into `prijemca`. */
  spusti(prijemca: Prijemca): void;
  /** Lets the user choose files to open. */
  otvorSubory(): Promise<void>;
  /** Lets the user choose a folder to open. */
  otvorPriecinok(): Promise<void>;
  /** Files dropped on the page; the host takes drops on its window itself. */
  pustene(dt: DataTransfer): void;
  /** Saves one file: a save dialog or a download. The saved path or name; null when cancelled. */
  ulozSubor(nazov: string, bajty: Uint8Array, typ: string, ucel?: 'ulozit' | 'export'): Promise<string | null>;
  /** Writes many files into a chosen folder, or as one downloaded ZIP; undefined when cancelled. */
  zapisSubory(subory: SuborNaZapis[], nazovZip: string, zip: ZipovyZapisovac, titulok: string): Promise<VysledokZapisu | undefined>;
  tlac(): Promise<void>;
  /** The machine's memory in bytes, when the platform tells it. */
  pamatStroja(): Promise<number | undefined>;
  /** True where the intake may start web workers: only the host's policy admits them. */
  readonly pracovniciPrijmu: boolean;

  /** Copies files on disk and writes the others into one chosen folder; undefined when cancelled. */
  readonly kopirujSubory?: (
    zDisku: KopiaZDisku[],
    titulok: string,
    zBajtov?: readonly KopiaZBajtov[],
  ) => Promise<(VysledokKopie & { zapisane: number }) | undefined>;
  /** Shows a saved file or a written folder in the desktop's file manager. */
  readonly ukazVSysteme?: (cesta: string) => void;
  /** Hands a file to the desktop's default application for its type; undefined when it opened, else why not. */
  readonly otvorVAplikacii?: (nazov: string, bajty: Uint8Array) => Promise<string | undefined>;
  /** Opens the product's web page in the desktop's browser. */
  readonly otvorWeb?: (jazyk: string) => Promise<void>;
  /** Host paths as they are now: their kind (null when gone), and reading them. */
  readonly cesty?: {
    druhy(cesty: string[]): Promise<(DruhCesty | null)[]>;
    vstupy(cesty: string[], rekurzivne: boolean): Promise<Vstup[]>;
  };
}
