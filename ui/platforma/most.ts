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

type ZBase64 = (this: Uint8Array, text: string) => { read: number; written: number };
const doPola = (Uint8Array.prototype as { setFromBase64?: ZBase64 }).setFromBase64;
// One buffer for the decoded answers, reused from batch to batch while an intake reads: a fresh
// one for each answer costs page faults on the page's thread and leaves tens of MB of garbage.
let dekodovane: Uint8Array | undefined;
let uvolnenie: ReturnType<typeof setTimeout> | undefined;

/** The bytes of an answer's Base64 text, valid until the next call (the caller copies out what it keeps). */
function docasneBajty(b64: string): Uint8Array {
  if (!doPola) return base64NaBajty(b64);
  const najviac = Math.ceil(b64.length / 4) * 3;
  if (!dekodovane || dekodovane.length < najviac) dekodovane = new Uint8Array(najviac);
  const { read, written } = doPola.call(dekodovane, b64);
  if (read !== b64.length) throw new Error('citaj_zo_zoznamu: neplatná odpoveď');
  clearTimeout(uvolnenie);
  uvolnenie = setTimeout(() => (dekodovane = undefined), 2000);
  return dekodovane.subarray(0, written);
}

/** A listed file read by its number: its bytes, or the fault that stopped reading it. */
type SuborZoZoznamu = Uint8Array | { chyba: string };

/** The files of the listed numbers, in their order; the answer comes from another process, so its shape is checked. */
async function citajZoZoznamu(cisla: number[]): Promise<SuborZoZoznamu[]> {
  const odpoved: unknown = await vyvolaj('citaj_zo_zoznamu', { cisla });
  const zle = (): Error => new Error('citaj_zo_zoznamu: neplatná odpoveď');
  const b64 = (odpoved as { bajty_b64?: unknown } | null)?.bajty_b64;
  if (typeof b64 !== 'string') throw zle();
  const telo = docasneBajty(b64);
  const dlzka = telo.length >= 4 ? new DataView(telo.buffer, telo.byteOffset).getUint32(0, true) : Infinity;
  if (4 + dlzka > telo.length) throw zle();
  const hlavicka: unknown = JSON.parse(new TextDecoder().decode(telo.subarray(4, 4 + dlzka)));
  if (!Array.isArray(hlavicka) || hlavicka.length !== cisla.length) throw zle();
  let od = 4 + dlzka;
  const subory = hlavicka.map((h: { velkost?: unknown; chyba?: unknown } | null): SuborZoZoznamu => {
    if (typeof h?.chyba === 'string') return { chyba: h.chyba };
    const n = h?.velkost;
    if (typeof n !== 'number' || !Number.isSafeInteger(n) || n < 0 || od + n > telo.length) throw zle();
    // Each file its own copy: an entry keeps its bytes, not the whole batch's.
    const b = telo.slice(od, od + n);
    od += n;
    return b;
  });
  if (od !== telo.length) throw zle();
  return subory;
}

/** What a batch read gave per path: bytes by the listing's number, or the answer of `nacitaj_subory` with its Base64. */
type Precitany = SuborZoZoznamu | NacitanySubor;

async function citajPolozky(polozky: PolozkaZoznamu[]): Promise<Map<string, Precitany>> {
  const cesty = polozky.map((p) => p.cesta);
  const cisla = polozky.map((p) => p.cislo);
  if (cisla.every((c): c is number => typeof c === 'number')) {
    try {
      const subory = await citajZoZoznamu(cisla);
      return new Map(cesty.map((c, j) => [c, subory[j]!]));
    } catch {
      // The older command reads the same files by path, only slower.
    }
  }
  return new Map((await citajDavku(cesty)).map((s) => [s.cesta, s]));
}

/** Input items for host paths: one listing call; reading in batches, each on first need. */
export async function vstupyZHostitela(cesty: string[], rekurzivne: boolean): Promise<Vstup[]> {
  const zoznam = await vyvolaj('zoznam_ciest', { cesty, rekurzivne });
  const davky = davkyCitania(zoznam);
  const davkaPolozky: number[] = [];
  davky.forEach((d, cislo) => d.forEach((i) => (davkaPolozky[i] = cislo)));
  const precitane = new Map<number, Promise<Map<string, Precitany>>>();
  // Each file's bytes once decoded; its Base64 text is then let go (a third more than the bytes).
  const bajtySuborov = new WeakMap<NacitanySubor, Uint8Array>();
  const zacni = (cislo: number): Promise<Map<string, Precitany>> => {
    let d = precitane.get(cislo);
    if (!d) {
      d = citajPolozky(davky[cislo]!.map((i) => zoznam[i]!));
      precitane.set(cislo, d);
    }
    return d;
  };
  const davka = (cislo: number): Promise<Map<string, Precitany>> => {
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
      // Later reads get the same bytes, as ZIP members do; readers only read them.
      if (s instanceof Uint8Array) return s;
      if (s.chyba) throw new Error(s.chyba);
      if (!('data_b64' in s)) throw new Error('nečitateľný súbor');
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
