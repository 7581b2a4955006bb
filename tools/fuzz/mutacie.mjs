// Seeded mutations of corpus files for the fuzzer: byte flips, truncation, duplicated, removed
// and moved elements, and garbage in numbers and dates.
import { readdirSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const koren = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const korpus = resolve(koren, '../shared/corpus');

/** mulberry32: small, seeded, good enough to pick mutations. */
export function nahoda(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export function suboryKorpusu() {
  const out = [];
  const chod = (d) => {
    for (const m of readdirSync(d)) {
      const c = join(d, m);
      if (statSync(c).isDirectory()) chod(c);
      else if (/\.(xml|isdoc|pdf)$/i.test(m)) out.push(c);
    }
  };
  chod(korpus);
  return out.sort();
}

const enc = new TextEncoder();
const dec = new TextDecoder('utf-8');
const SMETIE = ['', '-', 'NaN', '1e309', '-0', '9'.repeat(400), '1.2.3', '0x1F', '2026-02-30', '99999-12-31', '0000-00-00', '20261301', ' ', '&amp;', '\u0000', '\uFFFF', '٣', '1,5', 'Infinity', '<', ']]>'];

/** One mutation of a file's bytes, picked by `r`. */
export function mutuj(bajty, r) {
  const n = bajty.length;
  const druh = Math.floor(r() * 7);
  if (druh === 0) {
    // Byte flips.
    const b = bajty.slice();
    const kolko = 1 + Math.floor(r() * 8);
    for (let i = 0; i < kolko && n; i++) b[Math.floor(r() * n)] ^= 1 << Math.floor(r() * 8);
    return b;
  }
  if (druh === 1) return bajty.slice(0, Math.floor(r() * n));
  const text = dec.decode(bajty);
  const prvky = [...text.matchAll(/<([A-Za-z][\w.:-]*)\b[^>]*>[^<]*<\/\1>/g)];
  if (!prvky.length) return bajty.slice(0, Math.floor(r() * n));
  const m = prvky[Math.floor(r() * prvky.length)];
  const pred = text.slice(0, m.index);
  const po = text.slice(m.index + m[0].length);
  if (druh === 2) return enc.encode(pred + m[0].repeat(2 + Math.floor(r() * 50)) + po);
  if (druh === 3) return enc.encode(pred + po);
  if (druh === 4 || druh === 5) {
    // Number and date garbage in the element's text.
    const zaciatok = m[0].indexOf('>') + 1;
    const koniec = m[0].lastIndexOf('<');
    const s = SMETIE[Math.floor(r() * SMETIE.length)].replace(/[<&]/g, druh === 4 ? '' : (z) => z);
    return enc.encode(pred + m[0].slice(0, zaciatok) + s + m[0].slice(koniec) + po);
  }
  // An element moved into another place, possibly breaking the nesting.
  const iny = prvky[Math.floor(r() * prvky.length)];
  return enc.encode(pred + po.slice(0, iny.index) + m[0] + po.slice(iny.index));
}

