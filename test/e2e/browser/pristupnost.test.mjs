// Accessibility as Chromium exposes it: every view's tree read through the DevTools protocol, with no
// unnamed control, no clickable element without a role, the list as a grid, dialogs that hold and
// return the focus, and a visible focus on every tab stop.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { adresaDokumentu, cakajNaPolozky, korpus, spustiPrehliadac } from './pomocnik.mjs';

// Roles that a user operates or that stand for something, and so need a name.
const MENOVANE = new Set([
  'button', 'checkbox', 'link', 'textbox', 'searchbox', 'combobox', 'listbox', 'spinbutton', 'slider', 'radio', 'switch',
  'tab', 'menuitem', 'img', 'image', 'dialog', 'alertdialog', 'grid', 'treegrid', 'columnheader', 'tree', 'treeitem', 'Iframe',
]);
const BEZ_ROLY = new Set(['generic', 'none', 'StaticText', 'InlineTextBox', 'LineBreak']);
// Elements that must show up with a role of their own: controls, clickable elements, tags, anything given a role.
const PRVKY = 'button, a[href], input:not([type=hidden]), select, textarea, iframe, [data-akcia], [tabindex], [role], .stitok, summary';

const hodnota = (n, meno) => n.properties?.find((p) => p.name === meno)?.value?.value;

async function text(cdp, nodeId) {
  const { object } = await cdp.send('DOM.resolveNode', { nodeId });
  const { result } = await cdp.send('Runtime.callFunctionOn', { objectId: object.objectId, functionDeclaration: 'function () { return this.textContent; }', returnByValue: true });
  return result.value ?? '';
}

/** The problems of the current page: unnamed controls and elements without a role, each as "role name: where". */
async function problemy(s, cdp) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const podlaUzla = new Map(nodes.filter((n) => n.backendDOMNodeId).map((n) => [n.backendDOMNodeId, n]));
  const chyby = [];
  for (const n of nodes) {
    if (n.ignored) continue;
    const rola = n.role?.value;
    const meno = (n.name?.value ?? '').trim();
    if (MENOVANE.has(rola) && !meno) chyby.push(`unnamed ${rola}`);
    if (BEZ_ROLY.has(rola) && hodnota(n, 'focusable') && hodnota(n, 'focused') !== undefined) chyby.push(`focusable ${rola}`);
  }
  const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
  const { nodeIds } = await cdp.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector: PRVKY });
  for (const nodeId of nodeIds) {
    const { node } = await cdp.send('DOM.describeNode', { nodeId });
    const ax = podlaUzla.get(node.backendNodeId);
    const popis = `<${node.localName} ${(node.attributes ?? []).join(' ').slice(0, 80)}>`;
    // Not drawn (hidden inputs of the page, closed panels) or behind an open dialog: nothing to expose.
    if (!ax || (ax.ignored && ax.ignoredReasons?.some((r) => ['notRendered', 'notVisible', 'inertElement', 'ariaHiddenSubtree', 'ariaHiddenElement'].includes(r.name)))) continue;
    const rola = ax.role?.value;
    // A tag of words reads as its text; a mark or a number needs a role and a name of its own.
    if (BEZ_ROLY.has(rola) && /\bstitok\b/.test((node.attributes ?? []).join(' ')) && /\p{L}{4}/u.test(await text(cdp, nodeId))) continue;
    if (ax.ignored || BEZ_ROLY.has(rola)) chyby.push(`no role: ${popis}`);
    else if (!(ax.name?.value ?? '').trim() && (MENOVANE.has(rola) || node.attributes?.includes('stitok') || /\bstitok\b/.test((node.attributes ?? []).join(' ')))) chyby.push(`unnamed ${rola}: ${popis}`);
  }
  return chyby;
}

const dkk = readFileSync(join(korpus, 'ubl/BIS3_Invoice_positive.XML'), 'utf8');

