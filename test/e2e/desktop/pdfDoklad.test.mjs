// A hybrid PDF in the real window: its detail shows the PDF and hands it to the system's viewer,
// "Save XML" writes the XML read inside it and "Save original" the PDF byte for byte, both through
// the native save dialog; beside the same invoice's XML it is one invoice in two forms, counted
// once; a sorted copy copies the PDF itself.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { chmodSync, copyFileSync, existsSync, mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  Relacia, kopiaProgramu, pockaj, vlastnaZbernica, KOREN,
  dialogKlavesy, oknoDialogu, prostredieSDialogmi, stromSuborov,
} from './webdriver.mjs';

const PDF = join(KOREN, '../shared/corpus/pdf/zugferd_2p1_EN16931_2_Teilrechnung.pdf');

describe('a hybrid PDF beside its XML in the desktop window', () => {
  let zbernica, kopia, relacia, zdroj, vystup, xml, prevzate;

  const klikni = (selektor) => relacia.skript('document.querySelector(arguments[0]).click()', selektor);
  const idPodla = (nazov) => relacia.skript('return window.__qln.stav.polozky.find((z) => z.zdroj.nazov === arguments[0])?.id', nazov);
  // A file is complete once it has the expected size: the host writes it in one go, but not atomically.
  const ulozeny = (cesta, velkost) => pockaj(() => existsSync(cesta) && statSync(cesta).size === velkost && readFileSync(cesta), { popis: cesta });

  before(async () => {
    zbernica = await vlastnaZbernica();
    kopia = kopiaProgramu();
    zdroj = join(kopia.priecinok, 'zdroj');
    vystup = join(kopia.priecinok, 'vystup');
    mkdirSync(zdroj);
    mkdirSync(vystup);
    copyFileSync(PDF, join(zdroj, 'Teilrechnung.pdf'));
    // The same invoice's XML, as it lies inside the PDF.
    execFileSync('pdfdetach', ['-saveall', '-o', kopia.priecinok, PDF]);
    xml = readFileSync(join(kopia.priecinok, 'factur-x.xml'));
    copyFileSync(join(kopia.priecinok, 'factur-x.xml'), join(zdroj, 'Teilrechnung.xml'));
    // A desktop application of its own registered as the default for PDF: it copies what it is given.
    prevzate = join(kopia.priecinok, 'prevzate.pdf');
    const program = join(kopia.priecinok, 'prevezmi.sh');
    writeFileSync(program, `#!/bin/sh\ncp "$1" '${prevzate}.tmp' && mv '${prevzate}.tmp' '${prevzate}'\n`);
    chmodSync(program, 0o755);
    mkdirSync(join(kopia.priecinok, 'data/applications'), { recursive: true });
    writeFileSync(join(kopia.priecinok, 'data/applications/qln-prevezmi.desktop'),
      `[Desktop Entry]\nType=Application\nName=Prevezmi\nExec=${program} %f\nMimeType=application/pdf;\n`);
    const env = { ...prostredieSDialogmi(zbernica, kopia.priecinok),
      XDG_DATA_HOME: join(kopia.priecinok, 'data'), XDG_CACHE_HOME: join(kopia.priecinok, 'cache') };
    writeFileSync(join(env.XDG_CONFIG_HOME, 'mimeapps.list'), '[Default Applications]\napplication/pdf=qln-prevezmi.desktop\n');
    relacia = await Relacia.spusti({ program: kopia.program, args: [zdroj], cwd: kopia.priecinok, env });
    await pockaj(() => relacia.skript('return window.__qln?.stav.polozky.length === 2 && !window.__qln.stav.nacitavanie'),
      { limit: 30000, popis: 'two entries' });
    await relacia.skript(`window.__qln.stav.pohlad = 'zoznam'; window.__qln.render();
      if (document.documentElement.lang !== 'sk') document.querySelector('[data-akcia="jazyk"]').click();`);
  });

  after(async () => {
    await relacia?.koniec();
    zbernica?.zastav();
    kopia?.upratat();
  });

  test('the list marks both rows as one invoice in two forms and counts it once', async () => {
    const znacky = await relacia.skript(`return [...document.querySelectorAll('#zoz-telo .riadok')].map((r) => {
      const s = r.querySelector('.znacky .podoby-z'); return s && s.querySelector('[aria-hidden]').textContent + '|' + s.dataset.tip; })`);
    // Each row names the other form; the tooltip names both.
    assert.deepEqual(znacky.sort(), ['+PDF', '+XML'].map((t) => `${t}|Tá istá faktúra ako XML + PDF; v súčtoch sa počíta raz`));
    assert.equal(await relacia.skript('return document.querySelectorAll("#zoz-telo .stitok.dup").length'), 0);
    const pocet = await relacia.skript('return document.querySelector("#sucty .sucet")?.innerText');
    assert.deepEqual(pocet.split(/\s+/).filter(Boolean), ['Počet', '1']);
  });

  test('the detail shows the PDF, saves the XML read inside it and the PDF byte for byte', async () => {
    const id = await idPodla('Teilrechnung.pdf');
    await relacia.skript(`document.querySelector('#zoz-telo .riadok[data-id="' + arguments[0] + '"]').click()`, id);
    await pockaj(() => relacia.skript('return !!document.querySelector("main.detail .detail-hlavny article.papier")'), { popis: 'the detail' });
    const karta = await relacia.skript('return document.querySelector(".bok-subor").innerText');
    assert.match(karta, /Faktúra v súbore\s+factur-x\.xml/);
    assert.match(karta, /Tá istá faktúra aj ako\s+zdroj\/Teilrechnung\.xml/);

    await klikni('[data-akcia="ukaz-original"]');
    const ramec = await pockaj(() => relacia.skript('return document.querySelector("#modal iframe.nahlad-obsah")'), { popis: 'the preview frame' });
    assert.equal(await relacia.skript('return document.querySelector("#modal .nahlad-nazov").textContent'), 'Teilrechnung.pdf');
    await relacia.poziadavka('POST', '/frame', { id: ramec });
    try {
      await pockaj(async () => (await relacia.skript('return document.URL')).startsWith('blob:'), { limit: 20000, popis: 'the frame to load the PDF' });
    } finally {
      await relacia.poziadavka('POST', '/frame', { id: null });
    }

    // Handed from the preview to the system's PDF viewer: the very PDF.
    await klikni('#modal [data-akcia="original-v-aplikacii"]');
    await pockaj(() => existsSync(prevzate), { limit: 20000, popis: 'the application to receive the PDF' });
    assert.ok(readFileSync(prevzate).equals(readFileSync(PDF)));

    // Saved from the preview: the original, under its own name in the chosen folder.
    await klikni('#modal [data-akcia="uloz-original"]');
    dialogKlavesy(await oknoDialogu('Uložiť'), 'ctrl+a', { text: join(vystup, 'original.pdf') }, 'Return');
    assert.ok((await ulozeny(join(vystup, 'original.pdf'), statSync(PDF).size)).equals(readFileSync(PDF)));
    await relacia.skript('document.querySelector("#modal")?.remove()');

    // "Save XML" proposes the inner file's name; the dialog's answer as proposed writes it where the last save went.
    await klikni('.detail-vpravo [data-akcia="uloz-xml"]');
    dialogKlavesy(await oknoDialogu('Uložiť'), 'Return');
    assert.ok((await ulozeny(join(vystup, 'factur-x.xml'), xml.length)).equals(xml));

    await klikni('.detail-vpravo [data-akcia="uloz-original"]');
    dialogKlavesy(await oknoDialogu('Uložiť'), 'Return');
    assert.ok((await ulozeny(join(vystup, 'Teilrechnung.pdf'), statSync(PDF).size)).equals(readFileSync(PDF)));
  });

  test('a sorted copy copies the PDF itself beside the XML', async () => {
    await relacia.skript(`window.__qln.stav.pohlad = 'zoznam'; window.__qln.render();`);
    const ciel = join(kopia.priecinok, 'roztriedene');
    mkdirSync(ciel);
    await klikni('[data-akcia="triedenie-dialog"]');
    await relacia.skript(`document.querySelector('#modal input[value="rokMesiac"]').click();
      document.querySelector('#modal [data-akcia="triedenie-spusti"]').click();`);
    const okno = await oknoDialogu('Vybrať priečinok pre roztriedenú kópiu');
    dialogKlavesy(okno, 'ctrl+l', { text: ciel + '/' }, 'Return');
    const sprava = () => relacia.skript('const m = document.querySelector("#modal .hlasenie"); return m ? m.innerText : null');
    // The chooser may open the typed folder first; a second Return then chooses it.
    const hotovo = await pockaj(sprava, { limit: 3000, popis: 'done message' }).catch(() => {
      dialogKlavesy(okno, 'Return');
      return pockaj(sprava, { limit: 20000, popis: 'done message' });
    });
    assert.equal(hotovo, 'Skopírované: 2');
    const subory = stromSuborov(ciel);
    assert.equal(subory.length, 2);
    assert.match(subory[0], /^\d{4}\/\d{4}-\d{2}\/Teilrechnung\.pdf$/);
    assert.equal(subory[1], subory[0].replace(/pdf$/, 'xml'));
    assert.ok(readFileSync(join(ciel, subory[0])).equals(readFileSync(PDF)));
    assert.ok(readFileSync(join(ciel, subory[1])).equals(xml));
  });
});
