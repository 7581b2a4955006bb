// A view restored by the host after its process died: the session's paths come back and one
// line says so. Host paths are opened as intakes the host keeps on the session's list.
import type { Akcia } from '../ramec/akcie';
import { vstupyZHostitela, vyvolaj } from '../platforma/most';
import { pridajVstupy } from './prijem';
import { oznam } from '../pohlady/oznamObnovy';
import { prekresli } from '../ramec/prekreslenie';

/** Opens host paths as one intake; answers the number of files listed. */
export async function otvorCestyHostitela(cesty: string[], rekurzivne: boolean): Promise<number> {
  await vyvolaj('prijem_zacaty', { cesty }).catch(() => undefined);
  let uspesny = false;
  try {
    const vstupy = await vstupyZHostitela(cesty, rekurzivne);
    await pridajVstupy(vstupy);
    uspesny = true;
    return vstupy.length;
  } finally {
    await vyvolaj('prijem_skonceny', { cesty, uspesny }).catch(() => undefined);
  }
}

/** Asks the host whether this page replaces one that died, and reopens what it should. */
export async function obnovPoPade(): Promise<void> {
  const o = await vyvolaj('obnova').catch(() => null);
  if (!o) return;
  const naPotvrdenie = o.pad === 1 ? [] : o.znovu;
  let otvorenych = 0;
  if (o.pad === 1 && o.znovu.length > 0) otvorenych = await otvorCestyHostitela(o.znovu, true).catch(() => 0);
  oznam.obnova = { otvorenych, znovu: naPotvrdenie, nedokoncene: o.nedokoncene };
  prekresli();
}

/** "Clear list": the host forgets the session's paths, and the notice goes. */
export function zabudniRelaciu(): void {
  oznam.obnova = undefined;
  vyvolaj('vycisti_relaciu').catch(() => undefined);
}

async function otvorZOznamu(ktore: 'znovu' | 'nedokoncene'): Promise<void> {
  if (!oznam.obnova) return;
  const cesty = oznam.obnova[ktore];
  oznam.obnova[ktore] = [];
  prekresli();
  const n = await otvorCestyHostitela(cesty, true);
  if (oznam.obnova) oznam.obnova.otvorenych += n;
  prekresli();
}

export const akcieObnovy: Readonly<Record<string, Akcia>> = {
  'obnova-znovu': () => otvorZOznamu('znovu'),
  'obnova-nedokoncene': () => otvorZOznamu('nedokoncene'),
  'obnova-zavriet': () => {
    oznam.obnova = undefined;
    prekresli();
  },
};
