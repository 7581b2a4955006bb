// Standard Base64 (RFC 4648) without Node's Buffer, so it runs in every engine.

const ABECEDA = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
const HODNOTY = new Int16Array(128).fill(-1);
for (let i = 0; i < ABECEDA.length; i++) HODNOTY[ABECEDA.charCodeAt(i)] = i;

/** White space is removed and trailing "=" is optional; anything else invalid throws. */
export function base64NaBajty(text: string): Uint8Array {
  let t = text.replace(/\s+/g, '');
  t = t.replace(/=+$/, '');
  if (t.length % 4 === 1) throw new Error('Base64: neplatná dĺžka');
  const out = new Uint8Array(Math.floor((t.length * 3) / 4));
  let o = 0;
  let buf = 0;
  let bity = 0;
  for (let i = 0; i < t.length; i++) {
    const c = t.charCodeAt(i);
    const v = c < 128 ? HODNOTY[c]! : -1;
    if (v < 0) throw new Error('Base64: neplatný znak');
    buf = ((buf << 6) | v) & 0xffffff;
    bity += 6;
    if (bity >= 8) {
      bity -= 8;
      out[o++] = (buf >> bity) & 0xff;
    }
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
