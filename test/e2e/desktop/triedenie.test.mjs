// Sorted copies under the real host: the files of an opened folder copied on disk by
// `kopiruj_subory` into the tree of the chosen scheme; a second copy reports them as skipped.
// ZIP members are written from their bytes and a pack of several documents is copied once.
// The folder chooser is answered through the X server, as a person would.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { zipSync } from 'fflate';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { Relacia, kopiaProgramu, pockaj, stromSuborov, vlastnaZbernica, KOREN } from './webdriver.mjs';

const korpus = join(KOREN, '../shared/corpus');

function xdotool(...args) {
  return execFileSync('xdotool', args, { encoding: 'utf8' }).trim();
}

async function vyberPriecinok(cesta) {
  const okno = await pockaj(() => {
    try { return xdotool('search', '--onlyvisible', '--name', '^Vybrať priečinok pre roztriedenú kópiu$').split('\n')[0] || null; } catch { return null; }
  }, { popis: 'folder chooser' });
  xdotool('windowfocus', '--sync', okno);
  xdotool('key', '--clearmodifiers', 'ctrl+l');
  xdotool('type', '--delay', '5', cesta + '/');
  xdotool('sleep', '0.3');
  xdotool('key', 'Return');
  return okno;
}

const ukazka = readFileSync(join(KOREN, 'ui/prijem/ukazka.ts'), 'utf8');
const ukazkovaFaktura = ukazka.slice(ukazka.indexOf('<?xml'), ukazka.indexOf('</Invoice>') + '</Invoice>'.length);

/**
 * A fresh program on its own bus with the folder `zdroj` opened, once it holds `poloziek` entries;
 * `naplnZdroj` fills the folder first. The list is shown in Slovak, the language of the messages checked.
 */
function programSPriecinkom(naplnZdroj, poloziek) {
  const p = {};
  before(async () => {
    p.zbernica = await vlastnaZbernica();
    p.kopia = kopiaProgramu();
    p.zdroj = join(p.kopia.priecinok, 'zdroj');
    mkdirSync(p.zdroj);
    naplnZdroj(p.zdroj);
    // Choosers open in the working folder rather than in an empty "Recent" list, so typed paths are taken.
    const xdg = join(p.kopia.priecinok, 'xdg');
    mkdirSync(join(xdg, 'glib-2.0/settings'), { recursive: true });
    writeFileSync(join(xdg, 'glib-2.0/settings/keyfile'), "[org/gtk/settings/file-chooser]\nstartup-mode='cwd'\n");
    const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: p.zbernica.adresa, NO_AT_BRIDGE: '1', GSETTINGS_BACKEND: 'keyfile', XDG_CONFIG_HOME: xdg };
    p.relacia = await Relacia.spusti({ program: p.kopia.program, args: [p.zdroj], cwd: p.kopia.priecinok, env });
    await pockaj(() => p.relacia.skript('return window.__qln?.stav.polozky.length === arguments[0] && !window.__qln.stav.nacitavanie', poloziek),
      { limit: 30000, popis: `${poloziek} entries` });
    await p.relacia.skript(`window.__qln.stav.pohlad = 'zoznam';
      window.__qln.render();
      // The messages below are the Slovak ones; the web view may start in English.
      if (document.documentElement.lang !== 'sk') document.querySelector('[data-akcia="jazyk"]').click();`);
  });

  after(async () => {
    await p.relacia?.koniec();
    p.zbernica?.zastav();
    p.kopia?.upratat();
  });
  return p;
}

/** Runs a sorted copy of every entry into `ciel` through the real dialog and chooser: what the dialog said it would copy, and the done message. */
async function roztried(relacia, ciel, schema) {
  mkdirSync(ciel, { recursive: true });
  await relacia.skript(`document.querySelector('[data-akcia="triedenie-dialog"]').click();`);
  assert.equal(await relacia.skript('return document.querySelector("#modal [data-akcia=triedenie-spusti]").textContent'), 'Vybrať cieľový priečinok');
  const plan = await relacia.skript('return document.getElementById("modal").innerText');
  await relacia.skript(`document.querySelector('#modal input[value="' + arguments[0] + '"]').click();
    document.querySelector('#modal [data-akcia="triedenie-spusti"]').click();`, schema);
  await vyberPriecinok(ciel);
  const sprava = () => relacia.skript('const m = document.querySelector("#modal .hlasenie"); return m ? m.innerText : null');
  // The chooser may open the typed folder first; a second Return then chooses it.
  const hotovo = await pockaj(sprava, { limit: 3000, popis: 'done message' }).catch(() => {
    xdotool('key', 'Return');
    return pockaj(sprava, { limit: 20000, popis: 'done message' });
  });
  return { plan, sprava: hotovo };
}

