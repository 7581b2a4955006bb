// Intake in the real program (where workers read the files): a folder of 450 files from the command line, a file handed over by
// a later start, and a file dropped onto the window all become entries of the workspace; when the
// workers break, the page reads the files itself with the same result.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { zipSync } from 'fflate';
import { KOREN, Relacia, kopiaProgramu, pockaj, pretiahniNaOkno, vlastnaZbernica } from './webdriver.mjs';

const KORPUS = join(KOREN, '../shared/corpus');
const VZORY = ['ubl/base-example.xml', 'cii/CII_example1.xml', 'isdoc/test002.isdoc'];
const FORMATY = ['ubl', 'cii', 'isdoc'];
// A data pack of three invoices in Windows-1250 and a file that is not well-formed.
const ZVLASTNE = { 100: 'pohoda/invoice_01_v2.0.xml', 200: 'other/con-ritenuta-acconto-e-cassa-previdenziale.xml' };

const cestyPoloziek = (relacia) => relacia.skript('return window.__qln.stav.polozky.map((z) => z.zdroj.cesta)');
const nazovSuboru = (i) => `f${String(i).padStart(3, '0')}.${(ZVLASTNE[i] ?? VZORY[i % 3]).endsWith('.isdoc') ? 'isdoc' : 'xml'}`;

/** A folder of `pocet` files: the samples in turn, with the pack at 100 and the broken file at 200. */
function naplnPriecinok(priecinok, pocet) {
  mkdirSync(priecinok);
  for (let i = 0; i < pocet; i++) copyFileSync(join(KORPUS, ZVLASTNE[i] ?? VZORY[i % VZORY.length]), join(priecinok, nazovSuboru(i)));
}

/**
 * Waits for the folder's entries and checks them: in file order (the pack's three documents
 * one after another), ids rising by one, each with its format or error, each with its file's text.
 */
async function overPolozky(relacia, priecinok, pocet) {
  const polozky = await pockaj(async () => {
    const p = await relacia.skript(`const s = window.__qln.stav;
      return s.nacitavanie ? null : s.polozky.map((z) => [z.id, z.zdroj.cesta, z.doklad?.format ?? null, z.chyba ?? null]);`);
    return p?.length === pocet + 2 ? p : null;
  }, { limit: 120000, popis: `${pocet + 2} entries` });
  const subory = polozky.map(([, cesta]) => cesta.slice(priecinok.length + 1));
  const ocakavane = [];
  for (let i = 0; i < pocet; i++) ocakavane.push(...Array(i === 100 ? 3 : 1).fill(nazovSuboru(i)));
  assert.deepEqual(subory, ocakavane);
  polozky.forEach(([id], k) => k && assert.equal(id, polozky[k - 1][0] + 1, `id after ${subory[k - 1]}`));
  polozky.forEach(([, , format, chyba], k) => {
    const i = Number(subory[k].slice(1, 4));
    if (i === 100) assert.deepEqual([format, chyba], ['pohoda', null]);
    else if (i === 200) assert.match(chyba, /^xml:/);
    else assert.deepEqual([format, chyba], [FORMATY[i % 3], null], subory[k]);
  });
  // The pack's text is shared by its three entries.
  const texty = await relacia.skript(`const p = window.__qln.stav.polozky, t = window.__qln.textZaznamu; return [t(p[0]), t(p[100]), t(p[101]), t(p[102])];`);
  assert.equal(texty[0], readFileSync(join(KORPUS, VZORY[0]), 'utf8').replace(/^\ufeff/, ''));
  assert.ok(texty[1].includes('<dat:dataPack'));
  assert.equal(texty[2], texty[1]);
  assert.equal(texty[3], texty[1]);
}

