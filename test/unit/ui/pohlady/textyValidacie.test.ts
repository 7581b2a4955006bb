// The validation verdict in words: count forms in both languages, errors counted apart from
// warnings, and the reason a document cannot be validated.
import { afterEach, describe, expect, it } from 'vitest';
import { textVerdiktu } from '../../../../ui/pohlady/textyValidacie';
import { verdikt } from '../../../../ui/pracovisko/verdikt';
import { nastavJazyk } from '../../../../ui/slovnik';
import type { StrucnaValidacia } from '../../../../ui/pracovisko/stav';

const nalezy = (fatal: number, warning: number): StrucnaValidacia['nalezy'] => [
  ...Array.from({ length: fatal }, () => ({ kod: 'BR-01', zavaznost: 'fatal' as const })),
  ...Array.from({ length: warning }, () => ({ kod: 'SK-01', zavaznost: 'warning' as const })),
];
const v = (fatal: number, warning: number): StrucnaValidacia => ({ platna: fatal === 0, nalezy: nalezy(fatal, warning) });

afterEach(() => nastavJazyk('sk'));

describe('verdict wording', () => {
  it.each([
    [v(0, 0), 'platna', 'Platná', 'Valid'],
    [v(1, 0), 'neplatna', 'Neplatná (1 chyba)', 'Invalid (1 error)'],
    [v(3, 4), 'neplatna', 'Neplatná (3 chyby)', 'Invalid (3 errors)'],
    [v(5, 0), 'neplatna', 'Neplatná (5 chýb)', 'Invalid (5 errors)'],
    [v(22, 1), 'neplatna', 'Neplatná (22 chýb)', 'Invalid (22 errors)'],
    [v(0, 1), 'varovania', 'Len upozornenia (1 upozornenie)', 'Warnings only (1 warning)'],
    [v(0, 2), 'varovania', 'Len upozornenia (2 upozornenia)', 'Warnings only (2 warnings)'],
    [v(0, 11), 'varovania', 'Len upozornenia (11 upozornení)', 'Warnings only (11 warnings)'],
  ])('%# %s', (vysledok, druh, sk, en) => {
    expect(verdikt(vysledok)).toBe(druh);
    expect(textVerdiktu(vysledok)).toBe(sk);
    nastavJazyk('en');
    expect(textVerdiktu(vysledok)).toBe(en);
  });

  it.each([
    ['syntax', 'Nedá sa overiť: súbor nie je faktúra ani dobropis vo formáte UBL 2.1 alebo CII D16B.', 'Cannot validate: the file is not a UBL 2.1 or CII D16B invoice or credit note.'],
    [
      'line 3, column 7: unclosed tag: Invoice',
      'Nedá sa overiť: súbor nie je správne zapísané XML (riadok 3, stĺpec 7: neuzavretá značka: Invoice).',
      'Cannot validate: the file is not well-formed XML (line 3, column 7: unclosed tag: Invoice).',
    ],
  ])('cannot validate: %s', (dovod, sk, en) => {
    const x: StrucnaValidacia = { platna: false, nalezy: [], nemozno: dovod };
    expect(verdikt(x)).toBe('nemozno');
    expect(textVerdiktu(x)).toBe(sk);
    nastavJazyk('en');
    expect(textVerdiktu(x)).toBe(en);
  });
});
