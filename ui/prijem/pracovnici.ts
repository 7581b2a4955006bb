// A small pool of intake workers, made from the worker's script that the build embeds as text.
// Chunks go to the workers in turn and each worker answers in the order it was given them.
// Where workers cannot be made (a plain browser's policy, no Worker, a worker that failed),
// the intake reads on the page's thread with the same results.
import { platforma } from '../platforma/zvolena';
import type { UlohaPracovnika, VysledokSuboru } from './spravyPracovnika';
import type { Zdroj } from '../../core/model';

interface Pracovnik {
  w: Worker;
  cakajuce: Array<{ ok: (v: VysledokSuboru[]) => void; zle: (e: Error) => void }>;
}

let pool: Pracovnik[] | undefined;
let nedostupne = false;
let dalsi = 0;

function vytvor(): Pracovnik[] | undefined {
  if (nedostupne) return undefined;
  if (pool) return pool;
  try {
    if (!platforma().pracovniciPrijmu || typeof __PRACOVNIK_PRIJMU__ !== 'string' || typeof Worker !== 'function') throw new Error();
    const url = URL.createObjectURL(new Blob([__PRACOVNIK_PRIJMU__], { type: 'text/javascript' }));
    // One per core, at most three: the page's thread and the host share the cores with them.
    const n = Math.max(1, Math.min(3, globalThis.navigator?.hardwareConcurrency || 2));
    pool = Array.from({ length: n }, () => {
      const p: Pracovnik = { w: new Worker(url), cakajuce: [] };
      p.w.onmessage = (e: MessageEvent<VysledokSuboru[]>) => p.cakajuce.shift()?.ok(e.data);
      p.w.onerror = p.w.onmessageerror = () => zrus();
      return p;
    });
  } catch {
    nedostupne = true;
    return undefined;
  }
  return pool;
}

/** A worker that cannot start or broke: every waiting chunk is read on the page instead, and so is the rest. */
function zrus(): void {
  nedostupne = true;
  const p = pool ?? [];
  pool = undefined;
  for (const { w, cakajuce } of p) {
    w.terminate();
    for (const c of cakajuce.splice(0)) c.zle(new Error('pracovník zlyhal'));
  }
}

/** Hands the files of one chunk to the next worker; undefined when no worker serves. */
export function odosliPracovnikovi(bajty: Uint8Array[], zdroje: Zdroj[]): Promise<VysledokSuboru[]> | undefined {
  const p = vytvor();
  if (!p || bajty.length === 0) return undefined;
  const pracovnik = p[dalsi++ % p.length]!;
  // A view is sent with its whole buffer: a member of a stored archive would take the archive along.
  const vlastne = bajty.map((b) => (b.byteOffset === 0 && b.byteLength === b.buffer.byteLength ? b : b.slice()));
  const uloha: UlohaPracovnika = { bajty: vlastne, zdroje };
  return new Promise((ok, zle) => {
    pracovnik.cakajuce.push({ ok, zle });
    try {
      pracovnik.w.postMessage(uloha);
    } catch {
      zrus();
    }
  });
}
