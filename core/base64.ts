// Standard Base64 (RFC 4648) without Node's Buffer, so it runs in every engine.

const ABECEDA = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
const HODNOTY = new Int16Array(128).fill(-1);
for (let i = 0; i < ABECEDA.length; i++) HODNOTY[ABECEDA.charCodeAt(i)] = i;

// The engine's own decoder, where it has one, is ten times as fast. It accepts a subset of what
// the decoder below accepts and gives the same bytes for it; whatever it refuses goes below.
const nativny = (Uint8Array as { fromBase64?: (text: string) => Uint8Array }).fromBase64;

/** White space is removed and trailing "=" is optional; anything else invalid throws. */
export function base64NaBajty(text: string): Uint8Array {
  if (nativny) {
    try {
      return nativny.call(Uint8Array, text);
    } catch {
      // Decoded below, which says what is wrong or accepts what the engine's decoder does not.
    }
  }
  return base64NaBajtyVJs(text);
}

/** The same in plain code, for engines without a decoder of their own. */
export function base64NaBajtyVJs(text: string): Uint8Array {
  // Host answers carry megabytes of Base64 without white space: skip the copy then, and decode
  // four characters at a time.
  const t = /\s/.test(text) ? text.replace(/\s+/g, '') : text;
  let n = t.length;
  while (n > 0 && t.charCodeAt(n - 1) === 61) n--;
  if (n % 4 === 1) throw new Error('Base64: neplatná dĺžka');
  const out = new Uint8Array(Math.floor((n * 3) / 4));
  const hodnota = (c: number): number => (c < 128 ? HODNOTY[c]! : -1);
  const cele = n - (n % 4);
  let o = 0;
  let i = 0;
  for (; i < cele; i += 4) {
    const a = hodnota(t.charCodeAt(i));
    const b = hodnota(t.charCodeAt(i + 1));
    const c = hodnota(t.charCodeAt(i + 2));
    const d = hodnota(t.charCodeAt(i + 3));
    if ((a | b | c | d) < 0) throw new Error('Base64: neplatný znak');
    const v = (a << 18) | (b << 12) | (c << 6) | d;
    out[o++] = v >> 16;
    out[o++] = (v >> 8) & 0xff;
    out[o++] = v & 0xff;
  }
  if (i < n) {
    const a = hodnota(t.charCodeAt(i));
    const b = hodnota(t.charCodeAt(i + 1));
    const c = i + 2 < n ? hodnota(t.charCodeAt(i + 2)) : 0;
    if ((a | b | c) < 0) throw new Error('Base64: neplatný znak');
    out[o++] = ((a << 2) | (b >> 4)) & 0xff;
    if (i + 2 < n) out[o++] = ((b << 4) | (c >> 2)) & 0xff;
  }
  return out;
}

export function bajtyNaBase64(bajty: Uint8Array): string {
  const casti: string[] = [];
  let riadok = '';
  const n = bajty.length;
  let i = 0;
  for (; i + 2 < n; i += 3) {
    const v = (bajty[i]! << 16) | (bajty[i + 1]! << 8) | bajty[i + 2]!;
    riadok +=
      ABECEDA[v >> 18]! + ABECEDA[(v >> 12) & 63]! + ABECEDA[(v >> 6) & 63]! + ABECEDA[v & 63]!;
    if (riadok.length >= 8192) {
      casti.push(riadok);
      riadok = '';
    }
  }
  if (i < n) {
    const v = (bajty[i]! << 16) | ((i + 1 < n ? bajty[i + 1]! : 0) << 8);
    riadok += ABECEDA[v >> 18]! + ABECEDA[(v >> 12) & 63]!;
    riadok += i + 1 < n ? ABECEDA[(v >> 6) & 63]! + '=' : '==';
  }
  casti.push(riadok);
  return casti.join('');
}
