// @vitest-environment jsdom
// Backup verification through the real intake: a backup folder built on disk with its index made by sha256sum.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, relative } from 'node:path';
import { zipSync } from 'fflate';
import { afterAll, beforeEach, describe, expect, it } from 'vitest';
import { pridajVstupy } from '../../../../ui/prijem/prijem';
import { nastavJazyk } from '../../../../ui/slovnik';
import { stav, vymazStav, type SuhrnZalohy, type Vstup, type Zaznam } from '../../../../ui/pracovisko/stav';
import { overZalohu, sha256Hex } from '../../../../ui/prijem/zaloha/overenie';
import { rozpoznajIndex } from '../../../../ui/prijem/zaloha/rozpoznanie';
import { kartyZaloh } from '../../../../ui/pohlady/suhrnZaloh';
import { cestaKorpusu } from '../korpus';

const DOKLADY = [
  { smer: 'odoslane', stav: 'potvrdena', xml: 'odoslane/2026/F1.xml', zdroj: 'ubl/Allowance-example.xml' },
  { smer: 'odoslane', stav: 'len_fs', xml: 'odoslane/2026/F2.xml', zdroj: 'cii/CII_example1.xml' },
  { smer: 'prijate', stav: 'prijata', xml: 'prijate/F3.isdoc', zdroj: 'isdoc/example1.isdoc' },
  { smer: 'prijate', stav: 'prijata', xml: 'prijate/F4.xml', zdroj: 'ubl/BIS3_Invoice_positive.XML' },
];
const pdfK = (xml: string) => xml.replace(/\.\w+$/, '.pdf');

const docasne: string[] = [];
afterAll(() => {
  for (const d of docasne) rmSync(d, { recursive: true, force: true });
});

/** A backup folder "zaloha" under a fresh temporary folder; the index is written before `uprav` runs. */
function vyrobZalohu(uprav: (koren: string) => void = () => undefined): string {
  const tmp = mkdtempSync(join(tmpdir(), 'qln-zaloha-'));
  docasne.push(tmp);
  const koren = join(tmp, 'zaloha');
  for (const [i, d] of DOKLADY.entries()) {
    mkdirSync(dirname(join(koren, d.xml)), { recursive: true });
    copyFileSync(cestaKorpusu(d.zdroj), join(koren, d.xml));
    writeFileSync(join(koren, pdfK(d.xml)), `%PDF-1.7 stand-in ${i}\n`);
  }
  const sha = (c: string) => execFileSync('sha256sum', [join(koren, c)], { encoding: 'utf8' }).split(' ')[0];
  const index = {
    format: 'vantor-efaktura-zaloha/1',
    firma: 'Vzorová firma s.r.o.',
    od: '2026-01-01',
    do: '2026-12-31',
    vytvorene: '2026-12-01T10:15:00Z',
    doklady: DOKLADY.map((d) => ({
      smer: d.smer,
      stav: d.stav,
      subory: [
        { cesta: d.xml, typ: 'xml', sha256: sha(d.xml) },
        { cesta: pdfK(d.xml), typ: 'pdf', sha256: sha(pdfK(d.xml)) },
      ],
    })),
  };
  writeFileSync(join(koren, 'index.json'), '\ufeff' + JSON.stringify(index, null, 2));
  uprav(koren);
  return tmp;
}

function subory(priecinok: string): string[] {
  return readdirSync(priecinok).flatMap((n) => {
    const c = join(priecinok, n);
    return statSync(c).isDirectory() ? subory(c) : [c];
  });
}

/** Input items as the host lists an opened folder: relative paths begin with the folder's name. */
function vstupyPriecinka(tmp: string): Vstup[] {
  return subory(tmp).map((c) => ({
    nazov: c.slice(c.lastIndexOf('/') + 1),
    relativna: relative(tmp, c),
    cesta: c,
    nacitaj: async () => new Uint8Array(readFileSync(c)),
  }));
}

async function otvor(vstupy: Vstup[]): Promise<{ suhrn: SuhrnZalohy | undefined; podlaCesty: Map<string, Zaznam> }> {
  await pridajVstupy(vstupy);
  return {
    suhrn: stav.zalohy[0],
    podlaCesty: new Map(stav.polozky.map((z) => [z.zdroj.relativna ?? z.zdroj.nazov, z])),
  };
}

