// Placeholder: the POHODA reader is written separately and replaces these bodies.
import type { Doklad } from './model';
import type { XmlPrvok } from './xml';

export function jePohoda(koren: XmlPrvok): boolean {
  void koren;
  return false;
}

export function citajPohoda(koren: XmlPrvok): Doklad[] {
  void koren;
  return [];
}
