import { afterEach, describe, expect, it } from 'vitest';
import {
  dovodyOslobodenia,
  dovodyZliavPrirazok,
  jePrevod,
  jednotky,
  kategorieDph,
  nazovDruhu,
  nazovKrajiny,
  popisDovodu,
  popisJednotky,
  popisKategorieDph,
  popisSchemy,
  popisSposobuUhrady,
  popisTypuDokladu,
  popisVatex,
  schemyIdentifikatorov,
  sposobyUhrady,
  typyDokladov,
} from '../../../present/ciselniky';
import { nastavJazyk } from '../../../ui/slovnik';

afterEach(() => nastavJazyk('sk'));

describe('code lists', () => {
  it('are complete', () => {
    expect(
      [kategorieDph, typyDokladov, sposobyUhrady, jednotky, dovodyOslobodenia, dovodyZliavPrirazok, schemyIdentifikatorov].map(
        (t) => Object.keys(t).length,
      ),
    ).toEqual([10, 46, 16, 47, 16, 28, 90]);
    expect(Object.keys(dovodyOslobodenia).every((k) => k === k.toLowerCase())).toBe(true);
    expect(schemyIdentifikatorov['9950']).toBe('VAT (SK)');
    expect(schemyIdentifikatorov['0245']).toBe('DIČ (SK)');
  });
});

describe('label lookups', () => {
  it.each<[string, unknown, unknown]>([
    ['popisKategorieDph S', popisKategorieDph('S', 'sk'), 'Štandardná sadzba'],
    ['popisKategorieDph S en', popisKategorieDph('S', 'en'), 'Standard rate'],
    ['popisKategorieDph unknown', popisKategorieDph('X', 'sk'), 'X'],
    ['popisKategorieDph absent', popisKategorieDph(undefined, 'sk'), undefined],
    ['popisTypuDokladu 386', popisTypuDokladu('386', 'sk'), 'Zálohová faktúra'],
    ['popisTypuDokladu unknown', popisTypuDokladu('999', 'sk'), undefined],
    ['popisTypuDokladu inherited name', popisTypuDokladu('constructor', 'sk'), undefined],
    ['popisSposobuUhrady 58 en', popisSposobuUhrady('58', 'en'), 'SEPA credit transfer'],
    ['popisSposobuUhrady other language', popisSposobuUhrady('10', 'de'), 'In cash'],
    ['popisSposobuUhrady unknown', popisSposobuUhrady('77', 'sk'), undefined],
    ['popisJednotky 1I', popisJednotky('1I', 'sk'), ''],
    ['popisJednotky HUR', popisJednotky('HUR', 'sk'), 'hod'],
    ['popisJednotky unknown', popisJednotky('KTM', 'en'), 'KTM'],
    ['popisJednotky absent', popisJednotky(undefined, 'en'), ''],
    ['popisSchemy 0158', popisSchemy('0158'), 'IČO (SK)'],
    ['popisSchemy unknown', popisSchemy('1234'), '1234'],
    ['popisSchemy absent', popisSchemy(undefined), undefined],
    ['popisVatex upper', popisVatex('VATEX-EU-IC', 'sk'), 'Dodanie tovaru v rámci EÚ'],
    ['popisVatex lower', popisVatex('vatex-eu-ic', 'en'), 'Intra-community supply'],
    ['popisVatex unknown', popisVatex('VATEX-XX', 'sk'), undefined],
    ['popisDovodu 95', popisDovodu('95', 'sk'), 'Zľava'],
    ['popisDovodu FC en', popisDovodu('FC', 'en'), 'Freight service'],
    ['popisDovodu absent', popisDovodu(undefined, 'en'), undefined],
  ])('%s', (_n, got, want) => {
    expect(got).toBe(want);
  });

  it('jePrevod holds for the credit transfer codes only', () => {
    expect(['30', '31', '42', '58'].every((k) => jePrevod(k))).toBe(true);
    expect(['1', '10', '48', '49', '59', '', undefined].some((k) => jePrevod(k))).toBe(false);
  });

  it('takes the current language when none is given', () => {
    nastavJazyk('en');
    expect(popisKategorieDph('AE')).toBe('VAT reverse charge');
    expect(nazovDruhu({ druh: 'dobropis' })).toBe('Credit note');
    nastavJazyk('sk');
    expect(nazovDruhu({ druh: 'vrubopis' })).toBe('Ťarchopis (vrubopis)');
  });
});

describe('nazovKrajiny', () => {
  it.each<[string | undefined, string, string | undefined]>([
    ['SK', 'sk', 'Slovensko'],
    ['sk', 'en', 'Slovakia'],
    ['DE', 'sk', 'Nemecko'],
    ['QQ', 'sk', 'QQ'],
    ['qq', 'en', 'QQ'],
    ['SVK', 'sk', 'SVK'],
    ['Slovensko', 'en', 'Slovensko'],
    ['419', 'en', 'Latin America'],
    [undefined, 'sk', undefined],
  ])('%s in %s', (kod, jazyk, out) => {
    expect(nazovKrajiny(kod, jazyk)).toBe(out);
  });
});
