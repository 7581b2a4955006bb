// The detail view's renderings, read back through a real HTML parser: the XML tree, the raw
// XML, the findings panel, the side column, the tree message, safe and attachment file names.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { JSDOM } from 'jsdom';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { parsujXml, type XmlPrvok } from '../../../../core/xml';
import type { Upozornenie } from '../../../../present/kontrola';
import { bocnyStlpec } from '../../../../ui/pohlady/detail/bok';
import { panelKontroly } from '../../../../ui/pohlady/detail/kontroly';
import { vykresliDetail } from '../../../../ui/pohlady/detail/pohlad';
import { nazovPrilohy } from '../../../../ui/pohlady/detail/prilohy';
import { nazovXml } from '../../../../ui/pohlady/detail/original';
import { hlaskaStromu, obsahStromu, vykresliStrom } from '../../../../ui/pohlady/detail/strom';
import { vykresliSurove } from '../../../../ui/pohlady/detail/surove';
import { bezpecnyNazov } from '../../../../ui/export/nazvy';
import { nastavJazyk } from '../../../../ui/slovnik';
import { stav, type Zaznam } from '../../../../ui/pracovisko/stav';
import { ukazkovaFaktura } from '../../../../ui/prijem/ukazka';
import { zaznamyZBajtov, zaznamyZTextu } from '../../../../ui/prijem/zaznamy';
import { textZaznamu } from '../../../../ui/pracovisko/obsah';

const repoRoot = path.resolve(import.meta.dirname, '../../../..');
const korpus = path.resolve(repoRoot, '../shared/corpus');
const zKorpusu = (f: string): Uint8Array => new Uint8Array(readFileSync(path.join(korpus, f)));

const okno = new JSDOM('<!doctype html>').window;
function dom(fragment: string): Document {
  const d = okno.document.implementation.createHTMLDocument('');
  d.body.innerHTML = fragment;
  return d;
}
const text = (e: Element | null | undefined): string => (e?.textContent ?? '').replace(/\s+/g, ' ').trim();

function koren(xml: string): XmlPrvok {
  const p = parsujXml(xml);
  if (!p.dok) throw new Error(p.chyba);
  return p.dok.koren;
}

afterEach(() => nastavJazyk('sk'));

// Document data meant to break out of text, attributes and tags.
const ZLE = `<img src=x onerror="alert(1)">"'&lt;/pre>`;
const ZLE_XML = `<?xml version="1.0"?>
<a:Koren xmlns:a="urn:a" xmlns="urn:b" id="x&quot; onmouseover=&quot;alert(1)" t='&lt;script>alert(2)&lt;/script>'>
  <Text>${ZLE.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;')}</Text>
  <a:Cdata><![CDATA[</div><script>alert(3)</script>]]></a:Cdata>
  <zle-meno.x>&lt;b&gt;tucne&lt;/b&gt;</zle-meno.x>
</a:Koren>`;

/** Elements and attributes a fragment produced beyond the renderer's own vocabulary. */
function cudzie(d: Document, povolene: readonly string[]): string[] {
  const najdene: string[] = [];
  for (const e of d.body.querySelectorAll('*')) {
    if (!povolene.includes(e.localName)) najdene.push(e.localName);
    for (const a of e.attributes) if (!['class', 'open', 'data-n'].includes(a.name)) najdene.push(`@${a.name}`);
  }
  return najdene;
}

