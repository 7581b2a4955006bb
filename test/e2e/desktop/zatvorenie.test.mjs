// Closing the window while commands run: an accepted copy finishes whole before the program
// ends, and a command that never ends (a chooser nobody answers) holds it only up to the bridge's
// limit, after which the program ends by itself and says so.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { Relacia, kopiaProgramu, oknoDialogu, pockaj, prostredieSDialogmi, spustiNaPripojenie, vlastnaZbernica } from './webdriver.mjs';

const SUBOROV = 20;
const TITULOK = 'Priečinok počas zatvárania';

describe('closing the window while commands run', () => {
  let zbernica, kopia, spusteny, relacia;

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
  });

  after(async () => {
    await relacia?.koniec();
    await spusteny?.zastav();
    zbernica?.zastav();
    kopia?.upratat();
  });

  test('a running copy finishes whole and a hung dialog command holds the exit only up to the limit', async () => {
    const zdroj = join(kopia.priecinok, 'zdroj');
    const ciel = join(kopia.priecinok, 'ciel');
    mkdirSync(zdroj);
    const obsah = (i) => `<f n="${i}">${'x'.repeat(200_000)}</f>`;
    const polozky = [];
    for (let i = 0; i < SUBOROV; i++) {
      writeFileSync(join(zdroj, `f${i}.xml`), obsah(i));
      polozky.push({ zdroj: join(zdroj, `f${i}.xml`), relativna: `f${i}.xml` });
    }
    const env = prostredieSDialogmi(zbernica, kopia.priecinok);
    spusteny = await spustiNaPripojenie({ program: kopia.program, cwd: kopia.priecinok, env });
    relacia = await Relacia.pripoj(spusteny.ciel);
    await pockaj(() => relacia.skript('return !!window.__qln').catch(() => false), { limit: 30000, popis: 'the page' });

    // A worker waits for the user in the folder chooser; nobody will answer it.
    await relacia.skript(`window.__HOST__.core.invoke('vyber_priecinok', { titulok: arguments[0] }).catch(() => {}); return true;`, TITULOK);
    await oknoDialogu(TITULOK);
    // The copy is asked for and the window closed in one go: the request reaches the host first.
    await relacia.skript(`window.__HOST__.core.invoke('kopiruj_subory', { ciel: arguments[0], polozky: arguments[1] }).catch(() => {});
      window.close(); return true;`, ciel, polozky).catch(() => {});

    const { proces } = spusteny;
    await pockaj(() => proces.exitCode !== null || proces.signalCode !== null, { limit: 60000, popis: 'the program to end' });
    assert.equal(proces.signalCode, null, spusteny.chyby());
    assert.equal(proces.exitCode, 0, spusteny.chyby());
    assert.match(spusteny.chyby(), /quillon: 1 príkaz\(y\) stále bežia ani 5 s po zatvorení okna, končím bez nich/);
    // Every file is there whole, and no temporary file of an interrupted copy is left.
    assert.deepEqual(readdirSync(ciel).sort(), polozky.map((p) => p.relativna).sort());
    for (let i = 0; i < SUBOROV; i++) assert.equal(readFileSync(join(ciel, `f${i}.xml`), 'utf8'), obsah(i));
  });
});
