// A small pool of intake workers, made from the worker's script that the build embeds as text.
// Where workers cannot be made (a plain browser's policy, no Worker, a worker that failed),
// the intake reads on the page's thread with the same results.
import { podHostitelom } from './most';
import type { UlohaPracovnika, VysledokSuboru } from './prijemPracovnik';
import type { Zdroj } from './stav';

declare const __PRACOVNIK_PRIJMU__: string | undefined;

let pool: Worker[] | undefined;
let nedostupne = false;

function vytvor(): Worker[] | undefined {
  if (nedostupne) return undefined;
  if (pool) return pool;
  try {
    // Only the host's policy admits blob: workers; the standalone copy's would refuse them loudly.
    if (!podHostitelom() || typeof __PRACOVNIK_PRIJMU__ !== 'string' || typeof Worker !== 'function') throw new Error();
    const url = URL.createObjectURL(new Blob([__PRACOVNIK_PRIJMU__], { type: 'text/javascript' }));
    // One per core but the page's own, which keeps the host answers and the painting; at least
    // two, at most three (the engine may report more cores than the machine has).
    const jadra = globalThis.navigator?.hardwareConcurrency || 2;
    const n = Math.max(2, Math.min(3, jadra - 1));
    pool = Array.from({ length: n }, () => new Worker(url));
  } catch {
    nedostupne = true;
    return undefined;
  }
  return pool;
}

function zrus(): void {
  nedostupne = true;
  for (const w of pool ?? []) w.terminate();
  pool = undefined;
}

function posli(w: Worker, u: UlohaPracovnika): Promise<VysledokSuboru[]> {
  return new Promise((ok, zle) => {
    const hotovo = (): void => {
      w.onmessage = null;
      w.onerror = null;
      w.onmessageerror = null;
    };
    w.onmessage = (e: MessageEvent<VysledokSuboru[]>) => {
      hotovo();
      ok(e.data);
    };
    w.onerror = w.onmessageerror = () => {
      hotovo();
      zle(new Error('pracovník zlyhal'));
    };
    w.postMessage(u);
  });
}

/**
 * Reads the files of one chunk in the workers, split evenly and answered in file order;
 * undefined when no worker serves (the caller then reads on its own thread).
 */
export async function spracujVPracovnikoch(bajty: Uint8Array[], zdroje: Zdroj[]): Promise<VysledokSuboru[] | undefined> {
  const p = vytvor();
  if (!p || bajty.length === 0) return undefined;
  const na = Math.ceil(bajty.length / p.length);
  const ulohy: Promise<VysledokSuboru[]>[] = [];
  for (let i = 0, k = 0; i < bajty.length; i += na, k++) {
    ulohy.push(posli(p[k]!, { bajty: bajty.slice(i, i + na), zdroje: zdroje.slice(i, i + na) }));
  }
  try {
    return (await Promise.all(ulohy)).flat();
  } catch {
    // A worker that cannot start (a policy that refuses blob: workers) or broke: read in the page from now on.
    zrus();
    return undefined;
  }
}