describe('intake in the desktop program', () => {
  let zbernica, kopia, relacia, env, faktury;

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
    env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1' };
    faktury = join(kopia.priecinok, 'faktury');
    naplnPriecinok(faktury, 450);
    relacia = await Relacia.spusti({ program: kopia.program, args: [faktury], cwd: kopia.priecinok, env });
  });

  after(async () => {
    await relacia?.koniec();
    zbernica?.zastav();
    kopia?.upratat();
  });

  test('a folder of 450 files on the command line becomes their entries, in file order with rising ids', async () => {
    await overPolozky(relacia, faktury, 450);
  });

  test('a handed-over folder of 600 files draws each chunk\'s progress, also when the workers finish chunks together', async () => {
    const velky = join(kopia.priecinok, 'velky');
    mkdirSync(velky);
    for (let i = 0; i < 600; i++) copyFileSync(join(KORPUS, VZORY[0]), join(velky, `v${String(i).padStart(3, '0')}.xml`));
    // What each frame shows, read just before it is drawn.
    await relacia.skript(`globalThis.__stavy = new Set();
      const krok = () => { const t = document.getElementById('nac-text')?.textContent; if (t) __stavy.add(t); requestAnimationFrame(krok); };
      requestAnimationFrame(krok);`);
    const pred = (await cestyPoloziek(relacia)).length;
    const kod = await new Promise((res) => spawn(kopia.program, ['velky'], { cwd: kopia.priecinok, env, stdio: 'ignore' }).on('exit', res));
    assert.equal(kod, 0);
    await pockaj(() => relacia.skript(`const s = window.__qln.stav; return !s.nacitavanie && s.polozky.length === ${pred + 600};`),
      { limit: 60000, popis: '600 more entries' });
    const stavy = await relacia.skript('return [...globalThis.__stavy]');
    const nakreslene = new Set(stavy.map((t) => Number(/(\d+)\D+600\b/.exec(t)?.[1])));
    for (let n = 60; n <= 600; n += 60) assert.ok(nakreslene.has(n), `${n} of 600 was not drawn: ${stavy.join(' | ')}`);
  });

  test('a later start hands over a file that appears in the workspace', async () => {
    const druhy = join(kopia.priecinok, 'druhy');
    mkdirSync(druhy);
    copyFileSync(join(KORPUS, 'ubl/base-example.xml'), join(druhy, 'nova.xml'));
    const kod = await new Promise((res) => spawn(kopia.program, ['nova.xml'], { cwd: druhy, env, stdio: 'ignore' }).on('exit', res));
    assert.equal(kod, 0);
    await pockaj(async () => (await cestyPoloziek(relacia)).includes(join(druhy, 'nova.xml')), { limit: 30000, popis: 'handed-over entry' });
  });

  test('files whose names are not UTF-8 are each read by their own bytes, from a folder and as a file of a later start', async () => {
    const priecinok = join(kopia.priecinok, 'zvlastne');
    mkdirSync(priecinok);
    // Three different invoices whose names all show as "z\ufffdloha.xml", and a Latin-1 name.
    const subory = [['z\xe1loha.xml', VZORY[0], 'ubl'], ['z\xe9loha.xml', VZORY[1], 'cii'],
      ['z\xef\xbf\xbdloha.xml', VZORY[2], 'isdoc'], ['fakt\xfara-1.xml', VZORY[1], 'cii']];
    const bajty = (meno) => Buffer.from(meno, 'latin1');
    for (const [meno, vzor] of subory.slice(0, 3)) copyFileSync(join(KORPUS, vzor), Buffer.concat([Buffer.from(priecinok + '/'), bajty(meno)]));
    copyFileSync(join(KORPUS, subory[3][1]), Buffer.concat([Buffer.from(kopia.priecinok + '/'), bajty(subory[3][0])]));
    const pred = (await cestyPoloziek(relacia)).length;
    // Node passes arguments as UTF-8; the shell gives the program the Latin-1 byte itself.
    const kod = await new Promise((res) => spawn('sh', ['-c', 'exec "$0" zvlastne "$(printf "fakt\\372ra-1.xml")"', kopia.program],
      { cwd: kopia.priecinok, env, stdio: 'ignore' }).on('exit', res));
    assert.equal(kod, 0);
    const nove = await pockaj(async () => {
      const p = await relacia.skript(`const s = window.__qln.stav;
        return s.nacitavanie ? null : s.polozky.slice(${pred}).map((z) => [z.zdroj.cesta, z.zdroj.nazov, z.doklad?.format ?? null, z.chyba ?? null]);`);
      return p?.length === subory.length ? p : null;
    }, { limit: 30000, popis: 'four entries' });
    // The path's bytes as the page carries them: the display text, then NUL and the Base64 of the bytes.
    const menoZCesty = (cesta) => {
      const [, b64] = cesta.split('\0');
      const cela = b64 === undefined ? Buffer.from(cesta) : Buffer.from(b64, 'base64');
      return cela.subarray(cela.lastIndexOf('/') + 1).toString('latin1');
    };
    assert.deepEqual(nove.map(([cesta, nazov, format, chyba]) => [menoZCesty(cesta), nazov, format, chyba]).sort(),
      subory.map(([meno, , format]) => [meno, Buffer.from(meno, 'latin1').toString('utf8'), format, null]).sort());
  });

  test('a handed-over folder of PDFs and an ISDOC package: each PDF is its embedded invoice, read by the workers', async () => {
    const priecinok = join(kopia.priecinok, 'pdf');
    mkdirSync(priecinok);
    const pdf = ['Facture_FR_EN16931.pdf', 'MustangRE-20171118_506_ZUGFeRD1and2.pdf', 'RE-E-974-Hetzner_2016-01-19_R0005532486.pdf'];
    for (const n of pdf) copyFileSync(join(KORPUS, 'pdf', n), join(priecinok, n));
    const isdoc = readFileSync(join(KORPUS, 'isdoc/test001.isdoc'));
    writeFileSync(join(priecinok, 'balik.isdocx'), zipSync({
      'manifest.xml': new TextEncoder().encode('<manifest xmlns="http://isdoc.cz/namespace/2013/manifest"><maindocument filename="f.isdoc"/></manifest>'),
      'f.isdoc': new Uint8Array(isdoc),
    }));
    const vybalene = join(kopia.priecinok, 'vybalene');
    mkdirSync(vybalene);
    execFileSync('pdfdetach', ['-saveall', '-o', vybalene, join(priecinok, pdf[0])], { stdio: 'ignore' });
    const kod = await new Promise((res) => spawn(kopia.program, ['pdf'], { cwd: kopia.priecinok, env, stdio: 'ignore' }).on('exit', res));
    assert.equal(kod, 0);
    const nove = await pockaj(async () => {
      const p = await relacia.skript(`const s = window.__qln.stav;
        return s.nacitavanie ? null : s.polozky.filter((z) => z.zdroj.cesta?.startsWith(${JSON.stringify(priecinok + '/')}))
          .map((z) => [z.zdroj.nazov, z.zdroj.obal, z.doklad?.format ?? null, z.chyba ?? null, window.__qln.textZaznamu(z)]);`);
      return p?.length === 4 ? p : null;
    }, { limit: 60000, popis: 'four entries' });
    // In the host's order of names, regardless of case.
    assert.deepEqual(nove.map(([nazov, obal, format, chyba]) => [nazov, obal, format, chyba]), [
      ['balik.isdocx', { druh: 'isdocx', subor: 'f.isdoc' }, 'isdoc', null],
      ['Facture_FR_EN16931.pdf', { druh: 'pdf', subor: 'factur-x.xml' }, 'cii', null],
      ['MustangRE-20171118_506_ZUGFeRD1and2.pdf', { druh: 'pdf', subor: 'factur-x.xml', ine: ['ZUGFeRD-invoice.xml'] }, 'cii', null],
      ['RE-E-974-Hetzner_2016-01-19_R0005532486.pdf', { druh: 'pdf' }, null, 'pdfBezFaktury'],
    ]);
    // The entry's text is the embedded XML as an independent reader takes it out.
    assert.equal(nove[1][4], readFileSync(join(vybalene, 'factur-x.xml'), 'utf8').replace(/^\ufeff/, ''));
    assert.equal(nove[0][4], isdoc.toString('utf8').replace(/^\ufeff/, ''));
  });

  test('after intake the workers give each entry its complete validation, with the official rule, flag and line', async () => {
    const priecinok = join(kopia.priecinok, 'overenie');
    mkdirSync(priecinok);
    const subory = {
      'a.xml': 'ubl/BIS_Billing_30-Elnat.xml',
      'b.xml': 'ubl/GR-base-example-correct.xml',
      'c.xml': 'cii/CII_example1.xml',
      'd.isdoc': VZORY[2],
      // Three documents in one file: its text goes to a worker once and serves all three.
      'e.xml': ZVLASTNE[100],
    };
    for (const [meno, vzor] of Object.entries(subory)) copyFileSync(join(KORPUS, vzor), join(priecinok, meno));
    const kod = await new Promise((res) => spawn(kopia.program, ['overenie'], { cwd: kopia.priecinok, env, stdio: 'ignore' }).on('exit', res));
    assert.equal(kod, 0);
    const vysledky = await pockaj(async () => {
      const p = await relacia.skript(`return window.__qln.stav.polozky.filter((z) => z.zdroj.cesta?.startsWith(${JSON.stringify(priecinok + '/')}))
        .map((z) => [z.zdroj.nazov, z.validacia ?? null]);`);
      return p.length === 7 && p.every(([, v]) => v) ? p : null;
    }, { limit: 60000, popis: 'seven validated entries' });
    const riadok = vysledky[0][1].nalezy[0]?.riadok;
    assert.match(readFileSync(join(KORPUS, subory['a.xml']), 'utf8').split('\n')[riadok - 1] ?? '', /schemeID="0007"/);
    const nemozno = { platna: false, nalezy: [], nemozno: 'syntax' };
    assert.deepEqual(vysledky, [
      ['a.xml', { platna: false, nalezy: [{ kod: 'PEPPOL-COMMON-R049', zavaznost: 'fatal', riadok }] }],
      ['b.xml', { platna: true, nalezy: [{ kod: 'GR-S-008-1', zavaznost: 'warning', riadok: 2 }] }],
      ['c.xml', { platna: true, nalezy: [] }],
      ['d.isdoc', nemozno],
      ['e.xml', nemozno],
      ['e.xml', nemozno],
      ['e.xml', nemozno],
    ]);
  });

  test('a file dropped onto the window appears in the workspace', async () => {
    const subor = join(kopia.priecinok, 'pustena.xml');
    copyFileSync(join(KORPUS, 'cii/CII_example1.xml'), subor);
    const tahanie = await pretiahniNaOkno([subor], env);
    try {
      await pockaj(async () => (await cestyPoloziek(relacia)).includes(subor), { limit: 30000, popis: 'dropped entry' });
    } finally {
      tahanie.zavri();
    }
  });
});

