import { describe, expect, it } from 'vitest';
import { berieSaZPriecinka, jedinecnyNazov, type PriecinokNaMena } from '../../../../ui/platforma/prehliadac';
import { jazykPriStarte } from '../../../../ui/platforma/nastavenia';

// A browser folder handle exists only behind a user's folder picker; this one answers
// `getFileHandle` the way the browser does for the names it holds.
function priecinok(mena: string[]): PriecinokNaMena {
  return {
    getFileHandle: async (nazov) => {
      if (mena.includes(nazov)) return {};
      throw Object.assign(new Error('not found'), { name: 'NotFoundError' });
    },
  };
}

describe('jedinecnyNazov', () => {
  it.each([
    [['a.xml', 'a (2).xml'], 'a.xml', 'a (3).xml'],
    [[], 'a.xml', 'a.xml'],
    [['README'], 'README', 'README (2)'],
    [['.profil'], '.profil', '.profil (2)'],
    [['x.tar.gz'], 'x.tar.gz', 'x.tar (2).gz'],
  ])('with %j taken, %s becomes %s', async (obsadene, nazov, ocakavany) => {
    expect(await jedinecnyNazov(priecinok(obsadene), nazov)).toBe(ocakavany);
  });

  it('falls back to the time when every number up to 999 is taken', async () => {
    const obsadene = ['f.xml', ...Array.from({ length: 998 }, (_, i) => `f (${i + 2}).xml`)];
    expect(await jedinecnyNazov(priecinok(obsadene), 'f.xml')).toMatch(/^f \(\d{13,}\)\.xml$/);
  });
});

describe('files a folder contributes', () => {
  it.each([
    ['x.XML', true], ['a.isdoc', true], ['b.pdf', true], ['c.Zip', true], ['INDEX.JSON', true],
    ['Thumbs.db', false], ['.a.xml', false], ['poznamka.txt', false], ['index.json.bak', false],
  ])('%s: %s', (nazov, berie) => {
    expect(berieSaZPriecinka(nazov)).toBe(berie);
  });
});

describe('language at start', () => {
  it.each([
    ['sk-SK', 'sk'], ['cs-CZ', 'sk'], ['de-DE', 'en'], ['en-GB', 'en'], ['', 'en'],
  ])('a browser in %s without a stored choice starts in %s', (jazyk, ocakavany) => {
    expect(jazykPriStarte(jazyk)).toBe(ocakavany);
  });
});
