// Headless Chromium with a fresh profile for the benchmarks that run the standalone document.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

/** A page of a fresh headless Chromium; `zatvor` ends the browser and removes its profile. */
export async function spustiChromium() {
  const profil = mkdtempSync(join(tmpdir(), 'qln-bench-profil-'));
  const kontext = await chromium.launchPersistentContext(profil, {
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
    viewport: { width: 1280, height: 840 },
  });
  const stranka = kontext.pages()[0] ?? (await kontext.newPage());
  return {
    stranka,
    zatvor: async () => {
      await kontext.close();
      rmSync(profil, { recursive: true, force: true });
    },
  };
}
