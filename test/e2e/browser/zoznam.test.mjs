// The list in the standalone document: virtual rows, search, sorting, selection and backup summaries.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { unzlibSync } from 'fflate';
import { adresaDokumentu, cakajNaPolozky, korpus, spustiPrehliadac, spustiSUkazkou } from './pomocnik.mjs';

const VZORY = [
  'ubl/BIS3_Invoice_positive.XML',
  'ubl/Allowance-example.xml',
  'ubl/BIS_Billing_30-DataIT.xml',
  'ubl/BIS_Billing_30-Elhandel.xml',
  'ubl/BIS_Billing_30-Telefoni.xml',
  'ubl/CreditNote-Max_content.xml',
];

/** Loads `n` entries made from corpus files, each with its own number and issue date. */
async function nacitajVariacie(s, n) {
  const texty = VZORY.map((v) => readFileSync(join(korpus, v), 'utf8'));
  await s.evaluate(
    ({ texty, n }) => {
      const kodovac = new TextEncoder();
      const den = Date.UTC(2025, 0, 1);
      const vstupy = Array.from({ length: n }, (_, i) => {
        const datum = new Date(den + (i % 700) * 86400000).toISOString().slice(0, 10);
        const text = texty[i % texty.length]
          .replace(/<cbc:ID>[^<]*<\/cbc:ID>/, `<cbc:ID>V${i}</cbc:ID>`)
          .replace(/<cbc:IssueDate>[^<]*<\/cbc:IssueDate>/, `<cbc:IssueDate>${datum}</cbc:IssueDate>`);
        const bajty = kodovac.encode(text);
        return { nazov: `v${i}.xml`, relativna: `variacie/v${i}.xml`, velkost: bajty.length, nacitaj: async () => bajty };
      });
      return globalThis.__qln.pridajVstupy(vstupy);
    },
    { texty, n },
  );
}

/** What the page should hold at the current scroll position: ten rows above and below the visible ones. */
function ocakavaneRiadky(s) {
  return s.evaluate(() => {
    const okno = document.getElementById('zoz-okno');
    const pocet = globalThis.__qln.stav.zobrazene.length;
    const prvy = Math.max(0, Math.floor(okno.scrollTop / 40) - 10);
    const posledny = Math.min(pocet, Math.ceil((okno.scrollTop + okno.clientHeight) / 40) + 10);
    return { prvy, posledny, vidno: Math.ceil(okno.clientHeight / 40), ids: globalThis.__qln.stav.zobrazene.slice(prvy, posledny).map((z) => String(z.id)) };
  });
}

async function posun(s, kam) {
  await s.evaluate((kam) => {
    const okno = document.getElementById('zoz-okno');
    okno.scrollTop = kam === 'koniec' ? okno.scrollHeight : kam;
  }, kam);
  // The rows follow the scroll event; wait until the first drawn row is the one the position asks for.
  await s.waitForFunction(() => {
    const okno = document.getElementById('zoz-okno');
    const prvy = Math.max(0, Math.floor(okno.scrollTop / 40) - 10);
    const z = globalThis.__qln.stav.zobrazene[prvy];
    return document.querySelector('#zoz-telo .riadok')?.dataset.id === String(z.id);
  });
}

const idRiadkov = (s) => s.$$eval('#zoz-telo .riadok', (r) => r.map((x) => x.dataset.id));
const cislaRiadkov = (s) => s.$$eval('#zoz-telo .riadok .c-cislo b', (r) => r.map((x) => x.textContent));

