// Document kind from a UNTDID 1001 type code.
import type { Druh } from './model';

const DOBROPIS = new Set(['381', '261', '262', '296', '308', '396', '532', '458']);
const VRUBOPIS = new Set(['383', '80', '84', '527']);

export function druhZTypKodu(typKod: string | undefined, dobropis = false): Druh {
  if (dobropis) return 'dobropis';
  if (typKod === undefined) return 'faktura';
  if (DOBROPIS.has(typKod)) return 'dobropis';
  if (VRUBOPIS.has(typKod)) return 'vrubopis';
  if (typKod === '384') return 'opravna';
  if (typKod === '386' || typKod === '325') return 'zalohova';
  if (typKod === '389') return 'samozdanenie';
  return 'faktura';
}
