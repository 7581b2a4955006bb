// The workspace entries of one file: from its bytes, or from its decoded text.
import { dekodujBajty } from '../core/dekodovanie';
import { nacitajDoklady } from '../core/nacitanie';
import { dokladZNazvu } from '../core/nazovSuboru';
import type { Doklad } from '../core/model';
import { skontrolujDoklad } from '../present/kontrola';
import { dalsieId, type Zaznam, type Zdroj } from './stav';

function zaznam(zdroj: Zdroj, xml: string, doklad?: Doklad, chyba?: string): Zaznam {
  const z: Zaznam = { id: dalsieId(), zdroj, xml, upozornenia: doklad ? skontrolujDoklad(doklad) : [] };
  if (doklad) z.doklad = doklad;
  if (chyba !== undefined) z.chyba = chyba;
  return z;
}

export function zaznamyZBajtov(bajty: Uint8Array, zdroj: Zdroj): Zaznam[] {
  const z: Zdroj = { ...zdroj };
  if (z.velkost === undefined) z.velkost = bajty.length;
  if (bajty.length === 0) {
    const d = dokladZNazvu(z.nazov);
    return [d ? zaznam(z, '', d) : zaznam(z, '', undefined, 'prazdny')];
  }
  const { text, kodovanie } = dekodujBajty(bajty);
  z.kodovanie = kodovanie;
  return zaznamyZTextu(text, z);
}

export function zaznamyZTextu(text: string, zdroj: Zdroj): Zaznam[] {
  const v = nacitajDoklady(text);
  if (v.doklady.length > 0) return v.doklady.map((d) => zaznam(zdroj, text, d));
  if (v.chyba !== undefined && v.chyba !== 'prazdny') {
    const d = dokladZNazvu(zdroj.nazov);
    if (d) return [zaznam(zdroj, text, d, v.chyba)];
  }
  const chyba = v.chyba ?? 'neznamy:' + (v.formatNeznamy?.koren ?? '');
  return [zaznam(zdroj, text, undefined, chyba)];
}
