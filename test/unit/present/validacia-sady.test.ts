// The official unit test sets: each set names one rule and holds small invoices,
// each expected to pass or fail that rule. Every set whose rule is implemented runs.
import { describe, expect, it } from 'vitest';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parsujXml, type XmlPrvok } from '../../../core/xml';
import { PRAVIDLA, validuj, type Syntax } from '../../../present/validacia/validacia';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const validacia = path.resolve(repoRoot, '../shared/validation');

const implementovane = (syntax: Syntax) => new Set(PRAVIDLA[syntax].map((p) => p.kod));

interface Sada {
  syntax: Syntax;
  /** Peppol sets: their invoices do not name Peppol, the rules apply all the same. */
  peppol: boolean;
  subor: string;
  pravidlo: string;
  text: string;
  testy: Array<{ popis: string; zlyha: boolean; doklad: XmlPrvok }>;
}

function nacitajSady(priecinky: Array<[string, Syntax, boolean?]>): Sada[] {
  const sady: Sada[] = [];
  for (const [p, syntax, peppol] of priecinky) {
    const dir = path.join(validacia, p);
    for (const f of readdirSync(dir).sort()) {
      const text = readFileSync(path.join(dir, f), 'utf8');
      const v = parsujXml(text);
      if (!v.dok) throw new Error(`${f}: ${v.chyba}`);
      const koren = v.dok.koren;
      const rozsah = koren.deti.find((d) => d.nazov === 'assert')?.deti.find((d) => d.nazov === 'scope');
      const pravidlo = String(rozsah?.obsah[0] ?? '').trim();
      const testy = koren.deti
        .filter((d) => d.nazov === 'test')
        .map((t, i) => {
          const a = t.deti.find((d) => d.nazov === 'assert')!;
          const vysledok = a.deti.find((d) => d.nazov === 'success' || d.nazov === 'error' || d.nazov === 'warning')!;
          const popis = String(a.deti.find((d) => d.nazov === 'description')?.obsah[0] ?? '').trim();
          return { popis: `#${i + 1} ${popis}`, zlyha: vysledok.nazov !== 'success', doklad: t.deti.find((d) => d.nazov !== 'assert')! };
        });
      sady.push({ syntax, peppol: peppol ?? false, subor: `${p}/${f}`, pravidlo, text, testy });
    }
  }
  return sady;
}

const sady = nacitajSady([
  ['tests/cen/Invoice-unit-UBL', 'ubl'],
  ['tests/cen/CreditNote-unit-UBL', 'ubl'],
  ['tests/cen/cii', 'cii'],
  ['tests/peppol/unit-UBL-PEPPOL', 'ubl', true],
]);
const spustene = sady.filter((s) => implementovane(s.syntax).has(s.pravidlo));

describe('official unit test sets', () => {
  it.each(spustene.map((s) => [s.subor, s] as const))('%s', (_, sada) => {
    const zle: string[] = [];
    for (const t of sada.testy) {
      const nalezy = validuj(t.doklad, sada.text, { peppol: sada.peppol }).nalezy.filter((n) => n.kod === sada.pravidlo);
      if ((nalezy.length > 0) !== t.zlyha) zle.push(`${t.popis}: expected ${t.zlyha ? 'failure' : 'success'}`);
    }
    expect(zle).toEqual([]);
  });

  it('runs every set of an implemented rule and reports the sets still waiting', () => {
    const cakajuce = sady.filter((s) => !implementovane(s.syntax).has(s.pravidlo)).map((s) => `${s.syntax}:${s.pravidlo}`);
    console.log(`unit test sets: ${spustene.length} of ${sady.length} run; waiting: ${[...new Set(cakajuce)].join(' ')}`);
    expect(spustene.length).toBeGreaterThan(0);
  });
});

describe('registered rules', () => {
  it.each([
    ['ubl', ['rules/EN16931-UBL-validation-preprocessed.sch', 'rules/PEPPOL-EN16931-UBL.sch']],
    ['cii', ['rules/EN16931-CII-validation-preprocessed.sch']],
  ] as const)('of %s carry the flag the official rule files give them', (syntax, subory) => {
    const oficialne = new Map<string, string>();
    for (const subor of subory) {
      const t = readFileSync(path.join(validacia, subor), 'utf8').replace(/<!--[\s\S]*?-->/g, '');
      for (const m of t.matchAll(/<assert\b((?:[^>"]|"[^"]*")*)>/g)) {
        const id = /\bid="([^"]+)"/.exec(m[1]!)?.[1];
        const flag = /\bflag="([^"]+)"/.exec(m[1]!)?.[1];
        if (id && flag) oficialne.set(id, flag);
      }
    }
    // The Slovak group has no official rule file; its rules are warnings until severities are published.
    expect(PRAVIDLA[syntax].filter((p) => p.sada === 'sk' && p.zavaznost !== 'warning')).toEqual([]);
    const rozdiely = PRAVIDLA[syntax]
      .filter((p) => p.sada !== 'sk' && oficialne.get(p.kod) !== p.zavaznost)
      .map((p) => `${p.kod}: ${p.zavaznost} vs ${oficialne.get(p.kod) ?? 'no such rule'}`);
    expect(rozdiely).toEqual([]);
  });
});
