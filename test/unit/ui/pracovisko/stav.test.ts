import { describe, expect, it } from 'vitest';
import { dalsieId, reviziaPracoviska, stav, vymazStav } from '../../../../ui/pracovisko/stav';

describe('clearing the workspace', () => {
  it('empties entries, inputs, selection and backups, keeps search and sort, moves the revision on, and ids go on', () => {
    const id = dalsieId();
    stav.polozky.push({ id, zdroj: { nazov: 'a.xml' }, obsah: '', upozornenia: [] });
    stav.vstupy.set(id, { nazov: 'a.xml', nacitaj: () => Promise.resolve(new Uint8Array()) });
    stav.vybrane.add(id);
    stav.zalohy.push({ firma: '', dokladov: 0, suborov: 0, ok: 0, zmenene: [], chybajuce: [], mimoIndexu: 0 });
    stav.filter = { text: 'kosice', smer: 'prijate', integrita: 'problem', rok: '2026' };
    stav.zoradenie = { stlpec: 'sDph', zostupne: false };
    stav.pohlad = 'detail';
    const revizia = reviziaPracoviska();

    vymazStav();

    expect(stav).toMatchObject({ polozky: [], zalohy: [], pohlad: 'uvod', zoradenie: { stlpec: 'sDph', zostupne: false } });
    expect(stav.vstupy.size + stav.vybrane.size).toBe(0);
    expect(stav.filter).toEqual({ text: 'kosice', rok: '2026' });
    expect(reviziaPracoviska()).toBeGreaterThan(revizia);
    expect(dalsieId()).toBe(id + 1);
  });
});
