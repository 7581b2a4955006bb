// The UI side of the host bridge: each operation calls a host command when the page runs
// in the desktop host, and falls back to the browser's own means in a plain browser.
import { bajtyNaBase64, base64NaBajty } from '../../core/base64';
import { priecinokCesty, zapamatajPriecinok, zapamatanyPriecinok, type Ucel } from './miesta';
import { mozeZapisatDoPriecinka, stiahni, vyberPriecinokNaZapis, zapisDoPriecinka } from './prehliadac';
import type {
  ArgumentyVolania,
  NacitanySubor,
  OdpovedPrikazu,
  PolozkaKopie,
  PolozkaZoznamu,
  PrikazHostitela,
  SuborBase64,
  UdalostiHostitela,
} from './prikazyHostitela';
import type { Vstup } from '../pracovisko/stav';

export interface HostMost {
  core: { invoke: (prikaz: string, argumenty?: object) => Promise<unknown> };
  event: { listen: (udalost: string, obsluha: (e: { payload: unknown }) => void) => unknown };
}

/** The host's bridge object; absent in a plain browser. */
export function most(): HostMost | undefined {
  return (globalThis as { __HOST__?: HostMost }).__HOST__;
}

export function podHostitelom(): boolean {
  return most() !== undefined;
}

/** Calls a host command; rejects outside the host or when the host rejects. */
export function vyvolaj<P extends PrikazHostitela>(prikaz: P, ...argumenty: ArgumentyVolania<P>): Promise<OdpovedPrikazu<P>> {
  const m = most();
  if (!m) return Promise.reject(new Error('bez hostiteľa'));
  return m.core.invoke(prikaz, argumenty[0]) as Promise<OdpovedPrikazu<P>>;
}

/** Listens to a host event. */
export function pocuvaj<U extends keyof UdalostiHostitela>(udalost: U, obsluha: (payload: UdalostiHostitela[U]) => void): void {
  most()?.event.listen(udalost, (e) => obsluha(e.payload as UdalostiHostitela[U]));
}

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

const DAVKA_CITANIA = 200;
// Bytes of the files of one read: the answer carries them as one Base64 text, a third larger.
const DAVKA_BAJTOV = 32 * 1024 * 1024;
const DAVKA_ZAPISU = 100;
const NA_NACITANIE = /\.(xml|isdoc)$/i;

/**
 * Batches of the listed files, by position: the files the intake loads go in order, at most 200
 * and 32 MB to a batch (a larger file alone); any other file (an archive, a PDF, an index) is
 * read alone, and only when something asks for it.
 */
function davkyCitania(zoznam: PolozkaZoznamu[]): number[][] {
  const davky: number[][] = [];
  let otvorena: number[] | undefined;
  let bajtov = 0;
  zoznam.forEach((p, i) => {
    if (!NA_NACITANIE.test(p.nazov)) {
      davky.push([i]);
      return;
    }
    if (!otvorena || otvorena.length >= DAVKA_CITANIA || (otvorena.length > 0 && bajtov + p.velkost > DAVKA_BAJTOV)) {
      otvorena = [];
      bajtov = 0;
      davky.push(otvorena);
    }
    otvorena.push(i);
    bajtov += p.velkost;
  });
  return davky;
}

function citajSubory(cesty: string[]): Promise<NacitanySubor[]> {
  return vyvolaj('nacitaj_subory', { cesty });
}

/** A batch whose answer failed as a whole is read again file by file: one file's fault stays its own. */
async function citajDavku(cesty: string[]): Promise<NacitanySubor[]> {
  try {
    return await citajSubory(cesty);
  } catch (e) {
    if (cesty.length === 1) throw e;
    const po = await Promise.all(
      cesty.map((cesta) =>
        citajSubory([cesta]).catch((chyba: unknown): NacitanySubor[] => [
          { cesta, nazov: '', velkost: 0, data_b64: '', chyba: chyba instanceof Error ? chyba.message : String(chyba) },
        ]),
      ),
    );
    return po.flat();
  }
}

