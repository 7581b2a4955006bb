// Checked by the type check only (`tsc --noEmit`), never run: each `@ts-expect-error` line must
// fail to compile, and the check fails when one of them starts to compile.
import { pocuvaj, vyvolaj } from '../../../../ui/platforma/most';
import type { ObnovaHostitela, PolozkaZoznamu } from '../../../../ui/platforma/prikazyHostitela';

export async function spravnePouzitie(): Promise<void> {
  const zoznam: PolozkaZoznamu[] = await vyvolaj('zoznam_ciest', { cesty: ['/a'], rekurzivne: true });
  const pamat: number = await vyvolaj('pamat_stroja');
  const obnova: ObnovaHostitela | null = await vyvolaj('obnova');
  const priecinok: string | null = await vyvolaj('vyber_priecinok', { titulok: 'Cieľ', priecinok: '/x' });
  const subory: string[] = await vyvolaj('vyber_subory', {});
  await vyvolaj('prijem_skonceny', { cesty: ['/a'], uspesny: false });
  await vyvolaj('kopiruj_subory', { ciel: '/c', polozky: [{ zdroj: '/a', relativna: 'a' }] });
  pocuvaj('host://drag-drop', (p) => (p.paths ?? []).concat(zoznam.map((z) => z.cesta), subory, priecinok ?? [], String(pamat + (obnova?.pad ?? 0))));
}

export async function nespravneVolania(): Promise<void> {
  // @ts-expect-error: the host has no such command
  await vyvolaj('zmaz_subory', { cesty: ['/a'] });
  // @ts-expect-error: a required argument is missing
  await vyvolaj('zoznam_ciest', { cesty: ['/a'] });
  // @ts-expect-error: the command needs arguments
  await vyvolaj('druhy_ciest');
  // @ts-expect-error: a flag given as text
  await vyvolaj('prijem_skonceny', { cesty: ['/a'], uspesny: 'ano' });
  // @ts-expect-error: one path where a list is expected
  await vyvolaj('nacitaj_subory', { cesty: '/a' });
  // @ts-expect-error: an argument the command does not take
  await vyvolaj('ukaz_v_systeme', { cesta: '/a', vybrat: true });
  // @ts-expect-error: the command takes no arguments
  await vyvolaj('tlacit', { ticho: true });
  // @ts-expect-error: an item to copy without its target name
  await vyvolaj('kopiruj_subory', { ciel: '/c', polozky: [{ zdroj: '/a' }] });
  // @ts-expect-error: the bytes go under their own name
  await vyvolaj('zapis_subory', { ciel: '/c', subory: [{ relativna: 'a', data: new Uint8Array(1) }] });
  // @ts-expect-error: an event the host does not send
  pocuvaj('zatvorit-okno', () => undefined);
}

export async function nespravneOdpovede(): Promise<void> {
  // @ts-expect-error: the memory is a number of bytes
  const pamat: string = await vyvolaj('pamat_stroja');
  // @ts-expect-error: a cancelled dialog answers null
  const dlzka = (await vyvolaj('vyber_priecinok', {})).length;
  // @ts-expect-error: no restore answers null
  const pad = (await vyvolaj('obnova')).pad;
  // @ts-expect-error: a listed file has no bytes
  const data = (await vyvolaj('zoznam_ciest', { cesty: [], rekurzivne: false }))[0]?.data_b64;
  // @ts-expect-error: a dropped list comes as an object with its paths
  pocuvaj('host://drag-drop', (cesty: string[]) => cesty);
  void [pamat, dlzka, pad, data];
}
