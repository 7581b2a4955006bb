import { describe, expect, it } from 'vitest';
import { novyDoklad, type Druh } from '../../../../core/model';
import type { Vstup, Zaznam } from '../../../../ui/pracovisko/stav';
import { cielovaCesta, planKopie, SCHEMY, spravaVysledku, zipKopie, type Schema } from '../../../../ui/export/triedeneKopie';
import { docasnyPriecinok, python, zapis } from './pomocnik';

function zaznam(nazov: string, d?: { datum?: string; druh?: Druh; odberatel?: string; dodavatel?: string }, prijate = false): Zaznam {
  const z: Zaznam = { id: 1, zdroj: { nazov, relativna: 'x/' + nazov }, obsah: '<a/>', upozornenia: [] };
  if (d) {
    const doklad = novyDoklad('ubl', 'Invoice', 'EUR');
    if (d.datum !== undefined) doklad.datumVystavenia = d.datum;
    if (d.druh) doklad.druh = d.druh;
    if (d.odberatel !== undefined) doklad.odberatel.nazov = d.odberatel;
    if (d.dodavatel !== undefined) doklad.dodavatel.nazov = d.dodavatel;
    z.doklad = doklad;
  } else z.chyba = 'neznamy:koren';
  if (prijate) z.zaloha = { smer: 'prijate', integrita: 'ok' };
  return z;
}

const faktura = zaznam('F 1.xml', { datum: '2026-10-15', odberatel: 'Firma/s.r.o.' });

describe('cielovaCesta', () => {
  it.each<[Schema, string]>([
    ['rokMesiac', '2026/2026-10/F 1.xml'],
    ['rokMesiacFirma', '2026/2026-10/Firma_s.r.o/F 1.xml'],
    ['rokFirma', '2026/Firma_s.r.o/F 1.xml'],
    ['firmaRok', 'Firma_s.r.o/2026/F 1.xml'],
    ['typRokMesiac', 'faktury/2026/2026-10/F 1.xml'],
  ])('puts an invoice of 15 October 2026 by %s under %s', (schema, cesta) => {
    expect(cielovaCesta(faktura, schema)).toBe(cesta);
  });

  it.each<[string, Zaznam, Schema, string]>([
    ['an unknown XML', zaznam('neznamy.xml'), 'typRokMesiac', 'nerozpoznane/bez-datumu/bez-datumu/neznamy.xml'],
    ['an unknown XML', zaznam('neznamy.xml'), 'rokMesiacFirma', 'bez-datumu/bez-datumu/bez-odberatela/neznamy.xml'],
    ['a credit note', zaznam('d.xml', { datum: '2026-01-02', druh: 'dobropis' }), 'typRokMesiac', 'dobropisy/2026/2026-01/d.xml'],
    ['a debit note', zaznam('v.xml', { datum: '2026-01-02', druh: 'vrubopis' }), 'typRokMesiac', 'vrubopis/2026/2026-01/v.xml'],
    ['a prepayment invoice', zaznam('z.xml', { druh: 'zalohova' }), 'typRokMesiac', 'zalohove/bez-datumu/bez-datumu/z.xml'],
    ['a delivery note', zaznam('l.xml', { datum: '2026', druh: 'dodaci' }), 'typRokMesiac', 'dodacie-listy/2026/bez-datumu/l.xml'],
    ['a received invoice', zaznam('p.xml', { datum: '2026-02-03', odberatel: 'My', dodavatel: 'Dodávateľ: "A" <B>' }, true), 'firmaRok', 'Dodávateľ_ _A_ _B_/2026/p.xml'],
    ['a long buyer name', zaznam('n.xml', { datum: '2026-02-03', odberatel: 'N'.repeat(70) }), 'rokFirma', `2026/${'N'.repeat(60)}/n.xml`],
    ['an empty buyer name', zaznam('e.xml', { datum: '2026-02-03', odberatel: '' }), 'rokFirma', '2026/bez-odberatela/e.xml'],
  ])('puts %s under the right folders (%s → %s)', (_, z, schema, cesta) => {
    expect(cielovaCesta(z, schema)).toBe(cesta);
  });

  it('offers the five schemes in order, "rokMesiac" first', () => {
    expect(SCHEMY).toEqual(['rokMesiac', 'rokMesiacFirma', 'rokFirma', 'firmaRok', 'typRokMesiac']);
  });
});

