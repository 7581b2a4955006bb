// Hostile XML through the whole road of a file: bytes to entries (decode, parse, read,
// check), then every tab of the detail view and the PDF. Each must end as an entry with a
// document or an error code, and nothing may grow out of proportion to the input.
import { afterAll, describe, expect, it } from 'vitest';
import { nepriatelskeXml, zakladnaFaktura, sDoctype } from '../../../tools/nepriatelske.mjs';
import { parsujXml } from '../../../core/xml';
import { dokladNaPdf } from '../../../present/pdf';
import { vykresliDetail } from '../../../ui/pohlady/detail/pohlad';
import { stav, type DetailTab, type Zaznam } from '../../../ui/pracovisko/stav';
import { vykresliStrom } from '../../../ui/pohlady/detail/strom';
import { zaznamyZBajtov } from '../../../ui/prijem/zaznamy';

const KODY = /^(prazdny|xml:.+|parsovanie:.+|neznamy:.*)$/;
const TABY: DetailTab[] = ['doklad', 'kontrola', 'strom', 'surove'];
const merania: string[] = [];
// PDFs of the multi-megabyte files take tens of seconds (thousands of pages); `make fuzz` runs them.
const DLHE = process.env.QLN_DLHE === '1';

afterAll(() => {
  // Figures for the record: the slowest hostile file is the one to watch.
  console.log(merania.sort().join('\n'));
});

function detail(z: Zaznam, tab: DetailTab): string {
  stav.polozky = [z];
  stav.zobrazene = [z];
  stav.detailId = z.id;
  stav.detailTab = tab;
  return vykresliDetail().text;
}

describe('hostile XML ends as an entry, each tab and the PDF stay in proportion', () => {
  for (const s of nepriatelskeXml()) {
    it(`${s.nazov}: ${s.popis}`, { timeout: 60_000 }, async () => {
      const bajty = s.bajty();
      const t0 = performance.now();
      const zaznamy = zaznamyZBajtov(bajty, { nazov: s.nazov });
      const tNacitanie = performance.now() - t0;
      expect(zaznamy.length).toBe(1);
      const z = zaznamy[0]!;
      if (s.doklad === true) expect(z.chyba, z.chyba).toBeUndefined();
      if (s.doklad === false) expect(z.doklad).toBeUndefined();
      if (z.doklad) expect(z.chyba).toBeUndefined();
      else expect(z.chyba).toMatch(KODY);
      // Error texts are one short line: a hostile file cannot flood the page through them.
      if (z.chyba) expect(z.chyba.length).toBeLessThanOrEqual(320);

      const t1 = performance.now();
      let najvacsi = 0;
      for (const tab of TABY) {
        const h = detail(z, tab);
        najvacsi = Math.max(najvacsi, h.length);
        expect(h).toContain('class="detail"');
      }
      // Escaping and highlighting grow markup up to about 15 times (a tag name in two spans); entity expansion or repetition would go far beyond.
      expect(najvacsi).toBeLessThan(20 * bajty.length + 200_000);
      const tDetail = performance.now() - t1;

      let tPdf = 0;
      if (z.doklad && (DLHE || bajty.length < 10_000_000)) {
        const t2 = performance.now();
        const pdf = await dokladNaPdf(z.doklad, z.zdroj);
        tPdf = performance.now() - t2;
        expect(new TextDecoder().decode(pdf.subarray(0, 5))).toBe('%PDF-');
        expect(pdf.length).toBeLessThan(2 * bajty.length + 2_000_000);
      }
      merania.push(
        `${s.nazov}\t${(bajty.length / 1e6).toFixed(1)} MB\tload ${tNacitanie.toFixed(0)} ms\tdetail ${tDetail.toFixed(0)} ms\tpdf ${tPdf.toFixed(0)} ms\t${z.chyba ?? 'document'}`,
      );
    });
  }
});

describe('nothing outside the file is ever read', () => {
  it('an external entity pointing at /etc/passwd is refused, not expanded', () => {
    const f = sDoctype('<!ENTITY xxe SYSTEM "file:///etc/passwd">', zakladnaFaktura().replace('<cbc:Note>text', '<cbc:Note>&xxe;'));
    const r = parsujXml(f);
    expect(r.chyba).toMatch(/undefined entity: xxe/);
    expect(JSON.stringify(r)).not.toMatch(/root:/);
  });

  it('internal entities are never expanded, so even one level of indirection is an error', () => {
    const r = parsujXml('<!DOCTYPE r [<!ENTITY a "b">]><r>&a;</r>');
    expect(r.chyba).toMatch(/undefined entity: a/);
  });

  it('the DOCTYPE of an otherwise good invoice is skipped and the document read', () => {
    const f = sDoctype('<!ENTITY % p SYSTEM "http://127.0.0.1:9/x.dtd"> %p;');
    const z = zaznamyZBajtov(new TextEncoder().encode(f), { nazov: 'a.xml' });
    expect(z[0]!.doklad?.cislo).toBeTruthy();
  });
});

describe('the tree view of an element with very many attributes', () => {
  it('shows the first hundred and the count of the rest', () => {
    const atributy = Array.from({ length: 1000 }, (_, i) => ` a${i}="v"`).join('');
    const h = vykresliStrom(parsujXml(`<r${atributy}/>`).dok!.koren).text;
    expect(h.match(/class="x-a"/g)).toHaveLength(100);
    expect(h).toContain('a99</span>');
    expect(h).not.toContain('a100</span>');
    expect(h).toMatch(/… \+900</);
  });
});