describe('vykresliStrom', () => {
  it('shows prefixes, names, attributes and texts as text only, whatever the document holds', () => {
    const d = dom(vykresliStrom(koren(ZLE_XML)).text);
    expect(cudzie(d, ['div', 'details', 'summary', 'span'])).toEqual([]);
    const hlavaKorena = d.querySelector('.strom > details > summary')!;
    expect(hlavaKorena.querySelector('.x-p')!.textContent).toBe('a:');
    expect(hlavaKorena.querySelector('.x-n')!.textContent).toBe('Koren');
    // xmlns declarations are left out; other attributes keep their values as text.
    expect([...hlavaKorena.querySelectorAll('.x-a')].map((e) => e.textContent)).toEqual(['id', 't']);
    expect([...hlavaKorena.querySelectorAll('.x-v')].map((e) => e.textContent)).toEqual([
      '"x" onmouseover="alert(1)"',
      '"<script>alert(2)</script>"',
    ]);
    expect(text(hlavaKorena.querySelector('.muted'))).toBe('(3)');
    const listy = [...d.querySelectorAll('.x-list')];
    expect(listy.map((l) => l.querySelector('.x-p')!.textContent)).toEqual(['', 'a:', '']);
    expect(listy.map((l) => l.querySelector('.x-t')!.textContent)).toEqual([
      ZLE,
      '</div><script>alert(3)</script>',
      '<b>tucne</b>',
    ]);
  });

  it('opens blocks at depth 0 to 2 and keeps deeper ones closed; only elements are shown', () => {
    const xml = '<r><!-- pozn --><?pi x?>text pri deťoch<a><b><c><d><e>hlboko</e></d></c></b></a></r>';
    const d = dom(vykresliStrom(koren(xml)).text);
    const bloky = [...d.querySelectorAll('details')];
    expect(bloky.map((b) => b.querySelector(':scope > summary .x-n')!.textContent)).toEqual(['r', 'a', 'b', 'c', 'd']);
    expect(bloky.map((b) => b.open)).toEqual([true, true, true, false, false]);
    expect(d.body.textContent).not.toMatch(/pozn|pi x|text pri/);
    expect(text(d.querySelector('.x-list'))).toBe('e hlboko');
    // The depth is a parameter: 1 opens the root only.
    const plytko = dom(vykresliStrom(koren(xml), 1).text);
    expect([...plytko.querySelectorAll('details')].map((b) => b.open)).toEqual([true, false, false, false, false]);
  });

  it('replaces long Base64 by a grouped length note, cuts long texts, shows 300 characters whole', () => {
    const b64 = 'QUJD'.repeat(250_000) + '\n  ==';
    const dlhy = 'ab-'.repeat(433) + 'c';
    const stredny = 'ž'.repeat(300);
    const kratkyB64 = 'QUJD'.repeat(100);
    const d = dom(vykresliStrom(koren(`<r><a>${b64}</a><b>${dlhy}</b><c>${stredny}</c><d>${kratkyB64}</d></r>`)).text);
    const [a, b, c, dd] = [...d.querySelectorAll('.x-t')].map((e) => e.textContent);
    expect(a).toBe(`[base64, ${(1_000_005).toLocaleString()} znakov]`);
    expect(b).toBe(dlhy.slice(0, 1200) + '…');
    expect(c).toBe(stredny);
    expect(dd).toBe(kratkyB64);
  });
});

describe('vykresliSurove', () => {
  it('escapes everything and highlights tag names and plain double-quoted attributes', () => {
    const d = dom(vykresliSurove(ZLE_XML).text);
    expect(cudzie(d, ['pre', 'span'])).toEqual([]);
    const pre = d.querySelector('pre.surove')!;
    expect(pre.textContent).toBe(ZLE_XML);
    expect([...pre.querySelectorAll('.x-n')].map((e) => e.textContent)).toEqual([
      'Koren', 'Text', 'Text', 'Cdata', 'div', 'script', 'script', 'Cdata', 'zle-meno.x', 'zle-meno.x', 'Koren',
    ]);
    expect(pre.querySelectorAll('.x-p')[0]!.textContent).toBe('a:');
    // Values holding "&" (escaped quotes, entities) stay plain text.
    expect([...pre.querySelectorAll('.x-a')].map((e) => e.textContent)).toEqual(['version', 'xmlns:a', 'xmlns']);
    expect([...pre.querySelectorAll('.x-v')].map((e) => e.textContent)).toEqual(['"1.0"', '"urn:a"', '"urn:b"']);
  });

  it.each([
    ['LF', '<a>\n<b c="1"\n   d="2"/>\n</a>', [1, 2, 3, 4]],
    ['CR LF and a lone CR', '<a>\r\n<b/>\r<c/>\r\n</a>', [1, 2, 3, 4]],
    ['a shortened Base64 run of 600 lines', `<a>\n<b>${'QUJD\n'.repeat(600)}</b>\n<c/>\n</a>`, [1, 2, 603, 604]],
    ['a final line break', '<a/>\n', [1]],
  ])('numbers each shown line as the file does: %s', (_, xml, cisla) => {
    const pre = dom(vykresliSurove(xml).text).querySelector('pre')!;
    expect([...pre.querySelectorAll('.r')].map((r) => Number((r as HTMLElement).dataset.n))).toEqual(cisla);
  });

  it('marks the error line given to it, and no other', () => {
    const pre = dom(vykresliSurove('<a>\n<b>\n</a>', { chybnyRiadok: 3 }).text).querySelector('pre')!;
    expect([...pre.querySelectorAll('.r.chyba')].map((r) => r.textContent)).toEqual(['</a>']);
  });

  it('replaces runs of 2,000 or more Base64 characters between tags by their ungrouped length', () => {
    const beh = 'QUJD'.repeat(250_000) + '\r\n==';
    const d = dom(vykresliSurove(`<r><a>${beh}</a><b>${'A'.repeat(1999)}</b><c> ${'A'.repeat(3000)}</c></r>`).text);
    const t = d.querySelector('pre')!.textContent!;
    expect(t).toContain('<a>[base64, 1000004 znakov]</a>');
    expect(t).toContain(`<b>${'A'.repeat(1999)}</b>`);
    // Not directly after ">": left as it is.
    expect(t).toContain(`<c> ${'A'.repeat(3000)}</c>`);
  });

  it('never puts an embedded 3 MB PDF on the page, in either view', () => {
    const [z] = zaznamyZBajtov(zKorpusu('ubl/FT G2G_TD01 con Allegato, Bonifico e Split Payment.xml'), { nazov: 'ft.xml' });
    const dlzka = z!.doklad!.prilohy[0]!.data!.length;
    expect(dlzka).toBeGreaterThan(1_000_000);
    const raw = vykresliSurove(textZaznamu(z!)).text;
    const strom = vykresliStrom(koren(textZaznamu(z!))).text;
    expect(raw.length).toBeLessThan(100_000);
    expect(strom.length).toBeLessThan(100_000);
    expect(raw).toMatch(/\[base64, \d{7} znakov\]/);
    expect(strom).toContain(`[base64, ${dlzka.toLocaleString()} znakov]`);
  });
});

