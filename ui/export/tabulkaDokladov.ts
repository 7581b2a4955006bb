// The document list as a table: one header row and one row of 29 cells per entry.
import { nazovFormatu } from '../../core/nazovFormatu';
import { protistrana } from '../pracovisko/protistrana';
import { preloz } from '../slovnik';
import type { Zaznam } from '../pracovisko/stav';
import type { Riadok } from './tabulka';

export const HLAVICKA_DOKLADOV = [
  'Subor', 'Typ', 'Cislo', 'VS', 'DatumVystavenia', 'DatumDodania', 'DatumSplatnosti',
  'Odberatel', 'OdberatelICO', 'OdberatelDIC', 'OdberatelICDPH', 'OdberatelMesto',
  'Dodavatel', 'DodavatelICO', 'Mena', 'BezDPH', 'DPH', 'SDPH', 'Uhradene', 'KUhrade',
  'Objednavka', 'Format', 'Chyby', 'Smer', 'Protistrana', 'ProtistranaICO', 'ProtistranaDIC',
  'ProtistranaICDPH', 'Neporusenost',
] as const;

function riadokZaznamu(z: Zaznam): Riadok {
  const d = z.doklad;
  const o = d?.odberatel;
  const p = protistrana(z);
  const chyby = z.upozornenia.filter((u) => u.uroven === 'chyba').length;
  const smer = z.zaloha?.smer;
  return [
    z.zdroj.relativna ?? z.zdroj.nazov,
    d ? preloz('druh.' + d.druh) : undefined,
    d?.cislo,
    d?.platba.vs,
    d?.datumVystavenia,
    d?.datumDodania,
    d?.datumSplatnosti,
    o?.nazov,
    o?.ico,
    o?.dic,
    o?.icDph,
    o?.adresa?.mesto,
    d?.dodavatel.nazov,
    d?.dodavatel.ico,
    d?.mena,
    d?.sumy.bezDph,
    d?.sumy.dph,
    d?.sumy.sDph,
    d?.sumy.uhradene,
    d?.sumy.naUhradu,
    d?.referencie.objednavka,
    d ? nazovFormatu(d) : z.chyba,
    chyby > 0 ? chyby : undefined,
    smer ? preloz(smer === 'odoslane' ? 'zaloha.odoslana' : 'zaloha.prijata') : undefined,
    p?.nazov,
    p?.ico,
    p?.dic,
    p?.icDph,
    z.zaloha ? preloz('zaloha.integrita.' + z.zaloha.integrita) : undefined,
  ];
}

/** Amounts as stored: a credit note keeps its sign. */
export function tabulkaDokladov(zaznamy: readonly Zaznam[]): Riadok[] {
  return [[...HLAVICKA_DOKLADOV], ...zaznamy.map(riadokZaznamu)];
}
