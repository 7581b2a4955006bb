// Placeholder: the ISDOC reader is written separately and replaces this body.
import type { Doklad } from './model';
import type { XmlPrvok } from './xml';

export function citajIsdoc(koren: XmlPrvok): Doklad {
  throw new Error(`ISDOC reader missing (${koren.nazov})`);
}
