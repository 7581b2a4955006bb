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

  /** Sets the window's size and waits until the page has it. */
  async function velkost(sirka, vyska) {
    await relacia.poziadavka('POST', '/window/rect', { width: sirka, height: vyska });
    await pockaj(() => relacia.skript('return innerWidth === arguments[0] && innerHeight === arguments[1]', sirka, vyska),
      { popis: `window ${sirka}×${vyska}` });
  }

  /** A real click of the pointer at a point of the page. */
  async function klik(x, y) {
    await relacia.poziadavka('POST', '/actions', { actions: [{ type: 'pointer', id: 'mys', parameters: { pointerType: 'mouse' }, actions: [
      { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
      { type: 'pointerDown', button: 0 },
      { type: 'pointerUp', button: 0 },
    ] }] });
    await relacia.poziadavka('DELETE', '/actions');
  }

  // Optional: the screenshots under docs/ are taken by this test when QLN_SNIMKY names a folder.
  function uloz(nazov, png) {
    if (process.env.QLN_SNIMKY) writeFileSync(join(process.env.QLN_SNIMKY, nazov), Buffer.from(png, 'base64'));
  }

  test('ticking rows one after another never moves the list, in either language, from 800 px wide', async () => {
    for (const kod of ['en', 'sk']) {
      await jazyk(kod);
      for (const sirka of [800, 1024, 1280, 1400]) {
        await velkost(sirka, 840);
        await relacia.skript(`window.__qln.stav.vybrane.clear(); window.__qln.render();`);
        // Where the first three boxes stand before anything is ticked: a person aims there.
        const pred = await relacia.skript(`const okno = document.getElementById('zoz-okno');
          return { hore: okno.getBoundingClientRect().top, boxy: [...document.querySelectorAll('#zoz-telo .riadok')].slice(0, 3).map((r) => {
            const b = r.querySelector('input[type=checkbox]').getBoundingClientRect();
            return { id: r.dataset.id, x: b.left + b.width / 2, y: b.top + b.height / 2 };
          }) };`);
        assert.equal(pred.boxy.length, 3);
        for (const [i, b] of pred.boxy.entries()) {
          await klik(b.x, b.y);
          await pockaj(() => relacia.skript('return window.__qln.stav.vybrane.size === arguments[0]', i + 1), { popis: `${i + 1} ticked` });
          const hore = await relacia.skript(`return document.getElementById('zoz-okno').getBoundingClientRect().top`);
          assert.equal(hore, pred.hore, `${kod} at ${sirka} px: the list moved after tick ${i + 1}`);
        }
        const vybrane = await relacia.skript('return [...window.__qln.stav.vybrane].map(String).sort()');
        assert.deepEqual(vybrane, pred.boxy.map((b) => b.id).sort(), `${kod} at ${sirka} px`);
        if (kod === 'en' && sirka === 1280) uloz('list-three-selected.png', await relacia.snimka());
      }
    }
    await relacia.skript(`window.__qln.stav.vybrane.clear(); window.__qln.render();`);
  });

  test('keeps the action bar on one line at 1280 px in either language, its report menu opening under its button', async () => {
    await velkost(1280, 840);
    for (const kod of ['en', 'sk']) {
      await jazyk(kod);
      const vrchy = await relacia.skript(`return [...document.querySelectorAll('.az-vpravo > .tlacidlo, .az-vpravo > .menu-obal > .tlacidlo')]
        .map((b) => Math.round(b.getBoundingClientRect().top))`);
      assert.ok(vrchy.length >= 7);
      assert.equal(new Set(vrchy).size, 1, `${kod}: buttons on several lines: ${vrchy}`);
    }
    await klikNa('#val-report');
    const menu = await pockaj(() => relacia.skript(`const m = document.getElementById('val-report-polozky');
      if (m.hidden) return null;
      const t = document.getElementById('val-report').getBoundingClientRect();
      const r = m.getBoundingClientRect();
      return { rozbalene: document.getElementById('val-report').getAttribute('aria-expanded'), polozky: [...m.querySelectorAll('[role=menuitem]')].map((p) => p.textContent),
        podTlacidlom: r.top >= t.bottom, vOkne: r.left >= 0 && r.right <= innerWidth && r.bottom <= innerHeight };`), { popis: 'the report menu' });
    assert.deepEqual(menu, { rozbalene: 'true', polozky: ['PDF', 'CSV'], podTlacidlom: true, vOkne: true });
    uloz('zoznam-report-menu.png', await relacia.snimka());
    await klavesy('Escape');
    await pockaj(() => relacia.skript(`return document.getElementById('val-report-polozky').hidden && document.activeElement?.id === 'val-report'`),
      { popis: 'closed by Escape, the focus on its button' });
  });

  /** Types into a field as the keyboard would, ending with Enter. */
  async function napis(selektor, text) {
    const prvok = await relacia.poziadavka('POST', '/element', { using: 'css selector', value: selektor });
    const id = Object.values(prvok)[0];
    // Emptied without an event: clearing through the driver would fire a change of its own.
    await relacia.skript('arguments[0].value = ""', { 'element-6066-11e4-a52e-4f6fb16d3e8b': id });
    await relacia.poziadavka('POST', `/element/${id}/value`, { text: text + '\uE007' });
  }

  test('date filters take and show dates the way the interface language writes them; an empty one is empty', async () => {
    await velkost(1280, 840);
    await jazyk('sk');
    const pole = (id) => relacia.skript('const p = document.getElementById(arguments[0]); return { hodnota: p.value, zastupny: p.placeholder, typ: p.type }', id);
    assert.deepEqual(await pole('f-do'), { hodnota: '', zastupny: '', typ: 'text' });
    for (const [zadane, iso] of [['01.01.2024', '2024-01-01'], ['1. 1. 2024', '2024-01-01'], ['31. 12. 2024', '2024-12-31']]) {
      await napis('#f-od', zadane);
      await pockaj(() => relacia.skript('return window.__qln.stav.filter.od === arguments[0]', iso), { popis: `od = ${iso}` });
      assert.equal((await pole('f-od')).hodnota, zadane);
    }
    await napis('#f-od', '12/13/2026');
    await pockaj(() => relacia.skript('return document.getElementById("f-od").getAttribute("aria-invalid") === "true"'), { popis: 'marked invalid' });
    assert.equal(await relacia.skript('return window.__qln.stav.filter.od ?? null'), null);
    await napis('#f-od', '5. 3. 2024');
    await pockaj(() => relacia.skript('return window.__qln.stav.filter.od === "2024-03-05"'), { popis: 'od = 2024-03-05' });
    await jazyk('en');
    assert.equal((await pole('f-od')).hodnota, '05/03/2024');
    await napis('#f-od', '01/02/2024');
    await pockaj(() => relacia.skript('return window.__qln.stav.filter.od === "2024-02-01"'), { popis: 'od = 2024-02-01, day first' });
    await jazyk('sk');
    assert.equal((await pole('f-od')).hodnota, '1. 2. 2024');
    await relacia.skript(`document.querySelector('[data-akcia="filtre-zrus"]').click();`);
    assert.deepEqual(await pole('f-od'), { hodnota: '', zastupny: '', typ: 'text' });
  });

  /** Keys pressed on whatever has the focus, as the keyboard would. */
  async function klavesy(...nazvy) {
    const kod = { ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Enter: '\uE007', Escape: '\uE00C', PageUp: '\uE00E', PageDown: '\uE00F', Shift: '\uE008' };
    const akcie = [];
    for (const n of nazvy) {
      const [shift, kluc] = n.startsWith('Shift+') ? [true, n.slice(6)] : [false, n];
      if (shift) akcie.push({ type: 'keyDown', value: kod.Shift });
      akcie.push({ type: 'keyDown', value: kod[kluc] }, { type: 'keyUp', value: kod[kluc] });
      if (shift) akcie.push({ type: 'keyUp', value: kod.Shift });
    }
    await relacia.poziadavka('POST', '/actions', { actions: [{ type: 'key', id: 'klavesnica', actions: akcie }] });
    await relacia.poziadavka('DELETE', '/actions');
  }

  /** A real click in the middle of the element the selector finds. */
  async function klikNa(selektor) {
    const r = await relacia.skript('const r = document.querySelector(arguments[0]).getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }', selektor);
    await klik(r.x, r.y);
  }

  /** What the open calendar shows and says about itself, or null when none is open. */
  const kalendar = () => relacia.skript(`const k = document.getElementById('kalendar');
    if (!k) return null;
    const mriezka = k.querySelector('[role=grid]');
    return {
      rola: k.getAttribute('role'), modalny: k.getAttribute('aria-modal'), nazov: k.getAttribute('aria-label'),
      mesiac: k.querySelector('#kal-nadpis').textContent,
      mriezkaNazov: document.getElementById(mriezka.getAttribute('aria-labelledby')).textContent,
      dni: [...mriezka.querySelectorAll('thead th')].map((th) => th.textContent + '/' + th.getAttribute('abbr')),
      prveVRiadkoch: [...mriezka.querySelectorAll('tbody tr')].map((tr) => tr.cells[0].dataset.datum),
      vybrane: [...mriezka.querySelectorAll('[aria-selected=true]')].map((td) => td.dataset.datum),
      fokus: document.activeElement?.dataset.datum ?? null,
      tlacidla: [...k.querySelectorAll('button')].map((b) => b.getAttribute('aria-label')),
    };`);
  const zobrazenych = () => relacia.skript('return window.__qln.stav.zobrazene.length');

  test('a date is picked from a Monday-first calendar in the interface language, by keyboard and by pointer', async () => {
    await velkost(1280, 840);
    await jazyk('sk');
    const tyzden = (iso) => new Date(`${iso}T00:00:00Z`).getUTCDay();
    const dnesVOkne = () => relacia.skript(`const d = new Date();
      return d.getFullYear() + '-' + String(d.getMonth() + 1).padStart(2, '0') + '-' + String(d.getDate()).padStart(2, '0');`);

    // Typed as people write it in Slovak; no document of the folder is that recent.
    await napis('#f-od', '01.01.2024');
    await pockaj(async () => (await relacia.skript('return window.__qln.stav.filter.od')) === '2024-01-01' && (await zobrazenych()) === 0,
      { popis: 'od = 2024-01-01 applied' });

    // The calendar opens at the field's date; the keys move by a year, a month, a week and a day.
    await klikNa('#f-od-kalendar');
    let k = await pockaj(kalendar, { popis: 'the calendar' });
    assert.deepEqual([k.rola, k.modalny, k.nazov, k.mesiac, k.mriezkaNazov], ['dialog', 'true', 'Vyberte dátum – Od', 'január 2024', 'január 2024']);
    assert.deepEqual(k.dni, ['po/pondelok', 'ut/utorok', 'st/streda', 'št/štvrtok', 'pi/piatok', 'so/sobota', 'ne/nedeľa']);
    assert.deepEqual([k.vybrane, k.fokus], [['2024-01-01'], '2024-01-01']);
    assert.deepEqual(k.tlacidla, ['Predošlý rok', 'Predošlý mesiac', 'Ďalší mesiac', 'Ďalší rok']);
    await klavesy(...Array(6).fill('Shift+PageUp'), 'PageDown', 'ArrowDown', 'ArrowRight');
    k = await kalendar();
    assert.deepEqual([k.mesiac, k.fokus], ['február 2018', '2018-02-09']);
    await klavesy('Enter');
    // 2018-02-08 stays out, 2018-03-05 and 2019-01-25 are in.
    await pockaj(async () => (await kalendar()) === null && (await zobrazenych()) === 2, { popis: 'od = 9. 2. 2018 applied' });
    assert.equal(await relacia.skript('return document.getElementById("f-od").value'), '9. 2. 2018');
    assert.equal(await relacia.skript('return document.activeElement.id'), 'f-od-kalendar');

    // An empty field's calendar opens at today; every week starts on Monday.
    const predtym = await dnesVOkne();
    await klikNa('#f-do-kalendar');
    k = await pockaj(kalendar, { popis: 'the calendar of "Do"' });
    // Today as the window's clock had it while the calendar opened, even across midnight.
    const dnesIso = k.fokus;
    assert.ok([predtym, await dnesVOkne()].includes(dnesIso), `focused ${dnesIso}`);
    const dnes = new Date(`${dnesIso}T12:00:00Z`);
    assert.equal(k.nazov, 'Vyberte dátum – Do');
    assert.equal(k.mesiac, new Intl.DateTimeFormat('sk-SK', { month: 'long', year: 'numeric', timeZone: 'UTC' }).format(dnes));
    assert.deepEqual(k.vybrane, []);
    assert.equal(k.prveVRiadkoch.length, 6);
    for (const d of k.prveVRiadkoch) assert.equal(tyzden(d), 1, `${d} opens a week`);
    uloz('kalendar-sk.png', await relacia.snimka());
    await klavesy('Escape');
    await pockaj(async () => (await kalendar()) === null, { popis: 'closed by Escape' });
    assert.equal(await relacia.skript('return document.activeElement.id'), 'f-do-kalendar');

    // By pointer: back to January 2019 with the year and month buttons, then a day.
    await klikNa('#f-do-kalendar');
    await pockaj(kalendar, { popis: 'the calendar again' });
    const roky = dnes.getUTCFullYear() - 2019;
    for (let i = 0; i < roky; i++) await klikNa('#kalendar [data-kal="-12"]');
    for (let i = 0; i < dnes.getUTCMonth(); i++) await klikNa('#kalendar [data-kal="-1"]');
    assert.equal((await kalendar()).mesiac, 'január 2019');
    await klikNa('#kalendar td[data-datum="2019-01-10"]');
    await pockaj(async () => (await kalendar()) === null && (await zobrazenych()) === 1, { popis: 'do = 10. 1. 2019 applied' });
    assert.deepEqual(await relacia.skript('return [window.__qln.stav.filter.do, document.getElementById("f-do").value]'), ['2019-01-10', '10. 1. 2019']);

    // In English the names are English and weeks still start on Monday; a press outside closes it.
    await jazyk('en');
    await klikNa('#f-od-kalendar');
    k = await pockaj(kalendar, { popis: 'the English calendar' });
    assert.deepEqual([k.nazov, k.mesiac, k.vybrane], ['Choose a date – From', 'February 2018', ['2018-02-09']]);
    assert.deepEqual(k.dni.map((d) => d.split('/')[0]), ['Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun']);
    await klik(640, 20);
    await pockaj(async () => (await kalendar()) === null, { popis: 'closed by a press outside' });
    await relacia.skript(`document.querySelector('[data-akcia="filtre-zrus"]').click();`);
    await jazyk('sk');
  });

  test('says over the list how many entries a search hides, with a way to clear it', async () => {
    await velkost(1280, 840);
    await jazyk('en');
    await napis('#f-text', 'ubl-BIS');
    const text = await pockaj(async () => {
      const t = await relacia.skript('return document.getElementById("pocet").innerText');
      return /shown/.test(t) ? t : null;
    }, { popis: 'the notice' });
    const n = await relacia.skript('return window.__qln.stav.zobrazene.length');
    assert.ok(n > 0 && n < SUBORY.length);
    assert.equal(text, `${n} of ${SUBORY.length} shown — filters active · Clear filters`);
    uloz('filter-notice.png', await relacia.snimka());
    await relacia.skript(`document.querySelector('#pocet [data-akcia="filtre-zrus"]').click();`);
    await pockaj(() => relacia.skript('return document.getElementById("pocet").innerText === arguments[0]', `${SUBORY.length} documents`), { popis: 'cleared' });
  });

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