describe('list view with 5,000 entries', () => {
  let p;
  before(async () => {
    p = await spustiSUkazkou();
    const s = p.stranka;
    await nacitajVariacie(s, 5000);
    await cakajNaPolozky(s, 5001);
    await s.locator('main.zoznam').waitFor();
  });
  after(async () => {
    await p.zatvor();
  });

  it('holds only the visible rows plus ten above and ten below, at any scroll position', async () => {
    const s = p.stranka;
    assert.equal(await s.textContent('#pocet'), '5001 dokladov');
    assert.equal(await s.evaluate(() => document.getElementById('zoz-telo').style.height), `${5001 * 40}px`);
    for (const kam of [0, 123_457, 40 * 2500, 'koniec']) {
      await posun(s, kam);
      const o = await ocakavaneRiadky(s);
      assert.deepEqual(await idRiadkov(s), o.ids, `at ${kam}`);
      assert.ok(o.ids.length <= o.vidno + 21, `${o.ids.length} rows at ${kam}`);
      if (kam !== 0 && kam !== 'koniec') assert.ok(o.ids.length >= o.vidno + 20);
    }
    await posun(s, 0);
  });

  it('lines each heading up with its column: the texts at their start, the amounts at their end', async () => {
    const okraje = await p.stranka.evaluate(() => {
      const text = (e) => {
        const r = document.createRange();
        r.selectNodeContents(e);
        return r.getBoundingClientRect();
      };
      const riadky = [...document.querySelectorAll('#zoz-telo .riadok')];
      return [
        ['c-cislo', 'left'],
        ['c-datum', 'left'],
        ['c-firma', 'left'],
        ['c-bez', 'right'],
        ['c-suma', 'right'],
      ].map(([stlpec, strana]) => {
        const bunka = riadky.map((r) => r.querySelector(`.${stlpec}`)).find((b) => b.textContent.trim() !== '');
        return { stlpec, hlavicka: Math.round(text(document.querySelector(`.riadok.hlavicka .${stlpec} .zoradit`))[strana]), riadok: Math.round(text(bunka)[strana]) };
      });
    });
    for (const o of okraje) assert.ok(Math.abs(o.hlavicka - o.riadok) <= 1, JSON.stringify(o));
  });

  it('finds the sample by "kosice 2026045", updating the list in place', async () => {
    const s = p.stranka;
    await posun(s, 4000);
    const hlavickaPred = await s.evaluateHandle(() => document.querySelector('.riadok.hlavicka'));
    await s.click('#f-text');
    await s.keyboard.type('kosice 2026045');
    await s.waitForFunction(() => document.getElementById('pocet').textContent === 'Zobrazené: 1 z 5001 — aktívne filtre · Zrušiť filtre');
    assert.deepEqual(await cislaRiadkov(s), ['2026045']);
    assert.equal(await s.evaluate(() => document.getElementById('zoz-okno').scrollTop), 0);
    // In place: the search box keeps its focus and the rest of the page is the same element tree.
    assert.equal(await s.evaluate(() => document.activeElement.id), 'f-text');
    assert.equal(await s.evaluate((h) => h.isConnected, hlavickaPred), true);
    assert.match(await s.textContent('#sucty'), /Počet\s*1.*S DPH\s*1\s?702,29\s€/s);
    await s.fill('#f-text', 'KOŠICE');
    await s.waitForFunction(() => document.getElementById('pocet').textContent === 'Zobrazené: 1 z 5001 — aktívne filtre · Zrušiť filtre');
    await s.fill('#f-text', '');
    await s.waitForFunction(() => document.getElementById('pocet').textContent === '5001 dokladov');
  });

  it('flips the order when a column is chosen twice', async () => {
    const s = p.stranka;
    await s.click('[data-akcia="zorad"][data-s="cislo"]');
    assert.equal(await s.textContent('[data-s="cislo"]'), 'Číslo ▴');
    const vzostupne = await cislaRiadkov(s);
    assert.deepEqual(vzostupne.slice(0, 4), ['2026045', 'V0', 'V1', 'V2']);
    await s.click('[data-akcia="zorad"][data-s="cislo"]');
    assert.equal(await s.textContent('[data-s="cislo"]'), 'Číslo ▾');
    assert.deepEqual((await cislaRiadkov(s)).slice(0, 3), ['V4999', 'V4998', 'V4997']);
    await s.click('[data-akcia="zorad"][data-s="datum"]');
    assert.equal(await s.textContent('[data-s="datum"]'), 'Vystavená ▾');
  });

  it('keeps the selection through filtering, without opening the detail', async () => {
    const s = p.stranka;
    await s.click('#zoz-telo .riadok:nth-child(2) input[type=checkbox]');
    await s.click('#zoz-telo .riadok:nth-child(4) input[type=checkbox]');
    assert.equal(await s.evaluate(() => globalThis.__qln.stav.pohlad), 'zoznam');
    assert.equal(await s.textContent('.pocet-vybranych'), '2 vybrané');
    const vybrane = await s.$$eval('#zoz-telo .riadok.vybrany', (r) => r.map((x) => x.dataset.id));
    assert.equal(vybrane.length, 2);
    const cislo = await s.textContent(`#zoz-telo .riadok[data-id="${vybrane[0]}"] .c-cislo b`);
    await s.fill('#f-text', cislo);
    await s.waitForFunction(() => document.getElementById('pocet').textContent !== '5001 dokladov');
    await s.selectOption('#f-stav', 'chyby');
    await s.selectOption('#f-stav', '');
    await s.fill('#f-text', '');
    await s.waitForFunction(() => document.getElementById('pocet').textContent === '5001 dokladov');
    assert.deepEqual(await s.$$eval('#zoz-telo .riadok.vybrany', (r) => r.map((x) => x.dataset.id)), vybrane);
    assert.equal(await s.isChecked(`#zoz-telo .riadok[data-id="${vybrane[1]}"] input`), true);
    await s.click('[data-akcia="vyber-zrus"]');
    assert.equal(await s.locator('#zoz-telo .riadok.vybrany').count(), 0);
    await s.click('#zoz-telo .riadok:nth-child(3) .c-firma');
    assert.equal(await s.evaluate(() => globalThis.__qln.stav.pohlad), 'detail');
    assert.deepEqual(p.chyby, []);
  });
});

