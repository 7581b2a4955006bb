import { afterEach, describe, expect, it } from 'vitest';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parsujXml } from '../../../core/xml';
import { aktualnyJazyk, nastavJazyk, preloz, prelozChybuXml, slovnik, tvary } from '../../../ui/slovnik';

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
    expect(skKluce.length).toBe(504);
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

  it("word every reason the PDF reader gives by key", () => {
    const kluce = ['ine', 'tabulka'];
    for (const subor of ['core/pdfObjekty.ts', 'core/pdfPrilohy.ts']) {
      kluce.push(...[...readFileSync(path.join(repoRoot, subor), 'utf8').matchAll(/new ChybaPdf\('([^']+)'/g)].map((m) => m[1]!));
    }
    expect(kluce.length).toBeGreaterThan(15);
    expect(kluce.filter((k) => !('pdf.dovod.' + k in slovnik.sk && 'pdf.dovod.' + k in slovnik.en))).toEqual([]);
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

  it.each([
    ['sk', 'stavChyby', [1, 2, 4, 5, 0], ['1 chyba', '2 chyby', '4 chyby', '5 chýb', '0 chýb']],
    ['sk', 'stavVarovania', [1, 3, 7], ['1 upozornenie', '3 upozornenia', '7 upozornení']],
    ['sk', 'stavInfo', [1, 2, 5], ['1 informácia', '2 informácie', '5 informácií']],
    ['sk', 'dokladov', [1, 2, 5, 274], ['1 doklad', '2 doklady', '5 dokladov', '274 dokladov']],
    ['sk', 'vybrane', [1, 3, 12], ['1 vybraný', '3 vybrané', '12 vybraných']],
    ['en', 'stavChyby', [1, 2, 0], ['1 error', '2 errors', '0 errors']],
    ['en', 'stavVarovania', [1, 2], ['1 warning', '2 warnings']],
    ['en', 'stavInfo', [1, 2], ['1 note', '2 notes']],
    ['en', 'dokladov', [1, 2], ['1 document', '2 documents']],
  ] as const)('%s %s takes the form of the count', (jazyk, kluc, pocty, ocakavane) => {
    nastavJazyk(jazyk);
    expect(pocty.map((n) => preloz(kluc, { n }))).toEqual(ocakavane);
  });

  it('words the backup integrity result by the count of files', () => {
    const vety = (jazyk: 'sk' | 'en'): string[] => {
      nastavJazyk(jazyk);
      return [preloz('zaloha.sedi', { n: 1 }), preloz('zaloha.sedi', { n: 3 }), preloz('zaloha.nesedi', { n: 1, spolu: 3 }), preloz('zaloha.nesedi', { n: 2, spolu: 9 })];
    };
    expect(vety('sk')).toEqual([
      'Neporušenosť overená: 1 súbor sedí s kontrolným súčtom SHA-256.',
      'Neporušenosť overená: všetky 3 súbory sedia s kontrolnými súčtami SHA-256.',
      'Pozor: 1 z 3 súborov nesedí s kontrolnými súčtami SHA-256 (zmenené alebo chýbajú).',
      'Pozor: 2 z 9 súborov nesedia s kontrolnými súčtami SHA-256 (zmenené alebo chýbajú).',
    ]);
    expect(vety('en')).toEqual([
      'Integrity verified: the 1 file matches its SHA-256 checksum.',
      'Integrity verified: all 3 files match their SHA-256 checksums.',
      'Warning: 1 of 3 files does not match its SHA-256 checksum (changed or missing).',
      'Warning: 2 of 9 files do not match their SHA-256 checksums (changed or missing).',
    ]);
  });

  it('keeps the placeholders of the count forms equal to those of their text', () => {
    for (const jazyk of ['sk', 'en'] as const) {
      for (const [kluc, formy] of Object.entries(tvary[jazyk])) {
        expect(kluc in slovnik[jazyk], kluc).toBe(true);
        for (const f of Object.values(formy)) expect(placeholdery(f), `${jazyk} ${kluc}`).toEqual(placeholdery(slovnik[jazyk][kluc]!));
      }
    }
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

describe('parser findings in the interface language', () => {
  it.each([
    ['<a><b></a>', 'riadok 1, stĺpec 7: neočakávaná zatváracia značka: očakáva sa </b>.', 'line 1, column 7: unexpected close tag: expected </b>.'],
    ['<a>\n&nbsp;</a>', 'riadok 2, stĺpec 1: nedefinovaná entita: nbsp.', 'line 2, column 1: undefined entity: nbsp.'],
    ['<a b="1" b="2"/>', 'riadok 1, stĺpec 10: opakovaný atribút: b.', 'line 1, column 10: duplicate attribute: b.'],
    ['<a $&="1"/>', 'riadok 1, stĺpec 4: očakáva sa názov.', 'line 1, column 4: name expected.'],
    ['<a/>text', 'riadok 1, stĺpec 5: text mimo koreňového prvku.', 'line 1, column 5: text data outside of root node.'],
  ])('%j', (xml, sk, en) => {
    const sprava = parsujXml(xml).chyba!;
    expect(sprava).toBe(en);
    expect(prelozChybuXml(sprava)).toBe(sk);
    nastavJazyk('en');
    expect(prelozChybuXml(sprava)).toBe(en);
  });

  it('has a Slovak wording for every finding the parser can give', () => {
    const zdroj = readFileSync(path.join(repoRoot, 'core/xml.ts'), 'utf8');
    const spravy = [...zdroj.matchAll(/this\.chyba\((['`])(.*?)\1/g)].map((m) => m[2]!.replace(/\$\{[^}]*\}/g, 'x'));
    expect(spravy.length).toBeGreaterThan(40);
    expect(spravy.filter((s) => prelozChybuXml(s) === s)).toEqual([]);
  });
});
