// The validation report's rows and PDF content: one row per finding with its location, a row
// with the verdict for a document without findings, every text in the interface language.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { reportValidacieNaPdf } from '../../../../present/pdf';
import { validuj } from '../../../../present/validacia/validacia';
import { obsahReportu, riadkyReportu, type DokladNaReport } from '../../../../ui/export/reportValidacie';
import { nastavJazyk } from '../../../../ui/slovnik';
import { cestaKorpusu } from '../korpus';

const doklad = (cesta: string, cislo: string): DokladNaReport => ({
  subor: cesta.split('/').pop()!,
  cislo,
  validacia: validuj(readFileSync(cestaKorpusu(cesta), 'utf8')),
});

afterEach(() => nastavJazyk('sk'));

describe('validation report', () => {
  const doklady = [doklad('ubl/BIS_Billing_30-Elnat.xml', 'E-1'), doklad('ubl/BIS3_Invoice_positive.XML', 'P-1'), doklad('ubl/GR-base-example-correct.xml', 'G-1')];

  it('gives one row per finding and one verdict row per clean document, in both languages', () => {
    const sk = riadkyReportu(doklady);
    expect(sk[0]).toEqual(['Súbor', 'Číslo dokladu', 'Pravidlo', 'Závažnosť', 'Obchodný pojem', 'Miesto', 'Správa']);
    expect(sk).toHaveLength(4);
    const [, chyba, platna, varovanie] = sk;
    expect(chyba!.slice(0, 4)).toEqual(['BIS_Billing_30-Elnat.xml', 'E-1', 'PEPPOL-COMMON-R049', 'chyba']);
    const riadok = doklady[0]!.validacia.nalezy[0]!.riadok!;
    expect(chyba![5]).toMatch(new RegExp(`^/.+ \\(riadok ${riadok}\\)$`));
    expect(String(chyba![6]).length).toBeGreaterThan(10);
    expect(platna).toEqual(['BIS3_Invoice_positive.XML', 'P-1', '', '', '', '', 'Platná']);
    expect(varovanie!.slice(2, 4)).toEqual(['GR-S-008-1', 'upozornenie']);

    nastavJazyk('en');
    const en = riadkyReportu(doklady);
    expect(en[0]).toEqual(['File', 'Document number', 'Rule', 'Severity', 'Business term', 'Location', 'Message']);
    expect(en[1]![3]).toBe('error');
    expect(en[1]![5]).toContain(`(line ${riadok})`);
    expect(en[1]![6]).not.toBe(chyba![6]);
    expect(en[2]![6]).toBe('Valid');
  });

  it('carries verdict, message and hint of each document into the PDF content', () => {
    nastavJazyk('en');
    const r = obsahReportu(doklady);
    expect(r.nadpis).toBe('Validation report');
    expect(r.doklady.map((d) => d.verdikt)).toEqual(['Invalid (1 error)', 'Valid', 'Warnings only (1 warning)']);
    const n = r.doklady[0]!.nalezy[0]!;
    expect(n).toMatchObject({ kod: 'PEPPOL-COMMON-R049', zavaznost: 'error (Peppol BIS Billing 3.0)', chyba: true });
    expect(n.sprava.length).toBeGreaterThan(10);
    expect(n.rada.length).toBeGreaterThan(5);
  });

  it('writes a PDF whose text, read back by pdftotext, has the verdicts and Slovak words intact', async () => {
    const bajty = await reportValidacieNaPdf(obsahReportu(doklady));
    const priecinok = mkdtempSync(path.join(tmpdir(), 'qln-report-'));
    try {
      const subor = path.join(priecinok, 'r.pdf');
      writeFileSync(subor, bajty);
      const text = execFileSync('pdftotext', [subor, '-'], { encoding: 'utf8' });
      for (const t of ['Správa o validácii', 'Neplatná (1 chyba)', 'Platná', 'Len upozornenia (1 upozornenie)', 'PEPPOL-COMMON-R049', 'Ako opraviť:']) {
        expect(text).toContain(t);
      }
    } finally {
      rmSync(priecinok, { recursive: true, force: true });
    }
  });
});
