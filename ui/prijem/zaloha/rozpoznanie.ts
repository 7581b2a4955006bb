// Recognition of a backup index: only an "index.json" of the archive's own format counts.
import type { IndexZalohy } from '../../pracovisko/stav';

export const FORMAT_ZALOHY = 'vantor-efaktura-zaloha/1';

function text(v: unknown): string | undefined {
  return typeof v === 'string' ? v : undefined;
}

/** The index object, or nothing for any text that is not a backup index of this format. */
export function rozpoznajIndex(obsah: string): IndexZalohy | undefined {
  let o: unknown;
  try {
    o = JSON.parse(obsah.charCodeAt(0) === 0xfeff ? obsah.slice(1) : obsah);
  } catch {
    return undefined;
  }
  if (typeof o !== 'object' || o === null || Array.isArray(o)) return undefined;
  const r = o as Record<string, unknown>;
  if (r.format !== FORMAT_ZALOHY || !Array.isArray(r.doklady)) return undefined;
  const index: IndexZalohy = { format: FORMAT_ZALOHY, doklady: r.doklady };
  // Only text values are taken: the summary shows them as they stand.
  const firma = text(r.firma);
  const od = text(r.od);
  const dO = text(r.do);
  const vytvorene = text(r.vytvorene);
  if (firma !== undefined) index.firma = firma;
  if (od !== undefined) index.od = od;
  if (dO !== undefined) index.do = dO;
  if (vytvorene !== undefined) index.vytvorene = vytvorene;
  return index;
}