describe('company filter with many companies', () => {
  let p;
  before(async () => {
    p = await spustiPrehliadac({ locale: 'sk-SK' });
  });
  after(async () => {
    await p.zatvor();
  });

  it('fills the held-back options when the select is pressed, and filters by the chosen one', async () => {
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    const text = readFileSync(join(korpus, 'ubl/BIS3_Invoice_positive.XML'), 'utf8');
    await s.evaluate((text) => {
      const kodovac = new TextEncoder();
      const vstupy = Array.from({ length: 400 }, (_, i) => {
        // Every buyer gets its own name and identifiers, so that each is a company of its own.
        const t = text.replace(/<cac:AccountingCustomerParty>[\s\S]*?<\/cac:AccountingCustomerParty>/, (blok) =>
          blok.replace(/(<cbc:(?:RegistrationName|Name|CompanyID|EndpointID)[^>]*>)[^<]*/g, `$1Firma ${i}`),
        );
        const bajty = kodovac.encode(t);
        return { nazov: `f${i}.xml`, nacitaj: async () => bajty };
      });
      return globalThis.__qln.pridajVstupy(vstupy);
    }, text);
    await cakajNaPolozky(s, 400);
    assert.equal(await s.locator('#f-firma option').count(), 1);
    await s.click('#f-firma');
    assert.equal(await s.locator('#f-firma option').count(), 401);
    await s.keyboard.press('Escape');
    const hodnota = await s.getAttribute('#f-firma option:has-text("Firma 137 (1)")', 'value');
    await s.selectOption('#f-firma', hodnota);
    await s.waitForFunction(() => document.getElementById('pocet').textContent === 'Zobrazené: 1 z 400 — aktívne filtre · Zrušiť filtre');
    assert.equal(await s.textContent('#f-firma option:checked'), 'Firma 137 (1)');
    assert.equal(await s.locator('#f-firma option').count(), 2);
    assert.deepEqual(p.chyby, []);
  });
});

/** Pixel colour at (x, y) of an 8-bit RGB or RGBA PNG without interlacing, as Chromium writes them. */
function farbaBodu(png, x, y) {
  const dv = new DataView(png.buffer, png.byteOffset, png.byteLength);
  let pos = 8;
  let sirka = 0;
  let typ = 0;
  const idat = [];
  while (pos < png.length) {
    const dlzka = dv.getUint32(pos);
    const druh = String.fromCharCode(...png.subarray(pos + 4, pos + 8));
    const data = png.subarray(pos + 8, pos + 8 + dlzka);
    if (druh === 'IHDR') {
      sirka = new DataView(data.buffer, data.byteOffset).getUint32(0);
      typ = data[9];
    }
    if (druh === 'IDAT') idat.push(data);
    pos += 12 + dlzka;
  }
  const bpp = typ === 6 ? 4 : 3;
  const surove = unzlibSync(Buffer.concat(idat));
  const riadok = sirka * bpp;
  let pred = new Uint8Array(riadok);
  for (let r = 0; r <= y; r++) {
    const filter = surove[r * (riadok + 1)];
    const cur = surove.slice(r * (riadok + 1) + 1, (r + 1) * (riadok + 1));
    for (let i = 0; i < riadok; i++) {
      const a = i >= bpp ? cur[i - bpp] : 0;
      const b = pred[i];
      const c = i >= bpp ? pred[i - bpp] : 0;
      const pa = Math.abs(b - c);
      const pb = Math.abs(a - c);
      const pc = Math.abs(a + b - 2 * c);
      const paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      const k = [0, a, b, (a + b) >> 1, paeth][filter];
      cur[i] = (cur[i] + k) & 0xff;
    }
    pred = cur;
  }
  return [...pred.subarray(x * bpp, x * bpp + 3)];
}

