// Our findings against the official validators' verdicts on the public sample corpus.
import { describe, expect, it } from 'vitest';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { dekodujBajty } from '../../../core/dekodovanie';
import { nacitajDoklady } from '../../../core/nacitanie';
import { skontrolujDoklad } from '../../../present/kontrola';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const korpus = path.resolve(repoRoot, '../shared/corpus');

/** Every EN 16931 and Peppol rule id the checks can report. */
function implementovanePravidla(): Set<string> {
  const ids = [
    ...Array.from({ length: 16 }, (_, i) => `BR-${String(i + 1).padStart(2, '0')}`),
    ...[21, 22, 23, 24, 25, 26, 27].map((n) => `BR-${n}`),
    'BR-61',
    'BR-CO-04',
    ...[10, 11, 12, 13, 14, 15, 16, 17, 18, 25].map((n) => `BR-CO-${n}`),
    'BR-Z-05',
    'BR-O-11',
    'PEPPOL-EN16931-R001',
    'PEPPOL-EN16931-R003',
    'PEPPOL-EN16931-R010',
    'PEPPOL-EN16931-R020',
  ];
  // -02 for the categories that need a seller VAT ID, -08 for all, -09/-10 for the exempt ones
  for (const rod of ['S', 'Z', 'E', 'AE', 'IC', 'G']) ids.push(`BR-${rod}-02`);
  for (const rod of ['S', 'Z', 'E', 'AE', 'IC', 'G', 'O', 'AF', 'AG', 'B']) ids.push(`BR-${rod}-08`);
  for (const rod of ['E', 'AE', 'IC', 'G', 'O']) ids.push(`BR-${rod}-09`, `BR-${rod}-10`);
  ids.push('BR-O-02');
  return new Set(ids);
}

/**
 * Known differences, one reason each. Key: file + " " + rule id; "+" we report what the official
 * rules do not, "-" the official rules report what we do not.
 */
const VYSVETLENE: Record<string, string> = {
  'cii/facturFrMinimum.xml BR-16 -': 'MINIMUM profile is exempt from "no lines" by design',
  'cii/Facture_FR_BASICWL.factur-x.xml BR-16 -': 'BASIC WL profile is exempt from "no lines" by design',
  'cii/facturFrMinimum.xml BR-CO-10 -': 'no lines: the line sum is compared only when there are counted lines',
  'cii/Facture_FR_BASICWL.factur-x.xml BR-CO-10 -': 'no lines: the line sum is compared only when there are counted lines',
  'cii/Facture_FR_BASICWL.factur-x.xml BR-S-08 -': 'no lines: the per-category base is compared only when there are counted lines',
  'cii/facturFrMinimum.xml BR-CO-13 -': 'no line total (BT-106): the net total is derived only from a present line total',
  'cii/facturFrMinimum.xml BR-CO-14 -': 'no breakdown: the VAT total is compared only with a non-empty breakdown',
  'cii/facturFrMinimum.xml BR-CO-18 +': 'the breakdown is required of every structured document, MINIMUM included; the official run did not report it here',
  'cii/facturFrMinimum.xml BR-CO-25 +':
    'amount due 470.15 with neither due date nor payment terms; the official CII run did not report it here',
  'cii/Extended___SubInvoiceLines_Kaffee_Bundle_Set_Bsp4__.xml BR-CO-10 -':
    'sub-lines outside the sums are not counted; the official rule adds every line',
  'cii/UC11_F202600022_EXTENDED_FX_CII_BT-X-589Only_on_GROUP_Line.xml BR-CO-10 -':
    'sub-lines outside the sums are not counted; the official rule adds every line',
  'cii/UC11_F202600022_EXTENDED_FX_CII_BT-X-589Only_on_GROUP_Line.xml BR-22 -': 'document with sub-lines: per-line mandatory rules skipped',
  'cii/UC11_F202600022_EXTENDED_FX_CII_BT-X-589Only_on_GROUP_Line.xml BR-23 -': 'document with sub-lines: per-line mandatory rules skipped',
  'cii/UC11_F202600022_EXTENDED_FX_CII_BT-X-589Only_on_GROUP_Line.xml BR-26 -': 'document with sub-lines: per-line mandatory rules skipped',
  'cii/UC11_F202600022_EXTENDED_FX_CII_BT-X-589Only_on_GROUP_Line.xml BR-CO-04 -': 'document with sub-lines: per-line mandatory rules skipped',
  'cii/UC11_F202600022_EXTENDED_FX_CII_BT-X-589Only_on_GROUP_Line.xml BR-27 -': 'a missing net price counts as 0, not as negative',
  'cii/ZUGFeRD2_EXTENDED_Warenrechnung.xml BR-27 -': 'a missing net price (the note-only line) counts as 0, not as negative',
  'cii/ZUGFeRD2_EXTENDED_Warenrechnung.xml BR-CO-12 -':
    'the logistics service charge (3.00) is read as a document charge, so the charge total matches',
  'cii/ZUGFeRD2_EXTENDED_Warenrechnung.xml BR-S-08 -':
    'the logistics service charge (3.00, S 19 %) belongs to the category base, which then matches',
  'cii/factur-x-extended.xml BR-CO-12 -':
    'the logistics service charge (15.00) is read as a document charge, so the charge total matches',
  'cii/factur-x-extended.xml BR-S-08 -':
    'the logistics service charge (15.00, S 19 %) belongs to the category base, which then matches',
  'ubl/GR-base-example-TaxRepresentative.xml BR-06 -':
    'no RegistrationName: the reader takes the PartyName as the seller name, so a name is present',
};

