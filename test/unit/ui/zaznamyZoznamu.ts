// Small workspace entries for the list's tests: a document with only the fields a case needs.
import { novyDoklad, type Doklad, type Strana } from '../../../core/model';
import type { Upozornenie } from '../../../present/kontrola';
import type { Zaznam, ZalohaZaznamu } from '../../../ui/pracovisko/stav';

export interface Navrh {
  nazov?: string;
  cislo?: string;
  datum?: string;
  splatnost?: string;
  druh?: Doklad['druh'];
  format?: Doklad['format'];
  mena?: string;
  bezDph?: number;
  dph?: number;
  sDph?: number;
  naUhradu?: number;
  odberatel?: Partial<Strana>;
  dodavatel?: Partial<Strana>;
  neuplny?: boolean;
  bezDokladu?: string;
  upozornenia?: Upozornenie['uroven'][];
  zaloha?: ZalohaZaznamu;
  polozky?: string[];
  poznamky?: string[];
  vs?: string;
}

let id = 0;

export function zaznam(n: Navrh = {}): Zaznam {
  const z: Zaznam = {
    id: ++id,
    zdroj: { nazov: n.nazov ?? `subor${id}.xml` },
    obsah: '<x/>',
    upozornenia: (n.upozornenia ?? []).map((uroven) => ({ uroven, kluc: 'chybaSuma' })),
  };
  if (n.zaloha) z.zaloha = n.zaloha;
  if (n.bezDokladu !== undefined) {
    z.chyba = n.bezDokladu;
    return z;
  }
  const d = novyDoklad(n.format ?? 'ubl', 'UBL', n.mena ?? 'EUR');
  d.cislo = n.cislo ?? '';
  if (n.datum) d.datumVystavenia = n.datum;
  if (n.splatnost) d.datumSplatnosti = n.splatnost;
  if (n.druh) d.druh = n.druh;
  if (n.neuplny) d.neuplny = true;
  if (n.vs) d.platba.vs = n.vs;
  Object.assign(d.odberatel, n.odberatel);
  Object.assign(d.dodavatel, n.dodavatel);
  for (const k of ['bezDph', 'dph', 'sDph', 'naUhradu'] as const) if (n[k] !== undefined) d.sumy[k] = n[k];
  d.polozky = (n.polozky ?? []).map((nazov) => ({ nazov, zlavyPrirazky: [], klasifikacia: [], atributy: [] }));
  d.poznamky = n.poznamky ?? [];
  z.doklad = d;
  return z;
}
