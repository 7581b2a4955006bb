// The complete validation against the official verdicts on the public sample corpus:
// for every UBL and CII file the (rule, flag) pairs we report for the implemented
// rules must be exactly the official ones.
import { describe, expect, it } from 'vitest';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { dekodujBajty } from '../../../core/dekodovanie';
import { PRAVIDLA, validuj } from '../../../present/validacia/validacia';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const korpus = path.resolve(repoRoot, '../shared/corpus');
const implementovane = { ubl: new Set(PRAVIDLA.ubl.map((p) => p.kod)), cii: new Set(PRAVIDLA.cii.map((p) => p.kod)) };

const oficialne = new Map<string, Set<string>>();
for (const riadok of readFileSync(path.join(korpus, 'expected-rules.tsv'), 'utf8').trim().split('\n').slice(1)) {
  const [subor, sada, pravidlo, flag] = riadok.split('\t') as [string, string, string, string];
  if (!/^(ubl|cii)\//.test(subor)) continue;
  let s = oficialne.get(subor);
  if (!s) oficialne.set(subor, (s = new Set()));
  if (sada === 'cen' || sada === 'peppol') s.add(pravidlo === 'ERROR' ? 'ERROR' : `${pravidlo} ${flag}`);
}

// Files the official artefact cannot judge, as listed with the reason in the documentation.
const vynimky = new Set(
  [...readFileSync(path.join(repoRoot, 'docs/validacia-rozdiely.md'), 'utf8').matchAll(/^\| `([^`]+)` \| all \|/gm)].map((m) => m[1]!),
);
const subory = [...oficialne.keys()].filter((f) => !vynimky.has(f)).sort();

function nase(subor: string): Set<string> {
  const text = dekodujBajty(new Uint8Array(readFileSync(path.join(korpus, subor)))).text;
  const v = validuj(text);
  return new Set(v.nalezy.filter((n) => n.sada !== 'sk').map((n) => `${n.kod} ${n.zavaznost}`));
}

describe('agreement with the official verdicts on the corpus', () => {
  const vysledky = subory.map((s) => [s, nase(s)] as const);

  it.each(vysledky)('%s', (subor, my) => {
    const zoznam = implementovane[subor.startsWith('ubl/') ? 'ubl' : 'cii'];
    const cakane = [...oficialne.get(subor)!].filter((x) => zoznam.has(x.split(' ')[0]!)).sort();
    expect([...my].sort()).toEqual(cakane);
  });

  it('exempts only files on which the official artefact stopped', () => {
    expect([...vynimky].filter((f) => !oficialne.get(f)?.has('ERROR'))).toEqual([]);
    expect(vynimky.size).toBeGreaterThan(0);
  });

  it('prints the share of official findings reproduced', () => {
    const pocty = { fatal: [0, 0], warning: [0, 0] };
    for (const [subor, my] of vysledky) {
      for (const x of oficialne.get(subor)!) {
        const p = pocty[x.endsWith(' fatal') ? 'fatal' : 'warning'];
        p[1]++;
        if (my.has(x)) p[0]++;
      }
    }
    const podiel = ([z, v]: number[]) => `${z} of ${v} (${(v ? (100 * z!) / v! : 100).toFixed(1)} %)`;
    console.log(
      `complete validation on ${vysledky.length} files: official fatal findings reproduced ${podiel(pocty.fatal)}, warnings ${podiel(pocty.warning)}`,
    );
    expect(pocty.fatal[1]).toBeGreaterThan(0);
  });
});
