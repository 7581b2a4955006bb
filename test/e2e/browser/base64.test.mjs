// The Base64 decoder takes the engine's own decoder where there is one; in a real engine that has
// it, the results must be those of the plain decoder, bytes or refusal alike.
import assert from 'node:assert/strict';
import { after, before, it } from 'node:test';
import { build } from 'esbuild';
import { korenRepa, spustiPrehliadac } from './pomocnik.mjs';

let p;
before(async () => {
  p = await spustiPrehliadac();
});
after(() => p.zatvor());

it('the engine\'s decoder gives what the plain decoder gives, and is used', async () => {
  const { outputFiles } = await build({
    entryPoints: [`${korenRepa}/core/base64.ts`], bundle: true, write: false, format: 'iife', globalName: 'B', logLevel: 'warning',
  });
  await p.stranka.setContent(`<script>${outputFiles[0].text}</script>`);
  const vysledok = await p.stranka.evaluate(() => {
    const { base64NaBajty, base64NaBajtyVJs, bajtyNaBase64 } = globalThis.B;
    const vstupy = ['', 'Zg==', 'Zm8', 'QR==', 'QQ=', 'QUJD=', 'QQ==QQ==', 'Q', '====', ' Zm9v\r\n YmE\t', 'QUJ\u00a0D', 'QU*D', 'ČŠ=='];
    for (let n = 0; n < 40; n++) vstupy.push(bajtyNaBase64(Uint8Array.from({ length: n }, (_, i) => (i * 151 + n) & 255)));
    const skus = (f, t) => { try { return Array.from(f(t)).join(','); } catch (e) { return 'chyba ' + e.message; } };
    return {
      nativny: typeof Uint8Array.fromBase64 === 'function',
      rozdiely: vstupy.filter((t) => skus(base64NaBajty, t) !== skus(base64NaBajtyVJs, t)),
    };
  });
  assert.equal(vysledok.nativny, true, 'this Chromium has no decoder of its own; the test would prove nothing');
  assert.deepEqual(vysledok.rozdiely, []);
});
