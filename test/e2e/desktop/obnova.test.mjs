// When the page's process dies, the window loads the page again and reopens the session's paths;
// what was being read is only named, and a second death within a minute asks before reopening.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { copyFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { KOREN, Relacia, kopiaProgramu, pockaj, procesyZobrazenia, spustiNaPripojenie, vlastnaZbernica } from './webdriver.mjs';

const KORPUS = join(KOREN, '../shared/corpus');
const VZORY = ['ubl/base-example.xml', 'cii/CII_example1.xml', 'isdoc/test002.isdoc'];

function naplnPriecinok(priecinok, pocet) {
  mkdirSync(priecinok);
  for (let i = 0; i < pocet; i++) {
    const vzor = VZORY[i % VZORY.length];
    copyFileSync(join(KORPUS, vzor), join(priecinok, `f${String(i).padStart(3, '0')}.${vzor.endsWith('.isdoc') ? 'isdoc' : 'xml'}`));
  }
}

// Kills the page's process the hard way. The automation session dies with the page, the
// program does not: a new session attaches once the program has a new page.
async function zabiZobrazenie(relacia, spusteny, program) {
  const pred = procesyZobrazenia(program);
  assert.equal(pred.length, 1, 'one web process');
  process.kill(pred[0], 'SIGKILL');
  await pockaj(() => { const teraz = procesyZobrazenia(program); return teraz.length === 1 && teraz[0] !== pred[0]; },
    { limit: 30000, popis: 'a new web process' });
  await relacia.koniec();
  assert.equal(spusteny.proces.exitCode, null, 'the program goes on');
  const nova = await Relacia.pripoj(spusteny.ciel);
  await pockaj(() => nova.skript('return !!window.__qln').catch(() => false), { limit: 30000, popis: 'the new page' });
  return nova;
}

// The notice in the page's language.
const OZNAMY = {
  sk: { hotova: (n) => `Zobrazenie sa zastavilo a bolo obnovené; znovu otvorené súbory: ${n}.`,
    opakovana: 'Zobrazenie sa do minúty zastavilo znovu a bolo obnovené bez súborov. Otvoriť súbory znovu',
    nedokoncene: (c) => ` Neotvorené, práve sa načítavali: ${c}. Skúsiť znovu` },
  en: { hotova: (n) => `The view stopped and was restored; files reopened: ${n}.`,
    opakovana: 'The view stopped again within a minute and was restored without the files. Reopen the files',
    nedokoncene: (c) => ` Not reopened, they were being read: ${c}. Try again` },
};

const stavStranky = (relacia) => relacia.skript(`const s = window.__qln.stav, o = document.getElementById('oznam-obnovy');
  return { polozky: s.polozky.length, cesty: [...new Set(s.polozky.map((z) => z.zdroj.cesta.replace(/\\/[^/]*$/, '')))],
    nacitava: !!s.nacitavanie, oznam: o ? o.firstElementChild.textContent : null, jazyk: document.documentElement.lang,
    tlacidla: o ? [...o.querySelectorAll('[data-akcia]')].map((b) => b.dataset.akcia) : [] };`);