describe('backup summaries', () => {
  let p;
  let tmp;
  before(async () => {
    p = await spustiPrehliadac({ locale: 'sk-SK' });
    tmp = mkdtempSync(join(tmpdir(), 'qln-zalohy-'));
  });
  after(async () => {
    await p.zatvor();
    rmSync(tmp, { recursive: true, force: true });
  });

  function zaloha(nazov, pokaz) {
    const k = join(tmp, 'obe', nazov);
    mkdirSync(join(k, 'prijate'), { recursive: true });
    copyFileSync(join(korpus, 'ubl/BIS3_Invoice_positive.XML'), join(k, 'prijate/a.xml'));
    copyFileSync(join(korpus, 'cii/CII_example1.xml'), join(k, 'b.xml'));
    writeFileSync(join(k, 'a.pdf'), '%PDF a');
    const sha = (c) => execFileSync('sha256sum', [join(k, c)], { encoding: 'utf8' }).split(' ')[0];
    const index = {
      format: 'vantor-efaktura-zaloha/1',
      firma: nazov,
      doklady: [
        { smer: 'prijate', stav: 'prijata', subory: [{ cesta: 'prijate/a.xml', typ: 'xml', sha256: sha('prijate/a.xml') }, { cesta: 'a.pdf', typ: 'pdf', sha256: sha('a.pdf') }] },
        { smer: 'odoslane', stav: 'potvrdena', subory: [{ cesta: 'b.xml', typ: 'xml', sha256: sha('b.xml') }] },
      ],
    };
    writeFileSync(join(k, 'index.json'), JSON.stringify(index));
    if (pokaz) writeFileSync(join(k, 'b.xml'), readFileSync(join(k, 'b.xml'), 'utf8').replace('</', ' </'));
  }

  it('shows a green card for a sound backup and a red one for a changed file, with tags in the rows', async () => {
    zaloha('Dobrá', false);
    zaloha('Zlá', true);
    const s = p.stranka;
    await s.setViewportSize({ width: 1280, height: 840 });
    await s.goto(adresaDokumentu);
    await s.setInputFiles('#vstup-priecinok', join(tmp, 'obe'));
    await cakajNaPolozky(s, 4);
    await s.locator('.zaloha-banner').nth(1).waitFor();
    const karty = await s.$$eval('.zaloha-banner', (k) => k.map((x) => [x.className, x.getAttribute('role'), x.textContent]));
    assert.deepEqual(karty.map((k) => k[0]), ['zaloha-banner ok', 'zaloha-banner zle']);
    assert.match(karty[0][2], /Záloha archívu eFaktúr — Dobrá · dokladov: 2Neporušenosť overená: všetky 3 súbory sedia/);
    assert.match(karty[1][2], /Pozor: 1 z 3 súborov nesedí.*Ktoré súbory.*b\.xml — Obsah sa zmenil/s);
    // Received documents switch the company column to the counterparty.
    assert.equal(await s.textContent('[data-s="odberatel"]'), 'Protistrana');
    assert.equal(await s.locator('#zoz-telo .smer-z', { hasText: 'Prijatá' }).count(), 2);
    assert.equal(await s.getAttribute('#zoz-telo .stitok.sha', 'title'), 'Obsah sa zmenil');
    assert.equal(await s.locator('#zoz-telo .stitok.sha').count(), 1);
    await s.selectOption('#f-integrita', 'problem');
    assert.equal(await s.textContent('#pocet'), 'Zobrazené: 1 z 4 — aktívne filtre · Zrušiť filtre');

    const obrazok = await s.screenshot({ path: join(tmp, 'karty.png') });
    const farby = [];
    for (const trieda of ['ok', 'zle']) {
      const r = await s.locator(`.zaloha-banner.${trieda}`).boundingBox();
      // The left border is 4 px wide: sample its middle.
      farby.push(farbaBodu(obrazok, Math.round(r.x + 2), Math.round(r.y + r.height / 2)));
    }
    assert.deepEqual(farby, [
      [0x19, 0x87, 0x5a],
      [0xc0, 0x39, 0x2b],
    ]);
    assert.deepEqual(p.chyby, []);
  });

  it('keeps the totals of the filter panel in view beside the backup cards', async () => {
    const s = p.stranka;
    await s.setViewportSize({ width: 1280, height: 840 });
    await s.selectOption('#f-integrita', '');
    await s.locator('#pocet', { hasText: '4 doklady' }).waitFor();
    // The gross total is in view, inside the panel's visible part, and nothing covers it.
    const viditelne = await s.evaluate(() => {
      const riadky = [...document.querySelectorAll('#sucty .sucet.tucne')];
      const panel = document.getElementById('filtre').getBoundingClientRect();
      return riadky.map((r) => {
        const b = r.getBoundingClientRect();
        const x = b.left + b.width / 2;
        const y = b.top + b.height / 2;
        return b.height > 0 && b.bottom <= Math.min(innerHeight, panel.bottom) && b.top >= panel.top && r.contains(document.elementFromPoint(x, y));
      });
    });
    assert.ok(viditelne.length > 0);
    assert.deepEqual(viditelne, viditelne.map(() => true));
  });

  it('shows the document-type and backup tags uncut at 1280 and 1400 px, the full text on hover and to screen readers', async () => {
    const s = p.stranka;
    const k = join(tmp, 'tagy', 'Tagy');
    mkdirSync(join(k, 'prijate'), { recursive: true });
    const faktura = readFileSync(join(korpus, 'ubl/BIS3_Invoice_positive.XML'), 'utf8');
    const subory = { 'prijate/a.xml': ['prijate', '389'], 'prijate/b.xml': ['prijate', '384'], 'c.xml': ['odoslane', '383'] };
    for (const [cesta, [, kod]] of Object.entries(subory)) {
      writeFileSync(join(k, cesta), faktura.replace(/<cbc:InvoiceTypeCode>380</, `<cbc:InvoiceTypeCode>${kod}<`).replace(/<cbc:ID>[^<]*</, `<cbc:ID>${kod}-2026-000123<`));
    }
    const sha = (c) => execFileSync('sha256sum', [join(k, c)], { encoding: 'utf8' }).split(' ')[0];
    writeFileSync(join(k, 'index.json'), JSON.stringify({
      format: 'vantor-efaktura-zaloha/1',
      firma: 'Tagy',
      doklady: Object.entries(subory).map(([cesta, [smer]]) => ({ smer, stav: 'prijata', subory: [{ cesta, typ: 'xml', sha256: sha(cesta) }] })),
    }));
    await s.goto(adresaDokumentu);
    await s.setInputFiles('#vstup-priecinok', join(tmp, 'tagy'));
    await cakajNaPolozky(s, 3);
    for (const sirka of [1280, 1400]) {
      await s.setViewportSize({ width: sirka, height: 840 });
      const znacky = await s.$$eval('#zoz-telo .druh-z, #zoz-telo .smer-z', (z) =>
        z.map((x) => ({ text: (x.querySelector('.sr') ?? x).textContent, title: x.dataset.tip, cele: x.scrollWidth <= x.clientWidth && x.getBoundingClientRect().right <= x.closest('.c-cislo').getBoundingClientRect().right + 0.5 })),
      );
      assert.deepEqual(znacky.map((z) => z.text).sort(), ['Faktúra – samofakturácia', 'Odoslaná', 'Opravná faktúra', 'Prijatá', 'Prijatá', 'Ťarchopis (vrubopis)']);
      for (const z of znacky) {
        assert.equal(z.title, z.text);
        assert.ok(z.cele, `"${z.text}" is cut at ${sirka} px`);
      }
    }
    assert.deepEqual(p.chyby, []);
  });
});
