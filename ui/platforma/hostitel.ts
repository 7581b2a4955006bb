// The desktop host as the page's platform: its dialogs, writing and copying into folders,
// revealing, printing and the desktop's applications, all through the host's commands.
import { bajtyNaBase64 } from '../../core/base64';
import { priecinokCesty, zapamatajPriecinok, zapamatanyPriecinok, type Ucel } from './miesta';
import { pripojHostitela, vstupyZHostitela, vyvolaj } from './most';
import { preloz } from '../slovnik';
import type { KopiaZBajtov, KopiaZDisku, Platforma, Prijemca, SuborNaZapis, VysledokKopie, VysledokZapisu } from './platforma';
import type { SuborBase64 } from './prikazyHostitela';

const DAVKA_ZAPISU = 100;

// Each dialog opens where the last one of its purpose was answered.
function zaciatok(ucel: Ucel): { priecinok?: string } {
  const priecinok = zapamatanyPriecinok(ucel);
  return priecinok ? { priecinok } : {};
}

/** The host's open-files dialog; cancelling gives an empty list. */
export async function vyberSubory(): Promise<string[]> {
  const cesty = await vyvolaj('vyber_subory', zaciatok('otvorit'));
  if (cesty[0]) zapamatajPriecinok('otvorit', priecinokCesty(cesty[0]));
  return cesty;
}

/** The host's folder dialog, titled for what the folder is for: opening it, or writing into it; null when cancelled. */
export async function vyberPriecinok(titulok: string, ucel: 'priecinok' | 'ciel' = 'priecinok'): Promise<string | null> {
  const cesta = await vyvolaj('vyber_priecinok', { titulok, ...zaciatok(ucel) });
  if (cesta !== null) zapamatajPriecinok(ucel, cesta);
  return cesta;
}

/** The host's save dialog; the saved path, or null when the user cancelled. */
export async function ulozSubor(nazov: string, bajty: Uint8Array, ucel: 'ulozit' | 'export' = 'ulozit'): Promise<string | null> {
  const cesta = await vyvolaj('uloz_subor', {
    navrhNazvu: nazov,
    dataB64: bajtyNaBase64(bajty),
    ...zaciatok(ucel),
  });
  if (cesta === null) return null;
  zapamatajPriecinok(ucel, priecinokCesty(cesta));
  return cesta;
}

/** Undefined when the desktop's default application opened the file, else the reason (no application registered, say). */
async function otvorVAplikacii(nazov: string, bajty: Uint8Array): Promise<string | undefined> {
  try {
    await vyvolaj('otvor_v_aplikacii', { nazov, dataB64: bajtyNaBase64(bajty) });
    return undefined;
  } catch (e) {
    return e instanceof Error ? e.message : String(e);
  }
}

function ukazVSysteme(cesta: string): void {
  vyvolaj('ukaz_v_systeme', { cesta }).catch(() => undefined);
}

/** Writes many files into a chosen folder in chunks of 100 and reveals it; undefined when cancelled. */
export async function zapisSubory(subory: SuborNaZapis[], titulok: string): Promise<VysledokZapisu | undefined> {
  const ciel = await vyberPriecinok(titulok, 'ciel');
  if (ciel === null) return undefined;
  const vysledok: VysledokZapisu = { zapisane: 0, chyby: [], ciel };
  for (let i = 0; i < subory.length; i += DAVKA_ZAPISU) {
    const kus = subory.slice(i, i + DAVKA_ZAPISU).map((s) => ({ relativna: s.relativna, data_b64: bajtyNaBase64(s.data) }));
    const r = await vyvolaj('zapis_subory', { ciel, subory: kus });
    vysledok.zapisane += r.zapisane;
    vysledok.chyby.push(...r.chyby);
  }
  ukazVSysteme(ciel);
  return vysledok;
}

/**
 * Copies files on disk into a chosen folder and writes the others (ZIP members, files given
 * without a path) there from their bytes, read a chunk at a time. Undefined when cancelled.
 */
export async function kopirujSubory(
  polozky: KopiaZDisku[],
  titulok: string,
  naZapis: readonly KopiaZBajtov[] = [],
): Promise<(VysledokKopie & { zapisane: number }) | undefined> {
  const ciel = await vyberPriecinok(titulok, 'ciel');
  if (ciel === null) return undefined;
  const r = polozky.length
    ? { ...(await vyvolaj('kopiruj_subory', { ciel, polozky })), zapisane: 0 }
    : { skopirovane: 0, preskocene: 0, chyby: [], zapisane: 0 };
  for (let i = 0; i < naZapis.length; i += DAVKA_ZAPISU) {
    const kus: SuborBase64[] = [];
    for (const s of naZapis.slice(i, i + DAVKA_ZAPISU)) {
      try {
        kus.push({ relativna: s.relativna, data_b64: bajtyNaBase64(await s.nacitaj()) });
      } catch (e) {
        r.chyby.push(`${s.relativna}: ${e instanceof Error ? e.message : String(e)}`);
      }
    }
    if (!kus.length) continue;
    // A copy made again finds its files there: the same bytes are skipped, as copied files are.
    const z = await vyvolaj('zapis_subory', { ciel, subory: kus, preskocRovnake: true });
    r.zapisane += z.zapisane;
    r.preskocene += z.preskocene;
    r.chyby.push(...z.chyby);
  }
  ukazVSysteme(ciel);
  return { ...r, ciel };
}

async function tlac(): Promise<void> {
  try {
    await vyvolaj('tlacit');
  } catch {
    // The host could not print this page: the page's own print still can.
    window.print();
  }
}

export function platformaHostitela(): Platforma {
  let prijemca: Prijemca | undefined;
  return {
    spusti: (p) => {
      prijemca = p;
      pripojHostitela((cesty) => {
        p.odovzdane(cesty).catch(() => undefined);
      });
      p.obnov().catch(() => undefined);
    },
    otvorSubory: async () => {
      const cesty = await vyberSubory();
      if (cesty.length === 0) return;
      await prijemca?.vybrane(cesty.map((cesta) => ({ cesta, druh: 'subor' })));
    },
    otvorPriecinok: async () => {
      const cesta = await vyberPriecinok(preloz('titulok.otvorPriecinok'));
      if (cesta === null) return;
      await prijemca?.vybrane([{ cesta, druh: 'priecinok' }]);
    },
    // The window reports dropped paths itself.
    pustene: () => undefined,
    ulozSubor: (nazov, bajty, _typ, ucel) => ulozSubor(nazov, bajty, ucel),
    zapisSubory: (subory, _nazovZip, _zip, titulok) => zapisSubory(subory, titulok),
    tlac,
    pamatStroja: () => vyvolaj('pamat_stroja').catch(() => undefined),
    pracovniciPrijmu: true,
    kopirujSubory,
    ukazVSysteme,
    otvorVAplikacii,
    otvorWeb: (jazyk) => vyvolaj('otvor_web', { jazyk }).then(() => undefined, () => undefined),
    cesty: {
      druhy: (cesty) => vyvolaj('druhy_ciest', { cesty }),
      vstupy: vstupyZHostitela,
    },
  };
}