const u = (uroven: Upozornenie['uroven'], kluc: string, param?: Upozornenie['param'], kod?: string): Upozornenie => {
  const x: Upozornenie = { uroven, kluc };
  if (param) x.param = param;
  if (kod) x.kod = kod;
  return x;
};

describe('panelKontroly', () => {
  it('counts by level, gives each finding its icon, filled message and rule id', () => {
    const zistenia = [
      u('chyba', 'nesediNaUhradu', { ocak: 1234.5, je: 1200 }, 'BR-CO-16'),
      u('varovanie', 'poSplatnosti', { datum: '2024-03-05' }),
      u('chyba', 'chybaEndpoint', { kto: 'dod' }, 'PEPPOL-EN16931-R020'),
      u('info', 'bezKategorie'),
    ];
    const d = dom(panelKontroly(zistenia).text);
    expect([...d.querySelectorAll('.kontrola-stav .stitok')].map((e) => `${e.className}:${e.textContent}`)).toEqual([
      'stitok chyba:2 chyby',
      'stitok varovanie:1 upozornenie',
      'stitok info:1 informácia',
    ]);
    const polozky = [...d.querySelectorAll('ul.kontroly > li')];
    expect(polozky.map((l) => `${l.className} ${l.querySelector('.k-ikona')!.textContent}`)).toEqual([
      'chyba !', 'varovanie ?', 'chyba !', 'info i',
    ]);
    expect(text(polozky[0])).toMatch(/1\s234,50.*1\s200,00.*BR-CO-16$/);
    expect(text(polozky[0])).not.toContain('€');
    expect(text(polozky[1])).toContain('5. 3. 2024');
    expect(text(polozky[2])).toContain('dodávateľ');
    expect(polozky[2]!.querySelector('code')!.textContent).toBe('PEPPOL-EN16931-R020');
    expect(d.querySelector('.kontrola-popis')!.textContent).toMatch(/^Kontrola podľa vybraných pravidiel/);
    // The note sends the user to the complete validation.
    expect(d.querySelector('.kontrola-popis button')!.getAttribute('data-t')).toBe('validacia');

    nastavJazyk('en');
    const en = dom(panelKontroly(zistenia).text);
    expect(text(en.querySelectorAll('li')[1])).toContain('05/03/2024');
    expect(text(en.querySelectorAll('li')[2])).toContain('seller');
  });

  it('without findings shows the green all-clear and no count tags', () => {
    const d = dom(panelKontroly([]).text);
    expect(text(d.querySelector('.kontrola-stav.ok'))).toBe('✓ Bez zistených problémov');
    expect(d.querySelectorAll('.stitok, li')).toHaveLength(0);
  });
});

