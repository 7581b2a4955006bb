import { describe, expect, it } from 'vitest';
import { nacitajDoklady, vnorenyDoklad, NS } from '../../../core/nacitanie';
import { parsujXml } from '../../../core/xml';

const UBL_MIN = (id: string, ns: string = NS.ublInvoice, root = 'Invoice') =>
  `<${root} xmlns="${ns}" xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"><cbc:ID>${id}</cbc:ID></${root}>`;
const CII_MIN = (id: string) =>
  `<rsm:CrossIndustryInvoice xmlns:rsm="${NS.cii}" xmlns:ram="urn:ram"><rsm:ExchangedDocument><ram:ID>${id}</ram:ID></rsm:ExchangedDocument></rsm:CrossIndustryInvoice>`;

describe('nacitajDoklady', () => {
  it.each([
    ['', 'prazdny'],
    ['<?xml version="1.0" encoding="utf-8"?>  \n', 'prazdny'],
  ])('%j is empty', (text, chyba) => {
    expect(nacitajDoklady(text)).toEqual({ doklady: [], chyba });
  });

  it('not well-formed text gives "xml:" with the parser message and no tree', () => {
    const v = nacitajDoklady('abc');
    expect(v.dok).toBeUndefined();
    expect(v.doklady).toEqual([]);
    expect(v.chyba).toBe('xml:line 1, column 1: text data outside of root node.');
    expect(v.formatNeznamy).toBeUndefined();
  });

  it.each([
    ['UBL Invoice', UBL_MIN('A1'), 'ubl', 'UBL 2.1 Invoice'],
    ['UBL CreditNote', UBL_MIN('A1', NS.ublCreditNote, 'CreditNote'), 'ubl', 'UBL 2.1 CreditNote'],
    ['CII', CII_MIN('A1'), 'cii', 'UN/CEFACT CII D16B'],
  ])('%s is recognized by root and namespace', (_, text, format, syntax) => {
    const v = nacitajDoklady(text);
    expect(v.chyba).toBeUndefined();
    expect(v.dok?.koren).toBeDefined();
    expect(v.doklady).toHaveLength(1);
    expect(v.doklady[0]).toMatchObject({ format, syntax, cislo: 'A1', extra: [] });
  });

  it('a UBL Invoice root in the CreditNote namespace is of no known format', () => {
    const v = nacitajDoklady(UBL_MIN('A1', NS.ublCreditNote));
    expect(v.doklady).toEqual([]);
    expect(v.chyba).toBeUndefined();
    expect(v.formatNeznamy).toEqual({ koren: 'Invoice', ns: NS.ublCreditNote });
  });

  it('an unknown root without namespace has no ns', () => {
    expect(nacitajDoklady('<Invoice><ID>1</ID></Invoice>').formatNeznamy).toEqual({ koren: 'Invoice' });
  });

  it('reads a document inside an envelope and notes the envelope', () => {
    const v = nacitajDoklady(`<env:Envelope xmlns:env="urn:env"><env:Body>${UBL_MIN('E1')}</env:Body></env:Envelope>`);
    expect(v.doklady).toHaveLength(1);
    expect(v.doklady[0]!.cislo).toBe('E1');
    expect(v.doklady[0]!.extra).toEqual([{ kluc: 'obalka', hodnota: 'Envelope (urn:env)' }]);
    const bezNs = nacitajDoklady(`<Obal>${CII_MIN('C1')}</Obal>`);
    expect(bezNs.doklady[0]).toMatchObject({ format: 'cii', cislo: 'C1', extra: [{ kluc: 'obalka', hodnota: 'Obal' }] });
  });

  it('an envelope prefers an Invoice anywhere over an earlier CreditNote or CII document', () => {
    const obal = `<Obal><a>${CII_MIN('C1')}</a><b>${UBL_MIN('N1', NS.ublCreditNote, 'CreditNote')}</b><c><d>${UBL_MIN('I1')}</d></c></Obal>`;
    expect(nacitajDoklady(obal).doklady.map((d) => d.cislo)).toEqual(['I1']);
    const bezFaktury = `<Obal><a>${CII_MIN('C1')}</a><b>${UBL_MIN('N1', NS.ublCreditNote, 'CreditNote')}</b></Obal>`;
    expect(nacitajDoklady(bezFaktury).doklady.map((d) => d.cislo)).toEqual(['N1']);
  });

  it('the envelope search looks below the root only', () => {
    const k = parsujXml(UBL_MIN('X', NS.ublCreditNote)).dok!.koren;
    expect(vnorenyDoklad(k)).toBeUndefined();
    const obal = parsujXml(`<o>${UBL_MIN('X')}</o>`).dok!.koren;
    expect(vnorenyDoklad(obal)).toBe(obal.deti[0]);
  });

  it('a POHODA data pack without invoices falls through to the envelope search', () => {
    const ns = 'http://www.stormware.cz/schema/version_2/data.xsd';
    const bezFaktur = `<dat:dataPack xmlns:dat="${ns}" id="1" ico="1" application="t" version="2.0" note=""></dat:dataPack>`;
    expect(nacitajDoklady(bezFaktur).formatNeznamy).toEqual({ koren: 'dataPack', ns });
    const sUbl = `<dat:dataPack xmlns:dat="${ns}"><dat:dataPackItem>${UBL_MIN('P1')}</dat:dataPackItem></dat:dataPack>`;
    expect(nacitajDoklady(sUbl).doklady[0]).toMatchObject({ format: 'ubl', cislo: 'P1' });
  });
});
