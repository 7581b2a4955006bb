// Intake: the one pipeline through which files from every source become workspace entries.
import { aktualizujNacitavanie } from '../pohlady/nacitavanie';
import { prekresli } from '../ramec/prekreslenie';
import { ukazValidaciu } from '../pohlady/poValidacii';
import { bajtyPracoviska, rozpocet } from './rozpocet';
import { preloz } from '../slovnik';
import { hlasenieHotovo } from '../ramec/dialog';
import { html } from '../../present/html';
import { formatujVelkost } from '../../present/format';
import {
  dalsieId,
  jeNahodneId,
  nahodneId,
  stav,
  zmenaPracoviska,
  type CakajucaZaloha,
  type Vstup,
  type Zaznam,
} from '../pracovisko/stav';
import { overNaPozadi, overenieDokoncene } from './overenieNaPozadi';
import { poSnimke, uvolni } from '../ramec/snimka';
import type { Zdroj } from '../../core/model';
import { citaPracovnik, spracujUlohu, zaznamyZVysledku } from './zaznamy';
import { odosliPracovnikovi, vPozadi } from './pracovnici';
import type { VysledokSuboru } from './spravyPracovnika';
import { LIMITY_ZIP, precitajZip, totoznostClena, vstupyClenov, type ClenZip } from './zip';
import { overZalohu } from './zaloha/overenie';
import { rozpoznajIndex } from './zaloha/rozpoznanie';

const KUS = 60;

/** Path used to match files against a backup index: "/" separators, relative path else name. */
export function normalizovanaCesta(v: { relativna?: string; nazov: string }): string {
  return (v.relativna ?? v.nazov).replace(/\\/g, '/');
}

/** Files intake reads: invoices, PDFs that may carry one, ISDOC packages. */
const FAKTURA = /\.(xml|isdoc|pdf|isdocx)$/i;

/** True when the members are an ISDOC package's: a manifest naming the main document. */
function jeBalikIsdoc(clenovia: ClenZip[]): boolean {
  const m = clenovia.find((c) => c.cesta.toLowerCase() === 'manifest.xml');
  return !!m && /<([\w.-]+:)?maindocument\b/.test(new TextDecoder('utf-8').decode(m.data.subarray(0, 64 * 1024)));
}

/** The PDFs a backup index lists beside its invoices: printouts, checked against the index, not read as invoices. */
function pdfZaloh(zalohy: CakajucaZaloha[]): Set<Vstup> {
  const pdf = new Set<Vstup>();
  for (const z of zalohy) {
    for (const d of z.index.doklady) {
      const subory = (d as { subory?: unknown } | null)?.subory;
      if (!Array.isArray(subory)) continue;
      for (const s of subory as Array<{ typ?: unknown; cesta?: unknown } | null>) {
        const v = typeof s?.cesta === 'string' && s.typ !== 'xml' ? z.vsetky.get(s.cesta) : undefined;
        if (v && /\.pdf$/i.test(v.nazov)) pdf.add(v);
      }
    }
  }
  return pdf;
}

