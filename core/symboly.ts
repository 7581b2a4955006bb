// Slovak and Czech payment symbols hidden in a free-text payment reference.
import type { Platba } from './model';

export function symbolyZReferencie(platba: Platba): void {
  const r = (platba.referencia ?? '').trim();
  if (!r || platba.vs !== undefined) return;
  const vs = /VS\s*:?\s*(\d{1,10})/i.exec(r);
  const ks = /KS\s*:?\s*(\d{1,4})/i.exec(r);
  const ss = /SS\s*:?\s*(\d{1,10})/i.exec(r);
  if (vs) platba.vs = vs[1];
  if (ks && platba.ks === undefined) platba.ks = ks[1];
  if (ss && platba.ss === undefined) platba.ss = ss[1];
  if (!vs && /^\d{1,10}$/.test(r)) platba.vs = r;
}