describe('sorted copy under the host', () => {
  const p = programSPriecinkom((zdroj) => {
    mkdirSync(join(zdroj, 'vnorene'));
    writeFileSync(join(zdroj, 'faktura.xml'), ukazkovaFaktura.replaceAll('Testovací odberateľ a.s.', 'Firma/s.r.o.'));
    writeFileSync(join(zdroj, 'vnorene', 'edifact.xml'), readFileSync(join(korpus, 'other/EDIFACT_EXAMPLE3.xml')));
  }, 2);

  test('copies into the year, month and buyer tree, with safe folder names', async () => {
    const ciel = join(p.kopia.priecinok, 'ciel');
    const { sprava } = await roztried(p.relacia, ciel, 'rokMesiacFirma');
    assert.equal(sprava, 'Skopírované: 2');
    assert.deepEqual(stromSuborov(ciel), ['2026/2026-10/Firma_s.r.o/faktura.xml', 'bez-datumu/bez-datumu/bez-odberatela/edifact.xml']);
    assert.deepEqual(readFileSync(join(ciel, '2026/2026-10/Firma_s.r.o/faktura.xml')), readFileSync(join(p.zdroj, 'faktura.xml')));

    const { sprava: znova } = await roztried(p.relacia, ciel, 'rokMesiacFirma');
    assert.equal(znova, 'Skopírované: 0\nPreskočené (už existujú): 2');
    assert.equal(stromSuborov(ciel).length, 2);
  });

  test('puts a file of no known format under nerozpoznane by type', async () => {
    const ciel = join(p.kopia.priecinok, 'podla-typu');
    assert.equal((await roztried(p.relacia, ciel, 'typRokMesiac')).sprava, 'Skopírované: 2');
    assert.deepEqual(stromSuborov(ciel), ['faktury/2026/2026-10/faktura.xml', 'nerozpoznane/bez-datumu/bez-datumu/edifact.xml']);
  });
});

describe('sorted copy of a ZIP member and a pack of several documents under the host', () => {
  const clen = readFileSync(join(korpus, 'ubl/BIS3_Invoice_positive.XML'));
  const balik = readFileSync(join(korpus, 'pohoda/two_invoices.xml'));
  const p = programSPriecinkom((zdroj) => {
    writeFileSync(join(zdroj, 'faktura.xml'), ukazkovaFaktura);
    writeFileSync(join(zdroj, 'pohoda.xml'), balik);
    writeFileSync(join(zdroj, 'archiv.zip'), zipSync({ 'doklady/clen.xml': clen }));
  }, 4);

  test('copies each file once, writes the member from its bytes into the chosen folder and counts files; a repeat writes nothing', async () => {
    const ciel = join(p.kopia.priecinok, 'ciel');
    const { plan, sprava } = await roztried(p.relacia, ciel, 'rokMesiac');
    assert.match(plan, /Súbory na kopírovanie: 3 \(dokladov: 4\)/);
    assert.equal(sprava, 'Skopírované: 3\nSúbor s viacerými dokladmi sa kopíruje raz (dokladov: 4, súborov: 3)');
    assert.deepEqual(stromSuborov(ciel), ['2019/2019-01/clen.xml', '2026/2026-10/faktura.xml', 'bez-datumu/bez-datumu/pohoda.xml']);
    assert.deepEqual(readFileSync(join(ciel, '2019/2019-01/clen.xml')), clen);
    assert.deepEqual(readFileSync(join(ciel, 'bez-datumu/bez-datumu/pohoda.xml')), balik);

    // Again into the same folder: the member's bytes are already there, so it is skipped like the files.
    const { sprava: znova } = await roztried(p.relacia, ciel, 'rokMesiac');
    assert.equal(znova, 'Skopírované: 0\nPreskočené (už existujú): 3\nSúbor s viacerými dokladmi sa kopíruje raz (dokladov: 4, súborov: 3)');
    assert.deepEqual(stromSuborov(ciel), ['2019/2019-01/clen.xml', '2026/2026-10/faktura.xml', 'bez-datumu/bez-datumu/pohoda.xml']);
  });
});
