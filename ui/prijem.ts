// Intake: the one pipeline through which files from every source become workspace entries.
import { aktualizujNacitavanie } from './nacitavanie';
import { render } from './render';
import {
  dalsieId,
  nahodneId,
  stav,
  type CakajucaZaloha,
  type IndexZalohy,
  type SuhrnZalohy,
  type Vstup,
  type ZalohaZaznamu,
  type Zaznam,
  type Zdroj,
} from './stav';
import { zaznamyZBajtov, zaznamyZVysledku } from './zaznamy';
import { odosliPracovnikovi } from './pracovnici';
import type { VysledokSuboru } from './prijemPracovnik';
import { vstupyZoZip } from './zip';
import { overZalohu } from './zaloha/overenie';
import { rozpoznajIndex } from './zaloha/rozpoznanie';

const KUS = 60;

/** Backup recognition and verification, supplied by the backup module. */
export interface OverenieZaloh {
  rozpoznajIndex(text: string): IndexZalohy | undefined;
  overZalohu(z: CakajucaZaloha): Promise<{ suhrn: SuhrnZalohy; subory: Map<string, ZalohaZaznamu> }>;
}

// Backup verification is on from the start; pripojOverenieZaloh can still swap it.
let overenieZaloh: OverenieZaloh | undefined = { rozpoznajIndex, overZalohu };

/** Lets "index.json" files be recognized as backups and verified after loading. */
export function pripojOverenieZaloh(o: OverenieZaloh): void {
  overenieZaloh = o;
}

/** Path used to match files against a backup index: "/" separators, relative path else name. */
export function normalizovanaCesta(v: { relativna?: string; nazov: string }): string {
  return (v.relativna ?? v.nazov).replace(/\\/g, '/');
}

const FAKTURA = /\.(xml|isdoc)$/i;

async function cakajucaZaloha(indexVstup: Vstup, vsetky: Vstup[], o: OverenieZaloh): Promise<CakajucaZaloha | undefined> {
  let text: string;
  try {
    text = new TextDecoder('utf-8').decode(await indexVstup.nacitaj());
  } catch {
    return undefined;
  }
  const index = o.rozpoznajIndex(text);
  if (!index) return undefined;
  const cesta = normalizovanaCesta(indexVstup);
  const koren = cesta.includes('/') ? cesta.slice(0, cesta.lastIndexOf('/')) : '';
  const mapa = new Map<string, Vstup>();
  for (const v of vsetky) {
    const c = normalizovanaCesta(v);
    if (!koren) mapa.set(c, v);
    else if (c.startsWith(koren + '/')) mapa.set(c.slice(koren.length + 1), v);
  }
  return { index, koren, vsetky: mapa };
}

/** ZIP expansion and backup detection: the items to load and the pending backups. */
export async function rozbalVstupy(vstupy: Vstup[]): Promise<{ faktury: Vstup[]; zalohy: CakajucaZaloha[] }> {
  const vsetky: Vstup[] = [];
  for (const v of vstupy) {
    if (/\.zip$/i.test(v.nazov)) {
      try {
        vsetky.push(...vstupyZoZip(v.nazov, await v.nacitaj()));
        continue;
      } catch {
        // An archive that cannot be read stays a plain item, which nothing loads.
      }
    }
    vsetky.push(v);
  }
  const zalohy: CakajucaZaloha[] = [];
  if (overenieZaloh) {
    for (const v of vsetky) {
      if (v.nazov.toLowerCase() !== 'index.json') continue;
      const z = await cakajucaZaloha(v, vsetky, overenieZaloh);
      if (z) zalohy.push(z);
    }
  }
  const faktury = vsetky.filter((v) => FAKTURA.test(v.nazov) && !v.nazov.startsWith('.'));
  return { faktury, zalohy };
}

function zdrojZVstupu(v: Vstup): Zdroj {
  const z: Zdroj = { nazov: v.nazov };
  if (v.relativna !== undefined) z.relativna = v.relativna;
  if (v.cesta !== undefined) z.cesta = v.cesta;
  if (v.velkost !== undefined) z.velkost = v.velkost;
  if (v.zmenene !== undefined) z.zmenene = v.zmenene;
  return z;
}

function dovod(e: unknown): string {
  return e instanceof Error ? e.message : String(e);
}

/**
 * Lets the page handle events and repaint between chunks. A message, unlike a timer, is not
 * clamped or throttled, and a chunk takes longer than a frame, so a paint falls between chunks.
 */
function uvolni(): Promise<void> {
  if (typeof MessageChannel !== 'function') return new Promise((ok) => setTimeout(ok, 0));
  return new Promise((ok) => {
    const kanal = new MessageChannel();
    kanal.port1.onmessage = () => {
      kanal.port1.close();
      ok();
    };
    kanal.port2.postMessage(null);
  });
}

// Longest wait for a frame: a window that is not drawn (minimized, hidden) gives none.
const NAJDLHSIE_NA_SNIMKU = 500;

/**
 * Settles once the page has been drawn after this call: the next frame's callbacks run before
 * it is drawn, a message posted from them is taken after. At once in a hidden page.
 */
function poSnimke(): Promise<void> {
  if (typeof requestAnimationFrame !== 'function' || globalThis.document?.visibilityState === 'hidden') {
    return Promise.resolve();
  }
  return new Promise((ok) => {
    const casovac = setTimeout(ok, NAJDLHSIE_NA_SNIMKU);
    requestAnimationFrame(() => {
      void uvolni().then(() => {
        clearTimeout(casovac);
        ok();
      });
    });
  });
}

