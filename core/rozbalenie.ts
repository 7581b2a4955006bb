// Bounded inflation: a few kilobytes of hostile deflate data can unpack to gigabytes, so the
// output is counted as it grows and the work stops as soon as it passes the bound.
import { Inflate, Unzlib } from 'fflate';

const KUS_VSTUPU = 64 * 1024;

/** Inflates raw deflate (`zlib` false) or zlib-wrapped data; null when the output would pass `max` bytes. */
export function rozbalObmedzene(data: Uint8Array, max: number, zlib = false): Uint8Array | null {
  const kusy: Uint8Array[] = [];
  let dlzka = 0;
  let prilis = false;
  const naKus = (kus: Uint8Array): void => {
    dlzka += kus.length;
    if (dlzka > max) prilis = true;
    else kusy.push(kus);
  };
  const inf = zlib ? new Unzlib(naKus) : new Inflate(naKus);
  for (let o = 0; o < data.length || o === 0; o += KUS_VSTUPU) {
    const koniec = o + KUS_VSTUPU >= data.length;
    inf.push(data.subarray(o, o + KUS_VSTUPU), koniec);
    if (prilis) return null;
    if (koniec) break;
  }
  return spojKusy(kusy, dlzka);
}

export function spojKusy(kusy: Uint8Array[], dlzka: number): Uint8Array {
  if (kusy.length === 1) return kusy[0]!;
  const vysledok = new Uint8Array(dlzka);
  let p = 0;
  for (const k of kusy) {
    vysledok.set(k, p);
    p += k.length;
  }
  return vysledok;
}
