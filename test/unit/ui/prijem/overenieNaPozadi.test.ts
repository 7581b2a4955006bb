// The complete validation that each workspace entry gets after intake: computed after the
// current task, with the official rule ids, flags and lines, only for entries that hold a document.
import { describe, expect, it, vi } from 'vitest';
import { overNaPozadi, overenieDokoncene } from '../../../../ui/prijem/overenieNaPozadi';
import { zaznamyZBajtov } from '../../../../ui/prijem/zaznamy';
import type { Zaznam } from '../../../../ui/pracovisko/stav';
import { textZaznamu } from '../../../../ui/pracovisko/obsah';
import { overObsahy, strucnaValidacia } from '../../../../ui/prijem/ulohaPracovnika';
import { bajtyKorpusu } from '../korpus';

const zaznam = (cesta: string): Zaznam => zaznamyZBajtov(bajtyKorpusu(cesta), { nazov: cesta.split('/').pop()! })[0]!;

describe('validation of workspace entries after intake', () => {
  it('fills every entry that holds a document, after the current task, with the official verdict', async () => {
    const chybna = zaznam('ubl/BIS_Billing_30-Elnat.xml');
    const platna = zaznam('ubl/BIS3_Invoice_positive.XML');
    const s_varovanim = zaznam('ubl/GR-base-example-correct.xml');
    const isdoc = zaznam('isdoc/example1.isdoc');
    const prazdna = zaznamyZBajtov(new Uint8Array(), { nazov: 'prazdna.xml' })[0]!;
    const pohoda = zaznam('pohoda/invoice_01_v2.0.xml');
    const vsetky = [chybna, platna, s_varovanim, isdoc, pohoda, prazdna];

    overNaPozadi(vsetky);
    expect(vsetky.map((z) => z.validacia)).toEqual(vsetky.map(() => undefined));
    await overenieDokoncene();

    expect(chybna.validacia).toEqual({ platna: false, nalezy: [{ kod: 'PEPPOL-COMMON-R049', zavaznost: 'fatal', riadok: expect.any(Number) }] });
    expect(platna.validacia).toEqual({ platna: true, nalezy: [] });
    expect(s_varovanim.validacia).toEqual({ platna: true, nalezy: [{ kod: 'GR-S-008-1', zavaznost: 'warning', riadok: 2 }] });
    // Formats other than UBL and CII get without a second parse the verdict a parse would give.
    for (const z of [isdoc, pohoda]) {
      expect(z.validacia).toEqual({ platna: false, nalezy: [], nemozno: 'syntax' });
      expect(z.validacia).toEqual(strucnaValidacia(textZaznamu(z)));
    }
    expect(prazdna.validacia).toBeUndefined();
  });

  it('points a finding at the line of its element in the file', async () => {
    const z = zaznam('ubl/BIS_Billing_30-Elnat.xml');
    overNaPozadi([z]);
    await overenieDokoncene();
    const riadok = z.validacia!.nalezy[0]!.riadok!;
    expect(textZaznamu(z).split('\n')[riadok - 1]).toMatch(/schemeID="0007"/);
  });

  it('gives each of many texts validated one after another the verdict it gets alone', async () => {
    const text = (cesta: string) => new TextDecoder().decode(bajtyKorpusu(cesta));
    const ubl = text('ubl/BIS_Billing_30-Elnat.xml');
    // More lines than any earlier text: the reader's reused memory must grow, and a smaller text after it
    // must not see what the larger one left there.
    const velka = ubl.replace(/<cac:InvoiceLine>[\s\S]*?<\/cac:InvoiceLine>/, (m) => m.repeat(300).replace(/<cbc:LineExtensionAmount([^>]*)>[^<]*</, '<cbc:LineExtensionAmount$1>1.005<'));
    const texty = [
      ubl,
      velka,
      text('ubl/BIS3_Invoice_positive.XML'),
      text('cii/CII_example1.xml'),
      // Another long document, whose numbers mean other elements than the first long one's.
      text('ubl/BIS3_Invoice_positive.XML').replace(/<cac:InvoiceLine>[\s\S]*?<\/cac:InvoiceLine>/, (m) => m.repeat(100)),
      '<Invoice xmlns="urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"><a></b></Invoice>',
      velka.slice(0, velka.length / 2),
      text('ubl/GR-base-example-correct.xml'),
      velka,
      ubl,
    ];
    // Each alone: with the engine loaded afresh, so nothing an earlier text left behind can count.
    const samostatne = [];
    for (const t of texty) {
      vi.resetModules();
      const { validuj } = await import('../../../../present/validacia/validacia');
      const v = validuj(t);
      samostatne.push({ platna: v.platna, nemozno: v.nemozno, nalezy: v.nalezy.map((n) => [n.kod, n.riadok]) });
    }
    expect(samostatne[1]!.nalezy.length).toBeGreaterThan(samostatne[0]!.nalezy.length);
    expect(samostatne[5]!.nemozno).toBeDefined();
    const zaSebou = overObsahy(texty).map((v) => ({ platna: v.platna, nemozno: v.nemozno, nalezy: v.nalezy.map((n) => [n.kod, n.riadok]) }));
    expect(zaSebou).toEqual(samostatne);
  });
});