describe('a view restored after its process died', () => {
  let zbernica, kopia, spusteny, relacia, env;

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
    env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1' };
  });

  after(async () => {
    await relacia?.koniec();
    await spusteny?.zastav();
    zbernica?.zastav();
    kopia?.upratat();
  });

  test('450 files come back with the notice; a second death within a minute of another offers the button', async () => {
    const faktury = join(kopia.priecinok, 'faktury');
    naplnPriecinok(faktury, 450);
    spusteny = await spustiNaPripojenie({ program: kopia.program, args: [faktury], cwd: kopia.priecinok, env });
    relacia = await Relacia.pripoj(spusteny.ciel);
    await pockaj(async () => { const s = await stavStranky(relacia); return !s.nacitava && s.polozky === 450; },
      { limit: 120000, popis: '450 entries' });

    relacia = await zabiZobrazenie(relacia, spusteny, kopia.program);
    const obnovene = await pockaj(async () => { const s = await stavStranky(relacia); return s.oznam && !s.nacitava ? s : null; },
      { limit: 120000, popis: 'the restored workspace' });
    assert.equal(obnovene.polozky, 450);
    assert.deepEqual(obnovene.cesty, [faktury]);
    assert.equal(obnovene.oznam, OZNAMY[obnovene.jazyk].hotova(450));
    assert.deepEqual(obnovene.tlacidla, ['obnova-zavriet']);

    // Reopening 450 files may take longer than a minute on a busy machine, so the two deaths that
    // must fall within one minute are the next two, each as soon as the new page answers.
    relacia = await zabiZobrazenie(relacia, spusteny, kopia.program);
    relacia = await zabiZobrazenie(relacia, spusteny, kopia.program);
    const druhy = await pockaj(async () => { const s = await stavStranky(relacia); return s.oznam ? s : null; },
      { limit: 120000, popis: 'the notice after the second death within a minute' });
    assert.equal(druhy.polozky, 0, 'nothing reopened by itself');
    assert.equal(druhy.oznam, OZNAMY[druhy.jazyk].opakovana);
    assert.deepEqual(druhy.tlacidla, ['obnova-znovu', 'obnova-zavriet']);

    await relacia.skript(`document.querySelector('[data-akcia="obnova-znovu"]').click();`);
    // The count changes once the reopening has ended.
    await pockaj(async () => { const s = await stavStranky(relacia); return !s.nacitava && s.polozky === 450 && s.oznam === OZNAMY[s.jazyk].hotova(450); },
      { limit: 120000, popis: 'the files reopened by the button' });
  });
});

describe('a view that died while reading', () => {
  test('reopens what was read, and names the running intake with a button to try it again', async () => {
    const zbernica = await vlastnaZbernica();
    const kopia = kopiaProgramu();
    const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1' };
    let relacia, spusteny;
    try {
      const male = join(kopia.priecinok, 'male');
      const zabudnute = join(kopia.priecinok, 'zabudnute');
      const velke = join(kopia.priecinok, 'velke');
      naplnPriecinok(male, 3);
      naplnPriecinok(zabudnute, 2);
      naplnPriecinok(velke, 900);
      spusteny = await spustiNaPripojenie({ program: kopia.program, args: [zabudnute], cwd: kopia.priecinok, env });
      relacia = await Relacia.pripoj(spusteny.ciel);
      await pockaj(async () => (await stavStranky(relacia)).polozky === 2, { limit: 60000, popis: '2 entries' });
      // Cleared files are forgotten: they do not come back with the view.
      await relacia.skript(`document.querySelector('[data-akcia="vymazat"]').click();`);
      // Two files: the list asks before it clears.
      await pockaj(async () => (await relacia.skript(
        `const b = document.querySelector('#modal [data-akcia="vymazat-potvrdene"]'); if (b) b.click(); return !!b;`)),
      { popis: 'the question before clearing' });
      await pockaj(async () => (await stavStranky(relacia)).polozky === 0, { popis: 'the list cleared' });
      const kod = await new Promise((res) => spawn(kopia.program, ['--', 'male'], { cwd: kopia.priecinok, env, stdio: 'ignore' }).on('exit', res));
      assert.equal(kod, 0);
      await pockaj(async () => (await stavStranky(relacia)).polozky === 3, { limit: 60000, popis: '3 entries' });

      await new Promise((res) => spawn(kopia.program, [velke], { env, stdio: 'ignore' }).on('exit', res));
      await pockaj(async () => (await stavStranky(relacia)).nacitava, { limit: 60000, popis: 'the large intake running' });
      relacia = await zabiZobrazenie(relacia, spusteny, kopia.program);
      const s = await pockaj(async () => { const t = await stavStranky(relacia); return t.oznam && !t.nacitava ? t : null; },
        { limit: 60000, popis: 'the notice' });
      assert.deepEqual([s.polozky, s.cesty], [3, [male]]);
      assert.equal(s.oznam, OZNAMY[s.jazyk].hotova(3) + OZNAMY[s.jazyk].nedokoncene(velke));
      assert.deepEqual(s.tlacidla, ['obnova-nedokoncene', 'obnova-zavriet']);

      await relacia.skript(`document.querySelector('[data-akcia="obnova-nedokoncene"]').click();`);
      await pockaj(async () => { const t = await stavStranky(relacia); return !t.nacitava && t.polozky === 903; },
        { limit: 120000, popis: 'the large folder tried again' });
    } finally {
      await relacia?.koniec();
      await spusteny?.zastav();
      zbernica.zastav();
      kopia.upratat();
    }
  });
});
