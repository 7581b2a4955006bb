import { describe, expect, it } from 'vitest';
import { dnesUtc, skontrolujDoklad } from '../../../../present/kontrola';
import { vstupUkazky, ukazkovaFaktura } from '../../../../ui/prijem/ukazka';
import { validuj } from '../../../../present/validacia/validacia';
import { zaznamyZBajtov, zaznamyZTextu } from '../../../../ui/prijem/zaznamy';
import { textZaznamu } from '../../../../ui/pracovisko/obsah';
import { bajtyKorpusu } from '../korpus';

const NAZOV_S_DOKLADOM = 'Faktúra, 15.10.2026 Firma s.r.o. 2026045.xml';
const utf8 = (s: string) => new TextEncoder().encode(s);

describe('zaznamyZBajtov', () => {
  // The last column is the entry's text: bytes that cannot be XML are never decoded into one.
  it.each([
    ['an empty file named like a document', new Uint8Array(0), NAZOV_S_DOKLADOM, { doklad: true, chyba: undefined }, ''],
    ['an empty file with another name', new Uint8Array(0), 'prazdny.xml', { doklad: false, chyba: 'prazdny' }, ''],
    ['a file of spaces, whatever its name', utf8('   \n  '), NAZOV_S_DOKLADOM, { doklad: false, chyba: 'prazdny' }, ''],
    ['only a declaration and a byte-order mark', utf8('\ufeff<?xml version="1.0"?>\n'), NAZOV_S_DOKLADOM, { doklad: false, chyba: 'prazdny' }, '<?xml version="1.0"?>\n'],
    ['broken XML named like a document', utf8('<Invoice><a></Invoice>'), NAZOV_S_DOKLADOM, { doklad: true, chyba: /^xml:/ }, '<Invoice><a></Invoice>'],
    ['broken XML with another name', utf8('<Invoice><a></Invoice>'), 'x.xml', { doklad: false, chyba: /^xml:/ }, '<Invoice><a></Invoice>'],
    ['XML of no known format', utf8('<objednavka><a/></objednavka>'), 'x.xml', { doklad: false, chyba: 'neznamy:objednavka' }, '<objednavka><a/></objednavka>'],
    ['NUL bytes', new Uint8Array(5000), 'x.xml', { doklad: false, chyba: 'xml:line 1, column 1: character not allowed in XML.' }, ''],
    ['NUL bytes named like a document', new Uint8Array(5000), NAZOV_S_DOKLADOM, { doklad: true, chyba: 'xml:line 1, column 1: character not allowed in XML.' }, ''],
    ['text before the first tag', utf8(' \n\ufeffpozn. <a/>'), 'x.xml', { doklad: false, chyba: 'xml:line 2, column 1: text data outside of root node.' }, ''],
    ['UTF-16 with its mark, blanks, then NUL', Uint8Array.of(0xff, 0xfe, 0x20, 0, 0, 0, 0, 0), 'x.xml', { doklad: false, chyba: 'xml:line 1, column 2: character not allowed in XML.' }, ''],
    ['two marks before the tag', Uint8Array.of(0xef, 0xbb, 0xbf, 0xef, 0xbb, 0xbf, 0x3c, 0x61, 0x2f, 0x3e), 'x.xml', { doklad: false, chyba: 'neznamy:a' }, '\ufeff<a/>'],
    ['UTF-16 with its mark and a tag', Uint8Array.of(0xfe, 0xff, 0, 0x20, 0, 0x3c, 0, 0x61, 0, 0x2f, 0, 0x3e), 'x.xml', { doklad: false, chyba: 'neznamy:a' }, ' <a/>'],
  ])('%s', (_, bajty, nazov, ocakavane, text) => {
    const [z, ...zvysok] = zaznamyZBajtov(bajty, { nazov });
    expect(zvysok).toEqual([]);
    expect(z!.doklad !== undefined).toBe(ocakavane.doklad);
    if (ocakavane.chyba instanceof RegExp) expect(z!.chyba).toMatch(ocakavane.chyba);
    else expect(z!.chyba).toBe(ocakavane.chyba);
    expect(z!.zdroj.velkost).toBe(bajty.length);
    // A name-only document is checked like any other; no document means no findings.
    if (z!.doklad) expect(z!.doklad.neuplny).toBe(true);
    else expect(z!.upozornenia).toEqual([]);
    expect(textZaznamu(z!)).toBe(text);
  });

  it('gives a POHODA pack of three invoices three entries with consecutive ids sharing source and text', () => {
    const bajty = bajtyKorpusu('pohoda/invoice_01_v2.0.xml');
    const zaznamy = zaznamyZBajtov(bajty, { nazov: 'invoice_01_v2.0.xml', relativna: 'pohoda/invoice_01_v2.0.xml' });
    expect(zaznamy).toHaveLength(3);
    expect(zaznamy[1]!.id).toBe(zaznamy[0]!.id + 1);
    expect(zaznamy[2]!.id).toBe(zaznamy[0]!.id + 2);
    expect(zaznamy[1]!.zdroj).toBe(zaznamy[0]!.zdroj);
    // The three keep the file's bytes once, not a text each.
    expect(zaznamy[2]!.obsah).toBe(bajty);
    expect(zaznamy[0]!.obsah).toBe(bajty);
    expect(zaznamy[0]!.zdroj).toMatchObject({ velkost: bajty.length, kodovanie: 'WINDOWS-1250' });
  });

  it('keeps the size as listed and records the encoding of a UTF-8 corpus invoice', () => {
    const [z] = zaznamyZBajtov(bajtyKorpusu('ubl/BIS3_Invoice_positive.XML'), { nazov: 'a.xml', velkost: 7 });
    expect(z!.zdroj).toEqual({ nazov: 'a.xml', velkost: 7, kodovanie: 'UTF-8' });
    expect(z!.doklad?.format).toBe('ubl');
    expect(z!.upozornenia).toEqual(skontrolujDoklad(z!.doklad!, dnesUtc()));
  });
});

describe('zaznamyZTextu', () => {
  it('makes one checked entry per document of the text', () => {
    const [z] = zaznamyZTextu(ukazkovaFaktura, { nazov: 'u.xml' });
    expect(z!.doklad).toMatchObject({ cislo: '2026045', format: 'ubl', mena: 'EUR' });
    expect(z!.chyba).toBeUndefined();
  });
});

describe('the sample invoice', () => {
  it('is a named input without path and passes every check without error or warning', async () => {
    const v = vstupUkazky();
    const bajty = await v.nacitaj();
    expect(v).toMatchObject({ nazov: 'ukazka-peppol-bis3.xml', velkost: bajty.length });
    expect(v.relativna).toBeUndefined();
    const [z] = zaznamyZBajtov(bajty, { nazov: v.nazov, velkost: v.velkost! });
    expect(z!.doklad?.sumy).toMatchObject({ bezDph: 1389.8, dph: 312.49, sDph: 1702.29, naUhradu: 1702.29 });
    expect(z!.doklad?.polozky).toHaveLength(3);
    expect(z!.upozornenia.filter((u) => u.uroven !== 'info')).toEqual([]);
  });

  it('is valid by the complete validation, Peppol rules and Slovak requirements included', () => {
    // The electronic addresses use a scheme of the Peppol code list (9950, the Slovak VAT number).
    expect(validuj(ukazkovaFaktura)).toEqual({ platna: true, nalezy: [] });
  });
});
