// Hostile ZIP archives through the intake: bombs, lying sizes and offsets, names meant as
// paths. None may crash the intake or hold more than the archive budget; a member name is
// only ever a label, never a path on disk.
import { describe, expect, it } from 'vitest';
import { nepriatelskeZip } from '../../../tools/nepriatelske.mjs';
import { nacitajZaznamy, rozbalVstupy } from '../../../ui/prijem/prijem';
import type { Vstup } from '../../../ui/pracovisko/stav';
import { LIMITY_ZIP } from '../../../ui/prijem/zip';
import { precitajBajty } from '../../../ui/prijem/zaznamy';

function vstup(nazov: string, bajty: Uint8Array): Vstup {
  return { nazov, velkost: bajty.length, nacitaj: () => Promise.resolve(bajty) };
}

describe('hostile archives are skipped or read safely, within the budget', () => {
  for (const z of nepriatelskeZip()) {
    it(`${z.nazov}: ${z.popis}`, { timeout: 60_000 }, async () => {
      const vedla = vstup('vedla.xml', new TextEncoder().encode('<r/>'));
      const { faktury } = await rozbalVstupy([vstup(z.nazov, z.bajty), vedla]);
      // The file beside the archive always goes on.
      expect(faktury.at(-1)).toBe(vedla);
      const zArchivu = faktury.slice(0, -1);
      expect(zArchivu.length).toBeLessThanOrEqual(z.faktury);
      let spolu = 0;
      for (const f of zArchivu) {
        // Members carry no path of their own: nothing can later read or write through their names.
        expect(f.cesta).toBeUndefined();
        expect(f.relativna!.startsWith(z.nazov.replace(/\.zip$/, '') + '/')).toBe(true);
        const data = await f.nacitaj();
        expect(data.length).toBeLessThanOrEqual(LIMITY_ZIP.clen);
        spolu += data.length;
      }
      expect(spolu).toBeLessThanOrEqual(LIMITY_ZIP.spolu);
      // Whatever came out is loaded one entry per file, errors as codes.
      const zaznamy = await nacitajZaznamy(zArchivu.slice(0, 3));
      for (const e of zaznamy) expect(e.doklad !== undefined || /^(prazdny|xml:|parsovanie:|neznamy:)/.test(e.chyba ?? '')).toBe(true);
    });
  }

  for (const z of nepriatelskeZip()) {
    it(`${z.nazov} as an ISDOC package: one entry, no more unpacked than an archive may`, { timeout: 60_000 }, () => {
      const r = precitajBajty(z.bajty, { nazov: z.nazov.replace(/\.zip$/, '.isdocx') });
      expect(r.zaznamy).toHaveLength(1);
      const [e] = r.zaznamy;
      expect(e!.doklad !== undefined || /^(isdocxNeplatny|isdocxBezFaktury|prazdny)$/.test(e!.chyba ?? '')).toBe(true);
      expect(r.rozbalene ?? 0).toBeLessThanOrEqual(LIMITY_ZIP.spolu);
    });
  }

  it('member names that climb out are left out (a ".." part counts as hidden); absolute ones stay labels', async () => {
    const z = nepriatelskeZip().find((x) => x.nazov === 'cesty.zip')!;
    const { faktury } = await rozbalVstupy([vstup(z.nazov, z.bajty)]);
    expect(faktury.map((f) => f.relativna)).toEqual(['cesty//etc/qln-unik.xml', 'cesty/C:\\Windows\\qln-unik.xml']);
    const zaznamy = await nacitajZaznamy(faktury);
    expect(zaznamy.every((e) => e.doklad && !e.zdroj.cesta)).toBe(true);
  });
});
