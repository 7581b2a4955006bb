// The verdict of an entry's complete validation, shared by the list, its filter, the detail and the report.
import type { StrucnaValidacia } from './stav';

export type Verdikt = 'platna' | 'neplatna' | 'varovania' | 'nemozno';

export interface VysledokValidacie {
  platna: boolean;
  nemozno?: string;
  nalezy: ReadonlyArray<{ zavaznost: string }>;
}

export function verdikt(v: VysledokValidacie): Verdikt {
  if (v.nemozno !== undefined) return 'nemozno';
  if (!v.platna) return 'neplatna';
  return v.nalezy.length > 0 ? 'varovania' : 'platna';
}

export function pocetChyb(v: VysledokValidacie): number {
  let n = 0;
  for (const x of v.nalezy) if (x.zavaznost === 'fatal') n++;
  return n;
}

/** Every rule found in the workspace with the number of entries it was found in, by rule id. */
export function pravidlaVPracovisku(zaznamy: ReadonlyArray<{ validacia?: StrucnaValidacia }>): Array<{ kod: string; pocet: number }> {
  const pocty = new Map<string, number>();
  for (const z of zaznamy) {
    const v = z.validacia;
    if (!v) continue;
    const videne = new Set<string>();
    for (const n of v.nalezy) {
      if (videne.has(n.kod)) continue;
      videne.add(n.kod);
      pocty.set(n.kod, (pocty.get(n.kod) ?? 0) + 1);
    }
  }
  return [...pocty].map(([kod, pocet]) => ({ kod, pocet })).sort((a, b) => (a.kod < b.kod ? -1 : a.kod > b.kod ? 1 : 0));
}