describe('accessibility tree of every view', () => {
  let p;
  let cdp;
  before(async () => {
    p = await spustiPrehliadac({ locale: 'sk-SK' });
    const s = p.stranka;
    await s.goto(adresaDokumentu);
    cdp = await s.context().newCDPSession(s);
    await cdp.send('DOM.enable');
    await cdp.send('Accessibility.enable');
    assert.deepEqual(await problemy(s, cdp), [], 'home');
    await s.click('main.uvod [data-akcia="ukazka"]');
    await cakajNaPolozky(s, 1);
    // Every kind of tag: no errors, errors, unreadable XML, a possible duplicate, an overdue date.
    await s.evaluate((dkk) => {
      const k = new TextEncoder();
      const subory = [
        ['a.xml', dkk],
        ['b.xml', dkk],
        ['chyby.xml', dkk.replace(/<cbc:PayableAmount currencyID="DKK">[^<]*</, '<cbc:PayableAmount currencyID="DKK">1<')],
        ['zle.xml', '<Invoice><neukoncene>'],
        ['ine.xml', '<objednavka/>'],
      ];
      return globalThis.__qln.pridajVstupy(subory.map(([nazov, text]) => ({ nazov, nacitaj: async () => k.encode(text) })));
    }, dkk);
    await cakajNaPolozky(s, 6);
    await s.locator('#zoz-mriezka').waitFor();
  });
  after(async () => {
    await p.zatvor();
  });

  it('exposes the list as a named grid: column headers, the sort column, row headers and selection', async () => {
    const s = p.stranka;
    await s.click('#zoz-telo .riadok:nth-child(2) input[type=checkbox]');
    assert.deepEqual(await problemy(s, cdp), []);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const podlaId = new Map(nodes.map((n) => [n.nodeId, n]));
    const vMriezke = (n) => {
      for (let x = podlaId.get(n.parentId); x; x = podlaId.get(x.parentId)) if (x.role?.value === 'grid') return true;
      return false;
    };
    const aktivne = nodes.filter((n) => !n.ignored);
    const role = (r) => aktivne.filter((n) => n.role?.value === r && (r === 'grid' || r === 'img' || r === 'image' || vMriezke(n)));
    assert.deepEqual(role('grid').map((n) => n.name.value), ['Zoznam dokladov']);
    const hlavicky = role('columnheader');
    assert.equal(hlavicky.length, 8);
    // The protocol's tree leaves the sort state out; it is read from the header nodes' own attributes.
    const zoradenie = async (hlavicky) => {
      const vysledok = [];
      for (const n of hlavicky) {
        const { node } = await cdp.send('DOM.describeNode', { backendNodeId: n.backendDOMNodeId });
        const a = node.attributes ?? [];
        const i = a.indexOf('aria-sort');
        if (i >= 0) vysledok.push([n.name.value, a[i + 1]]);
      }
      return vysledok;
    };
    assert.deepEqual(await zoradenie(hlavicky), [['Vystavená ▾', 'descending']]);
    const riadky = role('row').filter((n) => hodnota(n, 'selected') !== undefined);
    assert.equal(riadky.length, 6);
    assert.equal(role('row').length, 7);
    assert.deepEqual(riadky.map((n) => hodnota(n, 'selected')).filter(Boolean), [true]);
    assert.equal(role('rowheader').length, 6);
    // The tags are named by what they stand for.
    const nazvy = [...role('img'), ...role('image')].map((n) => n.name.value);
    for (const m of ['Bez chýb', 'Chyby: 1', 'XML v neznámom formáte', 'Súbor sa nedá prečítať ako faktúra', 'Možný duplikát: rovnaký dodávateľ, číslo a suma 3× v zozname']) {
      assert.ok(nazvy.includes(m), `${m} in ${nazvy}`);
    }
    await s.click('[data-akcia="zorad"][data-s="cislo"]');
    const { nodes: po } = await cdp.send('Accessibility.getFullAXTree');
    assert.deepEqual(await zoradenie(po.filter((n) => !n.ignored && n.role?.value === 'columnheader' && n.name?.value.startsWith('Číslo'))), [['Číslo ▴', 'ascending']]);
    await s.click('[data-akcia="vyber-zrus"]');
  });

  it('names every control of the detail tabs, the overview and the address book', async () => {
    const s = p.stranka;
    const najdene = {};
    // The sample: a document with findings, so that every tab is there.
    await s.click(`#r-${await s.evaluate(() => globalThis.__qln.stav.polozky[0].id)} .c-firma`);
    for (const tab of ['doklad', 'kontrola', 'strom', 'surove']) {
      await s.click(`[data-akcia="detail-tab"][data-t="${tab}"]`);
      await s.waitForFunction((tab) => globalThis.__qln.stav.detailTab === tab, tab);
      najdene[`detail ${tab}`] = await problemy(s, cdp);
    }
    for (const pohlad of ['prehlad', 'adresar']) {
      await s.click(`.zalozky [data-akcia="pohlad"][data-p="${pohlad}"]`);
      await s.waitForFunction((pohlad) => globalThis.__qln.stav.pohlad === pohlad, pohlad);
      najdene[pohlad] = await problemy(s, cdp);
    }
    assert.deepEqual(najdene, { 'detail doklad': [], 'detail kontrola': [], 'detail strom': [], 'detail surove': [], prehlad: [], adresar: [] });
    await s.click('.zalozky [data-akcia="pohlad"][data-p="zoznam"]');
  });

  it('names every dialog and its controls, keeps Tab inside and returns the focus to its opener', async () => {
    const s = p.stranka;
    const najdene = {};
    for (const akcia of ['o-programe', 'pdf-dialog', 'triedenie-dialog']) {
      await s.focus(`[data-akcia="${akcia}"]`);
      await s.keyboard.press('Enter');
      await s.locator('#modal [role=dialog]').waitFor();
      najdene[akcia] = await problemy(s, cdp);
      assert.equal(await s.getAttribute('#app', 'inert'), '', akcia);
      const mimo = [];
      for (const klaves of [...Array(12).fill('Tab'), ...Array(12).fill('Shift+Tab')]) {
        await s.keyboard.press(klaves);
        const kde = await s.evaluate(() => (document.getElementById('modal')?.contains(document.activeElement) ? '' : document.activeElement?.outerHTML.slice(0, 60)));
        if (kde) mimo.push(kde);
      }
      assert.deepEqual(mimo, [], `${akcia}: focus left the dialog`);
      await s.keyboard.press('Escape');
      assert.equal(await s.evaluate(() => document.activeElement?.dataset.akcia), akcia, `${akcia}: focus returned`);
      assert.equal(await s.getAttribute('#app', 'inert'), null);
    }
    assert.deepEqual(najdene, { 'o-programe': [], 'pdf-dialog': [], 'triedenie-dialog': [] });
  });

  it('draws a visible focus on every tab stop of the list', async () => {
    const s = p.stranka;
    await s.evaluate(() => document.activeElement?.blur());
    const bez = [];
    const videne = new Set();
    for (let i = 0; i < 80; i++) {
      await s.keyboard.press('Tab');
      const f = await s.evaluate(() => {
        const a = document.activeElement;
        if (!a || a === document.body) return null;
        // The grid's focus is drawn on its active row.
        const id = a.getAttribute('aria-activedescendant');
        const cim = id ? document.getElementById(id) : a;
        const st = getComputedStyle(cim);
        const vidno = (st.outlineStyle !== 'none' && parseFloat(st.outlineWidth) > 0) || st.boxShadow !== 'none';
        return { kto: a.id || a.dataset.akcia || a.outerHTML.slice(0, 60), vidno };
      });
      // A date field takes several presses to cross; the round ends back at the first stop.
      if (!f || videne.has(f.kto)) {
        if (f && f.kto === [...videne][0]) break;
        continue;
      }
      videne.add(f.kto);
      if (!f.vidno) bez.push(f.kto);
    }
    assert.ok(videne.has('zoz-mriezka') && videne.has('f-text') && videne.has('o-programe'), [...videne].join(' '));
    assert.deepEqual(bez, []);
    assert.deepEqual(p.chyby, []);
  });
});
