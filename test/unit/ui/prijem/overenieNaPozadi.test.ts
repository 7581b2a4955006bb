// The complete validation that each workspace entry gets after intake: computed after the
// current task, with the official rule ids, flags and lines, only for entries that hold a document.
import { describe, expect, it } from 'vitest';
import { overNaPozadi, overenieDokoncene } from '../../../../ui/prijem/overenieNaPozadi';
import { zaznamyZBajtov } from '../../../../ui/prijem/zaznamy';
import type { Zaznam } from '../../../../ui/pracovisko/stav';
import { textZaznamu } from '../../../../ui/pracovisko/obsah';
import { bajtyKorpusu } from '../korpus';

const zaznam = (cesta: string): Zaznam => zaznamyZBajtov(bajtyKorpusu(cesta), { nazov: cesta.split('/').pop()! })[0]!;

describe('validation of workspace entries after intake', () => {
  it('fills every entry that holds a document, after the current task, with the official verdict', async () => {
    const chybna = zaznam('ubl/BIS_Billing_30-Elnat.xml');
    const platna = zaznam('ubl/BIS3_Invoice_positive.XML');
    const s_varovanim = zaznam('ubl/GR-base-example-correct.xml');
    const isdoc = zaznam('isdoc/example1.isdoc');
    const prazdna = zaznamyZBajtov(new Uint8Array(), { nazov: 'prazdna.xml' })[0]!;
    const vsetky = [chybna, platna, s_varovanim, isdoc, prazdna];

    overNaPozadi(vsetky);
    expect(vsetky.map((z) => z.validacia)).toEqual([undefined, undefined, undefined, undefined, undefined]);
    await overenieDokoncene();

    expect(chybna.validacia).toEqual({ platna: false, nalezy: [{ kod: 'PEPPOL-COMMON-R049', zavaznost: 'fatal', riadok: expect.any(Number) }] });
    expect(platna.validacia).toEqual({ platna: true, nalezy: [] });
    expect(s_varovanim.validacia).toEqual({ platna: true, nalezy: [{ kod: 'GR-S-008-1', zavaznost: 'warning', riadok: 2 }] });
    expect(isdoc.validacia).toMatchObject({ platna: false, nalezy: [], nemozno: expect.any(String) });
    expect(prazdna.validacia).toBeUndefined();
  });

  it('points a finding at the line of its element in the file', async () => {
    const z = zaznam('ubl/BIS_Billing_30-Elnat.xml');
    overNaPozadi([z]);
    await overenieDokoncene();
    const riadok = z.validacia!.nalezy[0]!.riadok!;
    expect(textZaznamu(z).split('\n')[riadok - 1]).toMatch(/schemeID="0007"/);
  });
});