function zaznam(doplnok: Partial<Zaznam> = {}): Zaznam {
  const [z] = zaznamyZTextu(ukazkovaFaktura, { nazov: 'ukazka.xml', velkost: 4321 });
  return { ...z!, ...doplnok };
}

describe('side column', () => {
  it('shows 12 of 15 findings with a button to all of them, and no findings card on the findings tab', () => {
    const z = zaznam({ upozornenia: Array.from({ length: 15 }, (_, i) => u(i < 14 ? 'varovanie' : 'chyba', 'chybaCislo')) });
    const d = dom(bocnyStlpec(z, 'doklad').text);
    const karta = d.querySelector('.bok-kontrola')!;
    expect(karta.querySelectorAll('li')).toHaveLength(12);
    // Counts are those of the twelve shown: the one error is the fifteenth.
    expect(text(karta.querySelector('.kontrola-stav'))).toBe('12 upozornení');
    const tlacidlo = karta.querySelector('button.vsetky-kontroly')!;
    expect(tlacidlo.getAttribute('data-t')).toBe('kontrola');
    expect(text(tlacidlo)).toBe('… 15');
    expect(dom(bocnyStlpec(z, 'kontrola').text).querySelector('.bok-kontrola')).toBeNull();
    expect(dom(bocnyStlpec(zaznam(), 'doklad').text).querySelector('.bok-kontrola button.vsetky-kontroly')).toBeNull();
    // No document, no checks: no all-clear beside an invalid-XML message.
    const bezDokladu: Zaznam = { id: 2, zdroj: { nazov: 'x.xml' }, obsah: '<a', chyba: 'xml:koniec', upozornenia: [] };
    expect(dom(bocnyStlpec(bezDokladu, 'strom').text).querySelector('.bok-kontrola')).toBeNull();
  });

  it('shows the validation verdict once it is there, with a way to the findings, and not on the validation tab', () => {
    expect(dom(bocnyStlpec(zaznam(), 'doklad').text).querySelector('.bok-validacia')).toBeNull();
    const z = zaznam({ validacia: { platna: false, nalezy: [{ kod: 'BR-02', zavaznost: 'fatal', riadok: 3 }, { kod: 'SK-01', zavaznost: 'warning' }] } });
    const karta = dom(bocnyStlpec(z, 'doklad').text).querySelector('.bok-validacia')!;
    expect(text(karta.querySelector('.v-verdikt.neplatna'))).toBe('Neplatná (1 chyba)');
    expect(karta.querySelector('button')!.getAttribute('data-t')).toBe('validacia');
    expect(dom(bocnyStlpec(z, 'validacia').text).querySelector('.bok-validacia')).toBeNull();
    const platna = dom(bocnyStlpec(zaznam({ validacia: { platna: true, nalezy: [] } }), 'doklad').text).querySelector('.bok-validacia')!;
    expect(text(platna.querySelector('.v-verdikt.platna'))).toBe('Platná');
    expect(platna.querySelector('button')).toBeNull();
  });

  it('shows backup metadata with state texts and colours, and the file card rows', () => {
    const z = zaznam({
      zdroj: { nazov: 'f.xml', relativna: 'zaloha/2024/f.xml', velkost: 4321, kodovanie: 'UTF-8' },
      zaloha: { smer: 'prijate', stav: 'len_fs', integrita: 'ok', sha256: 'ab'.repeat(32), pdf: { cesta: 'f.pdf', integrita: 'chyba' } },
    });
    const d = dom(bocnyStlpec(z, 'doklad').text);
    const riadky = (sel: string) =>
      [...d.querySelectorAll(`${sel} .kv`)].map((r) => `${text(r.querySelector('.k'))}=${text(r.querySelector('.v'))}`);
    expect(riadky('.bok-zaloha')).toEqual([
      'Smer=Prijatá',
      'Stav u poštára=odberateľ nie je v sieti — nahlásená Finančnej správe',
      'Neporušenosť=Sedí (SHA-256)',
      'PDF=Chýba v zálohe',
      `SHA-256=${'ab'.repeat(32)}`,
    ]);
    expect(d.querySelector('.bok-zaloha .dobre')!.textContent).toBe('Sedí (SHA-256)');
    expect(d.querySelector('.bok-zaloha .zle')!.textContent).toBe('Chýba v zálohe');
    expect(riadky('.bok-subor')).toEqual([
      'Súbor=zaloha/2024/f.xml',
      'Formát=Peppol BIS Billing 3.0 (UBL Invoice)',
      'Špecifikácia=urn:cen.eu:en16931:2017#compliant#urn:fdc:peppol.eu:2017:poacc:billing:3.0',
      'Obchodný proces=urn:fdc:peppol.eu:2017:poacc:billing:01:1.0',
      'Kódovanie=UTF-8',
      'Veľkosť=4,2 kB',
    ]);
    // An unknown state shows as it is; no direction, no row.
    const ine = dom(bocnyStlpec(zaznam({ zaloha: { stav: 'iny_stav', integrita: 'mimo' } }), 'doklad').text);
    expect([...ine.querySelectorAll('.bok-zaloha .kv')].map((r) => [...r.children].map((c) => c.textContent).join('='))).toEqual([
      'Stav u poštára=iny_stav',
      'Neporušenosť=Nie je v indexe zálohy',
    ]);
  });
});