describe('what a sorted copy copies', () => {
  // A POHODA pack of three documents on disk, a ZIP member, a browser file of two documents and the built-in sample.
  const vstup = (nazov: string): Vstup => ({ nazov, nacitaj: async () => new Uint8Array() });
  const balik = vstup('pack.xml');
  const clen = vstup('clen.xml');
  const prehliadac = vstup('dva.xml');
  const zaznamy: Zaznam[] = [];
  const vstupy = new Map<number, Vstup>();
  const pridaj = (nazov: string, datum: string, v?: Vstup, cesta?: string) => {
    const z = zaznam(nazov, { datum, odberatel: 'A' });
    z.id = zaznamy.length + 1;
    if (cesta) z.zdroj.cesta = cesta;
    if (v) vstupy.set(z.id, v);
    zaznamy.push(z);
  };
  pridaj('pack.xml', '2026-01-05', balik, '/d/pack.xml');
  pridaj('pack.xml', '2026-02-05', balik, '/d/pack.xml');
  pridaj('clen.xml', '2026-03-01', clen);
  pridaj('pack.xml', '2026-04-05', balik, '/d/pack.xml');
  pridaj('dva.xml', '2025-01-01', prehliadac);
  pridaj('dva.xml', '2025-02-01', prehliadac);
  pridaj('ukazka.xml', '2026-10-01');

  it.each([
    ['under the host', true, [{ zdroj: '/d/pack.xml', relativna: '2026/2026-01/pack.xml' }], ['2026/2026-03/clen.xml', '2025/2025-01/dva.xml']],
    ['in a browser', false, [], ['2026/2026-01/pack.xml', '2026/2026-03/clen.xml', '2025/2025-01/dva.xml']],
  ])('%s: each file once, by its first document; files without a path from their bytes', (_n, zDisku, naKopiu, naZapis) => {
    const plan = planKopie(zaznamy, 'rokMesiac', vstupy, zDisku);
    expect(plan.naKopiu).toEqual(naKopiu);
    expect(plan.naZapis.map((s) => s.relativna)).toEqual(naZapis);
    expect(plan.bezSuboru).toEqual(['ukazka.xml']);
    expect(plan.dokladov).toBe(6);
    expect(spravaVysledku({ skopirovane: naKopiu.length, zapisane: naZapis.length, preskocene: 0, chyby: [] }, plan).text).toBe(
      'Skopírované: 3<br>Súbor s viacerými dokladmi sa kopíruje raz (dokladov: 6, súborov: 3)<br>' +
        'Bez súboru na kopírovanie (preskočené): 1<br><small>ukazka.xml</small>',
    );
  });
});

describe('a sorted copy of an entry read out of a PDF', () => {
  // The document is the XML inside; the file copied is the PDF, under its own name.
  const pdf = zaznam('F 1.pdf', { datum: '2026-10-15', odberatel: 'A' });
  pdf.zdroj.obal = { druh: 'pdf', subor: 'factur-x.xml' };
  pdf.zdroj.cesta = '/d/F 1.pdf';
  const xml = zaznam('F 1.xml', { datum: '2026-10-15', odberatel: 'A' });
  xml.id = 2;
  xml.zdroj.cesta = '/d/F 1.xml';
  const vstupy = new Map<number, Vstup>([
    [1, { nazov: 'F 1.pdf', nacitaj: async () => new Uint8Array([37]) }],
    [2, { nazov: 'F 1.xml', nacitaj: async () => new Uint8Array([60]) }],
  ]);

  it.each([
    ['under the host', true, [{ zdroj: '/d/F 1.pdf', relativna: '2026/2026-10/A/F 1.pdf' }, { zdroj: '/d/F 1.xml', relativna: '2026/2026-10/A/F 1.xml' }], []],
    ['in a browser', false, [], ['2026/2026-10/A/F 1.pdf', '2026/2026-10/A/F 1.xml']],
  ])('%s: copies the PDF beside the same invoice\'s XML', (_n, zDisku, naKopiu, naZapis) => {
    const plan = planKopie([pdf, xml], 'rokMesiacFirma', vstupy, zDisku);
    expect(plan.naKopiu).toEqual(naKopiu);
    expect(plan.naZapis.map((s) => s.relativna)).toEqual(naZapis);
    if (!zDisku) expect(plan.naZapis[0]!.vstup).toBe(vstupy.get(1));
  });
});

describe('result message', () => {
  it.each([
    [{ skopirovane: 3, preskocene: 0, chyby: [] }, 'Skopírované: 3'],
    [{ zapisane: 5, chyby: [] }, 'Skopírované: 5'],
    [{ skopirovane: 1, preskocene: 2, chyby: [] }, 'Skopírované: 1<br>Preskočené (už existujú): 2'],
    [{ skopirovane: 0, preskocene: 0, chyby: ['a/<b>.xml: zlé'] }, 'Skopírované: 0<br>Chyby: 1<br><small>a/&lt;b&gt;.xml: zlé</small>'],
  ])('%j reads %s', (r, text) => {
    expect(spravaVysledku(r).text).toBe(text);
  });

  it('lists only the first ten errors but counts all', () => {
    const chyby = Array.from({ length: 12 }, (_, i) => `chyba ${i + 1}`);
    const t = spravaVysledku({ skopirovane: 0, preskocene: 0, chyby }).text;
    expect(t).toContain('Chyby: 12');
    expect(t).toContain('chyba 10</small>');
    expect(t).not.toContain('chyba 11');
  });
});

describe('ZIP of a browser copy', () => {
  it('leaves out the same bytes under one name and numbers different ones, as the host does on disk', () => {
    const b = (t: string) => new TextEncoder().encode(t);
    const bajty = zipKopie([
      { relativna: '2026/2026-10/A/pack.xml', data: b('<pack/>') },
      { relativna: '2026/2026-10/A/pack.xml', data: b('<pack/>') },
      { relativna: '2026/2026-10/A/pack.xml', data: b('<ina/>') },
      { relativna: '2026/2026-10/A/pack.xml', data: b('<tretia/>') },
      { relativna: 'x/.profil', data: b('1') },
      { relativna: 'x/.profil', data: b('2') },
    ]);
    const clenovia = python<Array<[string, string]>>(
      "import json,sys,zipfile\nz=zipfile.ZipFile(sys.argv[1])\nprint(json.dumps([[i.filename, z.read(i).decode()] for i in z.infolist()]))",
      zapis(docasnyPriecinok(), 'k.zip', bajty),
    );
    expect(clenovia).toEqual([
      ['2026/2026-10/A/pack.xml', '<pack/>'],
      ['2026/2026-10/A/pack (2).xml', '<ina/>'],
      ['2026/2026-10/A/pack (3).xml', '<tretia/>'],
      ['x/.profil', '1'],
      ['x/.profil (2)', '2'],
    ]);
  });
});
