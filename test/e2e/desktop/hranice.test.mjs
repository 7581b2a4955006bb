// Bounds of the intake in the real program: archives that unpack to more than the workspace may
// hold are cut short with one message naming them while the rest is read; bytes that cannot be
// XML never become text; a file already open is not added again.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { copyFileSync, mkdirSync, readFileSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { zipSync } from 'fflate';
import { KOREN, Relacia, kopiaProgramu, pockaj, vlastnaZbernica } from './webdriver.mjs';

const KORPUS = join(KOREN, '../shared/corpus');
const MB = 1024 * 1024;
const NUL = 'xml:line 1, column 1: character not allowed in XML.';

/** Entries as [relative path, format or null, error or null, text length]. */
const polozky = (relacia) => relacia.skript(`const s = window.__qln.stav;
  return s.nacitavanie ? null : s.polozky.map((z) => [z.zdroj.relativna, z.doklad?.format ?? null, z.chyba ?? null, window.__qln.textZaznamu(z).length]);`);

/** The text of the message dialog once one is shown; the dialog is closed. */
async function hlasenie(relacia) {
  const text = await pockaj(() => relacia.skript('return document.querySelector("#modal .hlasenie")?.textContent ?? null'),
    { limit: 60000, popis: 'the message' });
  await relacia.skript('document.getElementById("modal").remove()');
  return text;
}

describe('bounds of the intake in the desktop program', () => {
  let zbernica, kopia, relacia, env, priecinok;
  const odovzdaj = async (cesta) => {
    const kod = await new Promise((res) => spawn(kopia.program, [cesta], { cwd: kopia.priecinok, env, stdio: 'ignore' }).on('exit', res));
    assert.equal(kod, 0);
  };

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
    env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1' };
    // Three archives of three 4 MB members of NUL bytes, a few kilobytes each, beside a real invoice.
    priecinok = join(kopia.priecinok, 'zmes');
    mkdirSync(priecinok);
    for (const a of ['a', 'b', 'c']) {
      const clenovia = Object.fromEntries([1, 2, 3].map((i) => [`${a}${i}.xml`, new Uint8Array(4 * MB)]));
      writeFileSync(join(priecinok, `${a}.zip`), zipSync(clenovia, { level: 9 }));
    }
    copyFileSync(join(KORPUS, 'ubl/base-example.xml'), join(priecinok, 'dobra.xml'));
    relacia = await Relacia.spusti({ program: kopia.program, cwd: kopia.priecinok, env });
    await pockaj(() => relacia.skript('return !!window.__qln'), { popis: 'the page' });
  });

  after(async () => {
    await relacia?.koniec();
    zbernica?.zastav();
    kopia?.upratat();
  });

  test('archives past the bound are cut short and named; the invoice beside them and the first archive are read', async () => {
    // The bound as a small machine would have it: the invoice, one archive and a member of the next.
    const dobra = statSync(join(priecinok, 'dobra.xml')).size;
    await relacia.skript(`window.__qln.rozpocet.bajtov = ${dobra + 16.5 * MB}`);
    await odovzdaj(priecinok);
    const text = await hlasenie(relacia);
    assert.match(text, /^Archives cut short, .*: zmes\/b\.zip, zmes\/c\.zip\.$/);
    assert.doesNotMatch(text, /a\.zip/);
    const p = await polozky(relacia);
    assert.deepEqual(p, [
      ...['a1', 'a2', 'a3', 'b1'].map((m) => [`${m[0]}/${m}.xml`, null, NUL, 0]),
      ['zmes/dobra.xml', 'ubl', null, readFileSync(join(priecinok, 'dobra.xml'), 'utf8').replace(/^\ufeff/, '').length],
    ]);
  });

  test('a file, a folder and an archive already open are not added again, and the user is told', async () => {
    const pred = await polozky(relacia);
    await odovzdaj(join(priecinok, 'dobra.xml'));
    assert.equal(await hlasenie(relacia), 'Already open: 1');
    // The folder again: the invoice and the four members that were read are open, the rest is still over the bound.
    await odovzdaj(priecinok);
    const text = await hlasenie(relacia);
    assert.match(text, /^Archives cut short, .*: zmes\/b\.zip, zmes\/c\.zip\.Already open: 5$/);
    assert.deepEqual(await polozky(relacia), pred);
    // Changed on disk: the same path with another time is another file.
    const t = new Date(Date.now() + 60_000);
    utimesSync(join(priecinok, 'dobra.xml'), t, t);
    await odovzdaj(join(priecinok, 'dobra.xml'));
    await pockaj(async () => (await polozky(relacia))?.length === pred.length + 1, { popis: 'the changed file added' });
  });

  test('an element with a million children is drawn a page of children at a time', async () => {
    await relacia.skript(`window.__qln.rozpocet.bajtov = ${1024 * MB}`);
    const subor = join(kopia.priecinok, 'milion.xml');
    writeFileSync(subor, '<r>' + '<a/>'.repeat(1_000_000) + '</r>');
    await odovzdaj(subor);
    const id = await pockaj(() => relacia.skript(`const s = window.__qln.stav;
      return !s.nacitavanie && s.polozky.find((z) => z.zdroj.nazov === 'milion.xml')?.id;`), { limit: 60000, popis: 'the entry' });
    const pocty = () => relacia.skript(`const s = document.querySelector('.detail-hlavny .strom');
      return s ? [s.querySelectorAll('*').length, s.querySelectorAll('.x-list').length, s.querySelector('[data-akcia="strom-dalsie"]')?.textContent ?? null] : null;`);
    await relacia.skript(`const q = window.__qln; Object.assign(q.stav, { pohlad: 'detail', detailId: ${id}, detailTab: 'strom' }); q.render();`);
    const [prvkov, listov, tlacidlo] = await pockaj(pocty, { limit: 60000, popis: 'the tree' });
    assert.equal(listov, 200);
    assert.ok(prvkov < 2000, `${prvkov} elements in the tree`);
    assert.match(tlacidlo, /^Show 200 more \(999,800 left\)$/);
    await relacia.skript('document.querySelector(\'[data-akcia="strom-dalsie"]\').click()');
    const [, dalsich, dalsie] = await pockaj(async () => { const p = await pocty(); return p?.[1] > 200 ? p : null; }, { popis: 'the next page' });
    assert.equal(dalsich, 400);
    assert.match(dalsie, /\(999,600 left\)/);
  });
});