/** A chunk whose files are read; its entries are being made, in a worker or not yet. */
interface Kus {
  vstupy: Vstup[];
  zdroje: Zdroj[];
  bajty: PromiseSettledResult<Uint8Array>[];
  /** Items done once this chunk's entries are made. */
  hotovo: number;
  vPracovnikovi?: Promise<VysledokSuboru[]>;
}

// Chunks handed to the workers and not yet taken back: enough to keep each worker busy while
// the next chunk is read, few enough to keep the progress close to the truth.
const V_PRACOVNIKOCH = 8;

/** Makes the entries of a read chunk in file order, numbering them here whoever read them. */
async function dokonciKus(k: Kus, nove: Zaznam[]): Promise<void> {
  let zPracovnika: VysledokSuboru[] | undefined;
  try {
    zPracovnika = await k.vPracovnikovi;
  } catch {
    // The workers are gone: this chunk is read here like any other.
  }
  let m = 0;
  k.vstupy.forEach((v, j) => {
    const r = k.bajty[j]!;
    const zdroj = k.zdroje[j]!;
    let zaznamy: Zaznam[];
    if (r.status === 'rejected') {
      zaznamy = [{ id: nahodneId(), zdroj, xml: '', chyba: 'xml:' + dovod(r.reason), upozornenia: [] }];
    } else {
      const hotovy = zPracovnika?.[m++];
      try {
        zaznamy = hotovy ? zaznamyZVysledku(hotovy, r.value) : zaznamyZBajtov(r.value, zdroj);
      } catch (e) {
        // A fault in reading one document must not stop the intake and leave it hanging.
        zaznamy = [{ id: dalsieId(), zdroj, xml: '', chyba: 'parsovanie:' + dovod(e), upozornenia: [] }];
      }
    }
    for (const z of zaznamy) {
      stav.vstupy.set(z.id, v);
      nove.push(z);
    }
  });
}

/**
 * Reads the items in chunks and makes their entries; does not touch `polozky`. Under the host,
 * workers make the entries of a few chunks while the next chunk is read; the entries, their
 * order and ids, and the progress after each chunk are the same as when the page does it all.
 */
export async function nacitajZaznamy(faktury: Vstup[], poKuse?: (hotovo: number) => void): Promise<Zaznam[]> {
  const nove: Zaznam[] = [];
  const rozpracovane: Kus[] = [];
  // Workers may finish several chunks within one frame: each progress state is drawn before the next replaces it.
  let nakreslene: Promise<void> = Promise.resolve();
  const dokonciPrvy = async (): Promise<void> => {
    const k = rozpracovane.shift()!;
    await dokonciKus(k, nove);
    await nakreslene;
    poKuse?.(k.hotovo);
    nakreslene = poSnimke();
    await uvolni();
  };
  for (let i = 0; i < faktury.length; i += KUS) {
    const vstupy = faktury.slice(i, i + KUS);
    const bajty = await Promise.allSettled(vstupy.map((v) => v.nacitaj()));
    const zdroje = vstupy.map(zdrojZVstupu);
    const k: Kus = { vstupy, zdroje, bajty, hotovo: Math.min(i + vstupy.length, faktury.length) };
    const precitane: Uint8Array[] = [];
    const ichZdroje: Zdroj[] = [];
    bajty.forEach((r, j) => {
      if (r.status === 'fulfilled') {
        precitane.push(r.value);
        ichZdroje.push(zdroje[j]!);
      }
    });
    const vPracovnikovi = odosliPracovnikovi(precitane, ichZdroje);
    if (vPracovnikovi) k.vPracovnikovi = vPracovnikovi;
    rozpracovane.push(k);
    while (rozpracovane.length > (k.vPracovnikovi ? V_PRACOVNIKOCH : 0)) await dokonciPrvy();
  }
  while (rozpracovane.length) await dokonciPrvy();
  // The last state, all files read, is drawn too before the view moves on.
  await nakreslene;
  return nove;
}

/** Intake of a list of input items: expand, read, check, append, verify backups, choose the view. */
export async function pridajVstupy(vstupy: Vstup[]): Promise<void> {
  if (vstupy.length === 0) return;
  const { faktury, zalohy } = await rozbalVstupy(vstupy);
  if (faktury.length === 0 && zalohy.length === 0) return;
  const spolu = faktury.length;
  stav.nacitavanie = { n: 0, spolu };
  render();

  const nove = await nacitajZaznamy(faktury, (hotovo) => {
    stav.nacitavanie = { n: hotovo, spolu };
    aktualizujNacitavanie();
  });
  for (const z of nove) stav.polozky.push(z);

  if (overenieZaloh) {
    for (const z of zalohy) {
      const { suhrn, subory } = await overenieZaloh.overZalohu(z);
      stav.zalohy.push(suhrn);
      for (const zaznam of nove) {
        const meta = subory.get(normalizovanaCesta(zaznam.zdroj));
        if (meta) zaznam.zaloha = meta;
      }
    }
  }

  delete stav.nacitavanie;
  const jediny = stav.polozky.length === 1 ? stav.polozky[0] : undefined;
  if (jediny) {
    stav.pohlad = 'detail';
    stav.detailId = jediny.id;
    stav.detailTab = jediny.doklad ? 'doklad' : 'strom';
  } else if (nove.length === 1 && stav.pohlad === 'detail') {
    stav.detailId = nove[0]!.id;
  } else {
    stav.pohlad = 'zoznam';
  }
  render();
}
