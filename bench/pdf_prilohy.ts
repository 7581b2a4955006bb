// Embedded invoices of hybrid PDFs: our own reader against the parser of the PDF library the
// build already has (it writes our PDFs), with poppler's pdfdetach as the yardstick for speed
// and for what is right. Measured: agreement with pdfdetach on the corpus PDFs as they are and
// rewritten with object streams, time per file, the 1.3 MB corpus PDF, the hostile PDFs (each in
// its own process with a time limit), and 1,000 hybrid PDFs from disk.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { decodePDFRawStream, PDFArray, PDFDict, PDFDocument, PDFHexString, PDFName, PDFRawStream, PDFRef, PDFString } from '@cantoo/pdf-lib';
import { fakturaZPdf } from '../core/pdfFaktura';
import { citajPrilohyPdf } from '../core/pdfPrilohy';
import { nepriatelskePdf } from '../tools/nepriatelske.mjs';
import { riadok } from './tabulka.mjs';

type Citac = (b: Uint8Array) => Promise<Map<string, Uint8Array>>;

const vlastny: Citac = async (b) => {
  const r = citajPrilohyPdf(b);
  return new Map(r.subory.flatMap((s) => (s.data ? [[s.nazov, s.data] as const] : [])));
};

/** The same job with the library: catalogue, name tree (with kids), file descriptions, decoded streams. */
const kniznica: Citac = async (b) => {
  const doc = await PDFDocument.load(b, { ignoreEncryption: true, updateMetadata: false, throwOnInvalidObject: false });
  const out = new Map<string, Uint8Array>();
  const mena = doc.catalog.lookupMaybe(PDFName.of('Names'), PDFDict);
  const koren = mena?.get(PDFName.of('EmbeddedFiles'));
  const zasobnik = koren ? [koren] : [];
  const videne = new Set<string>();
  while (zasobnik.length) {
    const h = zasobnik.pop()!;
    if (h instanceof PDFRef) {
      if (videne.has(h.toString())) continue;
      videne.add(h.toString());
    }
    const uzol = doc.context.lookup(h);
    if (!(uzol instanceof PDFDict)) continue;
    const listy = uzol.lookupMaybe(PDFName.of('Names'), PDFArray);
    for (let i = 1; listy && i < listy.size(); i += 2) {
      const opis = listy.lookup(i);
      if (!(opis instanceof PDFDict)) continue;
      const meno = opis.lookup(PDFName.of('UF')) ?? opis.lookup(PDFName.of('F'));
      const nazov = meno instanceof PDFString || meno instanceof PDFHexString ? meno.decodeText() : '';
      const ef = opis.lookupMaybe(PDFName.of('EF'), PDFDict);
      const tok = ef?.lookup(PDFName.of('F'));
      if (tok instanceof PDFRawStream) out.set(nazov, decodePDFRawStream(tok).decode());
    }
    const deti = uzol.lookupMaybe(PDFName.of('Kids'), PDFArray);
    for (let i = (deti?.size() ?? 0) - 1; i >= 0; i--) zasobnik.push(deti!.get(i));
  }
  return out;
};

const CITACE: Record<string, Citac> = { vlastny, kniznica };

// A child process reads one file with one reader and says what it found, how long it took and its memory.
if (process.argv[2] === 'dieta') {
  const [, , , meno, cesta] = process.argv;
  const b = new Uint8Array(readFileSync(cesta!));
  const t0 = performance.now();
  let vysledok: string;
  try {
    const m = await CITACE[meno!]!(b);
    vysledok = `${m.size} files`;
  } catch (e) {
    vysledok = `error: ${(e instanceof Error ? e.message : String(e)).slice(0, 60)}`;
  }
  console.log(JSON.stringify({ ms: performance.now() - t0, vysledok, mb: process.resourceUsage().maxRSS / 1024 }));
  process.exit(0);
}

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const korpus = path.resolve(repo, '../shared/corpus/pdf');
const tmp = mkdtempSync(path.join(tmpdir(), 'qln-bench-pdf-'));
const zataz = () => readFileSync('/proc/loadavg', 'utf8').split(' ')[0];

