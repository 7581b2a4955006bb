// Scroll positions in the real window: a re-render keeps the place, a new view or document starts at its top.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { KOREN, Relacia, kopiaProgramu, pockaj, vlastnaZbernica } from './webdriver.mjs';

const PRIECINOK = join(KOREN, '../shared/corpus/ubl');

describe('scroll positions in the desktop window', () => {
  let zbernica, kopia, relacia;

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
    const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1' };
    relacia = await Relacia.spusti({ program: kopia.program, args: [PRIECINOK], cwd: kopia.priecinok, env });
    await pockaj(() => relacia.skript('const s = window.__qln?.stav; return !!s && s.polozky.length > 50 && !s.nacitavanie'), { limit: 60000, popis: 'the folder' });
  });

  after(async () => {
    await relacia?.koniec();
    zbernica?.zastav();
    kopia?.upratat();
  });

  const klik = (selektor) => relacia.skript('document.querySelector(arguments[0]).click()', selektor);
  const posunZoznamu = () => relacia.skript('return document.getElementById("zoz-okno")?.scrollTop ?? null');

  test('sorting, a language and a theme switch keep the list where it was', async () => {
    await relacia.skript('const q = window.__qln; q.stav.pohlad = "zoznam"; q.render(); document.getElementById("zoz-okno").scrollTop = 900;');
    await pockaj(async () => (await posunZoznamu()) === 900, { popis: 'the list scrolled' });
    for (const selektor of ['[data-akcia="zorad"]', '[data-akcia="jazyk"]', '[data-akcia="tema"]', '[data-akcia="jazyk"]']) {
      await klik(selektor);
      assert.equal(await posunZoznamu(), 900, selektor);
    }
  });

  test('another view starts at its top with its heading under the top bar; the next document at its top', async () => {
    await klik('#zoz-telo [data-akcia="detail"]');
    await pockaj(() => relacia.skript('return !!document.querySelector("main.detail")'), { popis: 'the detail' });
    const dole = () => relacia.skript('window.scrollTo(0, 600); return window.scrollY');
    assert.ok((await dole()) > 0, 'the detail is taller than the window');
    await klik('[data-akcia="dalsi"][data-smer="1"]');
    assert.equal(await relacia.skript('return window.scrollY'), 0);

    await dole();
    await klik('header [data-akcia="pohlad"][data-p="prehlad"]');
    assert.deepEqual(await relacia.skript(`const lista = document.querySelector('header.lista').getBoundingClientRect();
      const nadpis = document.querySelector('main.prehlad h2').getBoundingClientRect();
      return { y: window.scrollY, podListou: nadpis.top >= lista.bottom - 1 };`), { y: 0, podListou: true });

    await klik('header [data-akcia="pohlad"][data-p="zoznam"]');
    assert.equal(await posunZoznamu(), 0);
  });
});
