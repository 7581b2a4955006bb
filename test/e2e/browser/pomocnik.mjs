// Starts Debian's Chromium headless on the standalone viewer document, one fresh profile each.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

export const korenRepa = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const korpus = resolve(korenRepa, '../shared/corpus');
export const adresaDokumentu = pathToFileURL(join(korenRepa, 'build/ui/quillon.html')).href;

const ARGUMENTY = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
];

/**
 * A browser context with its own profile; `zatvor` ends it and removes the profile.
 * `bezVyberuPriecinka` removes the folder picker, as in browsers that lack it: many files then come as one ZIP.
 */
export async function spustiPrehliadac({ bezVyberuPriecinka = false, ...volby } = {}) {
  const profil = mkdtempSync(join(tmpdir(), 'qln-e2e-'));
  const kontext = await chromium.launchPersistentContext(profil, {
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ARGUMENTY,
    viewport: { width: 1280, height: 840 },
    ...volby,
  });
  if (bezVyberuPriecinka) {
    await kontext.addInitScript(() => {
      delete globalThis.showDirectoryPicker;
    });
  }
  const chyby = [];
  const stranka = kontext.pages()[0] ?? (await kontext.newPage());
  stranka.on('pageerror', (e) => chyby.push(String(e)));
  stranka.on('console', (s) => {
    if (s.type() === 'error') chyby.push(s.text());
  });
  return {
    kontext,
    stranka,
    chyby,
    async zatvor() {
      await kontext.close();
      rmSync(profil, { recursive: true, force: true });
    },
  };
}

/** Number of workspace entries, read through the page's global hook. */
export function pocetPoloziek(stranka) {
  return stranka.evaluate(() => globalThis.__qln.stav.polozky.length);
}

/** Waits until the workspace holds `n` entries and no intake runs. */
export async function cakajNaPolozky(stranka, n) {
  await stranka.waitForFunction(
    (n) => globalThis.__qln.stav.polozky.length === n && !globalThis.__qln.stav.nacitavanie,
    n,
    { timeout: 30_000 },
  );
}

/** Loads the document afresh and opens the files through the file input; `n` entries are expected. */
export async function otvorSubory(stranka, subory, n = subory.length) {
  await stranka.goto(adresaDokumentu);
  await stranka.setInputFiles('#vstup-subory', subory);
  await cakajNaPolozky(stranka, n);
  return stranka;
}

// A fresh browser on the standalone document with the built-in sample invoice opened.
export async function spustiSUkazkou(volby = { locale: 'sk-SK' }) {
  const p = await spustiPrehliadac(volby);
  await p.stranka.goto(adresaDokumentu);
  await p.stranka.click('main.uvod [data-akcia="ukazka"]');
  await cakajNaPolozky(p.stranka, 1);
  return p;
}