beforeEach(() => {
  document.body.innerHTML = '<div id="app"></div>';
  nastavJazyk('sk');
  vymazStav();
});

describe('backup verification in the intake', () => {
  it('verifies a backup whose eight files all match', async () => {
    const { suhrn, podlaCesty } = await otvor(vstupyPriecinka(vyrobZalohu()));
    expect(suhrn).toEqual({
      firma: 'Vzorová firma s.r.o.',
      od: '2026-01-01',
      do: '2026-12-31',
      vytvorene: '2026-12-01T10:15:00Z',
      dokladov: 4,
      suborov: 8,
      ok: 8,
      zmenene: [],
      chybajuce: [],
      mimoIndexu: 0,
    });
    expect(stav.polozky).toHaveLength(4);
    for (const d of DOKLADY) {
      expect(podlaCesty.get('zaloha/' + d.xml)?.zaloha).toEqual({
        smer: d.smer,
        stav: d.stav,
        sha256: expect.stringMatching(/^[0-9a-f]{64}$/),
        integrita: 'ok',
        pdf: { cesta: pdfK(d.xml), integrita: 'ok' },
      });
    }
    const karta = kartyZaloh(stav.zalohy).text;
    expect(karta).toContain('class="zaloha-banner ok"');
    expect(karta).toContain('Neporušenosť overená: všetkých 8 súborov sedí s kontrolnými súčtami SHA-256.');
    expect(karta).toContain('<b>Záloha archívu eFaktúr</b> — Vzorová firma s.r.o.');
    expect(karta).toContain(' · 1. 1. 2026 – 31. 12. 2026 · dokladov: 4 · vytvorená 1. 12. 2026');
    expect(karta).not.toContain('Ktoré súbory');
  });

  it('reports one changed XML byte as a changed file', async () => {
    const tmp = vyrobZalohu((k) => {
      const c = join(k, DOKLADY[1]!.xml);
      const b = readFileSync(c);
      b[b.length - 2] = b[b.length - 2] === 0x20 ? 0x0a : 0x20;
      writeFileSync(c, b);
    });
    const { suhrn, podlaCesty } = await otvor(vstupyPriecinka(tmp));
    expect(suhrn).toMatchObject({ suborov: 8, ok: 7, zmenene: [DOKLADY[1]!.xml], chybajuce: [] });
    expect(podlaCesty.get('zaloha/' + DOKLADY[1]!.xml)?.zaloha?.integrita).toBe('zmena');
    expect(podlaCesty.get('zaloha/' + DOKLADY[0]!.xml)?.zaloha?.integrita).toBe('ok');
    const karta = kartyZaloh(stav.zalohy).text;
    expect(karta).toContain('class="zaloha-banner zle"');
    expect(karta).toContain('Pozor: 1 z 8 súborov nesedí s kontrolnými súčtami SHA-256 (zmenené alebo chýbajú).');
    expect(karta).toContain(`<summary>Ktoré súbory</summary><div class="male"><div>${DOKLADY[1]!.xml} — Obsah sa zmenil</div></div>`);
  });

  it('reports a deleted PDF as missing on its document', async () => {
    const pdf = pdfK(DOKLADY[2]!.xml);
    const tmp = vyrobZalohu((k) => rmSync(join(k, pdf)));
    const { suhrn, podlaCesty } = await otvor(vstupyPriecinka(tmp));
    expect(suhrn).toMatchObject({ ok: 7, zmenene: [], chybajuce: [pdf] });
    expect(podlaCesty.get('zaloha/' + DOKLADY[2]!.xml)?.zaloha).toMatchObject({
      integrita: 'ok',
      pdf: { cesta: pdf, integrita: 'chyba' },
    });
    expect(kartyZaloh(stav.zalohy).text).toContain(`<div>${pdf} — Chýba v zálohe</div>`);
  });

  it('reports a file that cannot be read as missing', async () => {
    const vstupy = vstupyPriecinka(vyrobZalohu()).map((v) =>
      v.nazov === 'F4.pdf' ? { ...v, nacitaj: () => Promise.reject(new Error('nečitateľný súbor')) } : v,
    );
    const { suhrn } = await otvor(vstupy);
    expect(suhrn).toMatchObject({ ok: 7, chybajuce: ['prijate/F4.pdf'] });
  });

  it('marks an extra XML file as outside the index, without direction', async () => {
    const tmp = vyrobZalohu((k) => copyFileSync(cestaKorpusu('ubl/BIS3_Invoice_negativ.XML'), join(k, 'prijate/navyse.xml')));
    const { suhrn, podlaCesty } = await otvor(vstupyPriecinka(tmp));
    expect(suhrn).toMatchObject({ ok: 8, mimoIndexu: 1 });
    expect(podlaCesty.get('zaloha/prijate/navyse.xml')?.zaloha).toEqual({ integrita: 'mimo' });
    expect(kartyZaloh(stav.zalohy).text).toContain(
      'všetkých 8 súborov sedí s kontrolnými súčtami SHA-256. · XML mimo indexu zálohy: 1',
    );
  });

  it('verifies the same backup packed as zaloha.zip with the index at its top level', async () => {
    const tmp = vyrobZalohu();
    const clenovia: Record<string, Uint8Array> = {};
    for (const c of subory(join(tmp, 'zaloha'))) clenovia[relative(join(tmp, 'zaloha'), c)] = new Uint8Array(readFileSync(c));
    const zip = zipSync(clenovia);
    const { suhrn, podlaCesty } = await otvor([{ nazov: 'zaloha.zip', relativna: 'zaloha.zip', nacitaj: async () => zip }]);
    expect(suhrn).toMatchObject({ suborov: 8, ok: 8, zmenene: [], chybajuce: [], mimoIndexu: 0 });
    expect(podlaCesty.get('zaloha/' + DOKLADY[3]!.xml)?.zaloha?.smer).toBe('prijate');
    expect([...podlaCesty.values()].every((z) => z.zaloha?.integrita === 'ok')).toBe(true);
  });

  it('ignores a broken index: the files load as ordinary files, its printouts as PDFs', async () => {
    const tmp = vyrobZalohu((k) => writeFileSync(join(k, 'index.json'), '{"format": "vantor-efaktura-zaloha/1", "doklady": ['));
    await otvor(vstupyPriecinka(tmp));
    expect(stav.zalohy).toEqual([]);
    expect(stav.polozky).toHaveLength(8);
    expect(stav.polozky.every((z) => z.zaloha === undefined)).toBe(true);
    expect(stav.polozky.filter((z) => z.doklad !== undefined)).toHaveLength(4);
    expect(stav.polozky.filter((z) => z.chyba === 'pdfBezFaktury').map((z) => z.zdroj.nazov).sort()).toEqual(DOKLADY.map((d) => pdfK(d.xml).split('/').pop()).sort());
  });

  it('leaves entries of an earlier intake alone', async () => {
    const tmp = vyrobZalohu();
    const vsetky = vstupyPriecinka(tmp);
    await pridajVstupy(vsetky.filter((v) => v.nazov !== 'index.json'));
    await pridajVstupy(vsetky.filter((v) => v.nazov === 'index.json' || v.nazov.endsWith('.pdf')));
    // The index alone finds none of the XML files it lists.
    expect(stav.zalohy[0]).toMatchObject({ ok: 4, chybajuce: DOKLADY.map((d) => d.xml) });
    expect(stav.polozky.every((z) => z.zaloha === undefined)).toBe(true);
  });
});

