// Hostile XML through the validator: each file ends with a verdict and its findings, or with a
// reason it cannot be validated; never an exception.
import { describe, expect, it } from 'vitest';
import { nepriatelskeXml } from '../../../tools/nepriatelske.mjs';
import { dekodujBajty } from '../../../core/dekodovanie';
import { validuj } from '../../../present/validacia/validacia';

describe('hostile XML ends with findings or "cannot validate"', () => {
  for (const s of nepriatelskeXml()) {
    // The limit is for a machine shared with other work, not a speed check.
    it(`${s.nazov}: ${s.popis}`, { timeout: 300_000 }, () => {
      const v = validuj(dekodujBajty(s.bajty()).text);
      if (v.nemozno !== undefined) {
        expect(v.nemozno).toMatch(/\S/);
        expect(v).toEqual({ platna: false, nalezy: [], nemozno: v.nemozno });
      } else {
        expect(v.platna).toBe(!v.nalezy.some((n) => n.zavaznost === 'fatal'));
        for (const n of v.nalezy) expect(n.cesta).toMatch(/^\/Invoice/);
      }
      // An invoice that reads as a document is validated; one that does not cannot be.
      if (s.doklad === true) expect(v.nemozno).toBeUndefined();
      if (s.doklad === false) expect(v.nemozno).toBeDefined();
    });
  }
});