describe('the message above the tree', () => {
  const zaznamZ = (f: string): Zaznam => zaznamyZBajtov(zKorpusu(f), { nazov: path.basename(f) })[0]!;

  it.each([
    ['other/con-ritenuta-acconto-e-cassa-previdenziale.xml', /^Súbor nie je platné XML: \S/, false],
    ['other/import_faktury.xml', /^Súbor je prázdny \(0 B\)\.$/, false],
    ['other/EDIFACT_EXAMPLE3.xml', /^Tento XML súbor nie je v známom formáte faktúry \(koreň <M_INVOIC>\)\./, true],
    ['ubl/BIS3_Invoice_positive.XML', null, true],
  ])('%s', (subor, sprava, strom) => {
    const z = zaznamZ(subor);
    const d = dom(obsahStromu(z).text);
    if (sprava) expect(text(d.querySelector('.hlaska'))).toMatch(sprava);
    else expect(d.querySelector('.hlaska')).toBeNull();
    expect(d.querySelector('.strom') !== null).toBe(strom);
  });

  it('takes the invalid-XML text from a read error and escapes it', () => {
    const z: Zaznam = { id: 1, zdroj: { nazov: 'x' }, obsah: '', chyba: 'xml:<b>zlé</b>', upozornenia: [] };
    expect(text(dom(hlaskaStromu(z).text).querySelector('.hlaska'))).toBe('Súbor nie je platné XML: <b>zlé</b>');
  });
});

