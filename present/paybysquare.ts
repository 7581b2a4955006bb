// The PAY by square payment record and its packing into the QR payload text.
import { lzmaLiteraly } from './lzma';

/** One payment order, the input of `kodPayBySquare`. */
export interface PlatobnyPrikaz {
  iban: string;
  bic?: string;
  suma: number;
  mena: string;
  splatnost?: string;
  vs?: string;
  ks?: string;
  ss?: string;
  poznamka?: string;
  cisloFaktury?: string;
}

const NAHRADY: ReadonlyArray<readonly [RegExp, string]> = [
  [/[\u2010-\u2015\u2212]/g, '-'],
  [/[\u2018\u2019\u201A\u2032]/g, "'"],
  [/[\u201C\u201D\u201E\u2033]/g, '"'],
  [/\u2026/g, '...'],
  [/\u00A0/g, ' '],
];

/** Reduces text to plain characters that banking apps show reliably. */
export function ocistiText(text: string): string {
  let t = text;
  for (const [vzor, za] of NAHRADY) t = t.replace(vzor, za);
  return t.normalize('NFD').replace(/[\u0300-\u036F]/g, '').replace(/\t/g, ' ');
}

function cislice(text: string | undefined, max: number): string {
  return (text ?? '').replace(/[^0-9]/g, '').slice(0, max);
}

function bezMedzier(text: string | undefined): string {
  return (text ?? '').replace(/\s/g, '').toUpperCase();
}

function sumaNaDveMiesta(suma: number): string {
  // toFixed rounds the exact binary value, ties to the larger magnitude; beyond
  // 1e21 it would switch to exponent notation, which the format cannot carry.
  if (!Number.isFinite(suma) || Math.abs(suma) >= 1e21) throw new Error('suma mimo rozsahu');
  return suma.toFixed(2);
}

/** The sixteen TAB-separated fields of the payment record. */
export function dataPlatby(p: PlatobnyPrikaz): string {
  return [
    ocistiText(p.cisloFaktury ?? '').slice(0, 10),
    '1',
    '1',
    sumaNaDveMiesta(p.suma),
    p.mena,
    (p.splatnost ?? '').replace(/-/g, ''),
    cislice(p.vs, 10),
    cislice(p.ks, 4),
    cislice(p.ss, 10),
    '',
    ocistiText(p.poznamka ?? '').slice(0, 140),
    '1',
    bezMedzier(p.iban),
    bezMedzier(p.bic),
    '0',
    '0',
  ].join('\t');
}

const CRC_TABULKA: Uint32Array = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

/** CRC-32 as in zlib (reflected 0xEDB88320), unsigned. */
export function crc32(data: Uint8Array): number {
  let c = 0xffffffff;
  for (let i = 0; i < data.length; i++) c = CRC_TABULKA[(c ^ data[i]!) & 0xff]! ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

const ABECEDA_B32 = '0123456789ABCDEFGHIJKLMNOPQRSTUV';

/** Base32 with the extended hex alphabet, no padding characters. */
export function base32hex(data: Uint8Array): string {
  let vystup = '';
  let buffer = 0;
  let bity = 0;
  for (let i = 0; i < data.length; i++) {
    buffer = ((buffer << 8) | data[i]!) & 0xfff;
    bity += 8;
    while (bity >= 5) {
      bity -= 5;
      vystup += ABECEDA_B32[(buffer >>> bity) & 31];
    }
  }
  if (bity > 0) vystup += ABECEDA_B32[(buffer << (5 - bity)) & 31];
  return vystup;
}

/** The QR payload text of one payment order. */
export function kodPayBySquare(p: PlatobnyPrikaz): string {
  const d = new TextEncoder().encode(dataPlatby(p));
  const c = crc32(d);
  const blok = new Uint8Array(4 + d.length);
  blok[0] = c & 0xff;
  blok[1] = (c >>> 8) & 0xff;
  blok[2] = (c >>> 16) & 0xff;
  blok[3] = (c >>> 24) & 0xff;
  blok.set(d, 4);
  if (blok.length > 0xffff) throw new Error('záznam je príliš dlhý');
  const z = lzmaLiteraly(blok);
  const out = new Uint8Array(4 + z.length);
  // Header: type 0 (payment), version 0, document type 0, reserved 0.
  out[0] = 0;
  out[1] = 0;
  out[2] = blok.length & 0xff;
  out[3] = (blok.length >>> 8) & 0xff;
  out.set(z, 4);
  return base32hex(out);
}