function pdfdetach(cesta: string): Map<string, Uint8Array> {
  const ciel = mkdtempSync(path.join(tmp, 'd-'));
  execFileSync('pdfdetach', ['-saveall', '-o', ciel, cesta], { stdio: 'ignore' });
  const out = new Map(readdirSync(ciel).map((m) => [m, new Uint8Array(readFileSync(path.join(ciel, m)))]));
  rmSync(ciel, { recursive: true });
  return out;
}

const rovnake = (a: Map<string, Uint8Array>, b: Map<string, Uint8Array>): boolean =>
  a.size === b.size && [...a].every(([k, v]) => Buffer.from(v).equals(Buffer.from(b.get(k) ?? [])));

// Best of a few runs, so that a busy machine does not decide the figure.
async function najlepsi(n: number, f: () => Promise<unknown>): Promise<number> {
  let s = Infinity;
  for (let i = 0; i < n; i++) {
    const t0 = performance.now();
    await f();
    s = Math.min(s, performance.now() - t0);
  }
  return s;
}

const subory = readdirSync(korpus).filter((f) => f.endsWith('.pdf')).sort().map((f) => path.join(korpus, f));
mkdirSync(path.join(tmp, 'objstm'));
const varianty = subory.map((s) => {
  const ciel = path.join(tmp, 'objstm', path.basename(s));
  execFileSync('qpdf', ['--object-streams=generate', s, ciel]);
  return ciel;
});
const vsetky = [...subory, ...varianty];
const obsah = vsetky.map((s) => new Uint8Array(readFileSync(s)));
const spravne = vsetky.map(pdfdetach);
console.log(`${vsetky.length} PDFs (${subory.length} corpus, ${varianty.length} rewritten with object streams), load ${zataz()}`);

for (const meno of Object.keys(CITACE)) {
  const citac = CITACE[meno]!;
  let zhoda = 0;
  const chyby: string[] = [];
  for (let i = 0; i < vsetky.length; i++) {
    try {
      if (rovnake(await citac(obsah[i]!), spravne[i]!)) zhoda++;
      else chyby.push(path.basename(vsetky[i]!));
    } catch (e) {
      chyby.push(`${path.basename(vsetky[i]!)} (${e instanceof Error ? e.message.slice(0, 50) : e})`);
    }
  }
  const ms = await najlepsi(3, async () => {
    for (const b of obsah) await citac(b).catch(() => undefined);
  });
  console.log(`${meno}: ${zhoda}/${vsetky.length} as pdfdetach; ${(ms / vsetky.length).toFixed(2)} ms per file${chyby.length ? `; differs: ${chyby.slice(0, 5).join(', ')}` : ''}`);
  riadok(`PDF reader ${meno}: files equal to pdfdetach`, zhoda, `of ${vsetky.length} PDFs`, 'all', vsetky.length);
  riadok(`PDF reader ${meno}: embedded files of one PDF`, ms / vsetky.length, 'ms/file');
}

const velky = path.join(korpus, 'zugferd_2p1_EN16931_Betriebskostenabrechnung_XRechnung_embedded.pdf');
const velkyObsah = new Uint8Array(readFileSync(velky));
const ciel = 20;
const tVlastny = await najlepsi(20, async () => fakturaZPdf(velkyObsah));
const tVyber = await najlepsi(20, async () => citajPrilohyPdf(velkyObsah));
const tKniznica = await najlepsi(5, () => kniznica(velkyObsah));
const tDetach = await najlepsi(3, async () => pdfdetach(velky));
// The same file as qpdf writes it: its XML Flate-compressed, objects in object streams.
const velkyTok = new Uint8Array(readFileSync(varianty[subory.indexOf(velky)]!));
const tTok = await najlepsi(20, async () => citajPrilohyPdf(velkyTok));
riadok(`XML out of the same PDF with Flate and object streams (${(velkyTok.length / 1e6).toFixed(1)} MB, own reader)`, tTok, 'ms', `target ${ciel} ms`, ciel);
console.log(`1.3 MB PDF: extraction ${tVyber.toFixed(2)} ms, with reading the 353 KB invoice ${tVlastny.toFixed(1)} ms; library ${tKniznica.toFixed(1)} ms; pdfdetach process ${tDetach.toFixed(0)} ms`);
riadok('XML out of the 1.3 MB hybrid PDF (own reader)', tVyber, 'ms', `target ${ciel} ms`, ciel);
riadok('XML out of the 1.3 MB hybrid PDF, as the PDF library', tKniznica, 'ms', 'own reader', tVyber);
riadok('invoice of the 1.3 MB hybrid PDF, extraction and reading', tVlastny, 'ms', 'pdfdetach -saveall (process)', tDetach);

