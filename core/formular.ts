// Placeholder: the FORM studio reader is written separately and replaces these bodies.
import type { Doklad } from './model';
import type { XmlPrvok } from './xml';

export function jeFormularNusk(koren: XmlPrvok): boolean {
  void koren;
  return false;
}

export function citajNusk(koren: XmlPrvok): Doklad {
  throw new Error(`FORM studio reader missing (${koren.nazov})`);
}