describe('rozpoznajIndex', () => {
  it.each([
    ['a byte-order mark before the object', '\ufeff{"format":"vantor-efaktura-zaloha/1","doklady":[]}', true],
    ['extra fields', '{"format":"vantor-efaktura-zaloha/1","doklady":[{}],"ine":1}', true],
    ['another format', '{"format":"vantor-efaktura-zaloha/2","doklady":[]}', false],
    ['no document array', '{"format":"vantor-efaktura-zaloha/1","doklady":{}}', false],
    ['an array', '[{"format":"vantor-efaktura-zaloha/1","doklady":[]}]', false],
    ['null', 'null', false],
    ['broken JSON', '{"format":', false],
  ])('%s', (_, text, ok) => {
    expect(rozpoznajIndex(text) !== undefined).toBe(ok);
  });

  it('takes only text values of the summary fields', () => {
    expect(rozpoznajIndex('{"format":"vantor-efaktura-zaloha/1","doklady":[],"firma":5,"od":"2026-01-01","vytvorene":null}')).toEqual({
      format: 'vantor-efaktura-zaloha/1',
      doklady: [],
      od: '2026-01-01',
    });
  });
});

describe('overZalohu', () => {
  const bajty = new TextEncoder().encode('<a/>');
  const vstup = (nazov: string): Vstup => ({ nazov, nacitaj: async () => bajty });

  it('compares checksums exactly, so an upper-case one does not match', async () => {
    const sha = await sha256Hex(bajty);
    expect(sha).toBe(execFileSync('sha256sum', { input: bajty, encoding: 'utf8' }).split(' ')[0]);
    const { suhrn, subory } = await overZalohu({
      index: {
        format: 'vantor-efaktura-zaloha/1',
        doklady: [
          { smer: 'odoslane', subory: [{ cesta: 'a.xml', typ: 'xml', sha256: sha }] },
          { smer: 'odoslane', subory: [{ cesta: 'b.xml', typ: 'xml', sha256: sha.toUpperCase() }] },
          { smer: 'prijate' },
        ],
      },
      koren: '',
      vsetky: new Map([
        ['a.xml', vstup('a.xml')],
        ['b.xml', vstup('b.xml')],
      ]),
    });
    expect(suhrn).toMatchObject({ dokladov: 3, suborov: 2, ok: 1, zmenene: ['b.xml'], firma: '' });
    expect(subory.get('a.xml')).toEqual({ smer: 'odoslane', sha256: sha, integrita: 'ok' });
    expect(subory.get('b.xml')?.integrita).toBe('zmena');
  });

  it('keys metadata by the full path below the root and counts unlisted XML and ISDOC files only', async () => {
    const { suhrn, subory } = await overZalohu({
      index: { format: 'vantor-efaktura-zaloha/1', doklady: [] },
      koren: 'z/2026',
      vsetky: new Map([
        ['x.XML', vstup('x.XML')],
        ['y.isdoc', vstup('y.isdoc')],
        ['y.pdf', vstup('y.pdf')],
        ['index.json', vstup('index.json')],
      ]),
    });
    expect(suhrn.mimoIndexu).toBe(2);
    expect([...subory.keys()]).toEqual(['z/2026/x.XML', 'z/2026/y.isdoc']);
  });
});