/** Input items for host paths: one listing call; reading in batches, each on first need. */
export async function vstupyZHostitela(cesty: string[], rekurzivne: boolean): Promise<Vstup[]> {
  const zoznam = await vyvolaj('zoznam_ciest', { cesty, rekurzivne });
  const davky = davkyCitania(zoznam);
  const davkaPolozky: number[] = [];
  davky.forEach((d, cislo) => d.forEach((i) => (davkaPolozky[i] = cislo)));
  const precitane = new Map<number, Promise<Map<string, NacitanySubor>>>();
  // Each file's bytes once decoded; its Base64 text is then let go (a third more than the bytes).
  const bajtySuborov = new WeakMap<NacitanySubor, Uint8Array>();
  const davka = (cislo: number): Promise<Map<string, NacitanySubor>> => {
    let d = precitane.get(cislo);
    if (!d) {
      d = citajDavku(davky[cislo]!.map((i) => zoznam[i]!.cesta)).then((odpoved) => new Map(odpoved.map((s) => [s.cesta, s])));
      precitane.set(cislo, d);
    }
    return d;
  };
  return zoznam.map((p, i): Vstup => ({
    nazov: p.nazov,
    relativna: p.relativna,
    cesta: p.cesta,
    velkost: p.velkost,
    zmenene: p.zmenene_ms,
    nacitaj: async () => {
      const s = (await davka(davkaPolozky[i]!)).get(p.cesta);
      if (!s) throw new Error('nečitateľný súbor');
      if (s.chyba) throw new Error(s.chyba);
      // Later reads get the same bytes, as ZIP members do; readers only read them.
      let bajty = bajtySuborov.get(s);
      if (!bajty) {
        bajty = base64NaBajty(s.data_b64);
        bajtySuborov.set(s, bajty);
        s.data_b64 = '';
      }
      return bajty;
    },
  }));
}

/**
 * Subscribes to the host's hand-overs (later starts, dropped files) and takes the paths
 * queued before the page was ready. Each non-empty list of paths goes to `prijmi`.
 */
export function pripojHostitela(prijmi: (cesty: string[]) => void): void {
  if (!podHostitelom()) return;
  const odovzdaj = (cesty: string[]): void => {
    if (cesty.length > 0) prijmi(cesty);
  };
  pocuvaj('otvorit-subory', odovzdaj);
  pocuvaj('host://drag-drop', (p) => odovzdaj(p.paths));
  vyvolaj('cakajuce_subory').then(odovzdaj, () => undefined);
}

// Each dialog opens where the last one of its purpose was answered.
function zaciatok(ucel: Ucel): { priecinok?: string } {
  const priecinok = zapamatanyPriecinok(ucel);
  return priecinok ? { priecinok } : {};
}

/** The host's open-files dialog; cancelling gives an empty list. */
export async function vyberSubory(): Promise<string[]> {
  const cesty = await vyvolaj('vyber_subory', zaciatok('otvorit'));
  if (cesty[0]) zapamatajPriecinok('otvorit', priecinokCesty(cesty[0]));
  return cesty;
}

/** The host's folder dialog, titled for what the folder is for: opening it, or writing into it; null when cancelled. */
export async function vyberPriecinok(titulok: string, ucel: 'priecinok' | 'ciel' = 'priecinok'): Promise<string | null> {
  const cesta = await vyvolaj('vyber_priecinok', { titulok, ...zaciatok(ucel) });
  if (cesta !== null) zapamatajPriecinok(ucel, cesta);
  return cesta;
}

/**
 * Saves one file: the host's save dialog, or a download. Answers the saved path (under the host)
 * or the downloaded name; null only when the user cancelled.
 */
export async function ulozSubor(
  nazov: string,
  bajty: Uint8Array,
  typ: string,
  ucel: 'ulozit' | 'export' = 'ulozit',
): Promise<string | null> {
  if (!podHostitelom()) {
    stiahni(nazov, bajty, typ);
    return nazov;
  }
  const cesta = await vyvolaj('uloz_subor', {
    navrhNazvu: nazov,
    dataB64: bajtyNaBase64(bajty),
    ...zaciatok(ucel),
  });
  if (typeof cesta !== 'string') return null;
  zapamatajPriecinok(ucel, priecinokCesty(cesta));
  return cesta;
}

/**
 * Hands a file the window cannot show to the desktop's default application for its type; host
 * only. Undefined when it opened, else the reason (no application registered, say).
 */
