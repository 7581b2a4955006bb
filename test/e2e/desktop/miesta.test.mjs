// Saving and opening in the real window as a person does it through the native choosers: the
// notice after a save and its "show in folder" button, the folder each kind of dialog remembers
// across restarts, the bulk "Done" dialog, and the recent files and folders on the home screen.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import {
  Relacia, kopiaProgramu, pockaj, vlastnaZbernica, KOREN,
  dialogKlavesy, oknoDialogu, prostredieSDialogmi, spustiSpravcuSuborov,
} from './webdriver.mjs';

const ULOZIT = 'Uložiť';
const OTVORIT = 'Otvoriť eFaktúry';
// Folder choosers are titled in the page's language, for what the folder is for.
const PRIECINKY = {
  sk: { otvorit: 'Vybrať priečinok s eFaktúrami', pdf: 'Vybrať priečinok na uloženie PDF' },
  en: { otvorit: 'Choose a folder of e-invoices', pdf: 'Choose a folder for the PDF files' },
};

const uri = (cesta) => pathToFileURL(cesta).href;

describe('saving and opening through the native choosers', () => {
  let zbernica, kopia, spravca, relacia, env, koren, faktury, vystup;

  const spusti = async () => {
    relacia = await Relacia.spusti({ program: kopia.program, cwd: kopia.priecinok, env });
    await pockaj(() => relacia.skript('return !!document.querySelector("main.uvod")'), { popis: 'home screen' });
  };
  const klikni = (selektor) => relacia.skript('document.querySelector(arguments[0]).click()', selektor);
  const pocet = () => relacia.skript('return window.__qln.stav.nacitavanie ? -1 : window.__qln.stav.polozky.length');
  const cakajPocet = (n) => pockaj(async () => (await pocet()) === n, { limit: 20000, popis: `${n} entries` });
  const oznam = () => relacia.skript(`const o = document.querySelector('#oznam[role="status"]');
    return o && { text: o.querySelector('.oznam-text').textContent, cesta: o.querySelector('[data-akcia="ukaz-v-priecinku"]')?.dataset.cesta ?? null };`);
  const cakajOznam = (nazov) => pockaj(async () => {
    const o = await oznam();
    return o?.text.endsWith(nazov) ? o : null;
  }, { popis: `notice for ${nazov}` });
  // For the record: the screen as the X server shows it, native parts included.
  const snimka = (nazov) => {
    mkdirSync(join(KOREN, 'build/test'), { recursive: true });
    execFileSync('import', ['-window', 'root', join(KOREN, 'build/test', nazov)]);
  };
  // The folder chooser may first open a typed folder; a second Return then chooses it.
  const vyberPriecinok = async (ucel, cesta, hotovo) => {
    const jazyk = await relacia.skript('return document.documentElement.lang');
    const okno = await oknoDialogu(PRIECINKY[jazyk][ucel]);
    dialogKlavesy(okno, 'ctrl+l', { text: cesta + '/' }, 'Return');
    await pockaj(hotovo, { limit: 3000, popis: 'folder chosen' }).catch(() => {
      dialogKlavesy(okno, 'Return');
      return pockaj(hotovo, { popis: 'folder chosen' });
    });
  };

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
    koren = kopia.priecinok;
    env = prostredieSDialogmi(zbernica, koren);
    spravca = await spustiSpravcuSuborov(env);
    faktury = join(koren, 'faktury');
    vystup = join(koren, 'vystup');
    mkdirSync(faktury);
    mkdirSync(vystup);
    const ukazka = readFileSync(join(KOREN, 'ui/prijem/ukazka.ts'), 'utf8');
    const xml = ukazka.slice(ukazka.indexOf('<?xml'), ukazka.indexOf('</Invoice>') + '</Invoice>'.length);
    writeFileSync(join(faktury, 'a.xml'), xml);
    writeFileSync(join(faktury, 'b.xml'), xml.replace('<cbc:ID>2026045</cbc:ID>', '<cbc:ID>2026046</cbc:ID>'));
    await spusti();
  });

  after(async () => {
    await relacia?.koniec();
    spravca?.zastav();
    zbernica?.zastav();
    kopia?.upratat();
  });

  test('a save names the file and shows it in its folder; each kind of dialog then opens where it was last answered', async () => {
    await klikni('main.uvod [data-akcia="otvor-subory"]');
    dialogKlavesy(await oknoDialogu(OTVORIT), 'ctrl+l', { text: join(faktury, 'a.xml') }, 'Return');
    await cakajPocet(1);
    await pockaj(() => relacia.skript('return !!document.querySelector("[data-akcia=pdf-jeden]")'), { popis: 'detail view' });

    await klikni('[data-akcia="pdf-jeden"]');
    dialogKlavesy(await oknoDialogu(ULOZIT), 'ctrl+a', { text: join(vystup, 'a.pdf') }, 'Return');
    assert.equal((await cakajOznam('a.pdf')).cesta, join(vystup, 'a.pdf'));
    snimka('oznam-ulozenia.png');
    await klikni('#oznam [data-akcia="ukaz-v-priecinku"]');
    await pockaj(() => spravca.volania().length === 1, { popis: 'file manager request' });
    assert.deepEqual(spravca.volania(), [`ShowItems ${uri(join(vystup, 'a.pdf'))}`]);

    // The proposed name as it stands: the file goes to the folder the last save went to.
    await klikni('[data-akcia="uloz-xml"]');
    dialogKlavesy(await oknoDialogu(ULOZIT), 'Return');
    assert.equal((await cakajOznam('a.xml')).cesta, join(vystup, 'a.xml'));
    assert.equal(readFileSync(join(vystup, 'a.xml'), 'utf8'), readFileSync(join(faktury, 'a.xml'), 'utf8'));

    // A bare name in the open dialog is taken from the folder the last open was in.
    await klikni('header [data-akcia="otvor-subory"]');
    dialogKlavesy(await oknoDialogu(OTVORIT), 'ctrl+l', { text: 'b.xml' }, 'Return');
    await cakajPocet(2);
    assert.deepEqual(await relacia.skript('return window.__qln.stav.polozky.map((z) => z.zdroj.cesta)'),
      [join(faktury, 'a.xml'), join(faktury, 'b.xml')]);

    // Exports keep a folder of their own: never seen yet, so the chooser's own start (the working folder).
    await klikni('header [data-akcia="pohlad"][data-p="zoznam"]');
    await pockaj(() => relacia.skript('return !!document.querySelector("[data-akcia=export-csv]")'), { popis: 'list view' });
    await klikni('[data-akcia="export-csv"]');
    dialogKlavesy(await oknoDialogu(ULOZIT), 'Return');
    const csv = (await cakajOznam('.csv')).cesta;
    assert.equal(dirname(csv), koren);
    assert.match(basename(csv), /^doklady-.*\.csv$/);
  });

  test('bulk PDFs: the "Done" dialog names the folder, which was shown once, and shows it again on request', async () => {
    const hromadne = join(koren, 'hromadne');
    mkdirSync(hromadne);
    const pred = spravca.volania().length;
    await klikni('[data-akcia="pdf-dialog"]');
    await pockaj(() => relacia.skript('return !!document.querySelector("#modal [data-akcia=pdf-spusti]")'), { popis: 'PDF dialog' });
    await klikni('#modal [data-akcia="pdf-spusti"]');
    await vyberPriecinok('pdf', hromadne, () => relacia.skript('return !!document.querySelector("#modal .hlasenie-ciel")'));
    assert.equal(await relacia.skript('return document.querySelector("#modal .hlasenie-ciel b").textContent'), hromadne);
    await pockaj(() => spravca.volania().length === pred + 1, { popis: 'the folder shown after the write' });
    await klikni('#modal [data-akcia="ukaz-v-priecinku"]');
    await pockaj(() => spravca.volania().length === pred + 2, { popis: 'the folder shown on request' });
    assert.deepEqual(spravca.volania().slice(pred), Array(2).fill(`ShowFolders ${uri(hromadne)}`));
    assert.deepEqual(readdirSync(hromadne).filter((n) => n.endsWith('.pdf')).length, 2);
    await klikni('#modal [data-akcia="modal-zavri"]');

    // Open the folder too, so that it is among the recent places.
    await klikni('[data-akcia="vymazat"]');
    await klikni('#modal [data-akcia="vymazat-potvrdene"]');
    await klikni('main.uvod [data-akcia="otvor-priecinok"]');
    await vyberPriecinok('otvorit', faktury, async () => (await pocet()) === 2);
  });

  test('after a restart: the recent places on the home screen, the remembered folders, and quiet fallbacks for what is gone', async () => {
    await relacia.koniec();
    await spusti();
    const nedavne = () => relacia.skript(`return [...document.querySelectorAll('.nedavne [data-akcia="nedavne-otvor"]')]
      .map((b) => [b.title, b.classList.contains('chyba')])`);
    assert.deepEqual(await nedavne(), [[faktury, false], [join(faktury, 'b.xml'), false], [join(faktury, 'a.xml'), false]]);
    snimka('nedavne.png');

    // One click opens a recent file.
    await klikni('.nedavne [title$="b.xml"]');
    await cakajPocet(1);
    await pockaj(() => relacia.skript('return !!document.querySelector("[data-akcia=pdf-jeden]")'), { popis: 'detail view' });
    await klikni('[data-akcia="pdf-jeden"]');
    dialogKlavesy(await oknoDialogu(ULOZIT), 'Return');
    assert.equal(dirname((await cakajOznam('.pdf')).cesta), vystup);

    // The remembered folder is gone: the dialog opens where it would have without it.
    renameSync(vystup, vystup + '-prec');
    await klikni('[data-akcia="uloz-xml"]');
    dialogKlavesy(await oknoDialogu(ULOZIT), 'Return');
    assert.equal((await cakajOznam('b.xml')).cesta, join(koren, 'b.xml'));

    // A recent file that is gone is marked, and clicking it opens nothing.
    rmSync(join(faktury, 'a.xml'));
    await klikni('[data-akcia="vymazat"]');
    await pockaj(() => relacia.skript('return !!document.querySelector(".nedavne .nedavna.chyba")'), { popis: 'missing mark' });
    assert.deepEqual(await nedavne(), [[join(faktury, 'b.xml'), false], [faktury, false], [join(faktury, 'a.xml'), true]]);
    await klikni('.nedavne [title$="a.xml"]');
    await klikni('.nedavne [title$="faktury"]');
    await cakajPocet(1);
    assert.deepEqual(await relacia.skript('return window.__qln.stav.polozky.map((z) => z.zdroj.nazov)'), ['b.xml']);
  });

  test('the raw view in the window\'s engine: numbered lines, the error line in view, find with a count', async () => {
    const riadky = ['<?xml version="1.0"?>', '<Invoice>'];
    for (let i = 3; i <= 60; i++) riadky.push(`  <Line id="${i}">${i % 20 === 0 ? 'hladane' : 'ine'}</Line>`);
    riadky.push('  <Note>neukoncene</Nota>', '</Invoice>');
    const zly = join(koren, 'zly.xml');
    writeFileSync(zly, riadky.join('\n'));
    await klikni('header [data-akcia="otvor-subory"]');
    dialogKlavesy(await oknoDialogu(OTVORIT), 'ctrl+l', { text: zly }, 'Return');
    await cakajPocet(2);
    await relacia.skript(`const q = window.__qln; q.stav.pohlad = 'detail';
      q.stav.detailId = q.stav.polozky.find((z) => z.zdroj.nazov === 'zly.xml').id; q.stav.detailTab = 'strom'; q.render();`);
    await klikni('[data-akcia="surove-na-riadok"]');
    await pockaj(() => relacia.skript('return !!document.querySelector("pre.surove .r.ciel")'), { popis: 'raw view at the line' });
    const stav = () => relacia.skript(`const pre = document.querySelector('pre.surove').getBoundingClientRect();
      const e = document.querySelector('pre.surove .r.chyba');
      const r = e.getBoundingClientRect();
      return { n: e.dataset.n, vidno: r.top >= Math.max(pre.top, 0) && r.bottom <= Math.min(pre.bottom, innerHeight),
        riadkov: document.querySelectorAll('pre.surove .r').length, pocet: document.getElementById('surove-pocet').textContent };`);
    assert.deepEqual(await stav(), { n: '61', vidno: true, riadkov: 62, pocet: '' });
    await relacia.skript(`const p = document.getElementById('surove-hladat'); p.value = 'HLADANE'; p.dispatchEvent(new Event('input', { bubbles: true }));`);
    assert.match((await stav()).pocet, /^1 (z|of) 3$/);
    await relacia.skript('document.querySelector("#oznam [data-akcia=oznam-zavri]")?.click()');
    snimka('surove-riadky.png');
  });
});