async function cakajucaZaloha(indexVstup: Vstup, vsetky: Vstup[]): Promise<CakajucaZaloha | undefined> {
  let text: string;
  try {
    text = new TextDecoder('utf-8').decode(await indexVstup.nacitaj());
  } catch {
    return undefined;
  }
  const index = rozpoznajIndex(text);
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

/** What makes two items the same file: path, size and modification time; a member, its archive and its path. */
export function totoznostVstupu(v: Vstup): string | undefined {
  if (v.totoznost !== undefined) return v.totoznost;
  if (v.cesta !== undefined) return `c\0${v.cesta}\0${v.velkost}\0${v.zmenene}`;
  // A browser's file: no path on disk, only the relative path it was given with.
  if (v.zmenene !== undefined) return `p\0${v.relativna ?? v.nazov}\0${v.velkost}\0${v.zmenene}`;
  return undefined;
}

/** Limits of one intake: the bytes it may still take and the files already open. */
export interface ObmedzeniaPrijmu {
  /** Bytes of files and unpacked members the intake may still take. */
  zostava: () => number;
  /** Takes bytes from what remains. */
  vezmi: (bajtov: number) => void;
  /** True for the identity of a file the workspace or this intake already has; else this intake has it now. */
  otvoreny: (totoznost: string) => boolean;
}

/** What an intake left out, for the one message that names it. */
export interface Vynechane {
  /** Files not read: over the byte budget. */
  subory: string[];
  /** Archives whose members stopped at the byte budget. */
  archivy: string[];
  /** Files already open. */
  otvorene: number;
}

/** ZIP expansion and backup detection: the items to load and the pending backups. */
export async function rozbalVstupy(
  vstupy: Vstup[],
  obmedzenia?: ObmedzeniaPrijmu,
): Promise<{ faktury: Vstup[]; zalohy: CakajucaZaloha[]; vynechane: Vynechane }> {
  const vynechane: Vynechane = { subory: [], archivy: [], otvorene: 0 };
  const bezNich = new Set<Vstup>();
  // Files are counted before archives: an archive is where bytes multiply, it takes what they leave.
  if (obmedzenia) {
    for (const v of vstupy) {
      if (/\.zip$/i.test(v.nazov) || !FAKTURA.test(v.nazov) || v.nazov.startsWith('.')) continue;
      const t = totoznostVstupu(v);
      if (t !== undefined && obmedzenia.otvoreny(t)) {
        vynechane.otvorene++;
        bezNich.add(v);
      } else if ((v.velkost ?? 0) > obmedzenia.zostava()) {
        vynechane.subory.push(v.relativna ?? v.nazov);
        bezNich.add(v);
      } else {
        obmedzenia.vezmi(v.velkost ?? 0);
      }
    }
  }
  const vsetky: Vstup[] = [];
  const balicky = new Set<Vstup>();
  for (const v of vstupy) {
    if (/\.zip$/i.test(v.nazov)) {
      try {
        const archiv = totoznostVstupu(v);
        const bajty = await v.nacitaj();
        const limity = obmedzenia ? { ...LIMITY_ZIP, spolu: Math.min(LIMITY_ZIP.spolu, obmedzenia.zostava()) } : LIMITY_ZIP;
        // Members already open are neither unpacked nor counted.
        const preskoc =
          obmedzenia && archiv !== undefined
            ? (cesta: string): boolean => {
                const opakovany = FAKTURA.test(cesta) && obmedzenia.otvoreny(totoznostClena(archiv, cesta));
                if (opakovany) vynechane.otvorene++;
                return opakovany;
              }
            : undefined;
        const { clenovia, orezany } = precitajZip(bajty, limity, preskoc);
        if (jeBalikIsdoc(clenovia)) {
          // A package under a ZIP's name is one document: its reader unpacks it again and counts what it takes.
          vsetky.push(v);
          balicky.add(v);
          continue;
        }
        const nove = vstupyClenov(v.nazov, clenovia, archiv);
        if (obmedzenia) {
          for (const c of nove) obmedzenia.vezmi(c.velkost ?? 0);
          if (orezany) vynechane.archivy.push(v.relativna ?? v.nazov);
        }
        vsetky.push(...nove);
        continue;
      } catch {
        // An archive that cannot be read stays a plain item, which nothing loads.
      }
    }
    vsetky.push(v);
  }
  const zalohy: CakajucaZaloha[] = [];
  for (const v of vsetky) {
    if (v.nazov.toLowerCase() !== 'index.json') continue;
    const z = await cakajucaZaloha(v, vsetky);
    if (z) zalohy.push(z);
  }
  for (const v of pdfZaloh(zalohy)) bezNich.add(v);
  const faktury = vsetky.filter((v) => (balicky.has(v) || FAKTURA.test(v.nazov)) && !v.nazov.startsWith('.') && !bezNich.has(v));
  return { faktury, zalohy, vynechane };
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

/** A chunk whose files are read; its entries are being made, in a worker or not yet. */
interface Kus {
  vstupy: Vstup[];
  zdroje: Zdroj[];
  bajty: PromiseSettledResult<Uint8Array>[];
  /** Per item: its entries are made by a worker. */
  uPracovnika: boolean[];
  /** Items done once this chunk's entries are made. */
  hotovo: number;
  vPracovnikovi: Promise<VysledokSuboru[]>;
}

// Chunks handed to the workers and not yet taken back: enough to keep each worker busy while
// the next chunk is read, few enough to keep the progress close to the truth.
const V_PRACOVNIKOCH = 8;

/** Makes the entries of a read chunk in file order, numbering them here whoever read them; gives the bytes containers unpacked. */
async function dokonciKus(k: Kus, nove: Zaznam[]): Promise<number> {
  const zPracovnika = await k.vPracovnikovi;
  let m = 0;
  let rozbalene = 0;
  k.vstupy.forEach((v, j) => {
    const r = k.bajty[j]!;
    const zdroj = k.zdroje[j]!;
    let zaznamy: Zaznam[];
    if (r.status === 'rejected') {
      zaznamy = [{ id: nahodneId(), zdroj, obsah: '', chyba: 'xml:' + dovod(r.reason), upozornenia: [] }];
    } else {
      // Bytes that cannot be XML were not worth a copy to a worker: their entries are made here.
      const hotovy = k.uPracovnika[j] ? zPracovnika[m++]! : spracujUlohu({ bajty: [r.value], zdroje: [zdroj] })[0]!;
      if ('rozbalene' in hotovy) rozbalene += hotovy.rozbalene ?? 0;
      try {
        zaznamy = zaznamyZVysledku(hotovy, r.value);
      } catch (e) {
        // A fault in reading one document must not stop the intake and leave it hanging.
        zaznamy = [{ id: dalsieId(), zdroj, obsah: '', chyba: 'parsovanie:' + dovod(e), upozornenia: [] }];
      }
    }
    for (const z of zaznamy) {
      stav.vstupy.set(z.id, v);
      nove.push(z);
    }
  });
  return rozbalene;
}

/**
 * Reads the items in chunks and makes their entries; does not touch `polozky`. Under the host,
 * workers make the entries of a few chunks while the next chunk is read; the entries, their
 * order and ids, and the progress after each chunk are the same as when the page does it all.
 * What PDFs and packages unpack is taken from the intake's budget.
 */
export async function nacitajZaznamy(
  faktury: Vstup[],
  poKuse?: (hotovo: number) => void,
  obmedzenia?: ObmedzeniaPrijmu,
): Promise<Zaznam[]> {
  const nove: Zaznam[] = [];
  const rozpracovane: Kus[] = [];
  // Workers may finish several chunks within one frame: each progress state is drawn before the next replaces it.
  let nakreslene: Promise<void> = Promise.resolve();
  const dokonciPrvy = async (): Promise<void> => {
    const k = rozpracovane.shift()!;
    const rozbalene = await dokonciKus(k, nove);
    obmedzenia?.vezmi(rozbalene);
    await nakreslene;
    poKuse?.(k.hotovo);
    nakreslene = poSnimke();
    await uvolni();
  };
  for (let i = 0; i < faktury.length; i += KUS) {
    const vstupy = faktury.slice(i, i + KUS);
    const bajty = await Promise.allSettled(vstupy.map((v) => v.nacitaj()));
    const zdroje = vstupy.map(zdrojZVstupu);
    // Bytes that can be neither XML nor a container are not worth a copy to a worker: the page answers them at once.
    const uPracovnika = bajty.map((r) => r.status === 'fulfilled' && citaPracovnik(r.value));
    const precitane: Uint8Array[] = [];
    const ichZdroje: Zdroj[] = [];
    bajty.forEach((r, j) => {
      if (r.status === 'fulfilled' && uPracovnika[j]) {
        precitane.push(r.value);
        ichZdroje.push(zdroje[j]!);
      }
    });
    const vPracovnikovi = odosliPracovnikovi(precitane, ichZdroje, obmedzenia?.zostava());
    const k: Kus = { vstupy, zdroje, bajty, uPracovnika, hotovo: Math.min(i + vstupy.length, faktury.length), vPracovnikovi };
    rozpracovane.push(k);
    while (rozpracovane.length > (vPozadi() ? V_PRACOVNIKOCH : 0)) await dokonciPrvy();
  }
  while (rozpracovane.length) await dokonciPrvy();
  // The last state, all files read, is drawn too before the view moves on.
  await nakreslene;
  return nove;
}

// Files taken by intakes still running, so that two intakes at once do not add one file twice.
const vPrijme = new Set<string>();

/** The limits of a new intake: the workspace's files as they are now, the bytes it may take. */
function obmedzeniaPrijmu(): { obmedzenia: ObmedzeniaPrijmu; uvolni: () => void } {
  const otvorene = new Set<string>();
  for (const z of stav.polozky) {
    // A file that could not be read may be given again once it can.
    if (jeNahodneId(z.id)) continue;
    const v = stav.vstupy.get(z.id);
    const t = v && totoznostVstupu(v);
    if (t !== undefined) otvorene.add(t);
  }
  const pracovisko = bajtyPracoviska();
  const moje: string[] = [];
  let vzate = 0;
  return {
    obmedzenia: {
      zostava: () => Math.max(0, rozpocet.bajtov - pracovisko - rozpocet.vyhradene),
      vezmi: (bajtov) => {
        vzate += bajtov;
        rozpocet.vyhradene += bajtov;
      },
      otvoreny: (t) => {
        if (otvorene.has(t) || vPrijme.has(t)) return true;
        vPrijme.add(t);
        moje.push(t);
        return false;
      },
    },
    // Once the entries are in the workspace they count there.
    uvolni: () => {
      rozpocet.vyhradene -= vzate;
      for (const t of moje) vPrijme.delete(t);
    },
  };
}

const NAJVIAC_MIEN = 5;

function zoznamMien(mena: string[]): string {
  const ukazane = mena.slice(0, NAJVIAC_MIEN).join(', ');
  return mena.length > NAJVIAC_MIEN ? preloz('aDalsie', { zoznam: ukazane, n: mena.length - NAJVIAC_MIEN }) : ukazane;
}

/** One message for all that an intake left out, or nothing when it left out nothing. */
function oznamVynechane(v: Vynechane): void {
  const riadky: string[] = [];
  if (v.archivy.length) riadky.push(preloz('archivyOrezane', { limit: formatujVelkost(rozpocet.bajtov), zoznam: zoznamMien(v.archivy) }));
  if (v.subory.length) riadky.push(preloz('suboryVynechane', { limit: formatujVelkost(rozpocet.bajtov), zoznam: zoznamMien(v.subory) }));
  if (v.otvorene) riadky.push(preloz('uzOtvorene', { n: v.otvorene }));
  if (riadky.length) hlasenieHotovo(html`${riadky.map((r, i) => html`${i ? html`<br>` : ''}${r}`)}`);
}

/** Intake of a list of input items: expand, read, check, append, verify backups, choose the view. */
export async function pridajVstupy(vstupy: Vstup[]): Promise<void> {
  if (vstupy.length === 0) return;
  const { obmedzenia, uvolni } = obmedzeniaPrijmu();
  try {
    await prijmi(vstupy, obmedzenia);
  } finally {
    uvolni();
  }
}

async function prijmi(vstupy: Vstup[], obmedzenia: ObmedzeniaPrijmu): Promise<void> {
  const { faktury, zalohy, vynechane } = await rozbalVstupy(vstupy, obmedzenia);
  if (faktury.length === 0 && zalohy.length === 0) {
    oznamVynechane(vynechane);
    return;
  }
  const spolu = faktury.length;
  stav.nacitavanie = { n: 0, spolu };
  prekresli();

  const nove = await nacitajZaznamy(
    faktury,
    (hotovo) => {
      stav.nacitavanie = { n: hotovo, spolu };
      aktualizujNacitavanie();
    },
    obmedzenia,
  );
  for (const z of nove) stav.polozky.push(z);
  overNaPozadi(nove);
  // The views show the verdicts once they are all there.
  void overenieDokoncene().then(ukazValidaciu);
  zmenaPracoviska();

  for (const z of zalohy) {
    const { suhrn, subory } = await overZalohu(z);
    stav.zalohy.push(suhrn);
    for (const zaznam of nove) {
      const meta = subory.get(normalizovanaCesta(zaznam.zdroj));
      if (meta) zaznam.zaloha = meta;
    }
    zmenaPracoviska();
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
  // The user may be working with a control while the intake runs.
  prekresli(true);
  oznamVynechane(vynechane);
}
