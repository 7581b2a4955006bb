// The complete validation in words: the verdict, why a document cannot be validated, rule set names
// and each finding's message and hint, in the interface language.
import { textNalezu, type TextNalezu } from '../../present/validacia/spravy';
import type { Nalez, Sada } from '../../present/validacia/validacia';
import { pocetChyb, verdikt, type VysledokValidacie } from '../pracovisko/verdikt';
import { aktualnyJazyk, preloz, prelozChybuXml } from '../slovnik';

/** "cannot validate: …" with the reason in words; a parser message comes in the interface language. */
export function textNemozno(dovod: string): string {
  const d = dovod === 'syntax' || dovod === 'prazdny' ? preloz('val.dovod.' + dovod) : preloz('val.dovod.xml', { e: prelozChybuXml(dovod.replace(/^xml:/, '')) });
  return preloz('val.nemozno', { dovod: d });
}

/** Valid / invalid (n errors) / warnings only (n warnings) / cannot validate: … */
export function textVerdiktu(v: VysledokValidacie): string {
  const k = verdikt(v);
  if (k === 'nemozno') return textNemozno(v.nemozno!);
  if (k === 'neplatna') return preloz('val.neplatna', { n: pocetChyb(v) });
  if (k === 'varovania') return preloz('val.varovania', { n: v.nalezy.length });
  return preloz('val.platna');
}

export function nazovSady(s: Sada): string {
  return preloz('val.sada.' + s);
}

export function textNalezuVJazyku(n: Nalez): TextNalezu {
  return textNalezu(n, aktualnyJazyk());
}
