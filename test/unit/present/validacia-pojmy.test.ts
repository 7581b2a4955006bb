// The business terms of each registered rule against the official rule texts: a rule whose text
// names BT-/BG- terms shows a term in the panel and the report, and only terms its text names.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { PRAVIDLA } from '../../../present/validacia/validacia';

const pravidla = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../../shared/validation/rules');

/** Terms each official assertion's text names, by rule id (a rule with several contexts gets them all). */
function pojmyOficialne(subory: readonly string[]): Map<string, Set<string>> {
  const pojmy = new Map<string, Set<string>>();
  for (const subor of subory) {
    const t = readFileSync(path.join(pravidla, subor), 'utf8').replace(/<!--[\s\S]*?-->/g, '');
    for (const m of t.matchAll(/<assert\b((?:[^>"]|"[^"]*")*)>([\s\S]*?)<\/assert>/g)) {
      const id = /\bid="([^"]+)"/.exec(m[1]!)?.[1];
      if (!id) continue;
      const z = pojmy.get(id) ?? new Set<string>();
      for (const p of m[2]!.matchAll(/\bB[TG]-\d+\b/g)) z.add(p[0]);
      pojmy.set(id, z);
    }
  }
  return pojmy;
}

describe('business terms of the rules', () => {
  // One EN 16931 rule is worded in both bindings, some terms only in one of them: both count.
  const oficialne = pojmyOficialne(['EN16931-UBL-validation-preprocessed.sch', 'EN16931-CII-validation-preprocessed.sch', 'PEPPOL-EN16931-UBL.sch']);

  it.each(['ubl', 'cii'] as const)('of %s: every rule whose official text names a term has one, and names none the text does not', (syntax) => {
    const chybajuce: string[] = [];
    const navyse: string[] = [];
    for (const p of PRAVIDLA[syntax]) {
      // The Slovak group has no official rule file; its terms come from the published table.
      if (p.sada === 'sk') continue;
      const o = oficialne.get(p.kod);
      expect(o, p.kod).toBeDefined();
      const nase = p.pojem ? p.pojem.split(', ') : [];
      if (o!.size > 0 && nase.length === 0) chybajuce.push(`${p.kod}: ${[...o!].join(', ')}`);
      // Where the text names none, the term comes from the element the rule checks (the code-list rules).
      if (o!.size > 0) for (const n of nase) if (!o!.has(n)) navyse.push(`${p.kod}: ${n}`);
    }
    expect(chybajuce).toEqual([]);
    expect(navyse).toEqual([]);
    // The EN 16931 business rules all name theirs.
    expect(PRAVIDLA[syntax].filter((p) => p.kod.startsWith('BR-') && !p.pojem).map((p) => p.kod)).toEqual([]);
  });
});
