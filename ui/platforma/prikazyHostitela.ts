// What the desktop host answers to, in one place: each command's arguments and answer, and each
// event's payload. `vyvolaj` and `pocuvaj` are typed by these maps, so a command name, argument or
// answer the host does not have fails the type check. The host checks the same
// required arguments again, in its command table.

/** One listed file. */
export interface PolozkaZoznamu {
  /**
   * The host's form of the path: sent back as it is, never shown. A name that is not UTF-8 is
   * its display text, a NUL character and the Base64 of its bytes; `nazov` and `relativna` show it.
   */
  cesta: string;
  nazov: string;
  relativna: string;
  velkost: number;
  zmenene_ms: number;
  /** The number `citaj_zo_zoznamu` reads the file by; without it the file is read through `nacitaj_subory`. */
  cislo?: number;
}

/** One read file: its bytes as Base64, or why it could not be read. */
export interface NacitanySubor {
  cesta: string;
  nazov: string;
  velkost: number;
  data_b64: string;
  chyba: string | null;
}

/** A file to copy from the host path `zdroj` to `relativna` under the target folder. */
export interface PolozkaKopie {
  zdroj: string;
  relativna: string;
}

/** A file to write from its bytes to `relativna` under the target folder. */
export interface SuborBase64 {
  relativna: string;
  data_b64: string;
}

/** What the host keeps of a view whose process died (`obnova`). */
export interface ObnovaHostitela {
  /** How many times in a row the view died: 1 reopens at once, more waits for the user. */
  pad: number;
  znovu: string[];
  nedokoncene: string[];
}

/** Where a dialog opens: the last folder answered for the same purpose. */
interface Zaciatok {
  priecinok?: string;
}

type Bez = Record<string, never>;

/** Every host command: the arguments it takes and the answer it gives (null for "done"). */
export interface PrikazyHostitela {
  zoznam_ciest: { argumenty: { cesty: string[]; rekurzivne: boolean }; odpoved: PolozkaZoznamu[] };
  nacitaj_subory: { argumenty: { cesty: string[] }; odpoved: NacitanySubor[] };
  /**
   * Listed files by their numbers, as the Base64 of bytes: a 32-bit little-endian length, that many
   * bytes of a JSON array of `{velkost}` or `{velkost, chyba}` per number, then the files' bytes one after another.
   */
  citaj_zo_zoznamu: { argumenty: { cisla: number[] }; odpoved: { bajty_b64: string } };
  /** For each path: a file, a folder, or null when it is gone. */
  druhy_ciest: { argumenty: { cesty: string[] }; odpoved: ('subor' | 'priecinok' | null)[] };
  /** The save dialog and the write; the saved path, or null when cancelled. */
  uloz_subor: { argumenty: { navrhNazvu: string; dataB64: string } & Zaciatok; odpoved: string | null };
  /** With `preskocRovnake`, a file whose bytes are already there under its name is skipped, not numbered. */
  zapis_subory: {
    argumenty: { ciel: string; subory: SuborBase64[]; preskocRovnake?: boolean };
    odpoved: { zapisane: number; preskocene: number; chyby: string[] };
  };
  kopiruj_subory: {
    argumenty: { ciel: string; polozky: PolozkaKopie[] };
    odpoved: { skopirovane: number; preskocene: number; chyby: string[] };
  };
  /** The open-files dialog; an empty list when cancelled. */
  vyber_subory: { argumenty: Zaciatok; odpoved: string[] };
  /** The folder dialog, titled for what the folder is for; null when cancelled. */
  vyber_priecinok: { argumenty: { titulok?: string } & Zaciatok; odpoved: string | null };
  ukaz_v_systeme: { argumenty: { cesta: string }; odpoved: null };
  otvor_web: { argumenty: { jazyk: string }; odpoved: null };
  tlacit: { argumenty: Bez; odpoved: null };
  /** Rejects with the reason when no application opens the file. */
  otvor_v_aplikacii: { argumenty: { nazov: string; dataB64: string }; odpoved: null };
  /** Paths handed over before the page listened for them. */
  cakajuce_subory: { argumenty: Bez; odpoved: string[] };
  /** The machine's memory in bytes; 0 when it cannot be told. */
  pamat_stroja: { argumenty: Bez; odpoved: number };
  prijem_zacaty: { argumenty: { cesty: string[] }; odpoved: null };
  prijem_skonceny: { argumenty: { cesty: string[]; uspesny: boolean }; odpoved: null };
  vycisti_relaciu: { argumenty: Bez; odpoved: null };
  /** Null unless this page replaces one that died. */
  obnova: { argumenty: Bez; odpoved: ObnovaHostitela | null };
}

export type PrikazHostitela = keyof PrikazyHostitela;
export type ArgumentyPrikazu<P extends PrikazHostitela> = PrikazyHostitela[P]['argumenty'];
export type OdpovedPrikazu<P extends PrikazHostitela> = PrikazyHostitela[P]['odpoved'];

/** The arguments as a rest parameter: optional exactly when the command needs none. */
export type ArgumentyVolania<P extends PrikazHostitela> =
  Record<string, never> extends ArgumentyPrikazu<P> ? [argumenty?: ArgumentyPrikazu<P>] : [argumenty: ArgumentyPrikazu<P>];

/** The host's events and their payloads. */
export interface UdalostiHostitela {
  /** Paths handed over by a later start of the program. */
  'otvorit-subory': string[];
  /** A drop on the window; one that carries no files has no paths. */
  'host://drag-drop': { paths?: string[] };
}
