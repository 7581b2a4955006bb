// The intake's workers: a small pool of web workers made from the worker's script that the build
// embeds as text, or, where workers cannot be made (a plain browser's policy, no Worker, a worker
// that failed), one stand-in with a worker's interface that does the same job on the page's
// thread. Chunks go to the workers in turn and each answers in the order it was given them.
import { platforma } from '../platforma/zvolena';
import type { Odpoved, Uloha, VysledokSuboru } from './spravyPracovnika';
import type { Zdroj } from '../../core/model';
import type { StrucnaValidacia } from '../pracovisko/stav';
import { vykonajUlohu } from './ulohaPracovnika';

/** What the pool uses of a worker. */
interface RozhraniePracovnika {
  /** True for a web worker: it reads while the page goes on. */
  readonly vPozadi: boolean;
  onmessage: ((e: { data: Odpoved }) => void) | null;
  onerror: (() => void) | null;
  onmessageerror: (() => void) | null;
  postMessage(uloha: Uloha): void;
  terminate(): void;
}

/** A worker on the page's thread: the job is done at once, the answer comes as a worker's would. */
class PracovnikNaStranke implements RozhraniePracovnika {
  readonly vPozadi = false;
  onmessage: ((e: { data: Odpoved }) => void) | null = null;
  onerror: (() => void) | null = null;
  onmessageerror: (() => void) | null = null;

  postMessage(uloha: Uloha): void {
    const data = vykonajUlohu(uloha);
    queueMicrotask(() => this.onmessage?.({ data }));
  }

  terminate(): void {
    this.onmessage = null;
  }
}

/**
 * A job's bytes copied once into one buffer that is handed over, each file or content a view onto
 * it (the views arrive as views of the worker's buffer): cloning dozens of arrays one by one took
 * the page's thread two to four times as long per job, and the worker copied each again. The page
 * keeps its own bytes; texts go as they are.
 */
function vJednom<T extends Uint8Array | string>(casti: readonly T[]): { casti: T[]; buffer: ArrayBuffer } {
  let spolu = 0;
  for (const c of casti) if (typeof c !== 'string') spolu += c.length;
  const buffer = new ArrayBuffer(spolu);
  let od = 0;
  const vysledok = casti.map((c) => {
    if (typeof c === 'string') return c;
    const v = new Uint8Array(buffer, od, c.length);
    v.set(c);
    od += c.length;
    return v as T;
  });
  return { casti: vysledok, buffer };
}

/** A web worker; what it is given goes in one buffer handed over. */
class PracovnikVPozadi implements RozhraniePracovnika {
  readonly vPozadi = true;
  private readonly w: Worker;

  constructor(url: string) {
    this.w = new Worker(url);
  }

  set onmessage(f: ((e: { data: Odpoved }) => void) | null) {
    this.w.onmessage = f;
  }

  set onerror(f: (() => void) | null) {
    this.w.onerror = f;
  }

  set onmessageerror(f: (() => void) | null) {
    this.w.onmessageerror = f;
  }

  postMessage(uloha: Uloha): void {
    if ('obsahy' in uloha) {
      const { casti, buffer } = vJednom(uloha.obsahy);
      this.w.postMessage({ obsahy: casti }, [buffer]);
    } else {
      const { casti, buffer } = vJednom(uloha.bajty);
      this.w.postMessage({ ...uloha, bajty: casti }, [buffer]);
    }
  }

  terminate(): void {
    this.w.terminate();
  }
}

interface Pracovnik {
  w: RozhraniePracovnika;
  cakajuce: Array<{ uloha: Uloha; ok: (v: Odpoved) => void }>;
}

let pool: Pracovnik[] | undefined;
let dalsi = 0;

function pripoj(w: RozhraniePracovnika): Pracovnik {
  const p: Pracovnik = { w, cakajuce: [] };
  w.onmessage = (e) => p.cakajuce.shift()?.ok(e.data);
  w.onerror = w.onmessageerror = () => zrus();
  return p;
}

function naStranke(): Pracovnik[] {
  return [pripoj(new PracovnikNaStranke())];
}

function skutocni(): Pracovnik[] | undefined {
  try {
    if (!platforma().pracovniciPrijmu || typeof __PRACOVNIK_PRIJMU__ !== 'string' || typeof Worker !== 'function') return undefined;
    const url = URL.createObjectURL(new Blob([__PRACOVNIK_PRIJMU__], { type: 'text/javascript' }));
    // WebKit reports 4 cores for any machine under 8 (and 8 above): two workers beside the page's
    // thread there, three on a larger machine. Each worker compiles the whole reader for itself.
    const n = (globalThis.navigator?.hardwareConcurrency ?? 0) >= 8 ? 3 : 2;
    return Array.from({ length: n }, () => pripoj(new PracovnikVPozadi(url)));
  } catch {
    return undefined;
  }
}

function vytvor(): Pracovnik[] {
  if (!pool) pool = skutocni() ?? naStranke();
  return pool;
}

/** A worker that broke: every worker goes, and what they were given is done by the stand-in. */
function zrus(): void {
  const stare = pool ?? [];
  pool = naStranke();
  for (const { w, cakajuce } of stare) {
    w.terminate();
    for (const c of cakajuce.splice(0)) posli(c.uloha).then(c.ok);
  }
}

function posli(uloha: Uloha): Promise<Odpoved> {
  const p = vytvor();
  const pracovnik = p[dalsi++ % p.length]!;
  return new Promise((ok) => {
    pracovnik.cakajuce.push({ uloha, ok });
    try {
      pracovnik.w.postMessage(uloha);
    } catch {
      zrus();
    }
  });
}

/** True while web workers read in the background; the stand-in reads on the page at once. */
export function vPozadi(): boolean {
  return vytvor().every((p) => p.w.vPozadi);
}

/** Hands the files of one chunk to the next worker; a container in it unpacks at most `rozbalitNajviac` bytes. */
export function odosliPracovnikovi(bajty: Uint8Array[], zdroje: Zdroj[], rozbalitNajviac?: number): Promise<VysledokSuboru[]> {
  if (bajty.length === 0) return Promise.resolve([]);
  return posli(rozbalitNajviac === undefined ? { bajty, zdroje } : { bajty, zdroje, rozbalitNajviac }) as Promise<VysledokSuboru[]>;
}

/** Hands entries' contents to the next worker for their complete validation. */
export function overVPracovnikovi(obsahy: Array<Uint8Array | string>): Promise<StrucnaValidacia[]> {
  return posli({ obsahy }) as Promise<StrucnaValidacia[]>;
}
