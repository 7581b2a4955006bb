// Hostile PDFs: lying lengths and counts, loops in the cross-reference, object streams and the
// name tree, bombs and deep nesting. Each reading ends without an exception, gives only what it
// may, and says what it met.
import { describe, expect, it } from 'vitest';
import { nepriatelskePdf } from '../../../tools/nepriatelske.mjs';
import { fakturaZPdf } from '../../../core/pdfFaktura';
import { MAX_VLOZENY } from '../../../core/pdfPrilohy';

describe('hostile PDFs end with what they may give and a message', () => {
  for (const p of nepriatelskePdf()) {
    it(`${p.nazov}: ${p.popis}`, { timeout: 60_000 }, () => {
      const r = fakturaZPdf(p.bajty());
      const sData = r.subory.filter((s) => s.data);
      expect(sData).toHaveLength(p.subory);
      for (const s of sData) expect(s.data!.length).toBeLessThanOrEqual(MAX_VLOZENY);
      // Whatever came out is the invoice the file was built around.
      if (p.subory) expect(r.faktura?.vysledok.doklady).toHaveLength(1);
      if (p.sprava) expect(r.spravy.map((s) => s.kluc)).toContain(p.sprava);
      expect(r.sifrovany).toBe(p.nazov.startsWith('sifrovany'));
    });
  }
});