describe('kartyZaloh', () => {
  const suhrn = (z: Partial<SuhrnZalohy>): SuhrnZalohy => ({ firma: '', dokladov: 1, suborov: 70, ok: 0, zmenene: [], chybajuce: [], mimoIndexu: 0, ...z });

  it('lists at most 50 files, changed ones first, and leaves out empty parts of the first line', () => {
    const zmenene = Array.from({ length: 40 }, (_, i) => `z${i}.xml`);
    const chybajuce = Array.from({ length: 30 }, (_, i) => `ch${i}.pdf`);
    const h = kartyZaloh([suhrn({ zmenene, chybajuce })]).text;
    const riadky = [...h.matchAll(/<div>([^<]*)<\/div>/g)].map((m) => m[1]);
    expect(riadky).toHaveLength(50);
    expect(riadky[0]).toBe('z0.xml — Obsah sa zmenil');
    expect(riadky[40]).toBe('ch0.pdf — Chýba v zálohe');
    expect(riadky[49]).toBe('ch9.pdf — Chýba v zálohe');
    expect(h).toContain('Pozor: 70 z 70 súborov nesedí');
    expect(h).toContain('<b>Záloha archívu eFaktúr</b><span class="muted"> · dokladov: 1</span>');
  });

  it('shows one card per backup in the current language', () => {
    nastavJazyk('en');
    const h = kartyZaloh([suhrn({ suborov: 2, ok: 2, od: '2026-01-01' }), suhrn({ chybajuce: ['a.pdf'], mimoIndexu: 2 })]).text;
    expect(h.match(/class="zaloha-banner (ok|zle)" role="status"/g)).toEqual([
      'class="zaloha-banner ok" role="status"',
      'class="zaloha-banner zle" role="status"',
    ]);
    expect(h).toContain('eInvoice archive backup</b><span class="muted"> · 01/01/2026 –  · documents: 1</span>');
    expect(h).toContain('Integrity verified: all 2 files match their SHA-256 checksums.');
    expect(h).toContain('Warning: 1 of 70 files does not match its SHA-256 checksum (changed or missing). · XML outside the backup index: 2');
    expect(h).toContain('a.pdf — Missing in backup');
  });
});
