// The complete validation where users look: the detail's validation panel with its line links
// into the raw XML, the list's validation tag and the filters by verdict and by rule.
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { adresaDokumentu, cakajNaPolozky, korpus, spustiPrehliadac } from './pomocnik.mjs';

const SUBORY = ['ubl/BIS_Billing_30-Elnat.xml', 'ubl/BIS3_Invoice_positive.XML', 'ubl/GR-base-example-correct.xml', 'isdoc/example1.isdoc'];

describe('validation in the views', () => {
  let p;
  before(async () => {
    p = await spustiPrehliadac({ locale: 'sk-SK' });
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    await s.setInputFiles('#vstup-subory', SUBORY.map((f) => join(korpus, f)));
    await cakajNaPolozky(s, SUBORY.length);
    await s.waitForFunction(() => globalThis.__qln.stav.polozky.every((z) => z.validacia !== undefined), undefined, { timeout: 60_000 });
  });
  after(() => p.zatvor());

  it('shows the findings grouped with message and hint, and a line opens the raw XML marked at that line', async () => {
    const s = p.stranka;
    const id = await s.evaluate(() => globalThis.__qln.stav.polozky.find((z) => z.zdroj.nazov === 'BIS_Billing_30-Elnat.xml').id);
    await s.click(`#r-${id}`);
    await s.click('.detail-zalozky [data-t="validacia"]');
    const panel = s.locator('.panel-validacie');
    assert.equal((await panel.locator('.v-verdikt').textContent()).trim(), 'Neplatná (1 chyba)');
    const nalez = panel.locator('.v-sada[data-sada="peppol"] .v-nalez.fatal');
    assert.equal(await nalez.count(), 1);
    assert.equal(await nalez.locator('.v-kod').textContent(), 'PEPPOL-COMMON-R049');
    assert.ok((await nalez.locator('.v-sprava').textContent()).length > 10);
    assert.match(await nalez.locator('.v-rada').textContent(), /^Ako opraviť:/);
    assert.match(await nalez.locator('.v-cesta').textContent(), /EndpointID|PartyIdentification|ID/);

    const riadok = Number(await nalez.locator('.v-riadok').getAttribute('data-riadok'));
    assert.equal(await nalez.locator('.v-riadok').textContent(), `riadok ${riadok}`);
    await nalez.locator('.v-riadok').click();
    await s.locator('pre.surove .r.ciel').waitFor();
    assert.equal(await s.evaluate(() => globalThis.__qln.stav.detailTab), 'surove');
    const oznaceny = s.locator('pre.surove .r.ciel');
    assert.equal(Number(await oznaceny.getAttribute('data-n')), riadok);
    assert.match(await oznaceny.textContent(), /schemeID="0007"/);

    assert.deepEqual(p.chyby, []);
  });

  it('words a document that cannot be validated, and the verdict follows the interface language', async () => {
    const s = p.stranka;
    const otvor = async (nazov) => {
      await s.click('[data-akcia="spat"]');
      const id = await s.evaluate((n) => globalThis.__qln.stav.polozky.find((z) => z.zdroj.nazov === n).id, nazov);
      await s.click(`#r-${id}`);
      await s.click('.detail-zalozky [data-t="validacia"]');
    };
    await otvor('example1.isdoc');
    assert.match(await s.locator('.panel-validacie .v-verdikt').textContent(), /^Nedá sa overiť: súbor nie je faktúra ani dobropis/);
    await otvor('GR-base-example-correct.xml');
    assert.equal((await s.locator('.panel-validacie .v-verdikt').textContent()).trim(), 'Len upozornenia (1 upozornenie)');
    await s.click('[data-akcia="jazyk"]');
    assert.equal((await s.locator('.panel-validacie .v-verdikt').textContent()).trim(), 'Warnings only (1 warning)');
    assert.equal(await s.locator('.v-sada[data-sada="peppol"] .v-zavaznost.warning').textContent(), 'Warnings (1)');
    await s.click('[data-akcia="jazyk"]');
    assert.deepEqual(p.chyby, []);
  });

  it('tags every row with its verdict and filters the list by verdict and by rule', async () => {
    const s = p.stranka;
    await s.click('[data-akcia="spat"]');
    await s.locator('main.zoznam').waitFor();
    const tagy = await s.evaluate(() =>
      Object.fromEntries(
        globalThis.__qln.stav.polozky.map((z) => {
          const t = document.querySelector(`#r-${z.id} .stitok.val`);
          return [z.zdroj.nazov, t ? `${t.textContent}|${t.getAttribute('aria-label')}` : null];
        }),
      ),
    );
    assert.deepEqual(tagy, {
      'BIS_Billing_30-Elnat.xml': '✗1|Validácia: Neplatná (1 chyba)',
      'BIS3_Invoice_positive.XML': '✓|Validácia: Platná',
      'GR-base-example-correct.xml': '!|Validácia: Len upozornenia (1 upozornenie)',
      'example1.isdoc': '–|Validácia: Nedá sa overiť: súbor nie je faktúra ani dobropis vo formáte UBL 2.1 alebo CII D16B.',
    });
    const zobrazene = () => s.evaluate(() => globalThis.__qln.stav.zobrazene.map((z) => z.zdroj.nazov).sort());

    await s.selectOption('#f-validacia', 'neplatna');
    assert.deepEqual(await zobrazene(), ['BIS_Billing_30-Elnat.xml']);
    await s.selectOption('#f-validacia', 'varovania');
    assert.deepEqual(await zobrazene(), ['GR-base-example-correct.xml']);
    await s.selectOption('#f-validacia', '');
    assert.deepEqual(
      await s.locator('#f-pravidlo option').evaluateAll((o) => o.map((x) => x.textContent)),
      ['Všetko', 'GR-S-008-1 (1)', 'PEPPOL-COMMON-R049 (1)'],
    );
    await s.selectOption('#f-pravidlo', 'PEPPOL-COMMON-R049');
    assert.deepEqual(await zobrazene(), ['BIS_Billing_30-Elnat.xml']);
    await s.selectOption('#f-pravidlo', '');
    assert.equal((await zobrazene()).length, 4);
    assert.deepEqual(p.chyby, []);
  });

  it('saves the report of the shown list as CSV and PDF, the CSV with one row per finding', async () => {
    const s = p.stranka;
    await s.click('#val-report');
    const [csv] = await Promise.all([s.waitForEvent('download'), s.click('#val-report-polozky [data-akcia="val-report-csv"]')]);
    assert.match(csv.suggestedFilename(), /^validacia-.*\.csv$/);
    const riadky = readFileSync(await csv.path(), 'utf8').replace(/^\uFEFF/, '').trimEnd().split('\r\n');
    assert.equal(riadky[0], 'Súbor;Číslo dokladu;Pravidlo;Závažnosť;Obchodný pojem;Miesto;Správa');
    assert.equal(riadky.length, 5);
    assert.ok(riadky.some((r) => r.startsWith('BIS_Billing_30-Elnat.xml;') && r.includes(';PEPPOL-COMMON-R049;chyba;')));
    assert.ok(riadky.some((r) => r.startsWith('example1.isdoc;') && r.includes('Nedá sa overiť')));
    await s.click('#val-report');
    const [pdf] = await Promise.all([s.waitForEvent('download'), s.click('#val-report-polozky [data-akcia="val-report-pdf"]')]);
    assert.equal(readFileSync(await pdf.path()).subarray(0, 5).toString('latin1'), '%PDF-');
    assert.deepEqual(p.chyby, []);
  });
});