describe('top bar', () => {
  let povodne: Zaznam[];
  beforeEach(() => {
    povodne = stav.polozky;
  });
  afterEach(() => {
    stav.polozky = povodne;
    stav.zobrazene = [];
  });

  function lista(polozky: Zaznam[], zobrazene: Zaznam[], id: number): Document {
    stav.polozky = polozky;
    stav.zobrazene = zobrazene;
    stav.detailId = id;
    stav.detailTab = 'doklad';
    return dom(vykresliDetail().text);
  }
  const stavKrokov = (d: Document) =>
    [...d.querySelectorAll('[data-akcia="dalsi"]')].map((b) => `${b.getAttribute('data-smer')}:${b.hasAttribute('disabled') ? 'off' : 'on'}`);

  it('one entry: no back button, no stepping, no position; the sheet, print, PDF and XML buttons', () => {
    const z = zaznam({ id: 1 });
    const d = lista([z], [z], 1);
    expect(d.querySelector('[data-akcia="spat"], [data-akcia="dalsi"], .poradie')).toBeNull();
    expect(d.querySelector('.detail-hlavny article.papier')).not.toBeNull();
    expect([...d.querySelectorAll('.detail-vpravo button')].map((b) => b.getAttribute('data-akcia'))).toEqual(['tlac', 'pdf-jeden', 'uloz-xml']);
    expect([...d.querySelectorAll('.detail-zalozky button')].map((b) => b.getAttribute('data-t'))).toEqual(['doklad', 'kontrola', 'validacia', 'strom', 'surove']);
  });

  it('positions and disabled stepping at the ends and outside the displayed list', () => {
    const [a, b, c] = [1, 2, 3].map((id) => zaznam({ id }));
    expect(text(lista([a!, b!, c!], [a!, b!, c!], 1).querySelector('.poradie'))).toBe('1 / 3');
    expect(stavKrokov(lista([a!, b!, c!], [a!, b!, c!], 1))).toEqual(['-1:off', '1:on']);
    expect(stavKrokov(lista([a!, b!, c!], [a!, b!, c!], 3))).toEqual(['-1:on', '1:off']);
    const skryty = lista([a!, b!, c!], [a!, b!], 3);
    expect(text(skryty.querySelector('.poradie'))).toBe('');
    expect(stavKrokov(skryty)).toEqual(['-1:off', '1:off']);
  });

  it('an entry without a document falls through to the tree and offers no print or sheet tabs', () => {
    const z = zaznamyZBajtov(zKorpusu('other/EDIFACT_EXAMPLE3.xml'), { nazov: 'e.xml' })[0]!;
    const d = lista([z], [z], z.id);
    expect(d.querySelector('.detail-hlavny .hlaska')).not.toBeNull();
    expect(d.querySelector('.detail-hlavny .strom')).not.toBeNull();
    expect([...d.querySelectorAll('.detail-vpravo button')].map((b) => b.getAttribute('data-akcia'))).toEqual(['uloz-xml']);
    expect([...d.querySelectorAll('.detail-zalozky button')].map((b) => b.getAttribute('data-t'))).toEqual(['validacia', 'strom', 'surove']);
  });

  it('marks errors on the findings tab with a red count', () => {
    const z = zaznam({ id: 1, upozornenia: [u('chyba', 'chybaCislo'), u('chyba', 'chybaDatum'), u('varovanie', 'chybaMena')] });
    const d = lista([z], [z], 1);
    expect(text(d.querySelector('[data-t="kontrola"] .stitok.chyba'))).toBe('2');
  });
});

describe('an entry read out of a PDF or a package', () => {
  let povodne: Zaznam[];
  beforeEach(() => {
    povodne = stav.polozky;
  });
  afterEach(() => {
    stav.polozky = povodne;
    stav.zobrazene = [];
    stav.vstupy.clear();
  });

  const zPdf = (id: number, obal: Zaznam['zdroj']['obal'], nazov = 'faktura.pdf'): Zaznam =>
    zaznam({ id, zdroj: { nazov, relativna: 'prijate/' + nazov, velkost: 98765, kodovanie: 'UTF-8', ...(obal ? { obal } : {}) } });
  const vstup = (nazov: string) => ({ nazov, nacitaj: async () => new Uint8Array([37, 80, 68, 70]) });

  it.each([
    ['a PDF', { druh: 'pdf' as const, subor: 'factur-x.xml' }, true, ['tlac', 'pdf-jeden', 'uloz-xml', 'ukaz-original', 'uloz-original']],
    ['an ISDOC package', { druh: 'isdocx' as const, subor: 'faktura.isdoc' }, true, ['tlac', 'pdf-jeden', 'uloz-xml', 'uloz-original']],
    ['a PDF whose bytes cannot be read again', { druh: 'pdf' as const, subor: 'factur-x.xml' }, false, ['tlac', 'pdf-jeden', 'uloz-xml']],
    ['a plain XML', undefined, true, ['tlac', 'pdf-jeden', 'uloz-xml']],
  ])('%s: the top bar offers what can be done with its file', (_, obal, citatelny, akcie) => {
    const z = zPdf(7, obal);
    if (citatelny) stav.vstupy.set(7, vstup(z.zdroj.nazov));
    stav.polozky = [z];
    stav.zobrazene = [z];
    stav.detailId = 7;
    stav.detailTab = 'doklad';
    const d = dom(vykresliDetail().text);
    expect([...d.querySelectorAll('.detail-vpravo button')].map((b) => b.getAttribute('data-akcia'))).toEqual(akcie);
  });

  it('names the file read inside, the other invoice in the PDF and the same invoice as another entry, in both languages', () => {
    const pdf = zPdf(1, { druh: 'pdf', subor: 'factur-x.xml', ine: ['ZUGFeRD-invoice.xml'] });
    const xml = zaznam({ id: 2, zdroj: { nazov: 'faktura.xml', relativna: 'prijate/faktura.xml' } });
    stav.polozky = [xml, pdf];
    const karta = (z: Zaznam) => dom(bocnyStlpec(z, 'doklad').text).querySelector('.bok-subor')!;
    const riadky = (z: Zaznam) => [...karta(z).querySelectorAll('.kv')].map((r) => `${text(r.querySelector('.k'))}=${text(r.querySelector('.v'))}`);
    expect(riadky(pdf).slice(0, 3)).toEqual(['Súbor=prijate/faktura.pdf', 'Faktúra v súbore=factur-x.xml', 'Tá istá faktúra aj ako=prijate/faktura.xml']);
    expect(text(karta(pdf).querySelector('.obal-ine'))).toBe('PDF obsahuje aj ďalšiu faktúru: ZUGFeRD-invoice.xml');
    expect(karta(pdf).querySelector('.podoby button')!.getAttribute('data-id')).toBe('2');
    // The XML's card leads back to the PDF and says nothing about a container.
    expect(riadky(xml).slice(0, 2)).toEqual(['Súbor=prijate/faktura.xml', 'Tá istá faktúra aj ako=prijate/faktura.pdf']);
    expect(karta(xml).querySelector('.obal-ine')).toBeNull();
    nastavJazyk('en');
    expect(text(karta(pdf).querySelector('.obal-ine'))).toBe('The PDF also holds another invoice: ZUGFeRD-invoice.xml');
    expect(riadky(pdf).slice(1, 3)).toEqual(['Invoice file inside=factur-x.xml', 'The same invoice also as=prijate/faktura.xml']);
  });

  it.each([
    [{ nazov: 'f.xml' }, 'f.xml'],
    [{ nazov: 'f.pdf', obal: { druh: 'pdf' as const, subor: 'factur-x.xml' } }, 'factur-x.xml'],
    [{ nazov: 'f.isdocx', obal: { druh: 'isdocx' as const, subor: 'doklady\\FA 1.isdoc' } }, 'FA 1.isdoc'],
    [{ nazov: 'f.pdf', obal: { druh: 'pdf' as const, subor: 'a:b?.xml' } }, 'a_b_.xml'],
    [{ nazov: 'bez.pdf', obal: { druh: 'pdf' as const } }, 'bez.xml'],
  ])('"Save XML" names the file after the one read: %j → %s', (zdroj, nazov) => {
    expect(nazovXml(zdroj)).toBe(nazov);
  });
});

