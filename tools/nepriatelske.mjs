// Hostile input files for the reliability tests and the fuzzer: entity bombs, deep nesting,
// huge nodes, broken encodings, and ZIP archives and PDFs that lie about themselves. Everything is
// built in memory from a real sample invoice; `node tools/nepriatelske.mjs <folder>` writes
// the set to disk for trying by hand.
import { readFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateSync, zipSync, zlibSync } from 'fflate';

export const korenRepa = resolve(dirname(fileURLToPath(import.meta.url)), '..');
export const korpus = resolve(korenRepa, '../shared/corpus');

const enc = new TextEncoder();

/** A real UBL invoice as text. */
export function zakladnaFaktura() {
  return readFileSync(join(korpus, 'ubl/BIS3_Invoice_positive.XML'), 'utf8');
}

/** The invoice with `xml` (already markup) inserted right after its issue date. */
export function sVlozenym(xml, faktura = zakladnaFaktura()) {
  const i = faktura.indexOf('</cbc:IssueDate>') + '</cbc:IssueDate>'.length;
  return faktura.slice(0, i) + xml + faktura.slice(i);
}

/** The invoice with a DOCTYPE (internal subset `podmnozina`) before its root. */
export function sDoctype(podmnozina, faktura = zakladnaFaktura()) {
  const i = faktura.indexOf('<Invoice');
  return faktura.slice(0, i) + `<!DOCTYPE Invoice [${podmnozina}]>\n` + faktura.slice(i);
}

function spoj(...casti) {
  return spojPole(casti);
}

// Apart from spoj: a deep PDF tree has more parts than a call may take arguments.
function spojPole(casti) {
  const n = casti.reduce((s, c) => s + c.length, 0);
  const out = new Uint8Array(n);
  let o = 0;
  for (const c of casti) {
    out.set(c, o);
    o += c.length;
  }
  return out;
}

function utf16le(text) {
  const out = new Uint8Array(text.length * 2);
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    out[2 * i] = c & 0xff;
    out[2 * i + 1] = c >> 8;
  }
  return out;
}

/**
 * Hostile XML files: { nazov, popis, bajty, doklad } where `doklad` says whether a document
 * must still come out (true), must not (false), or either is fine (undefined).
 */