describe('intake when the workers break', () => {
  test('the page reads what the broken workers were given, with the same entries, order and ids', async () => {
    const zbernica = await vlastnaZbernica();
    const kopia = kopiaProgramu();
    const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1' };
    const relacia = await Relacia.spusti({ program: kopia.program, cwd: kopia.priecinok, env });
    try {
      await pockaj(() => relacia.skript('return !!window.__qln'), { popis: 'the page' });
      // Every worker the page makes fails on its first chunk, after the intake has handed it several.
      await relacia.skript(`globalThis.__pracovnikov = 0;
        const W = window.Worker;
        window.Worker = class extends W {
          constructor() {
            super(URL.createObjectURL(new Blob(['onmessage = () => { throw new Error("zlyhanie"); };'], { type: 'text/javascript' })));
            globalThis.__pracovnikov++;
          }
        };`);
      const faktury = join(kopia.priecinok, 'faktury');
      naplnPriecinok(faktury, 300);
      const kod = await new Promise((res) => spawn(kopia.program, ['faktury'], { cwd: kopia.priecinok, env, stdio: 'ignore' }).on('exit', res));
      assert.equal(kod, 0);
      await overPolozky(relacia, faktury, 300);
      assert.ok(await relacia.skript('return globalThis.__pracovnikov') > 0, 'the intake made workers');
    } finally {
      await relacia.koniec();
      zbernica.zastav();
      kopia.upratat();
    }
  });
});
