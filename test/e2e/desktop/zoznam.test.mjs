// The list in the real window: what the engine itself decides (layout while selecting, the folder
// choosers' titles) checked in the desktop program, with a few corpus invoices opened from a folder.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { Relacia, kopiaProgramu, pockaj, vlastnaZbernica, KOREN } from './webdriver.mjs';

const korpus = join(KOREN, '../shared/corpus');
const SUBORY = [
  'ubl/BIS3_Invoice_positive.XML',
  'ubl/Allowance-example.xml',
  'ubl/BIS_Billing_30-DataIT.xml',
  'ubl/BIS_Billing_30-Elhandel.xml',
  'ubl/BIS_Billing_30-Telefoni.xml',
  'ubl/CreditNote-Max_content.xml',
  'cii/CII_example1.xml',
];

function xdotool(...args) {
  return execFileSync('xdotool', args, { encoding: 'utf8' }).trim();
}

/** The id of the visible window with exactly this title, or null. */
function oknoSNazvom(nazov) {
  try {
    return xdotool('search', '--onlyvisible', '--name', `^${nazov.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`).split('\n')[0] || null;
  } catch {
    return null;
  }
}

describe('the list in the desktop window', () => {
  let zbernica, kopia, relacia;

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
    const zdroj = join(kopia.priecinok, 'faktury');
    mkdirSync(zdroj);
    for (const s of SUBORY) copyFileSync(join(korpus, s), join(zdroj, s.replace('/', '-')));
    const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: zbernica.adresa, NO_AT_BRIDGE: '1' };
    relacia = await Relacia.spusti({ program: kopia.program, args: [zdroj], cwd: kopia.priecinok, env });
    await pockaj(() => relacia.skript(`return window.__qln?.stav.polozky.length === ${SUBORY.length} && !window.__qln.stav.nacitavanie`),
      { limit: 30000, popis: 'the opened folder' });
  });

  after(async () => {
    await relacia?.koniec();
    zbernica?.zastav();
    kopia?.upratat();
  });

  /** Switches the interface language by its own button and shows the list. */
  async function jazyk(kod) {
    await relacia.skript(`if (document.documentElement.lang !== arguments[0]) document.querySelector('[data-akcia="jazyk"]').click();
      window.__qln.stav.pohlad = 'zoznam'; window.__qln.render();`, kod);
    await pockaj(() => relacia.skript('return document.documentElement.lang === arguments[0] && !!document.getElementById("zoz-okno")', kod),
      { popis: `language ${kod}` });
  }

  test('titles the folder chooser for PDF files and for a sorted copy by what it is for, in the interface language', async () => {
    for (const [kod, pdf, kopia] of [
      ['en', 'Choose a folder for the PDF files', 'Choose a folder for the sorted copy'],
      ['sk', 'Vybrať priečinok na uloženie PDF', 'Vybrať priečinok pre roztriedenú kópiu'],
    ]) {
      await jazyk(kod);
      for (const [otvor, spusti, titulok] of [
        ['pdf-dialog', 'pdf-spusti', pdf],
        ['triedenie-dialog', 'triedenie-spusti', kopia],
      ]) {
        await relacia.skript(`document.querySelector('[data-akcia="${otvor}"]').click();
          document.querySelector('#modal [data-akcia="${spusti}"]').click();`);
        const okno = await pockaj(() => oknoSNazvom(titulok), { limit: 30000, popis: `chooser "${titulok}"` });
        xdotool('windowfocus', '--sync', okno);
        xdotool('key', 'Escape');
        await pockaj(() => !oknoSNazvom(titulok), { popis: `chooser "${titulok}" closed` });
        await relacia.skript(`document.querySelector('#modal [data-akcia="modal-zavri"]')?.click();`);
      }
    }
  });
});
