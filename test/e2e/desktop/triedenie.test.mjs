// Sorted copies under the real host: the files of an opened folder copied on disk by
// `kopiruj_subory` into the tree of the chosen scheme; a second copy reports them as skipped.
// The folder chooser is answered through the X server, as a person would.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { Relacia, kopiaProgramu, pockaj, vlastnaZbernica, KOREN } from './webdriver.mjs';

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

function strom(koren) {
  const vysledok = [];
  const prejdi = (p) => {
    for (const n of readdirSync(p).sort()) {
      const c = join(p, n);
      if (statSync(c).isDirectory()) prejdi(c);
      else vysledok.push(relative(koren, c));
    }
  };
  prejdi(koren);
  return vysledok;
}

describe('sorted copy under the host', () => {
  let zbernica, kopia, relacia, zdroj;

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
    zdroj = join(kopia.priecinok, 'zdroj');
    mkdirSync(join(zdroj, 'vnorene'), { recursive: true });
    const ukazka = readFileSync(join(KOREN, 'ui/prijem/ukazka.ts'), 'utf8');
    const xml = ukazka.slice(ukazka.indexOf('<?xml'), ukazka.indexOf('</Invoice>') + '</Invoice>'.length);
    writeFileSync(join(zdroj, 'faktura.xml'), xml.replaceAll('Testovací odberateľ a.s.', 'Firma/s.r.o.'));
    writeFileSync(join(zdroj, 'vnorene', 'edifact.xml'), readFileSync(join(korpus, 'other/EDIFACT_EXAMPLE3.xml')));
    // Choosers open in the working folder rather than in an empty "Recent" list, so typed paths are taken.
    const xdg = join(kopia.priecinok, 'xdg');
    mkdirSync(join(xdg, 'glib-2.0/settings'), { recursive: true });
    writeFileSync(join(xdg, 'glib-2.0/settings/keyfile'), "[org/gtk/settings/file-chooser]\nstartup-mode='cwd'\n");
    const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1', GSETTINGS_BACKEND: 'keyfile', XDG_CONFIG_HOME: xdg };
    relacia = await Relacia.spusti({ program: kopia.program, args: [zdroj], cwd: kopia.priecinok, env });
    await pockaj(() => relacia.skript('return window.__qln?.stav.polozky.length === 2'), { limit: 20000, popis: 'two entries' });
    await relacia.skript(`window.__qln.stav.pohlad = 'zoznam';
      window.__qln.render();
      // The messages below are the Slovak ones; the web view may start in English.
      if (document.documentElement.lang !== 'sk') document.querySelector('[data-akcia="jazyk"]').click();`);
  });

  after(async () => {
    await relacia?.koniec();
    zbernica?.zastav();
    kopia?.upratat();
  });

  async function roztried(ciel, schema) {
    mkdirSync(ciel, { recursive: true });
    await relacia.skript(`document.querySelector('[data-akcia="triedenie-dialog"]').click();`);
    assert.equal(await relacia.skript('return document.querySelector("#modal [data-akcia=triedenie-spusti]").textContent'), 'Vybrať cieľový priečinok');
    await relacia.skript(`document.querySelector('#modal input[value="' + arguments[0] + '"]').click();
      document.querySelector('#modal [data-akcia="triedenie-spusti"]').click();`, schema);
    await vyberPriecinok(ciel);
    const sprava = () => relacia.skript('const m = document.querySelector("#modal .hlasenie"); return m ? m.innerText : null');
    // The chooser may open the typed folder first; a second Return then chooses it.
    return pockaj(sprava, { limit: 3000, popis: 'done message' }).catch(() => {
      xdotool('key', 'Return');
      return pockaj(sprava, { limit: 20000, popis: 'done message' });
    });
  }

  test('copies into the year, month and buyer tree, with safe folder names', async () => {
    const ciel = join(kopia.priecinok, 'ciel');
    const sprava = await roztried(ciel, 'rokMesiacFirma');
    assert.equal(sprava, 'Skopírované: 2');
    assert.deepEqual(strom(ciel), ['2026/2026-10/Firma_s.r.o/faktura.xml', 'bez-datumu/bez-datumu/bez-odberatela/edifact.xml']);
    assert.deepEqual(readFileSync(join(ciel, '2026/2026-10/Firma_s.r.o/faktura.xml')), readFileSync(join(zdroj, 'faktura.xml')));

    const znova = await roztried(ciel, 'rokMesiacFirma');
    assert.equal(znova, 'Skopírované: 0\nPreskočené (už existujú): 2');
    assert.equal(strom(ciel).length, 2);
  });

  test('puts a file of no known format under nerozpoznane by type', async () => {
    const ciel = join(kopia.priecinok, 'podla-typu');
    assert.equal(await roztried(ciel, 'typRokMesiac'), 'Skopírované: 2');
    assert.deepEqual(strom(ciel), ['faktury/2026/2026-10/faktura.xml', 'nerozpoznane/bez-datumu/bez-datumu/edifact.xml']);
  });
});
