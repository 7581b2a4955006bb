import { afterEach, describe, expect, it } from 'vitest';
import { HLAVICKA_DOKLADOV, tabulkaDokladov } from '../../../../ui/export/tabulkaDokladov';
import { nastavJazyk } from '../../../../ui/slovnik';
import type { Zaznam } from '../../../../ui/pracovisko/stav';
import { zaznamUkazky } from './pomocnik';

const stlpec = (r: unknown[], meno: (typeof HLAVICKA_DOKLADOV)[number]): unknown => r[HLAVICKA_DOKLADOV.indexOf(meno)];

afterEach(() => nastavJazyk('sk'));

describe('tabulkaDokladov', () => {
  it('takes the supplier as counterparty of a received document and names direction and integrity in the UI language', () => {
    const z: Zaznam = { ...zaznamUkazky(), zaloha: { smer: 'prijate', integrita: 'zmena' } };
    z.upozornenia = [
      { uroven: 'chyba', kluc: 'chybaCislo', kod: 'BR-02' },
      { uroven: 'varovanie', kluc: 'poSplatnosti' },
    ];
    const sk = tabulkaDokladov([z])[1]!;
    expect([stlpec(sk, 'Smer'), stlpec(sk, 'Neporusenost'), stlpec(sk, 'Chyby'), stlpec(sk, 'Typ')]).toEqual([
      'Prijatá', 'Obsah sa zmenil', 1, 'Faktúra',
    ]);
    expect([stlpec(sk, 'Protistrana'), stlpec(sk, 'ProtistranaICO'), stlpec(sk, 'Odberatel')]).toEqual([
      'Vzorový dodávateľ s.r.o.', '12345679', 'Testovací odberateľ a.s.',
    ]);
    expect(stlpec(sk, 'Format')).toBe('Peppol BIS Billing 3.0 (UBL Invoice)');
    nastavJazyk('en');
    const en = tabulkaDokladov([z])[1]!;
    expect([stlpec(en, 'Smer'), stlpec(en, 'Neporusenost'), stlpec(en, 'Typ')]).toEqual(['Received', 'Content changed', 'Invoice']);
  });

  it('leaves the cells of an entry without document empty but for its file and error code', () => {
    const z: Zaznam = { id: 9, zdroj: { nazov: 'x.xml', relativna: 'a/x.xml' }, obsah: '<x/>', chyba: 'neznamy:x', upozornenia: [] };
    const r = tabulkaDokladov([z])[1]!;
    expect(r).toHaveLength(29);
    expect(r.filter((b) => b !== undefined)).toEqual(['a/x.xml', 'neznamy:x']);
    expect(stlpec(r, 'Format')).toBe('neznamy:x');
  });
});
