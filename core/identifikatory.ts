// Sorting party identifiers into IČO, DIČ, IČ DPH or the further identifiers.
// A value is never overwritten, so the order in which a reader offers them decides.
import type { Identifikator, Strana } from './model';

export function zaradIdentifikator(
  strana: Strana,
  id: Identifikator,
  zPravnickejOsoby = false,
  zEndpointu = false,
): void {
  const v = (id.hodnota ?? '').trim();
  if (!v) return;
  const s = id.schema?.trim() || undefined;
  if (s === '0245') {
    strana.dic ??= v.replace(/^sk/i, '');
    return;
  }
  if (s === '0158' || s === '0154') {
    strana.ico ??= v.replace(/\s+/g, '');
    return;
  }
  if (s && /^99\d\d$/.test(s) && /^[a-z]{2}/i.test(v)) {
    strana.icDph ??= v;
    return;
  }
  if (zEndpointu) return;
  if (zPravnickejOsoby && s === undefined && /^\d{6,8}$/.test(v.replace(/\s+/g, ''))) {
    strana.ico ??= v.replace(/\s+/g, '');
    return;
  }
  if (!strana.identifikatory.some((i) => i.hodnota === v && i.schema === s)) {
    strana.identifikatory.push(s === undefined ? { hodnota: v } : { schema: s, hodnota: v });
  }
}
