// The page's side of the host bridge: calling the host's commands, hearing its events, and
// reading host paths into the intake.
import { base64NaBajty } from '../../core/base64';
import type {
  ArgumentyVolania,
  NacitanySubor,
  OdpovedPrikazu,
  PolozkaZoznamu,
  PrikazHostitela,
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

const DAVKA_CITANIA = 200;
// Bytes of the files of one read: the answer carries them as one Base64 text, a third larger.
const DAVKA_BAJTOV = 32 * 1024 * 1024;
const NA_NACITANIE = /\.(xml|isdoc|pdf|isdocx)$/i;

/**
 * Batches of the listed files, by position: the files the intake loads go in order, at most 200
 * and 32 MB to a batch (a larger file alone); any other file (an archive, an index) is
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
  const zacni = (cislo: number): Promise<Map<string, NacitanySubor>> => {
    let d = precitane.get(cislo);
    if (!d) {
      d = citajDavku(davky[cislo]!.map((i) => zoznam[i]!.cesta)).then((odpoved) => new Map(odpoved.map((s) => [s.cesta, s])));
      precitane.set(cislo, d);
    }
    return d;
  };
  const davka = (cislo: number): Promise<Map<string, NacitanySubor>> => {
    const d = zacni(cislo);
    // The host reads the next batch of the intake's files while this one is taken apart.
    const dalsia = davky[cislo + 1];
    if (dalsia && NA_NACITANIE.test(zoznam[dalsia[0]!]!.nazov)) void zacni(cislo + 1).catch(() => undefined);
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
  // Payloads come from another process: their shape is checked, not assumed.
  const odovzdaj = (cesty: unknown): void => {
    if (Array.isArray(cesty) && cesty.length > 0) prijmi(cesty.filter((c): c is string => typeof c === 'string'));
  };
  pocuvaj('otvorit-subory', odovzdaj);
  pocuvaj('host://drag-drop', (p) => odovzdaj(p?.paths));
  vyvolaj('cakajuce_subory').then(odovzdaj, () => undefined);
}
