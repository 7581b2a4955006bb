// What an intake worker does, wherever it runs: reading a chunk of files into entries, or the
// complete validation of entries already in the workspace.
import { dekodujBajty } from '../../core/dekodovanie';
import { ZasobaPoli } from '../../core/xmlPloche';
import { validuj } from '../../present/validacia/validacia';
import type { StrucnaValidacia } from '../pracovisko/stav';
import type { Uloha, VysledokSuboru } from './spravyPracovnika';
import { spracujUlohu } from './zaznamy';

// Texts are validated one after another and no tree outlives its validation, so the reader may reuse
// its memory; only for texts up to a size, so a worker does not keep a large document's worth for good.
const ZASOBA = new ZasobaPoli();
const NAJVIAC_DO_ZASOBY = 1 << 20;

/** Only what a finding needs outside the validation panel, so each entry keeps little memory. */
export function strucnaValidacia(text: string): StrucnaValidacia {
  let v;
  try {
    v = validuj(text, undefined, text.length <= NAJVIAC_DO_ZASOBY ? { zasoba: ZASOBA } : {});
  } catch (e) {
    // A fault of the engine on one document is its verdict, not the end of the whole pass.
    return { platna: false, nalezy: [], nemozno: e instanceof Error ? e.message : String(e) };
  }
  const out: StrucnaValidacia = {
    platna: v.platna,
    nalezy: v.nalezy.map((n) => (n.riadok === undefined ? { kod: n.kod, zavaznost: n.zavaznost } : { kod: n.kod, zavaznost: n.zavaznost, riadok: n.riadok })),
  };
  if (v.nemozno !== undefined) out.nemozno = v.nemozno;
  return out;
}

/** The short validation of each entry's content: its text, or its file's bytes decoded as intake did. */
export function overObsahy(obsahy: ReadonlyArray<Uint8Array | string>): StrucnaValidacia[] {
  return obsahy.map((o) => strucnaValidacia(typeof o === 'string' ? o : dekodujBajty(o).text));
}

export function vykonajUlohu(u: Uloha): VysledokSuboru[] | StrucnaValidacia[] {
  return 'obsahy' in u ? overObsahy(u.obsahy) : spracujUlohu(u);
}