export async function otvorVAplikacii(nazov: string, bajty: Uint8Array): Promise<string | undefined> {
  try {
    await vyvolaj('otvor_v_aplikacii', { nazov, dataB64: bajtyNaBase64(bajty) });
    return undefined;
  } catch (e) {
    return e instanceof Error ? e.message : String(e);
  }
}

/** For each path: a file, a folder, or null when it is gone. */
export function druhyCiest(cesty: string[]): Promise<('subor' | 'priecinok' | null)[]> {
  return vyvolaj('druhy_ciest', { cesty });
}

export function ukazVSysteme(cesta: string): void {
  vyvolaj('ukaz_v_systeme', { cesta }).catch(() => undefined);
}

/**
 * Writes many files: under the host into a chosen folder in chunks of 100; in a browser that
 * can write folders, file by file; otherwise as one downloaded ZIP. Undefined when cancelled.
 */
export async function zapisSubory(
  subory: SuborNaZapis[],
  nazovZip: string,
  zipovyZapisovac: ZipovyZapisovac,
  titulok: string,
): Promise<VysledokZapisu | undefined> {
  if (podHostitelom()) {
    const ciel = await vyberPriecinok(titulok, 'ciel');
    if (ciel === null) return undefined;
    const vysledok: VysledokZapisu = { zapisane: 0, chyby: [], ciel };
    for (let i = 0; i < subory.length; i += DAVKA_ZAPISU) {
      const kus = subory.slice(i, i + DAVKA_ZAPISU).map((s) => ({ relativna: s.relativna, data_b64: bajtyNaBase64(s.data) }));
      const r = await vyvolaj('zapis_subory', { ciel, subory: kus });
      vysledok.zapisane += r.zapisane;
      vysledok.chyby.push(...r.chyby);
    }
    ukazVSysteme(ciel);
    return vysledok;
  }
  if (subory.length > 1 && mozeZapisatDoPriecinka()) {
    let priecinok: FileSystemDirectoryHandle;
    try {
      priecinok = await vyberPriecinokNaZapis();
    } catch {
      return undefined;
    }
    return { ...(await zapisDoPriecinka(priecinok, subory)), ciel: priecinok.name };
  }
  stiahni(nazovZip, zipovyZapisovac(subory), 'application/zip');
  return { zapisane: subory.length, chyby: [], zip: true, ciel: nazovZip };
}

/**
 * Copies files on disk into a chosen folder and writes the others (ZIP members, files given
 * without a path) there from their bytes, read a chunk at a time; host only. Undefined when cancelled.
 */
export async function kopirujSubory(
  polozky: PolozkaKopie[],
  titulok: string,
  naZapis: ReadonlyArray<{ relativna: string; nacitaj: () => Promise<Uint8Array> }> = [],
): Promise<(VysledokKopie & { zapisane: number }) | undefined> {
  const ciel = await vyberPriecinok(titulok, 'ciel');
  if (ciel === null) return undefined;
  const r = polozky.length
    ? { ...(await vyvolaj('kopiruj_subory', { ciel, polozky })), zapisane: 0 }
    : { skopirovane: 0, preskocene: 0, chyby: [], zapisane: 0 };
  for (let i = 0; i < naZapis.length; i += DAVKA_ZAPISU) {
    const kus: SuborBase64[] = [];
    for (const s of naZapis.slice(i, i + DAVKA_ZAPISU)) {
      try {
        kus.push({ relativna: s.relativna, data_b64: bajtyNaBase64(await s.nacitaj()) });
      } catch (e) {
        r.chyby.push(`${s.relativna}: ${e instanceof Error ? e.message : String(e)}`);
      }
    }
    if (!kus.length) continue;
    const z = await vyvolaj('zapis_subory', { ciel, subory: kus });
    r.zapisane += z.zapisane;
    r.chyby.push(...z.chyby);
  }
  ukazVSysteme(ciel);
  return { ...r, ciel };
}

/** Asks the host to open the product's web page; false in a browser, where the link opens itself. */
export async function otvorWeb(jazyk: string): Promise<boolean> {
  if (!podHostitelom()) return false;
  await vyvolaj('otvor_web', { jazyk }).catch(() => undefined);
  return true;
}

export async function tlac(): Promise<void> {
  if (podHostitelom()) {
    try {
      await vyvolaj('tlacit');
      return;
    } catch {
      // The host could not print this page: the page's own print still can.
    }
  }
  window.print();
}