describe('the end of the background validation', () => {
  // Enough documents that the validation still runs when the user reaches for a control.
  const POCET = 1500;
  let p;
  before(async () => {
    p = await spustiPrehliadac({ locale: 'sk-SK' });
  });
  after(() => p.zatvor());

  /** Opens POCET copies of a corpus invoice, each buyer a company of its own, and waits for the list. */
  async function otvorKopie(subor) {
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    await pridajKopie(subor, 0);
    await s.waitForFunction((n) => globalThis.__qln.stav.polozky.length === n && !globalThis.__qln.stav.nacitavanie, POCET, {
      timeout: 120_000,
    });
  }

  /** Starts the intake of POCET copies, their buyers numbered from `od`. */
  async function pridajKopie(subor, od) {
    const text = readFileSync(join(korpus, subor), 'utf8');
    await p.stranka.evaluate(
      ({ text, pocet, od }) => {
        const kodovac = new TextEncoder();
        const vstupy = Array.from({ length: pocet }, (_, i) => {
          const t = text.replace(/<cac:AccountingCustomerParty>[\s\S]*?<\/cac:AccountingCustomerParty>/, (blok) =>
            blok.replace(/(<cbc:(?:RegistrationName|Name|CompanyID|EndpointID)[^>]*>)[^<]*/g, `$1Firma ${od + i}`),
          );
          const bajty = kodovac.encode(t);
          return { nazov: `f${od + i}.xml`, nacitaj: async () => bajty };
        });
        void globalThis.__qln.pridajVstupy(vstupy);
      },
      { text, pocet: POCET, od },
    );
  }

  /** The control in use is kept aside, to tell later whether it is still the one on the page and focused. */
  const zapamatajFokus = (s) => s.evaluate(() => (globalThis.__vPouziti = document.activeElement) !== document.body);
  const fokusOstal = (s) => s.evaluate(() => globalThis.__vPouziti.isConnected && document.activeElement === globalThis.__vPouziti);
  const vsetkyOverene = (s) => s.evaluate(() => globalThis.__qln.stav.polozky.every((z) => z.validacia !== undefined));

  it('leaves a select the user opened as it is, and brings the tags, counts and validation filters', async () => {
    const s = p.stranka;
    await otvorKopie('ubl/BIS_Billing_30-Elnat.xml');
    // The company select holds back its many options until pressed: the press fills and opens it.
    await s.click('#f-firma');
    assert.ok(await zapamatajFokus(s));
    assert.ok(!(await vsetkyOverene(s)), 'the validation ended before the select was opened');
    await s.locator('#f-validacia').waitFor({ timeout: 120_000 });
    assert.ok(await vsetkyOverene(s));
    assert.ok(await fokusOstal(s), 'the opened select was replaced');
    assert.equal(await s.locator('#f-firma option').count(), POCET + 1);
    assert.equal(await s.locator('#zoz-telo .riadok').first().locator('.stitok.val').textContent(), '✗1');
    assert.deepEqual(await s.locator('#f-pravidlo option').evaluateAll((o) => o.map((x) => x.textContent)), [
      'Všetko',
      `PEPPOL-COMMON-R049 (${POCET})`,
    ]);
    // The filters the validation brought work on the list it updated.
    await s.keyboard.press('Escape');
    await s.selectOption('#f-validacia', 'platna');
    await s.waitForFunction(() => document.getElementById('pocet').textContent.startsWith('Zobrazené: 0 z'));
    assert.deepEqual(p.chyby, []);
  });

  it('leaves a select opened during a later intake as it is, and brings the fresh one once the user leaves it', async () => {
    const s = p.stranka;
    await otvorKopie('ubl/BIS_Billing_30-Elnat.xml');
    await s.waitForFunction(() => globalThis.__qln.stav.polozky.every((z) => z.validacia !== undefined), null, { timeout: 120_000 });
    await pridajKopie('ubl/BIS_Billing_30-Elnat.xml', POCET);
    await s.waitForFunction(() => globalThis.__qln.stav.nacitavanie !== undefined);
    await s.click('#f-firma');
    assert.ok(await zapamatajFokus(s));
    assert.ok(await s.evaluate(() => globalThis.__qln.stav.nacitavanie !== undefined), 'the intake ended before the select was opened');
    await s.waitForFunction((n) => globalThis.__qln.stav.polozky.length === n && !globalThis.__qln.stav.nacitavanie, 2 * POCET, {
      timeout: 120_000,
    });
    assert.ok(await fokusOstal(s), 'the opened select was replaced');
    assert.equal(await s.locator('#f-firma option').count(), POCET + 1);
    // Around it the page shows the new entries.
    assert.equal(await s.locator('#zoz-mriezka').getAttribute('aria-rowcount'), String(2 * POCET + 1));
    await s.keyboard.press('Escape');
    await s.evaluate(() => document.activeElement.blur());
    await s.waitForFunction(() => document.getElementById('f-firma') !== globalThis.__vPouziti);
    await s.click('#f-firma');
    assert.equal(await s.locator('#f-firma option').count(), 2 * POCET + 1);
    assert.deepEqual(p.chyby, []);
  });

  // The overview's counts by year and by month, and the address book's number of parties (each
  // buyer is a company of its own), of the list filtered to invalid documents. In the address book
  // an export button holds the focus: its part of the page waits until the focus leaves.
  const VSETKY = String(2 * POCET);
  for (const { pohlad, co, cisla, ocakavane, fokus } of [
    {
      pohlad: 'prehlad',
      co: "overview's counts",
      cisla: (s) => s.locator('.prehlad-karta').evaluateAll((k) => k.slice(0, 2).map((x) => x.querySelector('tbody td.c-n').textContent)),
      ocakavane: [VSETKY, VSETKY],
    },
    {
      pohlad: 'adresar',
      co: "address book's parties",
      cisla: (s) => s.locator('.adresar h2 .muted').allTextContents(),
      ocakavane: [`(${VSETKY})`],
      fokus: '[data-akcia="adr-csv"]',
    },
  ]) {
    it(`brings the ${co} of a list filtered by verdict up to date at the end of a later intake's validation`, async () => {
      const s = p.stranka;
      await otvorKopie('ubl/BIS_Billing_30-Elnat.xml');
      await s.waitForFunction(() => globalThis.__qln.stav.polozky.every((z) => z.validacia !== undefined), null, { timeout: 120_000 });
      await s.selectOption('#f-validacia', 'neplatna');
      await pridajKopie('ubl/BIS_Billing_30-Elnat.xml', POCET);
      await s.waitForFunction((n) => globalThis.__qln.stav.polozky.length === n && !globalThis.__qln.stav.nacitavanie, 2 * POCET, {
        timeout: 120_000,
      });
      await s.click(`.zalozky [data-p="${pohlad}"]`);
      await s.locator(`main.${pohlad}`).waitFor();
      if (fokus) {
        await s.focus(fokus);
        assert.ok(await zapamatajFokus(s));
      }
      assert.ok(!(await vsetkyOverene(s)), 'the validation ended before the view was opened');
      // The rule filter counts every document once the end of the validation has been shown.
      await s.waitForFunction((t) => document.querySelector('#f-pravidlo option:last-child')?.textContent === t, `PEPPOL-COMMON-R049 (${VSETKY})`, {
        timeout: 120_000,
      });
      if (fokus) {
        assert.ok(await fokusOstal(s), 'the focused button was replaced');
        await s.evaluate(() => document.activeElement.blur());
        await s.waitForFunction(() => !globalThis.__vPouziti.isConnected);
      }
      assert.deepEqual(await cisla(s), ocakavane);
      assert.deepEqual(p.chyby, []);
    });
  }

  for (const { tab, ukazuje, cakaj } of [
    { tab: 'doklad', ukazuje: '.bok-validacia .v-verdikt', cakaj: '.bok-validacia' },
    { tab: 'validacia', ukazuje: '.panel-validacie .v-verdikt', cakaj: '.panel-validacie .v-verdikt:not(.caka)' },
  ]) {
    it(`keeps the focused button of the detail on its ${tab} tab, and shows the verdict, the tab's count and the document's place in the filtered list`, async () => {
      const s = p.stranka;
      await otvorKopie('ubl/BIS_Billing_30-Elnat.xml');
      // The last document opened is the last one validated.
      await s.evaluate(() => globalThis.__qln.stav.polozky.at(-1).id).then((id) =>
        s.evaluate((id) => {
          const q = globalThis.__qln;
          // The list filtered by verdict takes the document in only once it is validated.
          Object.assign(q.stav, { pohlad: 'detail', detailId: id, detailTab: 'doklad', filter: { text: '', validacia: 'neplatna' } });
          q.render();
        }, id),
      );
      if (tab !== 'doklad') await s.click(`.detail-zalozky [data-t="${tab}"]`);
      await s.focus('[data-akcia="spat"]');
      assert.ok(await zapamatajFokus(s));
      assert.ok(!(await vsetkyOverene(s)), 'the validation ended before the button was focused');
      await s.locator(cakaj).waitFor({ timeout: 120_000 });
      assert.ok(await vsetkyOverene(s));
      assert.ok(await fokusOstal(s), 'the focused button was replaced');
      assert.equal((await s.locator(ukazuje).textContent()).trim(), 'Neplatná (1 chyba)');
      assert.equal(await s.locator('.detail-zalozky [data-t="validacia"] .stitok').textContent(), '1');
      assert.match(await s.locator('.poradie').textContent(), new RegExp(`^\\d+ / ${POCET}$`));
      assert.deepEqual(p.chyby, []);
    });
  }
});

