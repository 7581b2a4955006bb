import { beforeEach, describe, expect, it } from 'vitest';
import { filtruj } from '../../../../ui/pracovisko/filtrovanie';
import { stav, vymazStav, zmenaPracoviska } from '../../../../ui/pracovisko/stav';
import { prepocitajZobrazene, vyberNaAkciu } from '../../../../ui/pracovisko/zobrazene';
import { zoradZaznamy } from '../../../../ui/pracovisko/poradieZoznamu';
import { zaznam } from '../zaznamyZoznamu';

const cisla = () => stav.zobrazene.map((z) => z.doklad!.cislo);

beforeEach(() => {
  vymazStav();
  stav.filter = { text: '' };
  stav.zoradenie = { stlpec: 'cislo', zostupne: false };
  stav.polozky = ['F10', 'F2', 'G1', 'F1', 'G10'].map((cislo, i) => zaznam({ cislo, sDph: i, odberatel: { nazov: cislo[0] === 'F' ? 'Fero' : 'Gabo' } }));
  zmenaPracoviska();
  prepocitajZobrazene();
});

describe('displayed list', () => {
  it("is the filtered, sorted workspace, recomputed only when filter, sort or the workspace's revision change", () => {
    expect(cisla()).toEqual(['F1', 'F2', 'F10', 'G1', 'G10']);
    stav.filter.text = 'fero';
    expect(prepocitajZobrazene()).toBe(true);
    expect(cisla()).toEqual(['F1', 'F2', 'F10']);
    stav.zoradenie = { stlpec: 'sDph', zostupne: true };
    expect(prepocitajZobrazene()).toBe(true);
    expect(cisla()).toEqual(['F1', 'F2', 'F10']);
    expect(stav.zobrazene).toEqual(zoradZaznamy(filtruj(stav.polozky, stav.filter), stav.zoradenie));
    expect(prepocitajZobrazene()).toBe(false);
    // An entry changed in place, or one more entry, is not seen until the revision moves on.
    stav.polozky[1]!.doklad!.sumy.sDph = 99;
    stav.polozky.push(zaznam({ cislo: 'F5', sDph: 50, odberatel: { nazov: 'Fero' } }));
    expect(prepocitajZobrazene()).toBe(false);
    expect(cisla()).toEqual(['F1', 'F2', 'F10']);
    zmenaPracoviska();
    expect(prepocitajZobrazene()).toBe(true);
    expect(cisla()).toEqual(['F2', 'F5', 'F1', 'F10']);
    // Clearing moves it on too: nothing of the old list is shown again.
    vymazStav();
    prepocitajZobrazene();
    expect(stav.zobrazene).toEqual([]);
  });

  it('gives actions the selection, shown entries first and hidden ones after in workspace order, else all shown', () => {
    stav.filter.text = 'gabo';
    prepocitajZobrazene();
    expect(vyberNaAkciu().map((z) => z.doklad!.cislo)).toEqual(['G1', 'G10']);
    const [f10, , g1, f1, g10] = stav.polozky;
    for (const z of [f1!, g10!, f10!, g1!]) stav.vybrane.add(z.id);
    stav.zoradenie = { stlpec: 'cislo', zostupne: true };
    prepocitajZobrazene();
    expect(vyberNaAkciu().map((z) => z.doklad!.cislo)).toEqual(['G10', 'G1', 'F10', 'F1']);
  });
});
