// A minimal raw LZMA1 encoder (lc=3, lp=0, pb=2) that codes every byte as a
// literal and ends with the end-of-stream marker. No match search is needed:
// the payment record is short and any LZMA decoder reads a literal-only stream.

const BITY_PRAVD = 11;
const PRAVD_START = 1 << (BITY_PRAVD - 1); // 1024
const POSUN_ADAPT = 5;
const HORNA = 0x1000000; // 2^24
const DVE_NA_32 = 0x100000000;

/** The standard LZMA range encoder. `low` can exceed 32 bits, so it is a plain number. */
export class RangeKoder {
  private low = 0;
  private range = 0xffffffff;
  private cache = 0;
  private cacheSize = 1;
  readonly vystup: number[] = [];

  /** Codes one bit with the adaptive probability `pravd[i]` and adapts it. */
  kodujBit(pravd: Uint16Array, i: number, bit: number): void {
    const p = pravd[i]!;
    const bound = (this.range >>> BITY_PRAVD) * p;
    if (bit === 0) {
      this.range = bound;
      pravd[i] = p + ((2048 - p) >>> POSUN_ADAPT);
    } else {
      this.low += bound;
      this.range = (this.range - bound) >>> 0;
      pravd[i] = p - (p >>> POSUN_ADAPT);
    }
    this.normalizuj();
  }

  /** Codes `pocet` bits of `hodnota` with a fixed probability of one half, most significant first. */
  kodujPriame(hodnota: number, pocet: number): void {
    for (let i = pocet - 1; i >= 0; i--) {
      this.range = this.range >>> 1;
      if ((Math.floor(hodnota / 2 ** i) & 1) === 1) this.low += this.range;
      this.normalizuj();
    }
  }

  /** Writes out everything still held in `low` and the cache. */
  dokonci(): Uint8Array {
    for (let i = 0; i < 5; i++) this.posunLow();
    return Uint8Array.from(this.vystup);
  }

  private normalizuj(): void {
    while (this.range < HORNA) {
      this.range = (this.range << 8) >>> 0;
      this.posunLow();
    }
  }

  private posunLow(): void {
    if (this.low < 0xff000000 || this.low >= DVE_NA_32) {
      const prenos = this.low >= DVE_NA_32 ? 1 : 0;
      this.vystup.push((this.cache + prenos) & 0xff);
      for (let i = 1; i < this.cacheSize; i++) this.vystup.push((0xff + prenos) & 0xff);
      this.cache = Math.floor(this.low / HORNA) & 0xff;
      this.cacheSize = 0;
    }
    this.cacheSize += 1;
    this.low = (this.low % HORNA) * 256;
  }
}

function pole(velkost: number): Uint16Array {
  return new Uint16Array(velkost).fill(PRAVD_START);
}

/** Raw LZMA stream (no header) of `data`, every byte a literal, with the end marker. */
export function lzmaLiteraly(data: Uint8Array): Uint8Array {
  const isMatch = pole(12 * 16);
  const isRep = pole(12);
  const literal = pole(8 * 0x300);
  const volbaDlzky = pole(2);
  const nizkaDlzka = pole(16 * 8);
  const poziciaSlot = pole(4 * 64);
  const zarovnanie = pole(16);
  const rk = new RangeKoder();

  let predch = 0;
  for (let i = 0; i < data.length; i++) {
    const bajt = data[i]!;
    // State stays 0 (literals only), so the is-match index is the position state alone.
    rk.kodujBit(isMatch, i & 3, 0);
    const zaklad = 0x300 * (predch >>> 5);
    let n = 1;
    for (let b = 7; b >= 0; b--) {
      const bit = (bajt >>> b) & 1;
      rk.kodujBit(literal, zaklad + n, bit);
      n = 2 * n + bit;
    }
    predch = bajt;
  }

  // End marker: a match of length 2 at distance 0xFFFFFFFF.
  const p = data.length & 3;
  rk.kodujBit(isMatch, p, 1);
  rk.kodujBit(isRep, 0, 0);
  rk.kodujBit(volbaDlzky, 0, 0);
  let n = 1;
  for (let k = 0; k < 3; k++) {
    rk.kodujBit(nizkaDlzka, 8 * p + n, 0);
    n = 2 * n;
  }
  n = 1;
  for (let k = 0; k < 6; k++) {
    rk.kodujBit(poziciaSlot, n, 1);
    n = 2 * n + 1;
  }
  rk.kodujPriame(0x3ffffff, 26);
  n = 1;
  for (let k = 0; k < 4; k++) {
    rk.kodujBit(zarovnanie, n, 1);
    n = 2 * n + 1;
  }
  return rk.dokonci();
}
