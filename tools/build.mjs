// Builds the viewer document: one HTML file with the style sheet and one inline script.
// Outputs build/ui/index.html (served by the host, policy in a header), build/ui/quillon.html
// (standalone copy, policy in a meta tag), their Brotli forms for the host, and the script hash.
import { build } from 'esbuild';
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, readdirSync, renameSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants } from 'node:zlib';
import { balickyZMetasuborov, suborAutorskychPrav } from './autorske.mjs';
import { nacitajPisma } from './pisma.mjs';

const koren = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const vystup = join(koren, 'build', 'ui');
const VERZIA = '0.2.0';

const pisma = nacitajPisma();
// The scripts are bundled the same way: one self-contained, minified function each.
const SPOLOCNE = { bundle: true, write: false, format: 'iife', target: ['es2022'], minify: true, legalComments: 'none', charset: 'utf8', logLevel: 'warning', metafile: true };
// The intake's worker goes into the page as text; the page starts it from a blob: address.
const pracovnik = await build({ ...SPOLOCNE, entryPoints: [join(koren, 'ui', 'prijem', 'pracovnik.ts')] });

// The PDF libraries and fonts are most of the code but no start needs them: the document carries them as
// a script the page runs on the first PDF (ui/export/kniznicePdf.ts), and the main script takes them
// from the global that script sets.
const KNIZNICE_PDF = { '@cantoo/pdf-lib': 'pdfLib', '@pdf-lib/fontkit': 'fontkit' };
const kniznice = await build({
  ...SPOLOCNE,
  stdin: {
    contents: "import * as pdfLib from '@cantoo/pdf-lib'; import fontkit from '@pdf-lib/fontkit'; " +
      'globalThis.__qlnKniznicePdf = { pdfLib, fontkit, pismo: { regular: __PISMO_REGULAR__, tucne: __PISMO_TUCNE__ } };',
    resolveDir: koren,
  },
  define: { __PISMO_REGULAR__: JSON.stringify(pisma.regular), __PISMO_TUCNE__: JSON.stringify(pisma.tucne) },
});
const zGlobalu = {
  name: 'kniznice-pdf-z-globalu',
  setup(b) {
    const mena = Object.keys(KNIZNICE_PDF).map((m) => m.replace(/[/.]/g, '\\$&')).join('|');
    b.onResolve({ filter: new RegExp(`^(${mena})$`) }, (a) => ({ path: a.path, namespace: 'kniznice-pdf' }));
    // Read when the PDF code first runs, by which time the libraries' script has run.
    b.onLoad({ filter: /.*/, namespace: 'kniznice-pdf' }, (a) => ({
      // CommonJS: its default import is the whole object, its named imports the object's members.
      contents: `module.exports = globalThis.__qlnKniznicePdf.${KNIZNICE_PDF[a.path]};`,
      loader: 'js',
    }));
  },
};
const skript = await build({
  ...SPOLOCNE,
  entryPoints: [join(koren, 'ui', 'app.ts')],
  plugins: [zGlobalu],
  define: {
    // The fonts travel with the PDF libraries.
    __PISMO_REGULAR__: 'globalThis.__qlnKniznicePdf.pismo.regular',
    __PISMO_TUCNE__: 'globalThis.__qlnKniznicePdf.pismo.tucne',
    __VERZIA__: JSON.stringify(VERZIA),
    __PRACOVNIK_PRIJMU__: JSON.stringify(pracovnik.outputFiles[0].text),
    __KNIZNICE_PDF_ZVLAST__: 'true',
  },
});
// "</script" inside a bundle would end the element early.
const doSkriptu = (text) => text.replace(/<\/(script)/gi, '<\\/$1').replace(/\n$/, '');
const js = doSkriptu(skript.outputFiles[0].text);
const jsKniznic = doSkriptu(kniznice.outputFiles[0].text);

const stylDir = join(koren, 'ui', 'styles');
const styl = readdirSync(stylDir).filter((n) => n.endsWith('.css')).sort()
  .map((n) => readFileSync(join(stylDir, n), 'utf8')).join('\n');

const hashSkriptu = (text) => 'sha256-' + createHash('sha256').update(text, 'utf8').digest('base64');
// Both scripts by their hashes: the main one and the PDF libraries, run on demand.
const hashe = [hashSkriptu(js), hashSkriptu(jsKniznic)];
const sablona = readFileSync(join(koren, 'ui', 'sablona.html'), 'utf8');

function dokument(politika) {
  // Functions as replacements: the script may contain "$&" and similar patterns.
  return sablona
    .replace('<!--POLITIKA-->', () => politika)
    .replace('/*STYL*/', () => styl)
    .replace('/*SKRIPT*/', () => js)
    .replace('/*KNIZNICE_PDF*/', () => jsKniznic);
}

// The standalone copy may not reach any network address.
const politikaSamostatna = [
  "default-src 'none'",
  `script-src ${hashe.map((h) => `'${h}'`).join(' ')}`,
  "style-src 'unsafe-inline'",
  'img-src data: blob:',
  'frame-src blob:',
  'object-src blob:',
  'font-src data:',
  "connect-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

const index = dokument('');
const samostatny = dokument(`<meta http-equiv="Content-Security-Policy" content="${politikaSamostatna}">`);

mkdirSync(vystup, { recursive: true });
const brotli = (text) => brotliCompressSync(Buffer.from(text, 'utf8'), {
  params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: Buffer.byteLength(text) },
});
const vystupy = {
  'index.html': index,
  'quillon.html': samostatny,
  'index.html.br': brotli(index),
  'quillon.html.br': brotli(samostatny),
  'hash_skriptu.txt': hashe.join(' '),
  // For the package: every npm package the bundler put into the document.
  copyright: suborAutorskychPrav(koren, balickyZMetasuborov([pracovnik.metafile, kniznice.metafile, skript.metafile])),
};
// Each file appears whole (rename), and an unchanged file keeps its time so the host is not relinked.
for (const [nazov, obsah] of Object.entries(vystupy)) {
  const ciel = join(vystup, nazov);
  const bajty = Buffer.isBuffer(obsah) ? obsah : Buffer.from(obsah, 'utf8');
  if (existsSync(ciel) && readFileSync(ciel).equals(bajty)) continue;
  const docasny = `${ciel}.${process.pid}.tmp`;
  writeFileSync(docasny, bajty);
  renameSync(docasny, ciel);
}
console.log(`ui: index.html ${index.length} B, quillon.html ${samostatny.length} B, ${hashe.join(' ')}`);