interface Verdikt {
  pravidla: Set<string>;
  hodnotitelne: boolean;
}

function nacitajVerdikty(): Map<string, Verdikt> {
  const riadky = readFileSync(path.join(korpus, 'expected-rules.tsv'), 'utf8').trim().split('\n').slice(1);
  const out = new Map<string, Verdikt>();
  for (const r of riadky) {
    const [subor, , pravidlo] = r.split('\t') as [string, string, string];
    if (!subor.startsWith('ubl/') && !subor.startsWith('cii/')) continue;
    const v = out.get(subor) ?? { pravidla: new Set<string>(), hodnotitelne: true };
    if (pravidlo === 'ERROR' || pravidlo === 'SKIPPED') v.hodnotitelne = false;
    else if (pravidlo !== 'OK') v.pravidla.add(pravidlo);
    out.set(subor, v);
  }
  return out;
}

describe('checks against the official verdicts on the corpus', () => {
  it('agree for every implemented rule, apart from the explained differences', () => {
    const implementovane = implementovanePravidla();
    const verdikty = nacitajVerdikty();
    const nesuhlasy: string[] = [];
    const poPravidle = new Map<string, { suhlas: number; my: number; oni: number }>();
    let porovnane = 0;
    let suhlasne = 0;
    let suborov = 0;

    for (const [subor, verdikt] of verdikty) {
      if (!verdikt.hodnotitelne) continue;
      const { text } = dekodujBajty(new Uint8Array(readFileSync(path.join(korpus, subor))));
      const vysledok = nacitajDoklady(text);
      expect(vysledok.doklady.length, subor).toBeGreaterThan(0);
      const doklad = vysledok.doklady[0]!;
      // far in the past: the overdue note carries no rule id anyway
      const nase = new Set(skontrolujDoklad(doklad, '2000-01-01').flatMap((u) => (u.kod ? [u.kod] : [])));
      const peppol = doklad.format === 'ubl' && /peppol/i.test(doklad.profil ?? '');
      suborov++;
      for (const id of implementovane) {
        if (id.startsWith('PEPPOL-') && !peppol) continue;
        const my = nase.has(id);
        const oni = verdikt.pravidla.has(id);
        porovnane++;
        const st = poPravidle.get(id) ?? { suhlas: 0, my: 0, oni: 0 };
        if (my === oni) {
          suhlasne++;
          st.suhlas++;
        } else {
          if (my) st.my++;
          else st.oni++;
          nesuhlasy.push(`${subor} ${id} ${my ? '+' : '-'}`);
        }
        poPravidle.set(id, st);
      }
    }

    const tabulka = [...poPravidle]
      .filter(([, s]) => s.my || s.oni)
      .map(([id, s]) => `  ${id.padEnd(22)} agree ${s.suhlas}, only ours ${s.my}, only official ${s.oni}`);
    console.log(
      `corpus checks: ${suborov} files, ${suhlasne}/${porovnane} rule pairs agree ` +
        `(${((100 * suhlasne) / porovnane).toFixed(2)} %)\n` +
        (tabulka.length ? `rules with differences:\n${tabulka.join('\n')}\n` : '') +
        (nesuhlasy.length ? `differences:\n  ${nesuhlasy.join('\n  ')}` : ''),
    );

    expect(suborov).toBeGreaterThan(50);
    expect(nesuhlasy.filter((n) => !(n in VYSVETLENE))).toEqual([]);
    // an explanation that no longer matches a difference hides a change in behaviour
    expect(Object.keys(VYSVETLENE).filter((n) => !nesuhlasy.includes(n))).toEqual([]);
  });

  it('run on every corpus document without failing, with no EN 16931 ids outside UBL and CII', () => {
    let dokladov = 0;
    for (const dir of ['ubl', 'cii', 'isdoc', 'pohoda', 'other']) {
      for (const meno of readdirSync(path.join(korpus, dir))) {
        const { text } = dekodujBajty(new Uint8Array(readFileSync(path.join(korpus, dir, meno))));
        for (const d of nacitajDoklady(text).doklady) {
          dokladov++;
          const zistenia = skontrolujDoklad(d, '2026-06-30');
          if (d.format !== 'ubl' && d.format !== 'cii') {
            expect(zistenia.filter((u) => u.kod?.startsWith('BR-')), `${dir}/${meno}`).toEqual([]);
          }
        }
      }
    }
    expect(dokladov).toBeGreaterThan(200);
  });
});