describe('file names from document data', () => {
  it.each([
    ['Faktúra 2024/001', 'Faktúra 2024_001'],
    ['../../etc/passwd', '.._.._etc_passwd'],
    ['a<b>c:d"e|f?g*h\\i', 'a_b_c_d_e_f_g_h_i'],
    ['riadok\nďalší\tstĺpec\u0000', 'riadok_ďalší_stĺpec_'],
    ['  veľa   medzier \u00a0 ', 'veľa medzier'],
    ['koniec. . .', 'koniec'],
    ['...', '_'],
    ['', '_'],
    ['  ', '_'],
    ['Cafe\u0301', 'Café'],
  ])('%j → %j', (vstup, vystup) => {
    expect(bezpecnyNazov(vstup)).toBe(vystup);
  });

  it('cuts to the maximum length without splitting a character', () => {
    expect(bezpecnyNazov('x'.repeat(100))).toBe('x'.repeat(80));
    expect(bezpecnyNazov('abcdef', 3)).toBe('abc');
    expect(bezpecnyNazov('ab😀cd', 3)).toBe('ab');
  });

  it.each([
    [{ nazovSuboru: 'zmluva.pdf', id: 'A1', mime: 'application/pdf' }, 'zmluva.pdf'],
    [{ id: 'poznamka', mime: 'text/plain' }, 'poznamka.plain'],
    [{}, 'priloha.bin'],
    [{ mime: 'image/png' }, 'priloha.png'],
    [{ id: 'X', mime: 'application' }, 'X.bin'],
    [{ nazovSuboru: '../../.bashrc' }, '.._.._.bashrc'],
    [{ nazovSuboru: 'C:\\Windows\\evil.exe' }, 'C__Windows_evil.exe'],
    [{ id: 'a/b', mime: 'text/x"y' }, 'a_b.x_y'],
  ])('attachment %j is saved as %j', (priloha, nazov) => {
    expect(nazovPrilohy(priloha)).toBe(nazov);
  });
});