// Hostile PDFs, each reader in its own process with 30 s and the same memory as everything else.
mkdirSync(path.join(tmp, 'nepriatelske'));
const zle: Record<string, number> = { vlastny: 0, kniznica: 0 };
const najdlhsie: Record<string, number> = { vlastny: 0, kniznica: 0 };
for (const p of nepriatelskePdf()) {
  const cesta = path.join(tmp, 'nepriatelske', p.nazov);
  writeFileSync(cesta, p.bajty());
  const riadky: string[] = [];
  for (const meno of Object.keys(CITACE)) {
    const t0 = performance.now();
    const r = spawnSync(process.execPath, [process.argv[1]!, 'dieta', meno, cesta], { encoding: 'utf8', timeout: 30_000 });
    const ms = performance.now() - t0;
    najdlhsie[meno] = Math.max(najdlhsie[meno]!, ms);
    let popis: string;
    if (r.error || r.status !== 0) {
      zle[meno]!++;
      popis = r.error ? 'no answer within 30 s' : `died (${r.signal ?? r.status})`;
    } else {
      const v = JSON.parse(r.stdout.trim().split('\n').at(-1)!) as { ms: number; vysledok: string; mb: number };
      const ocakavane = `${p.subory} files`;
      if (v.vysledok !== ocakavane) zle[meno]!++;
      popis = `${v.vysledok} in ${v.ms.toFixed(0)} ms, ${v.mb.toFixed(0)} MB`;
    }
    riadky.push(`${meno}: ${popis}`);
  }
  console.log(`${p.nazov.padEnd(26)} (expected ${p.subory}) ${riadky.join('; ')}`);
}
const pocet = nepriatelskePdf().length;
riadok('hostile PDFs not read as expected, own reader', zle.vlastny!, `of ${pocet}`, 'none');
riadok('hostile PDFs not read as expected, PDF library', zle.kniznica!, `of ${pocet}`, 'own reader', zle.vlastny!);
riadok('slowest hostile PDF, own reader (process)', najdlhsie.vlastny!, 'ms');
riadok('slowest hostile PDF, PDF library (process)', najdlhsie.kniznica!, 'ms', 'own reader', najdlhsie.vlastny!);

// 1,000 hybrid PDFs on disk: read each and take its invoice, against pdfdetach on the same files.
const hybridne = subory.filter((s) => !s.includes('Hetzner'));
const priecinok = path.join(tmp, 'tisic');
mkdirSync(priecinok);
const tisic = Array.from({ length: 1000 }, (_, i) => {
  const c = path.join(priecinok, `${String(i).padStart(4, '0')}-${path.basename(hybridne[i % hybridne.length]!)}`);
  writeFileSync(c, readFileSync(hybridne[i % hybridne.length]!));
  return c;
});
const tNas = await najlepsi(2, async () => {
  for (const c of tisic) fakturaZPdf(new Uint8Array(readFileSync(c)));
});
const vystup = path.join(tmp, 'vystup');
mkdirSync(vystup);
const t0 = performance.now();
for (const c of tisic) execFileSync('pdfdetach', ['-saveall', '-o', vystup, c], { stdio: 'ignore' });
const tPoppler = performance.now() - t0;
console.log(`1,000 hybrid PDFs: ${(tNas / 1000).toFixed(2)} s read and loaded; pdfdetach ${(tPoppler / 1000).toFixed(2)} s (load ${zataz()})`);
riadok('1,000 hybrid PDFs from disk to documents (reader and loader, Node)', tNas / 1000, 's', 'pdfdetach -saveall on the same files', tPoppler / 1000);

rmSync(tmp, { recursive: true, force: true });
