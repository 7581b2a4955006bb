import { afterEach, describe, expect, it } from 'vitest';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { aktualnyJazyk, nastavJazyk, preloz, slovnik } from '../../../ui/slovnik';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

const placeholdery = (t: string): string[] => [...new Set(t.match(/\{[a-zA-Z]+\}/g) ?? [])].sort();

function zdrojoveSubory(dir: string): string[] {
  const out: string[] = [];
  for (const meno of readdirSync(dir)) {
    const p = path.join(dir, meno);
    if (statSync(p).isDirectory()) out.push(...zdrojoveSubory(p));
    else if (/\.ts$/.test(meno) && !/\.d\.ts$/.test(meno)) out.push(p);
  }
  return out;
}

afterEach(() => nastavJazyk('sk'));

describe('dictionary tables', () => {
  it('hold the same keys in the same order, with the same placeholders per key', () => {
    const skKluce = Object.keys(slovnik.sk);
    expect(Object.keys(slovnik.en)).toEqual(skKluce);
    expect(skKluce.length).toBe(376);
    for (const k of skKluce) {
      expect(placeholdery(slovnik.en[k]!), k).toEqual(placeholdery(slovnik.sk[k]!));
      expect(slovnik.sk[k], k).not.toBe('');
    }
  });

  it('contain every key passed as a literal to preloz anywhere in the viewer code', () => {
    const chybajuce: string[] = [];
    for (const dir of ['core', 'present', 'ui']) {
      for (const subor of zdrojoveSubory(path.join(repoRoot, dir))) {
        const zdroj = readFileSync(subor, 'utf8');
        // a whole literal key, or a literal prefix joined to a value ('druh.' + d.druh)
        for (const m of zdroj.matchAll(/preloz\(\s*(['"])([^'"]+)\1\s*([,)+])/g)) {
          const kluc = m[2]!;
          const ok = m[3] === '+' ? Object.keys(slovnik.sk).some((k) => k.startsWith(kluc)) : kluc in slovnik.sk;
          if (!ok) chybajuce.push(`${path.relative(repoRoot, subor)}: ${kluc}`);
        }
      }
    }
    expect(chybajuce).toEqual([]);
  });

  it('hold the message of every finding the checks can produce', () => {
    const zdroj = readFileSync(path.join(repoRoot, 'present/kontrola.ts'), 'utf8');
    const kluce = [...zdroj.matchAll(/(?:pridaj\(|uroven: )'(?:chyba|varovanie|info)',\s*(?:kluc: )?'([^']+)'/g)].map((m) => m[1]!);
    expect(kluce.length).toBeGreaterThan(50);
    expect(kluce.filter((k) => !('k.' + k in slovnik.sk))).toEqual([]);
  });

  it('name the real licence of the embedded font', () => {
    expect(slovnik.sk['oProgramePisma']).toContain('GNU GPL v2');
    expect(slovnik.en['oProgramePisma']).toContain('GNU GPL v2');
    expect(slovnik.sk['oProgramePisma']).not.toContain('SIL');
  });
});

describe('preloz', () => {
  it.each([
    ['sk', 'k.chybaEndpoint', { kto: 'dod' }, 'Chýba elektronická adresa (dodávateľ) — v Peppol sieti je povinná.'],
    ['en', 'k.chybaEndpoint', { kto: 'dod' }, 'Electronic address (seller) is missing — mandatory in Peppol.'],
    ['en', 'k.icDphFormat', { kto: 'odb', v: 'SK12' }, 'VAT ID (buyer) SK12 is not SK + 10 digits.'],
    ['sk', 'naciatavam', { n: 3, spolu: 10 }, 'Načítavam 3 z 10…'],
    ['sk', 'naciatavam', { n: 3 }, 'Načítavam 3 z {spolu}…'],
    ['sk', 'appNazov', { nepouzity: 1 }, 'Quillon'],
    ['en', 'neznamyKlucXyz', undefined, 'neznamyKlucXyz'],
    ['sk', 'toString', undefined, 'toString'],
  ] as const)('%s %s %j', (jazyk, kluc, param, ocakavane) => {
    nastavJazyk(jazyk);
    expect(preloz(kluc, param)).toBe(ocakavane);
  });

  it('falls back to Slovak for a key the English table lacks', () => {
    const en = slovnik.en as Record<string, string>;
    const povodny = en['spat']!;
    delete en['spat'];
    try {
      nastavJazyk('en');
      expect(preloz('spat')).toBe(slovnik.sk['spat']);
    } finally {
      en['spat'] = povodny;
    }
  });

  it('replaces every occurrence and follows a language switch at once', () => {
    nastavJazyk('sk');
    expect(preloz('doklad')).toBe('Doklad');
    nastavJazyk('en');
    expect(aktualnyJazyk()).toBe('en');
    expect(preloz('doklad')).toBe('Document');
    expect(preloz('k.riadokVypocet', { r: 2, ocak: '1', je: '2' })).toBe('Line 2: quantity × price gives 1, document says 2.');
    nastavJazyk('de');
    expect(aktualnyJazyk()).toBe('sk');
  });
});
