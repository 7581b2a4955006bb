// The file and dialog commands through the real bridge: answers as the page receives them, compared
// as JSON text (member order included), and the native file choosers answered through the X server.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { Relacia, kopiaProgramu, pockaj, vlastnaZbernica, KOREN } from './webdriver.mjs';

const korpus = join(KOREN, '../shared/corpus');
const CAS = new Date('2024-03-01T10:20:30.456Z');

// The answer as JSON text built in the page, so that member order is what the page sees.
function volaj(relacia, prikaz, argumenty) {
  return relacia.asyncSkript(`const hotovo = arguments[arguments.length - 1];
    window.__HOST__.core.invoke(arguments[0], arguments[1] ?? undefined)
      .then((h) => hotovo({ ok: true, text: JSON.stringify(h) }), (c) => hotovo({ ok: false, chyba: String(c) }));`,
  prikaz, argumenty ?? null);
}

function xdotool(...args) {
  return execFileSync('xdotool', args, { encoding: 'utf8' }).trim();
}

async function oknoDialogu(titulok) {
  return pockaj(() => {
    try { return xdotool('search', '--onlyvisible', '--name', `^${titulok}$`).split('\n')[0] || null; } catch { return null; }
  }, { popis: `dialog "${titulok}"` });
}

// Types into the focused chooser: the location field takes a full path.
function napisCestu(okno, cesta) {
  xdotool('windowfocus', '--sync', okno);
  xdotool('key', '--clearmodifiers', 'ctrl+l');
  xdotool('type', '--delay', '5', cesta);
  xdotool('sleep', '0.3');
  xdotool('key', 'Return');
}

// The save dialog's name field holds the proposal and has the focus: replace it with a full path.
async function ulozDialogom(cesta) {
  const okno = await oknoDialogu('Uložiť');
  xdotool('windowfocus', '--sync', okno);
  xdotool('key', '--clearmodifiers', 'ctrl+a');
  xdotool('type', '--delay', '5', cesta);
  xdotool('key', 'Return');
}

// A saved PDF is complete once qpdf accepts it; answers its text.
async function textUlozenehoPdf(cesta, popis) {
  await pockaj(() => { try { execFileSync('qpdf', ['--check', cesta], { stdio: 'ignore' }); return true; } catch { return false; } },
    { popis, krok: 200 });
  return execFileSync('pdftotext', ['-raw', cesta, '-'], { encoding: 'utf8' });
}