export function nepriatelskeXml() {
  const f = zakladnaFaktura();
  const lol = ['<!ENTITY lol0 "lol">'];
  for (let i = 1; i < 10; i++) lol.push(`<!ENTITY lol${i} "${`&lol${i - 1};`.repeat(10)}">`);
  const a = 'a'.repeat(100_000);
  const hlbka = 100_000;
  const velkyText = () => 'Poznámka &lt;b&gt;&amp; ' + 'x'.repeat(40 * 1024 * 1024);
  const atributy = () => {
    const a = [];
    for (let i = 0; i < 1_000_000; i++) a.push(` a${i}="${'v'.repeat(38)}"`);
    return a.join('');
  };

  return [
    { nazov: 'miliarda-smiechu.xml', popis: 'billion laughs', bajty: () => enc.encode(sDoctype(lol.join(''), f.replace('<cbc:Note>text</cbc:Note>', '<cbc:Note>&lol9;</cbc:Note>'))), doklad: false },
    { nazov: 'kvadraticky.xml', popis: 'quadratic blowup', bajty: () => enc.encode(sDoctype(`<!ENTITY a "${a}">`, f.replace('<cbc:Note>text</cbc:Note>', `<cbc:Note>${'&a;'.repeat(50_000)}</cbc:Note>`))), doklad: false },
    { nazov: 'externa-entita.xml', popis: 'external entity', bajty: () => enc.encode(sDoctype('<!ENTITY xxe SYSTEM "file:///etc/passwd">', f.replace('<cbc:Note>text</cbc:Note>', '<cbc:Note>&xxe;</cbc:Note>'))), doklad: false },
    { nazov: 'externa-dtd.xml', popis: 'external DTD and parameter entity, never used', bajty: () => enc.encode(sDoctype('<!ENTITY % p SYSTEM "http://127.0.0.1:9/zly.dtd"> %p; <!ENTITY % q "<!ENTITY r \'x\'>"> %q;', f)), doklad: true },
    { nazov: 'hlboke.xml', popis: '100,000-deep nesting', bajty: () => enc.encode(sVlozenym('<a>'.repeat(hlbka) + '</a>'.repeat(hlbka), f)), doklad: false },
    { nazov: 'hlboke-neuzavrete.xml', popis: '100,000 unclosed elements', bajty: () => enc.encode('<a>'.repeat(hlbka)), doklad: false },
    { nazov: 'velky-text.xml', popis: '40 MB text node in a note', bajty: () => enc.encode(f.replace('<cbc:Note>text</cbc:Note>', `<cbc:Note>${velkyText()}</cbc:Note>`)), doklad: true },
    { nazov: 'velky-nazov.xml', popis: '10 MB seller name, item name and IBAN', bajty: () => enc.encode(f.replace(/<cbc:RegistrationName>[^<]*/, `<cbc:RegistrationName>${'Š'.repeat(10 * 1024 * 1024)}`).replace(/<cbc:Name>[^<]*/, `<cbc:Name>${'M '.repeat(5 * 1024 * 1024)}`).replace(/<cbc:ID>NO\d+/, `<cbc:ID>${'9'.repeat(1024 * 1024)}`)), doklad: true },
    { nazov: 'milion-atributov.xml', popis: '50 MB, one element with 1,000,000 attributes', bajty: () => enc.encode(`<r${atributy()}/>`), doklad: false },
    { nazov: 'milion-atributov-faktura.xml', popis: 'invoice root with 1,000,000 attributes', bajty: () => enc.encode(f.replace('<Invoice ', `<Invoice${atributy()} `)), doklad: true },
    { nazov: 'zle-utf8.xml', popis: 'invalid UTF-8 sequences in text', bajty: () => spoj(enc.encode(f.slice(0, f.indexOf('text</cbc:Note>'))), Uint8Array.of(0xc3, 0x28, 0xff, 0xfe, 0xe2, 0x82, 0xc0, 0x80, 0xed, 0xa0, 0x80), enc.encode(f.slice(f.indexOf('</cbc:Note>')))), doklad: true },
    { nazov: 'osamely-surogat-utf16.xml', popis: 'UTF-16LE with a lone surrogate in text', bajty: () => spoj(Uint8Array.of(0xff, 0xfe), utf16le(f.replace('encoding="UTF-8"', 'encoding="UTF-16"').replace('<cbc:Note>text', '<cbc:Note>x\ud800y\udc00'))), doklad: true },
    { nazov: 'surogat-referencia.xml', popis: 'character reference to a surrogate', bajty: () => enc.encode(f.replace('<cbc:Note>text', '<cbc:Note>&#xD800;')), doklad: false },
    { nazov: 'klamlive-utf16.xml', popis: 'UTF-8 bytes declared as UTF-16', bajty: () => enc.encode(f.replace(/encoding="[^"]*"/, 'encoding="UTF-16"')), doklad: undefined },
    { nazov: 'klamlive-neznáme.xml', popis: 'an encoding that does not exist', bajty: () => enc.encode(f.replace(/encoding="[^"]*"/, 'encoding="x-zlomyselne"')), doklad: true },
    { nazov: 'klamlive-replacement.xml', popis: 'the replacement encoding', bajty: () => enc.encode(f.replace(/encoding="[^"]*"/, 'encoding="iso-2022-kr"')), doklad: true },
    { nazov: 'klamlive-1250.xml', popis: 'UTF-8 declared as windows-1250', bajty: () => enc.encode(f.replace(/encoding="[^"]*"/, 'encoding="windows-1250"').replace('<cbc:Note>text', '<cbc:Note>Žľťčô')), doklad: true },
    { nazov: 'nul.xml', popis: 'NUL bytes in text', bajty: () => enc.encode(f.replace('<cbc:Note>text', '<cbc:Note>a\u0000b')), doklad: false },
    { nazov: 'nul-vsade.xml', popis: 'every other byte NUL (UTF-16 without BOM)', bajty: () => utf16le(f), doklad: undefined },
    { nazov: 'bom-bom.xml', popis: 'BOM followed by another BOM', bajty: () => spoj(Uint8Array.of(0xef, 0xbb, 0xbf, 0xef, 0xbb, 0xbf), enc.encode(f)), doklad: undefined },
    { nazov: 'bom-utf16-utf8.xml', popis: 'UTF-16 BOM before UTF-8 text', bajty: () => spoj(Uint8Array.of(0xff, 0xfe), enc.encode(f)), doklad: undefined },
    { nazov: 'len-bom.xml', popis: 'a BOM and nothing else', bajty: () => Uint8Array.of(0xef, 0xbb, 0xbf), doklad: false },
    { nazov: 'neuzavrety-komentar.xml', popis: 'comment that never ends, 5 MB', bajty: () => enc.encode('<r><!--' + 'x'.repeat(5 * 1024 * 1024)), doklad: false },
    { nazov: 'mnoho-prvkov.xml', popis: '10,000 invoice lines', bajty: () => enc.encode(f.replace(/<cac:InvoiceLine>[\s\S]*?<\/cac:InvoiceLine>/, (m) => m.repeat(10_000))), doklad: true },
  ];
}

// ---------- ZIP archives ----------

function zapisU32(b, o, v) {
  new DataView(b.buffer, b.byteOffset, b.byteLength).setUint32(o, v >>> 0, true);
}
function zapisU16(b, o, v) {
  new DataView(b.buffer, b.byteOffset, b.byteLength).setUint16(o, v, true);
}
function citajU32(b, o) {
  return new DataView(b.buffer, b.byteOffset, b.byteLength).getUint32(o, true);
}

/** Offsets of the central directory records of a ZIP written by fflate (no comment). */
function centralne(zip) {
  const koniec = zip.length - 22;
  const pocet = new DataView(zip.buffer, zip.byteOffset).getUint16(koniec + 10, true);
  let o = citajU32(zip, koniec + 16);
  const out = [];
  for (let i = 0; i < pocet; i++) {
    out.push(o);
    const dv = new DataView(zip.buffer, zip.byteOffset);
    o += 46 + dv.getUint16(o + 28, true) + dv.getUint16(o + 30, true) + dv.getUint16(o + 32, true);
  }
  return { koniec, zaznamy: out };
}

/** A stored or deflated archive by hand, so member names and sizes can lie freely. */
function rucnyZip(clenovia) {
  const lokalne = [];
  const centralny = [];
  let o = 0;
  for (const c of clenovia) {
    const meno = enc.encode(c.meno);
    const data = c.data;
    const l = new Uint8Array(30 + meno.length);
    zapisU32(l, 0, 0x04034b50);
    zapisU16(l, 4, 20);
    zapisU16(l, 6, c.priznaky ?? 0x0800);
    zapisU16(l, 8, c.metoda ?? 0);
    zapisU32(l, 18, data.length);
    zapisU32(l, 22, c.rozbalena ?? data.length);
    zapisU16(l, 26, meno.length);
    l.set(meno, 30);
    const extra = c.extra ?? new Uint8Array(0);
    const z = new Uint8Array(46 + meno.length + extra.length);
    zapisU32(z, 0, 0x02014b50);
    zapisU16(z, 4, 20);
    zapisU16(z, 6, 20);
    zapisU16(z, 8, c.priznaky ?? 0x0800);
    zapisU16(z, 10, c.metoda ?? 0);
    zapisU32(z, 20, c.zbalena ?? data.length);
    zapisU32(z, 24, c.rozbalena ?? data.length);
    zapisU16(z, 28, meno.length);
    zapisU16(z, 30, extra.length);
    zapisU32(z, 42, c.lokalny ?? o);
    z.set(meno, 46);
    z.set(extra, 46 + meno.length);
    lokalne.push(l, data);
    centralny.push(z);
    o += l.length + data.length;
  }
  const velkost = centralny.reduce((s, z) => s + z.length, 0);
  const k = new Uint8Array(22);
  zapisU32(k, 0, 0x06054b50);
  zapisU16(k, 8, clenovia.length);
  zapisU16(k, 10, clenovia.length);
  zapisU32(k, 12, velkost);
  zapisU32(k, 16, o);
  return spoj(...lokalne, ...centralny, k);
}

/**
 * Hostile ZIP archives: { nazov, popis, bajty, faktury } where `faktury` is the number of
 * invoice files the intake may take from it at most (undefined: not checked).
 */
export function nepriatelskeZip() {
  const faktura = enc.encode(zakladnaFaktura());
  // 50 MB of zeros deflates to about 50 KB; twenty such members overrun any sane budget.
  const nuly = deflateSync(new Uint8Array(50 * 1024 * 1024), { level: 9 });
  const plocha = rucnyZip(
    Array.from({ length: 30 }, (_, i) => ({ meno: `bomba${i}.xml`, data: nuly, metoda: 8, rozbalena: 50 * 1024 * 1024 - 1 })),
  );
  // Sizes that lie: the directory says 100 bytes, the data inflates to 100 MB.
  const klamliva = rucnyZip([{ meno: 'klame.xml', data: deflateSync(new Uint8Array(100 * 1024 * 1024), { level: 9 }), metoda: 8, rozbalena: 100 }]);
  let vnorena = zipSync({ 'f.xml': faktura });
  for (let i = 0; i < 20; i++) vnorena = zipSync({ [`vnorena${i}.zip`]: vnorena, 'f.xml': faktura });

  const normalny = zipSync({ 'a.xml': faktura, 'b.xml': faktura });
  const { koniec, zaznamy } = centralne(normalny);
  const mimo = normalny.slice();
  zapisU32(mimo, koniec + 16, 0x7fffff00);
  const lokalnyMimo = normalny.slice();
  zapisU32(lokalnyMimo, zaznamy[1] + 42, 0xfffffff0 - 1);
  const prekryte = normalny.slice();
  zapisU32(prekryte, zaznamy[1] + 42, 0);
  const orezany = normalny.slice(0, normalny.length - 30);

  // ZIP64 record with absurd sizes and an offset far outside the file.
  const z64extra = new Uint8Array(4 + 24);
  zapisU16(z64extra, 0, 1);
  zapisU16(z64extra, 2, 24);
  new DataView(z64extra.buffer).setBigUint64(4, 0xffffffffffffn, true);
  new DataView(z64extra.buffer).setBigUint64(12, 0xfffffffffffn, true);
  new DataView(z64extra.buffer).setBigUint64(20, 0x7ffffffffffn, true);
  const zip64 = rucnyZip([{ meno: 'velky.xml', data: faktura, rozbalena: 0xffffffff, zbalena: 0xffffffff, lokalny: 0xffffffff, extra: z64extra }]);
  const z64koniec = rucnyZip([{ meno: 'a.xml', data: faktura }]);
  const lokator = new Uint8Array(20);
  zapisU32(lokator, 0, 0x07064b50);
  new DataView(lokator.buffer).setBigUint64(8, 0xffffffffffff0n, true);
  const zip64Lokator = spoj(z64koniec.subarray(0, z64koniec.length - 22), lokator, z64koniec.subarray(z64koniec.length - 22));
  const pocetVelky = rucnyZip([{ meno: 'a.xml', data: faktura }]);
  zapisU16(pocetVelky, pocetVelky.length - 22 + 10, 0xffff);

  return [
    { nazov: 'bomba-plocha.zip', popis: 'flat bomb: 30 members of 50 MB zeros', bajty: plocha, faktury: 30 },
    { nazov: 'bomba-klamliva.zip', popis: 'member that inflates far past its stated size', bajty: klamliva, faktury: 1 },
    { nazov: 'bomba-vnorena.zip', popis: '20 archives nested in each other', bajty: vnorena, faktury: 1 },
    { nazov: 'cesty.zip', popis: 'member names with ../, absolute, drive letter and backslashes', bajty: rucnyZip([
      { meno: '../../../../tmp/qln-unik.xml', data: faktura },
      { meno: '/etc/qln-unik.xml', data: faktura },
      { meno: 'C:\\Windows\\qln-unik.xml', data: faktura },
      { meno: '..\\..\\qln-unik.xml', data: faktura },
      { meno: 'a/./b/../../../qln-unik.xml', data: faktura },
    ]), faktury: 5 },
    { nazov: 'sifrovany.zip', popis: 'encrypted member', bajty: rucnyZip([{ meno: 'a.xml', data: faktura, priznaky: 0x0801 }]), faktury: 0 },
    { nazov: 'metoda.zip', popis: 'unknown compression method', bajty: rucnyZip([{ meno: 'a.xml', data: faktura, metoda: 99 }]), faktury: 0 },
    { nazov: 'adresar-mimo.zip', popis: 'central directory pointing outside the file', bajty: mimo, faktury: 0 },
    { nazov: 'lokalny-mimo.zip', popis: 'local header offset outside the file', bajty: lokalnyMimo, faktury: 1 },
    { nazov: 'prekryte.zip', popis: 'two members sharing one local header', bajty: prekryte, faktury: 2 },
    { nazov: 'orezany.zip', popis: 'truncated: end record cut', bajty: orezany, faktury: 0 },
    { nazov: 'orezany-polovica.zip', popis: 'truncated in the middle of the data', bajty: spoj(normalny.subarray(0, 300), normalny.subarray(normalny.length - 22)), faktury: 0 },
    { nazov: 'zip64-absurdny.zip', popis: 'ZIP64 extra field with absurd sizes and offset', bajty: zip64, faktury: 0 },
    { nazov: 'zip64-lokator.zip', popis: 'ZIP64 locator pointing far outside the file', bajty: zip64Lokator, faktury: 0 },
    { nazov: 'pocet-klame.zip', popis: 'end record claims 65,535 members', bajty: pocetVelky, faktury: 1 },
    { nazov: 'prazdny.zip', popis: 'zero bytes', bajty: new Uint8Array(0), faktury: 0 },
    { nazov: 'nahodny.zip', popis: 'random bytes', bajty: Uint8Array.from({ length: 4096 }, (_, i) => (i * 2654435761) >>> 24), faktury: 0 },
  ];
}

// ---------- PDF files ----------

const latin = (s) => Uint8Array.from(s, (c) => c.charCodeAt(0) & 0xff);

/**
 * A PDF from its objects, object i + 1 being `objekty[i]`: a body as text, or a stream
 * { slovnik: 'dictionary entries without /Length', data, dlzka?: the /Length to claim }, with a
 * classic cross-reference table. `predtym` is an earlier revision this one updates.
 */
export function zostavPdf(objekty, { koren = 1, trailer = '', predtym, prvy = 1 } = {}) {
  const casti = [predtym ?? latin('%PDF-1.7\n%\xe2\xe3\xcf\xd3\n')];
  let o = casti[0].length;
  const ofsety = [];
  objekty.forEach((obj, i) => {
    if (obj === undefined) return;
    const n = prvy + i;
    ofsety.push([n, o]);
    const kus = typeof obj === 'string'
      ? latin(`${n} 0 obj\n${obj}\nendobj\n`)
      : spoj(latin(`${n} 0 obj\n<<${obj.slovnik} /Length ${obj.dlzka ?? obj.data.length}>>\nstream\n`), obj.data, latin('\nendstream\nendobj\n'));
    casti.push(kus);
    o += kus.length;
  });
  const prev = predtym ? ` /Prev ${Number(/startxref\s+(\d+)\s*%%EOF\s*$/.exec(new TextDecoder('latin1').decode(predtym.subarray(-40)))[1])}` : '';
  let t = `xref\n`;
  for (const [n, off] of ofsety) t += `${n} 1\n${String(off).padStart(10, '0')} 00000 n \n`;
  t += `trailer\n<< /Size ${prvy + objekty.length} /Root ${koren} 0 R${prev}${trailer} >>\nstartxref\n${o}\n%%EOF\n`;
  casti.push(latin(t));
  return spojPole(casti);
}

/** The objects of a PDF carrying `xml` as factur-x.xml, from object `prvy` on (catalogue first). */
export function objektyPrilohy(xml, { prvy = 1, strom, data } = {}) {
  const f = prvy + 3;
  return [
    `<< /Type /Catalog /Pages ${prvy + 1} 0 R /Names << /EmbeddedFiles ${strom ?? prvy + 2} 0 R >> /AF [${f} 0 R] >>`,
    '<< /Type /Pages /Kids [] /Count 0 >>',
    `<< /Names [(factur-x.xml) ${f} 0 R] >>`,
    `<< /Type /Filespec /F (factur-x.xml) /UF (factur-x.xml) /EF << /F ${f + 1} 0 R >> /AFRelationship /Data >>`,
    data ?? { slovnik: ' /Type /EmbeddedFile /Subtype /text#2Fxml /Filter /FlateDecode', data: zlibSync(enc.encode(xml)) },
  ];
}

/** A cross-reference stream section (W 1 4 2, no filter) for the given entries [n, type, f2, f3]. */
function xrefPrud(zaznamy, { n, o, koren, prev = '', velkost }) {
  const data = new Uint8Array(zaznamy.length * 7);
  const dv = new DataView(data.buffer);
  let index = '';
  zaznamy.forEach(([cislo, typ, f2, f3], i) => {
    data[i * 7] = typ;
    dv.setUint32(i * 7 + 1, f2);
    dv.setUint16(i * 7 + 5, f3);
    index += `${cislo} 1 `;
  });
  return spoj(
    latin(`${n} 0 obj\n<< /Type /XRef /W [1 4 2] /Index [${index}] /Size ${velkost ?? n + 1} /Root ${koren} 0 R${prev} /Length ${data.length} >>\nstream\n`),
    data,
    latin(`\nendstream\nendobj\nstartxref\n${o}\n%%EOF\n`),
  );
}

/**
 * Hostile PDFs: { nazov, popis, bajty, subory, sprava } where `subory` is how many embedded
 * files must come out with their data (undefined: not checked) and `sprava` a message key the
 * reading must give.
 */
export function nepriatelskePdf() {
  const faktura = zakladnaFaktura();
  const normalny = zostavPdf(objektyPrilohy(faktura));
  const koniecXref = (b) => Number(/startxref\s+(\d+)/.exec(new TextDecoder('latin1').decode(b.subarray(-40)))[1]);

  // Prev pointing back at the section itself.
  const slucka = (() => {
    const t = new TextDecoder('latin1').decode(normalny);
    const o = koniecXref(normalny);
    return latin(t.replace(/trailer\n<< /, `trailer\n<< /Prev ${o} `));
  })();
  // Two revisions whose Prev links point at each other (offsets written 10 digits wide).
  const dveRevizie = (() => {
    const t = new TextDecoder('latin1').decode(normalny);
    const o1 = koniecXref(normalny);
    const a = t.replace(/trailer\n<< /, 'trailer\n<< /Prev 0000000000 ');
    const o2 = a.length;
    return latin(a.replace('/Prev 0000000000', `/Prev ${String(o2).padStart(10, '0')}`) +
      `xref\ntrailer\n<< /Size 6 /Root 1 0 R /Prev ${o1} >>\nstartxref\n${o2}\n%%EOF\n`);
  })();

  // Objects 1-5 in object stream 6, which the cross-reference puts into stream 7, and 7 into 6.
  const objStmSlucka = (() => {
    const hlavicka = latin('%PDF-1.7\n');
    const o = hlavicka.length;
    return spoj(hlavicka, xrefPrud([[1, 2, 6, 0], [2, 2, 6, 1], [3, 2, 6, 2], [4, 2, 6, 3], [5, 2, 6, 4], [6, 2, 7, 0], [7, 2, 6, 5]], { n: 8, o, koren: 1 }));
  })();
  // An object stream whose header names itself and whose First points past its data.
  const objStmSama = (() => {
    const telo = latin('6 0 1 0 << /Type /Catalog /Names << /EmbeddedFiles 6 0 R >> >>');
    const casti = [latin('%PDF-1.7\n')];
    const o6 = casti[0].length;
    casti.push(spoj(latin(`6 0 obj\n<< /Type /ObjStm /N 2 /First 999999 /Length ${telo.length} >>\nstream\n`), telo, latin('\nendstream\nendobj\n')));
    const o = o6 + casti[1].length;
    casti.push(xrefPrud([[1, 2, 6, 1], [6, 1, o6, 0]], { n: 7, o, koren: 1 }));
    return spoj(...casti);
  })();
  // A cross-reference stream claiming two thousand million entries with 8-byte fields.
  const xrefPrudObrovsky = (() => {
    const casti = [normalny.subarray(0, normalny.length - (normalny.length - new TextDecoder('latin1').decode(normalny).lastIndexOf('xref\n')))];
    const o = casti[0].length;
    const data = new Uint8Array(64);
    casti.push(spoj(latin(`6 0 obj\n<< /Type /XRef /W [8 8 8] /Size 2000000000 /Root 1 0 R /Length ${data.length} >>\nstream\n`), data, latin(`\nendstream\nendobj\nstartxref\n${o}\n%%EOF\n`)));
    return spoj(...casti);
  })();

  const hlbka = 50_000;
  const hlbokyStrom = () => {
    // Catalogue 1, pages 2, file description 4, stream 5; tree nodes from 6 on, each the only kid of the one before.
    const obj = objektyPrilohy(faktura, { strom: 6 });
    obj[2] = '<< >>';
    for (let i = 0; i < hlbka; i++) obj.push(i + 1 < hlbka ? `<< /Kids [${7 + i} 0 R] >>` : '<< /Names [(factur-x.xml) 4 0 R] >>');
    return zostavPdf(obj);
  };
  const siroke = `<< /Kids [${Array.from({ length: 150_000 }, (_, i) => `${1_000_000 + i} 0 R`).join(' ')}] >>`;
  const sirokyStrom = (() => {
    const obj = objektyPrilohy(faktura, { strom: 6 });
    obj.push(siroke.replace('] >>', ' 3 0 R] >>'));
    return zostavPdf(obj);
  })();
  const sirokeStrany = (() => {
    const obj = objektyPrilohy(faktura);
    obj[0] = obj[0].replace('/Pages 2 0 R', '/Pages 6 0 R');
    obj.push(siroke);
    return zostavPdf(obj);
  })();
  const stromSlucka = (() => {
    const obj = objektyPrilohy(faktura, { strom: 6 });
    obj.push('<< /Kids [6 0 R 7 0 R] >>', '<< /Kids [6 0 R 7 0 R 3 0 R] >>');
    return zostavPdf(obj);
  })();

  const bomba = (() => {
    const obj = objektyPrilohy(faktura);
    obj[0] = '<< /Type /Catalog /Pages 2 0 R /Names << /EmbeddedFiles 3 0 R >> >>';
    obj[2] = '<< /Names [(bomba.xml) 6 0 R (factur-x.xml) 4 0 R] >>';
    obj.push('<< /Type /Filespec /F (bomba.xml) /EF << /F 7 0 R >> >>');
    obj.push({ slovnik: ' /Type /EmbeddedFile /Filter /FlateDecode', data: zlibSync(new Uint8Array(60 * 1024 * 1024), { level: 9 }) });
    return zostavPdf(obj);
  })();

  const slovoVSlovniku = (() => {
    const obj = objektyPrilohy(faktura);
    obj[0] = obj[0].replace('/Pages', 'endobj stream /Pages');
    return zostavPdf(obj);
  })();
  const sPrudom = (prud) => zostavPdf(objektyPrilohy(faktura, { data: prud }));
  const zlib = zlibSync(enc.encode(faktura));
  const bezKonca = normalny.subarray(0, new TextDecoder('latin1').decode(normalny).lastIndexOf('xref\n') + 2);
  const vnorenePole = zostavPdf(['<< /Type /Catalog /X ' + '['.repeat(100_000) + ']'.repeat(100_000) + ' >>']);
  const nahodny = spoj(latin('%PDF-1.4\n'), Uint8Array.from({ length: 8192 }, (_, i) => (i * 2654435761) >>> 24));
  const zlyStartxref = latin(new TextDecoder('latin1').decode(normalny).replace(/startxref\n\d+/, 'startxref\n17'));
  const obrovskyPocet = latin(new TextDecoder('latin1').decode(normalny).replace(/xref\n1 1\n/, 'xref\n1 2000000000\n'));

  return [
    { nazov: 'orezany.pdf', popis: 'cut in its cross-reference table, trailer gone', bajty: bezKonca, subory: 1, sprava: 'pdfOpravenaTabulka' },
    { nazov: 'xref-slucka.pdf', popis: 'trailer /Prev pointing at its own section', bajty: slucka, subory: 1 },
    { nazov: 'xref-dve-revizie.pdf', popis: 'two revisions whose /Prev point at each other', bajty: dveRevizie, subory: 1 },
    { nazov: 'xref-zly-startxref.pdf', popis: 'startxref pointing into the header', bajty: zlyStartxref, subory: 1, sprava: 'pdfOpravenaTabulka' },
    { nazov: 'xref-obrovsky-pocet.pdf', popis: 'table subsection of 2,000,000,000 entries', bajty: obrovskyPocet, subory: 1, sprava: 'pdfOpravenaTabulka' },
    { nazov: 'xref-prud-obrovsky.pdf', popis: 'cross-reference stream of 2,000,000,000 entries with 8-byte fields', bajty: xrefPrudObrovsky, subory: 1 },
    { nazov: 'objstm-slucka.pdf', popis: 'object streams that hold each other', bajty: objStmSlucka, subory: 0, sprava: 'pdfNeplatne' },
    { nazov: 'objstm-sama.pdf', popis: 'object stream that holds itself, offsets past its data', bajty: objStmSama, subory: 0 },
    { nazov: 'dlzka-obrovska.pdf', popis: 'embedded stream declaring /Length 99,999,999,999', bajty: sPrudom({ slovnik: ' /Type /EmbeddedFile /Filter /FlateDecode', data: zlib, dlzka: 99_999_999_999 }), subory: 1 },
    { nazov: 'dlzka-seba.pdf', popis: 'embedded stream whose /Length is a reference to itself', bajty: sPrudom({ slovnik: ' /Type /EmbeddedFile /Filter /FlateDecode', data: zlib, dlzka: '5 0 R' }), subory: 1 },
    { nazov: 'velkost-klame.pdf', popis: 'embedded file declaring /Params /Size of 10^15 bytes', bajty: sPrudom({ slovnik: ' /Type /EmbeddedFile /Params << /Size 1000000000000000 >> /Filter /FlateDecode', data: zlib }), subory: 1 },
    { nazov: 'hlboky-strom.pdf', popis: `name tree ${hlbka.toLocaleString('en')} levels deep`, bajty: hlbokyStrom, subory: 1 },
    { nazov: 'siroky-strom.pdf', popis: 'name tree node with 150,000 kids', bajty: sirokyStrom, subory: 0, sprava: 'pdfNeplatne' },
    { nazov: 'siroke-strany.pdf', popis: 'page tree node with 150,000 kids beside a good name tree', bajty: sirokeStrany, subory: 1, sprava: 'pdfNeplatne' },
    { nazov: 'strom-slucka.pdf', popis: 'name tree nodes that are their own kids', bajty: stromSlucka, subory: 1 },
    { nazov: 'bomba.pdf', popis: 'embedded file inflating to 60 MB beside a real one', bajty: bomba, subory: 1, sprava: 'pdfPrilisVelky' },
    { nazov: 'filter-neznamy.pdf', popis: 'embedded file with a filter the reader lacks', bajty: sPrudom({ slovnik: ' /Type /EmbeddedFile /Filter /LZWDecode', data: zlib }), subory: 0, sprava: 'pdfPoskodenySubor' },
    { nazov: 'flate-poskodeny.pdf', popis: 'embedded file whose deflate data is garbage', bajty: sPrudom({ slovnik: ' /Type /EmbeddedFile /Filter /FlateDecode', data: zlib.map((b, i) => (i > 2 ? b ^ 0x5a : b)) }), subory: 0, sprava: 'pdfPoskodenySubor' },
    { nazov: 'slovo-v-slovniku.pdf', popis: 'keywords where a dictionary wants a key', bajty: slovoVSlovniku, subory: 1 },
    { nazov: 'vnorene-pole.pdf', popis: 'catalogue holding arrays nested 100,000 deep', bajty: vnorenePole, subory: 0, sprava: 'pdfNeplatne' },
    { nazov: 'sifrovany-trailer.pdf', popis: 'trailer naming an /Encrypt dictionary', bajty: zostavPdf(objektyPrilohy(faktura), { trailer: ' /Encrypt << /Filter /Standard /V 2 >>' }), subory: 0 },
    { nazov: 'prazdny.pdf', popis: 'zero bytes', bajty: new Uint8Array(0), subory: 0, sprava: 'pdfNeplatne' },
    { nazov: 'len-hlavicka.pdf', popis: 'a header and nothing else', bajty: latin('%PDF-1.7\n'), subory: 0, sprava: 'pdfNeplatne' },
    { nazov: 'nahodny.pdf', popis: 'a header, then random bytes', bajty: nahodny, subory: 0, sprava: 'pdfNeplatne' },
  ].map((p) => ({ ...p, bajty: typeof p.bajty === 'function' ? p.bajty : () => p.bajty }));
}

// Only when run itself, not when bundled into a benchmark.
if (import.meta.url.endsWith('/nepriatelske.mjs') && process.argv[1] === fileURLToPath(import.meta.url)) {
  const ciel = process.argv[2];
  if (!ciel) {
    console.error('usage: node tools/nepriatelske.mjs <folder>');
    process.exit(2);
  }
  mkdirSync(ciel, { recursive: true });
  for (const s of nepriatelskeXml()) writeFileSync(join(ciel, s.nazov), s.bajty());
  for (const s of nepriatelskeZip()) writeFileSync(join(ciel, s.nazov), s.bajty);
  for (const s of nepriatelskePdf()) writeFileSync(join(ciel, s.nazov), s.bajty());
  console.log(`written to ${ciel}`);
}
