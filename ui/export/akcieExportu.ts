// The seven export actions: the document list and the address book, built in memory and
// saved through the host's save dialog or as a download.
import type { Akcia } from '../ramec/akcie';
import { aktualnyAdresar } from '../pohlady/adresar';
import { dnesUtc } from '../../present/kontrola';
import { ulozSOznamom } from '../ramec/oznam';
import { vyberNaAkciu } from '../pracovisko/zobrazene';
import { doCp1250 } from './doCp1250';
import { mkSoftAdresy } from './mkSoftAdresy';
import { mkSoftFaktury } from './mkSoftFaktury';
import { naCsv } from './naCsv';
import { sBom } from './sBom';
import { SIRKY_ADRIES, tabulkaAdries } from './tabulkaAdries';
import { tabulkaDokladov } from './tabulkaDokladov';
import { zosit } from './zosit';

export const TYP_XLSX = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';

/** A cancelled save dialog writes nothing and shows nothing. */
function uloz(nazov: string, bajty: Uint8Array, typ: string): Promise<void> {
  return ulozSOznamom(nazov, bajty, typ, 'export');
}

export const akcieExportu: Readonly<Record<string, Akcia>> = {
  'export-csv': () => uloz(`doklady-${dnesUtc()}.csv`, sBom(naCsv(tabulkaDokladov(vyberNaAkciu()))), 'text/csv'),
  'export-xlsx': () => uloz(`doklady-${dnesUtc()}.xlsx`, zosit([{ nazov: 'Doklady', riadky: tabulkaDokladov(vyberNaAkciu()) }]), TYP_XLSX),
  'export-mksoft': () => {
    const doklady = vyberNaAkciu().flatMap((z) => (z.doklad && !z.doklad.neuplny ? [z.doklad] : []));
    return uloz(`faktury-mksoft-${dnesUtc()}.xml`, mkSoftFaktury(doklady), 'application/xml');
  },
  'adr-csv': () => uloz(`adresar-utf8-${dnesUtc()}.csv`, sBom(naCsv(tabulkaAdries(aktualnyAdresar()))), 'text/csv'),
  'adr-csv1250': () => uloz(`adresar-win1250-${dnesUtc()}.csv`, doCp1250(naCsv(tabulkaAdries(aktualnyAdresar()))), 'text/csv'),
  'adr-xlsx': () =>
    uloz(`adresar-${dnesUtc()}.xlsx`, zosit([{ nazov: 'Adresar', riadky: tabulkaAdries(aktualnyAdresar()), sirky: SIRKY_ADRIES }]), TYP_XLSX),
  'adr-mksoft': () => uloz(`adresar-mksoft-${dnesUtc()}.xml`, mkSoftAdresy(aktualnyAdresar()), 'application/xml'),
};
