// The page under a host bridge: hand-overs, the drop event, the queued paths and the dialogs.
// The desktop host itself is tested by the desktop tests; here a bridge object injected before
// the page's script answers the commands from files of the corpus and records each call.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { adresaDokumentu, cakajNaPolozky, korpus, spustiPrehliadac } from './pomocnik.mjs';

const SUBORY = {
  '/d/a.xml': readFileSync(join(korpus, 'ubl/BIS3_Invoice_positive.XML')).toString('base64'),
  '/d/b.xml': readFileSync(join(korpus, 'cii/CII_example1.xml')).toString('base64'),
  '/d/c.xml': readFileSync(join(korpus, 'isdoc/example1.isdoc')).toString('base64'),
};

function most(subory) {
  const volania = [];
  const obsluhy = {};
  globalThis.__volania = volania;
  globalThis.__posliUdalost = (nazov, payload) => obsluhy[nazov]?.({ payload });
  globalThis.__HOST__ = {
    core: {
      invoke: async (prikaz, a) => {
        volania.push([prikaz, a ?? null]);
        if (prikaz === 'cakajuce_subory') return ['/d/a.xml'];
        if (prikaz === 'vyber_subory') return globalThis.__zrusene ? [] : ['/d/b.xml', '/d/c.xml'];
        if (prikaz === 'vyber_priecinok') return globalThis.__zrusene ? null : '/d';
        if (prikaz === 'zoznam_ciest') {
          if (a.cesty[0] === '/d' && a.cesty.length === 1) {
            return Object.keys(subory).map((c) => ({ cesta: c, nazov: c.slice(3), relativna: 'd/' + c.slice(3), velkost: 1, zmenene_ms: 0 }));
          }
          return a.cesty.map((c) => ({ cesta: c, nazov: c.slice(3), relativna: c.slice(3), velkost: 1, zmenene_ms: 0 }));
        }
        if (prikaz === 'nacitaj_subory') {
          return a.cesty.map((c) => ({ cesta: c, nazov: c, velkost: 1, data_b64: subory[c] ?? '', chyba: subory[c] ? null : 'nie je súbor' }));
        }
        if (['otvor_web', 'obnova', 'prijem_zacaty', 'prijem_skonceny', 'vycisti_relaciu'].includes(prikaz)) return null;
        if (prikaz === 'druhy_ciest') return a.cesty.map(() => 'subor');
        throw new Error('neznámy príkaz ' + prikaz);
      },
    },
    event: { listen: (nazov, f) => { obsluhy[nazov] = f; } },
  };
}

describe('under the host bridge', () => {
  let p;
  before(async () => {
    p = await spustiPrehliadac({ locale: 'sk-SK' });
    await p.kontext.addInitScript(most, SUBORY);
  });
  after(() => p.zatvor());

  const volania = () => p.stranka.evaluate(() => globalThis.__volania.map(([c, a]) => [c, a]));

  it('subscribes first, then takes the queued paths once and lists them recursively as an intake the host hears of', async () => {
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    await cakajNaPolozky(s, 1);
    await s.waitForFunction(() => globalThis.__volania.some(([c]) => c === 'prijem_skonceny'));
    const PRIJEM = ['cakajuce_subory', 'obnova', 'prijem_zacaty', 'zoznam_ciest', 'nacitaj_subory', 'prijem_skonceny'];
    const v = (await volania()).filter(([c]) => PRIJEM.includes(c));
    assert.deepEqual(v, [
      ['cakajuce_subory', null],
      ['obnova', null],
      ['prijem_zacaty', { cesty: ['/d/a.xml'] }],
      ['zoznam_ciest', { cesty: ['/d/a.xml'], rekurzivne: true }],
      ['nacitaj_subory', { cesty: ['/d/a.xml'] }],
      ['prijem_skonceny', { cesty: ['/d/a.xml'], uspesny: true }],
    ]);
    // No hidden inputs are used under the host, but they exist.
    assert.equal(await s.locator('#vstup-subory').count(), 1);
  });

  it('takes hand-overs and dropped paths as events, and ignores a drop without paths', async () => {
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    await cakajNaPolozky(s, 1);
    await s.evaluate(() => globalThis.__posliUdalost('otvorit-subory', ['/d/b.xml']));
    await cakajNaPolozky(s, 2);
    await s.evaluate(() => globalThis.__posliUdalost('host://drag-drop', { paths: ['/d/c.xml', '/d/chyba.xml'] }));
    await cakajNaPolozky(s, 4);
    await s.evaluate(() => globalThis.__posliUdalost('host://drag-drop', { position: { x: 1, y: 1 } }));
    const v = await volania();
    assert.deepEqual(v.filter(([c]) => c === 'zoznam_ciest').map(([, a]) => a), [
      { cesty: ['/d/a.xml'], rekurzivne: true },
      { cesty: ['/d/b.xml'], rekurzivne: true },
      { cesty: ['/d/c.xml', '/d/chyba.xml'], rekurzivne: true },
    ]);
    const chyba = await s.evaluate(() => globalThis.__qln.stav.polozky.find((z) => z.zdroj.nazov === 'chyba.xml').chyba);
    assert.equal(chyba, 'xml:nie je súbor');
  });

  it('opens files through the host dialog without recursion, and the web link through the host', async () => {
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    await cakajNaPolozky(s, 1);
    await s.click('header [data-akcia="otvor-subory"]');
    await cakajNaPolozky(s, 3);
    const v = await volania();
    assert.deepEqual(v.find(([c, a]) => c === 'zoznam_ciest' && a.cesty.length === 2)[1], {
      cesty: ['/d/b.xml', '/d/c.xml'],
      rekurzivne: false,
    });
    const strany = p.kontext.pages().length;
    await s.click('footer [data-akcia="web"]');
    await s.waitForFunction(() => globalThis.__volania.some(([c]) => c === 'otvor_web'));
    assert.deepEqual((await volania()).find(([c]) => c === 'otvor_web')[1], { jazyk: 'sk' });
    assert.equal(p.kontext.pages().length, strany);
  });

  it('opens a folder through the host dialog recursively, and a cancelled dialog lists nothing', async () => {
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    await cakajNaPolozky(s, 1);
    await s.evaluate(() => { globalThis.__zrusene = true; });
    await s.click('header [data-akcia="otvor-subory"]');
    await s.click('header [data-akcia="otvor-priecinok"]');
    await s.waitForFunction(() => globalThis.__volania.filter(([c]) => c.startsWith('vyber_')).length === 2);
    await s.evaluate(() => { globalThis.__zrusene = false; });
    await s.click('header [data-akcia="otvor-priecinok"]');
    await cakajNaPolozky(s, 3);
    const v = await volania();
    assert.deepEqual(v.filter(([c]) => c === 'zoznam_ciest').map(([, a]) => a), [
      { cesty: ['/d/a.xml'], rekurzivne: true },
      { cesty: ['/d'], rekurzivne: true },
    ]);
    // The folder holds the queued file again (same path, size and time): it is not added twice.
    const cesty = await s.evaluate(() => globalThis.__qln.stav.polozky.map((z) => z.zdroj.relativna));
    assert.deepEqual(cesty, ['a.xml', 'd/b.xml', 'd/c.xml']);
  });
});