describe('file commands under the host', () => {
  let zbernica, kopia, relacia, t;

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
    t = mkdtempSync(join(tmpdir(), 'qln-subory-'));
    // Choosers open in the working folder rather than in an empty "Recent" list, so typed paths are taken.
    mkdirSync(join(t, 'xdg/glib-2.0/settings'), { recursive: true });
    writeFileSync(join(t, 'xdg/glib-2.0/settings/keyfile'), "[org/gtk/settings/file-chooser]\nstartup-mode='cwd'\n");
    const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1',
      GSETTINGS_BACKEND: 'keyfile', XDG_CONFIG_HOME: join(t, 'xdg') };
    relacia = await Relacia.spusti({ program: kopia.program, cwd: kopia.priecinok, env });
  });

  after(async () => {
    await relacia?.koniec();
    zbernica?.zastav();
    kopia?.upratat();
    rmSync(t, { recursive: true, force: true });
  });

  test('zoznam_ciest and nacitaj_subory answer exactly', async () => {
    const faktury = join(t, 'Faktury');
    mkdirSync(join(faktury, 'sub'), { recursive: true });
    mkdirSync(join(faktury, '.git'));
    const ubl = readFileSync(join(korpus, 'ubl', readdirSync(join(korpus, 'ubl')).filter((n) => n.endsWith('.xml')).sort()[0]));
    writeFileSync(join(faktury, 'a.XML'), ubl);
    writeFileSync(join(faktury, 'sub', 'f.xml'), '<f/>');
    writeFileSync(join(faktury, '.git', 'g.xml'), '<g/>');
    writeFileSync(join(faktury, 'e.txt'), 'text');
    for (const m of ['a.XML', 'sub/f.xml']) utimesSync(join(faktury, m), CAS, CAS);

    const zoznam = await volaj(relacia, 'zoznam_ciest', { cesty: [faktury], rekurzivne: true });
    // Each listed file gets a number of its own, which later reads name it by.
    const [c0, c1] = JSON.parse(zoznam.text ?? '[]').map((p) => p.cislo);
    assert.ok(Number.isSafeInteger(c0) && Number.isSafeInteger(c1) && c0 !== c1, zoznam.text);
    assert.deepEqual(zoznam, { ok: true, text:
      `[{"cesta":${JSON.stringify(join(faktury, 'a.XML'))},"nazov":"a.XML","relativna":"Faktury/a.XML","velkost":${ubl.length},"zmenene_ms":${CAS.getTime()},"cislo":${c0}},` +
      `{"cesta":${JSON.stringify(join(faktury, 'sub/f.xml'))},"nazov":"f.xml","relativna":"Faktury/sub/f.xml","velkost":4,"zmenene_ms":${CAS.getTime()},"cislo":${c1}}]` });

    const citanie = await volaj(relacia, 'nacitaj_subory', { cesty: [join(faktury, 'a.XML'), faktury, join(t, 'nie.xml')] });
    assert.deepEqual(citanie, { ok: true, text:
      `[{"cesta":${JSON.stringify(join(faktury, 'a.XML'))},"nazov":"a.XML","velkost":${ubl.length},"data_b64":"${ubl.toString('base64')}","chyba":null},` +
      `{"cesta":${JSON.stringify(faktury)},"nazov":"Faktury","velkost":0,"data_b64":"","chyba":"nie je súbor"},` +
      `{"cesta":${JSON.stringify(join(t, 'nie.xml'))},"nazov":"nie.xml","velkost":0,"data_b64":"","chyba":"súbor sa nedá otvoriť: No such file or directory"}]` });
  });

  test('citaj_zo_zoznamu reads listed files by number as bytes, and nothing the listing did not give', async () => {
    const d = join(t, 'cisla');
    mkdirSync(d);
    const ubl = readFileSync(join(korpus, 'ubl', readdirSync(join(korpus, 'ubl')).filter((n) => n.endsWith('.xml')).sort()[0]));
    // Bytes that are no UTF-8 and a NUL: the answer carries them as they are.
    const binarne = Buffer.from([0, 0xff, 0xfe, 0x80, 0x3c, 0x0a]);
    writeFileSync(join(d, 'a.xml'), ubl);
    writeFileSync(join(d, 'b.xml'), binarne);
    writeFileSync(join(d, 'c.xml'), '');
    writeFileSync(join(d, 'zmazany.xml'), '<z/>');
    const zoznam = await volaj(relacia, 'zoznam_ciest', { cesty: [d], rekurzivne: false });
    const cislo = Object.fromEntries(JSON.parse(zoznam.text).map((p) => [p.nazov, p.cislo]));
    assert.deepEqual(Object.keys(cislo).sort(), ['a.xml', 'b.xml', 'c.xml', 'zmazany.xml']);
    // Listed again, a file keeps its number.
    const znova = await volaj(relacia, 'zoznam_ciest', { cesty: [join(d, 'a.xml')], rekurzivne: false });
    assert.equal(JSON.parse(znova.text)[0].cislo, cislo['a.xml']);
    rmSync(join(d, 'zmazany.xml'));
    const nikdy = Math.max(...Object.values(cislo)) + 1_000_000;

    const citanie = await volaj(relacia, 'citaj_zo_zoznamu', { cisla: [cislo['b.xml'], nikdy, cislo['a.xml'], cislo['zmazany.xml'], cislo['c.xml'], cislo['b.xml']] });
    assert.equal(citanie.ok, true, citanie.chyba);
    const telo = Buffer.from(JSON.parse(citanie.text).bajty_b64, 'base64');
    const dlzka = telo.readUInt32LE(0);
    assert.equal(telo.subarray(4, 4 + dlzka).toString('utf8'),
      `[{"velkost":6},{"velkost":0,"chyba":"súbor nie je v zozname"},{"velkost":${ubl.length}},` +
      '{"velkost":0,"chyba":"súbor sa nedá otvoriť: No such file or directory"},{"velkost":0},{"velkost":6}]');
    assert.deepEqual(telo.subarray(4 + dlzka), Buffer.concat([binarne, ubl, binarne]));

    assert.deepEqual(await volaj(relacia, 'citaj_zo_zoznamu', { cisla: [String(cislo['a.xml'])] }),
      { ok: false, chyba: 'neplatný alebo chýbajúci argument cisla príkazu citaj_zo_zoznamu' });
    assert.deepEqual(await volaj(relacia, 'citaj_zo_zoznamu', { cisla: [-1] }),
      { ok: false, chyba: 'neplatný alebo chýbajúci argument cisla príkazu citaj_zo_zoznamu' });
  });

  test('zapis_subory and kopiruj_subory answer exactly and never overwrite', async () => {
    const ciel = join(t, 'vystup');
    const zapis = await volaj(relacia, 'zapis_subory', { ciel, subory: [
      { relativna: 'a.xml', data_b64: Buffer.from('prvy').toString('base64') },
      { relativna: 'a.xml', dataB64: Buffer.from('druhy').toString('base64') },
      { relativna: '../von.xml', data_b64: '' },
    ] });
    assert.deepEqual(zapis, { ok: true, text: '{"zapisane":2,"preskocene":0,"chyby":["cesta nesmie obsahovať „..“: ../von.xml"]}' });
    assert.equal(readFileSync(join(ciel, 'a.xml'), 'utf8'), 'prvy');
    assert.equal(readFileSync(join(ciel, 'a (2).xml'), 'utf8'), 'druhy');

    const zdroj = join(t, 'zdroj.xml');
    writeFileSync(zdroj, 'zdroj');
    utimesSync(zdroj, CAS, CAS);
    const polozky = [{ zdroj, relativna: '2024/03/zdroj.xml' }, { zdroj: join(t, 'nie.xml'), relativna: 'x.xml' }];
    assert.deepEqual(await volaj(relacia, 'kopiruj_subory', { ciel, polozky }), { ok: true, text:
      `{"skopirovane":1,"preskocene":0,"chyby":[${JSON.stringify(join(t, 'nie.xml') + ': No such file or directory')}]}` });
    assert.equal(statSync(join(ciel, '2024/03/zdroj.xml')).mtimeMs, CAS.getTime());
    assert.deepEqual(await volaj(relacia, 'kopiruj_subory', { ciel, polozky: polozky.slice(0, 1) }),
      { ok: true, text: '{"skopirovane":0,"preskocene":1,"chyby":[]}' });
    assert.deepEqual(await volaj(relacia, 'zapis_subory', { ciel: 'faktury', subory: [] }),
      { ok: true, text: '{"zapisane":0,"preskocene":0,"chyby":["cieľový priečinok musí byť absolútna cesta"]}' });
    assert.deepEqual(await volaj(relacia, 'zapis_subory', { ciel, subory: [{ relativna: 'b.xml' }] }),
      { ok: false, chyba: 'neplatný alebo chýbajúci argument subory príkazu zapis_subory' });
    assert.deepEqual(await volaj(relacia, 'ukaz_v_systeme', { cesta: join(t, 'nie') }),
      { ok: false, chyba: `${join(t, 'nie')}: neexistuje` });
  });

  test('the folder chooser answers the typed folder, and null when cancelled, while the page keeps working', async () => {
    const priecinok = join(t, 'vybrany');
    mkdirSync(priecinok);
    await relacia.skript(`window.__dialog = null;
      window.__HOST__.core.invoke('vyber_priecinok').then((h) => { window.__dialog = { h }; }, (c) => { window.__dialog = { c }; });`);
    const okno = await oknoDialogu('Vybrať priečinok s eFaktúrami');
    // Other commands are answered while the dialog waits.
    assert.deepEqual(await volaj(relacia, 'zoznam_ciest', { cesty: [], rekurzivne: false }), { ok: true, text: '[]' });
    napisCestu(okno, priecinok + '/');
    // The chooser may open the typed folder first; a second Return then chooses it.
    const vysledok = await pockaj(() => relacia.skript('return window.__dialog'), { limit: 3000, popis: 'folder answer' }).catch(() => {
      xdotool('key', 'Return');
      return pockaj(() => relacia.skript('return window.__dialog'), { popis: 'folder answer' });
    });
    assert.deepEqual(vysledok, { h: priecinok });

    await relacia.skript(`window.__dialog = null;
      window.__HOST__.core.invoke('vyber_priecinok').then((h) => { window.__dialog = { h }; });`);
    const druhe = await oknoDialogu('Vybrať priečinok s eFaktúrami');
    xdotool('windowfocus', '--sync', druhe);
    xdotool('key', 'Escape');
    assert.deepEqual(await pockaj(() => relacia.skript('return window.__dialog'), { popis: 'cancel' }), { h: null });
  });

  test('the open-files chooser answers [] when cancelled and the chosen file otherwise', async () => {
    writeFileSync(join(t, 'vyber.xml'), '<v/>');
    await relacia.skript(`window.__dialog = null;
      window.__HOST__.core.invoke('vyber_subory').then((h) => { window.__dialog = { h }; });`);
    let okno = await oknoDialogu('Otvoriť eFaktúry');
    xdotool('windowfocus', '--sync', okno);
    xdotool('key', 'Escape');
    assert.deepEqual(await pockaj(() => relacia.skript('return window.__dialog'), { popis: 'cancel' }), { h: [] });

    await relacia.skript(`window.__dialog = null;
      window.__HOST__.core.invoke('vyber_subory').then((h) => { window.__dialog = { h }; });`);
    okno = await oknoDialogu('Otvoriť eFaktúry');
    napisCestu(okno, join(t, 'vyber.xml'));
    assert.deepEqual(await pockaj(() => relacia.skript('return window.__dialog'), { popis: 'files' }), { h: [join(t, 'vyber.xml')] });

    // Three files chosen at once come in the dialog's order.
    const tri = join(t, 'tri');
    mkdirSync(tri);
    for (const m of ['c.xml', 'a.xml', 'b.xml']) writeFileSync(join(tri, m), '<x/>');
    await relacia.skript(`window.__dialog = null;
      window.__HOST__.core.invoke('vyber_subory').then((h) => { window.__dialog = { h }; });`);
    okno = await oknoDialogu('Otvoriť eFaktúry');
    napisCestu(okno, tri + '/');
    xdotool('sleep', '0.5');
    xdotool('key', 'Home');
    xdotool('key', 'shift+End');
    xdotool('sleep', '0.3');
    // For the record: the chooser with its first filter selected.
    mkdirSync(join(KOREN, 'build/test'), { recursive: true });
    execFileSync('import', ['-window', 'root', join(KOREN, 'build/test/dialog-vyber-suborov.png')]);
    xdotool('key', 'Return');
    assert.deepEqual(await pockaj(() => relacia.skript('return window.__dialog'), { popis: 'three files' }),
      { h: ['a.xml', 'b.xml', 'c.xml'].map((m) => join(tri, m)) });
  });

  test('tlacit answers null and then runs the page\'s own print function', async () => {
    await relacia.skript(`window.__tlac = 0;
      const povodna = window.print;
      window.print = function () { window.__tlac++; window.print = povodna; };`);
    assert.deepEqual(await volaj(relacia, 'tlacit'), { ok: true, text: 'null' });
    assert.equal(await pockaj(() => relacia.skript('return window.__tlac'), { popis: 'print call' }), 1);
  });

  test('the save dialog writes the bytes to the typed path; bad data is refused before any dialog', async () => {
    assert.deepEqual(await volaj(relacia, 'uloz_subor', { navrhNazvu: 'a.pdf', dataB64: 'QU=D' }),
      { ok: false, chyba: 'neplatné dáta (base64): znak „=“ na pozícii 2 pred koncom' });
    const cesta = join(t, 'ulozene.pdf');
    await relacia.skript(`window.__dialog = null;
      window.__HOST__.core.invoke('uloz_subor', { navrhNazvu: '2024/jan/faktura.pdf', dataB64: 'JVBERi0=' })
        .then((h) => { window.__dialog = { h }; }, (c) => { window.__dialog = { c }; });`);
    await ulozDialogom(cesta);
    assert.deepEqual(await pockaj(() => relacia.skript('return window.__dialog'), { popis: 'save answer' }), { h: cesta });
    assert.equal(readFileSync(cesta, 'latin1'), '%PDF-');
  });

  test('the detail view saves the shown invoice as a PDF through the native save dialog', async () => {
    await relacia.skript(`document.querySelector('[data-akcia="ukazka"]').click()`);
    await pockaj(() => relacia.skript(`return !!document.querySelector('[data-akcia="pdf-jeden"]')`), { popis: 'detail view' });
    await relacia.skript(`document.querySelector('[data-akcia="pdf-jeden"]').click()`);
    const cesta = join(t, 'sample.pdf');
    await ulozDialogom(cesta);
    const text = await textUlozenehoPdf(cesta, 'saved PDF');
    assert.match(text, /2026045/);
    assert.match(text, /Testovací odberateľ a\.s\./);
  });

  test("the validation tab saves the shown invoice's validation report as a PDF through the native save dialog", async () => {
    await relacia.skript(`document.querySelector('.detail-zalozky [data-t="validacia"]').click()`);
    await pockaj(() => relacia.skript(`return !!document.querySelector('[data-akcia="val-pdf"]')`), { popis: 'validation tab' });
    // The panel marks a valid document with a tick before its words.
    const verdikt = (await relacia.skript(`return document.querySelector('.panel-validacie .v-verdikt').textContent.trim()`)).replace(/^✓ /, '');
    assert.match(verdikt, /^(Platná|Valid)$/, 'the sample invoice is valid');
    await relacia.skript(`document.querySelector('[data-akcia="val-pdf"]').click()`);
    const cesta = join(t, 'validacia.pdf');
    await ulozDialogom(cesta);
    const text = await textUlozenehoPdf(cesta, 'saved report');
    assert.match(text, /^(Správa o validácii|Validation report)\n/);
    assert.ok(text.includes(verdikt), `the report states the panel's verdict "${verdikt}"`);
    assert.match(text, /2026045/);
  });

  test("the list's report menu saves the report of every shown document through the native save dialog, its progress closed first", async () => {
    // The UBL corpus joins the sample: enough documents for the report to take several turns of the page.
    const subory = readdirSync(join(korpus, 'ubl')).map((f) => ({ nazov: f, text: readFileSync(join(korpus, 'ubl', f), 'utf8') }));
    await relacia.skript(`const k = new TextEncoder();
      window.__qln.pridajVstupy(arguments[0].map((s) => { const b = k.encode(s.text); return { nazov: s.nazov, velkost: b.length, nacitaj: async () => b }; }));`, subory);
    const spolu = subory.length + 1;
    await pockaj(() => relacia.skript(`const s = window.__qln.stav;
      return s.polozky.length === arguments[0] && !s.nacitavanie && s.polozky.every((z) => z.validacia !== undefined)`, spolu),
      { limit: 120000, popis: 'the corpus validated' });
    // Every state of the progress line as the window draws it.
    await relacia.skript(`window.__priebeh = [];
      new MutationObserver(() => {
        const t = document.getElementById('val-priebeh')?.textContent;
        if (t && window.__priebeh.at(-1) !== t) window.__priebeh.push(t);
      }).observe(document.body, { childList: true, subtree: true, characterData: true });
      window.__qln.stav.pohlad = 'zoznam'; window.__qln.render();
      document.getElementById('val-report').click();
      document.querySelector('#val-report-polozky [data-akcia="val-report-pdf"]').click();`);
    const okno = await oknoDialogu('Uložiť');
    assert.equal(await relacia.skript(`return document.getElementById('modal')`), null, 'the progress dialog is closed before the save dialog');
    const priebeh = await relacia.skript('return window.__priebeh');
    assert.ok(priebeh.some((p) => /^(Overujem doklad|Validating document|Zostavujem PDF: doklad|Laying out the PDF: document) [1-9]\d* (z|of) \d+…$/.test(p)), priebeh.join(' | '));
    const cesta = join(t, 'validacia-vsetky.pdf');
    xdotool('windowfocus', '--sync', okno);
    xdotool('key', '--clearmodifiers', 'ctrl+a');
    xdotool('type', '--delay', '5', cesta);
    xdotool('key', 'Return');
    const text = await textUlozenehoPdf(cesta, 'saved report of the list');
    const cisla = await relacia.skript(`return window.__qln.stav.polozky.map((z) => z.doklad?.cislo).filter(Boolean)`);
    assert.ok(cisla.includes('2026045'));
    // Numbers may be broken across lines in the PDF's text; joined up, every one is there.
    const spojene = text.replace(/\s+/g, '');
    assert.deepEqual(cisla.filter((c) => !spojene.includes(c.replace(/\s+/g, ''))), []);
    const pocet = Number(/^\d+/.exec(text.split('\n')[1] ?? '')?.[0]);
    assert.equal(pocet, spolu, 'the subtitle counts every shown document');
  });
});