describe('validation report of a large selection', () => {
  let p;
  let priecinok;
  const subory = [];
  before(async () => {
    // Every UBL and CII file of the corpus three times over, under names of their own.
    priecinok = mkdtempSync(join(tmpdir(), 'qln-report-'));
    for (const d of ['ubl', 'cii']) {
      for (const f of readdirSync(join(korpus, d))) {
        for (const k of ['a', 'b', 'c']) {
          const ciel = join(priecinok, `${k}-${d}-${f}`);
          copyFileSync(join(korpus, d, f), ciel);
          subory.push(ciel);
        }
      }
    }
    p = await spustiPrehliadac({ locale: 'sk-SK' });
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    await s.setInputFiles('#vstup-subory', subory);
    await cakajNaPolozky(s, subory.length);
    await s.waitForFunction(() => globalThis.__qln.stav.polozky.every((z) => z.validacia !== undefined), undefined, { timeout: 120_000 });
    // Every text the progress line shows, as the page draws it.
    await s.evaluate(() => {
      globalThis.__priebeh = [];
      new MutationObserver(() => {
        const t = document.getElementById('val-priebeh')?.textContent;
        if (t && globalThis.__priebeh.at(-1) !== t) globalThis.__priebeh.push(t);
      }).observe(document.body, { childList: true, subtree: true, characterData: true });
    });
  });
  after(async () => {
    await p.zatvor();
    rmSync(priecinok, { recursive: true, force: true });
  });

  it('keeps one report button in the action bar, a menu reachable by keyboard and closed by Escape', async () => {
    const s = p.stranka;
    const tlacidlo = s.locator('#val-report');
    assert.equal(await tlacidlo.getAttribute('aria-haspopup'), 'menu');
    assert.equal(await s.locator('.akcie-zoznamu [data-akcia^="val-report-"]:visible').count(), 0);
    // One line of buttons at 1280 px: every button of the bar shares the first one's top.
    const vrchy = await s.locator('.az-vpravo > .tlacidlo, .az-vpravo > .menu-obal > .tlacidlo').evaluateAll((b) => b.map((x) => Math.round(x.getBoundingClientRect().top)));
    assert.ok(vrchy.length >= 7);
    assert.deepEqual(new Set(vrchy).size, 1, `buttons on several lines: ${vrchy}`);

    await tlacidlo.focus();
    await s.keyboard.press('ArrowDown');
    assert.equal(await tlacidlo.getAttribute('aria-expanded'), 'true');
    const aktivny = () => s.evaluate(() => document.activeElement?.textContent ?? '');
    assert.equal(await aktivny(), 'PDF');
    await s.keyboard.press('ArrowDown');
    assert.equal(await aktivny(), 'CSV');
    await s.keyboard.press('ArrowDown');
    assert.equal(await aktivny(), 'PDF');
    await s.keyboard.press('End');
    assert.equal(await aktivny(), 'CSV');
    await s.keyboard.press('Escape');
    assert.equal(await tlacidlo.getAttribute('aria-expanded'), 'false');
    assert.ok(await s.locator('#val-report-polozky').isHidden());
    assert.equal(await s.evaluate(() => document.activeElement?.id), 'val-report');
    // Escape closed only the menu: the list is still there.
    assert.equal(await s.locator('main.zoznam').count(), 1);

    await s.keyboard.press('Enter');
    assert.equal(await aktivny(), 'PDF');
    await s.click('main.zoznam .pocet');
    assert.equal(await tlacidlo.getAttribute('aria-expanded'), 'false');
    assert.deepEqual(p.chyby, []);
  });

  it('validates the selection in slices with its progress shown, and the CSV has a row per finding in Slovak', async () => {
    const s = p.stranka;
    await s.evaluate(() => (globalThis.__priebeh.length = 0));
    await s.click('#val-report');
    const [csv] = await Promise.all([
      s.waitForEvent('download', { timeout: 120_000 }),
      (async () => {
        await s.click('#val-report-polozky [data-akcia="val-report-csv"]');
        // The page answers while the report is made: the progress line is there and moves on.
        await s.locator('#val-priebeh').waitFor({ timeout: 60_000 });
      })(),
    ]);
    const spolu = subory.length;
    const priebeh = await s.evaluate(() => globalThis.__priebeh);
    const medzi = priebeh.map((t) => /^Overujem doklad (\d+) z (\d+)…$/.exec(t)).filter(Boolean);
    assert.ok(medzi.some((m) => Number(m[1]) > 0 && Number(m[1]) < spolu && Number(m[2]) === spolu), priebeh.join(' | '));
    assert.equal(await s.locator('#modal').count(), 0);

    const riadky = readFileSync(await csv.path(), 'utf8').replace(/^\uFEFF/, '').trimEnd().split('\r\n').map((r) => r.split(';'));
    assert.deepEqual(riadky[0], ['Súbor', 'Číslo dokladu', 'Pravidlo', 'Závažnosť', 'Obchodný pojem', 'Miesto', 'Správa']);
    // Each entry's findings on the page hook, each in a row of its own with severity and line in Slovak.
    const polozky = await s.evaluate(() =>
      globalThis.__qln.stav.polozky.map((z) => ({ subor: z.zdroj.relativna || z.zdroj.nazov, cislo: z.doklad?.cislo ?? '', v: z.validacia })),
    );
    assert.equal(riadky.length - 1, polozky.reduce((n, z) => n + Math.max(1, z.v.nalezy.length), 0));
    const zvysne = riadky.slice(1).map((r) => r.join(';'));
    for (const z of polozky) {
      for (const n of z.v.nalezy) {
        const zaciatok = `${z.subor};${z.cislo};${n.kod};${n.zavaznost === 'fatal' ? 'chyba' : 'upozornenie'};`;
        const i = zvysne.findIndex((r) => r.startsWith(zaciatok) && (n.riadok === undefined || r.includes(`(riadok ${n.riadok})`)));
        assert.ok(i >= 0, `${zaciatok} riadok ${n.riadok}`);
        zvysne.splice(i, 1);
      }
    }
    // A business rule with its term and a message in Slovak words.
    const br16 = riadky.find((r) => r[0] === 'a-cii-Facture_FR_BASICWL.factur-x.xml' && r[2] === 'BR-16');
    assert.equal(br16[4], 'BG-25');
    assert.match(br16[5], /^\/.+ \(riadok \d+\)$/);
    assert.match(br16[6], /[áäčďéíľňóôŕšťúýž]/);
    assert.deepEqual(p.chyby, []);
  });

  it('cancels the PDF report when its progress dialog is closed, and the focus goes back to the menu button', async () => {
    const s = p.stranka;
    const stiahnute = [];
    s.on('download', (d) => stiahnute.push(d.suggestedFilename()));
    // The first progress drawn closes the dialog at once, while the run is surely still going.
    await s.evaluate(() => {
      globalThis.__zrusene = false;
      new MutationObserver((_, o) => {
        const zrus = document.querySelector('#modal .modal-akcie [data-akcia="modal-zavri"]');
        if (zrus && /Overujem doklad [1-9]/.test(document.getElementById('val-priebeh')?.textContent ?? '')) {
          o.disconnect();
          zrus.click();
          globalThis.__zrusene = true;
        }
      }).observe(document.body, { childList: true, subtree: true, characterData: true });
    });
    await s.click('#val-report');
    await s.click('#val-report-polozky [data-akcia="val-report-pdf"]');
    await s.waitForFunction(() => globalThis.__zrusene && !document.getElementById('modal'), undefined, { timeout: 60_000 });
    assert.equal(await s.evaluate(() => document.activeElement?.id), 'val-report');

    // The next report runs alone: its file is the only one saved.
    await s.click('#val-report');
    const [csv] = await Promise.all([s.waitForEvent('download', { timeout: 120_000 }), s.click('#val-report-polozky [data-akcia="val-report-csv"]')]);
    assert.match(csv.suggestedFilename(), /\.csv$/);
    assert.deepEqual(stiahnute.filter((n) => n.endsWith('.pdf')), []);
    assert.deepEqual(p.chyby, []);
  });
});
