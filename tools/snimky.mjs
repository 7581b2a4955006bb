// Takes the README's screenshots in the real desktop window, 1280 × 840, once the background
// validation has given every document its verdict. Needs a display and a built program:
//   make host && xvfb-run -a -s "-screen 0 1400x1000x24" dbus-run-session -- node tools/snimky.mjs [folder]
// The pictures go to docs/ unless a folder is named.
import { cpSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { KOREN, Relacia, kopiaProgramu, pockaj, vlastnaZbernica } from '../test/e2e/desktop/webdriver.mjs';

const ciel = process.argv[2] ?? join(KOREN, 'docs');
const korpus = join(KOREN, '../shared/corpus');

const KLAVESY = { ArrowDown: '\uE015', Space: '\uE00D' };

/** Starts the program on a copy of a corpus folder in the given language, runs `urob`, ends it. */
async function vOkne(zdroj, jazyk, urob) {
  const zbernica = await vlastnaZbernica();
  const kopia = kopiaProgramu();
  let relacia;
  try {
    const priecinok = join(kopia.priecinok, 'faktury');
    cpSync(zdroj, priecinok, { recursive: true });
    const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1' };
    relacia = await Relacia.spusti({ program: kopia.program, args: [priecinok], cwd: kopia.priecinok, env });
    await relacia.poziadavka('POST', '/window/rect', { width: 1280, height: 840 });
    await pockaj(() => relacia.skript('return innerWidth === 1280 && innerHeight === 840'), { popis: 'the window size' });
    // Every entry with a text has its verdict: the list shows the validation column filled in.
    await pockaj(() => relacia.skript(`const q = window.__qln;
      return q && q.stav.polozky.length > 0 && !q.stav.nacitavanie && q.stav.polozky.every((z) => !z.obsah?.length || z.validacia);`),
      { limit: 120_000, krok: 200, popis: 'the opened folder and its validation' });
    await relacia.skript(`if (document.documentElement.lang !== arguments[0]) document.querySelector('[data-akcia="jazyk"]').click();`, jazyk);
    await pockaj(() => relacia.skript('return document.documentElement.lang === arguments[0] && !!document.querySelector("#zoz-telo .riadok")', jazyk),
      { popis: `the list in ${jazyk}` });
    await urob(relacia);
  } finally {
    await relacia?.koniec();
    zbernica.zastav();
    kopia.upratat();
  }
}

async function uloz(relacia, nazov) {
  writeFileSync(join(ciel, nazov), Buffer.from(await relacia.snimka(), 'base64'));
  console.log(join(ciel, nazov));
}

async function klavesy(relacia, ...nazvy) {
  const akcie = nazvy.flatMap((n) => [{ type: 'keyDown', value: KLAVESY[n] }, { type: 'keyUp', value: KLAVESY[n] }]);
  await relacia.poziadavka('POST', '/actions', { actions: [{ type: 'key', id: 'klavesnica', actions: akcie }] });
  await relacia.poziadavka('DELETE', '/actions');
}

// The main window: every corpus file, in Slovak.
await vOkne(korpus, 'sk', (r) => uloz(r, 'okno.png'));

// The list used from the keyboard: the UBL folder in English, two rows ticked by Space and the
// keyboard's row a few rows further down.
await vOkne(join(korpus, 'ubl'), 'en', async (r) => {
  await r.skript('document.getElementById("zoz-mriezka").focus()');
  await klavesy(r, 'ArrowDown', 'ArrowDown', 'Space', 'ArrowDown', 'ArrowDown', 'Space', 'ArrowDown');
  await pockaj(() => r.skript('return window.__qln.stav.vybrane.size === 2'), { popis: 'two rows ticked' });
  await uloz(r, 'zoznam-klavesnica.png');
});
