// The MK Soft invoice import file (type "FV"), encoded in Windows-1250.
import type { Doklad, RiadokDph } from '../../core/model';
import { kratkeCislo } from './cislo';
import { doCp1250 } from './doCp1250';
import { nazovKrajiny, orez } from './krajiny';
import { bezMedzier, datumMk, DEKLARACIA, prvok, sumaMk } from './mkSoft';

/**
 * Three VAT slots: the highest rate in slot 1, a rate of 5 or 10 in slot 2 and 19 in slot 3
 * while free, any other rate in the first free slot. Answers the slot rates (index 0 = slot 1).
 */
export function slotyDph(rozpis: readonly RiadokDph[]): Array<number | undefined> {
  const sadzby = [...new Set(rozpis.map((r) => r.sadzba).filter((s): s is number => s !== undefined && s > 0))].sort(
    (a, b) => b - a,
  );
  const sloty: Array<number | undefined> = [undefined, undefined, undefined];
  sadzby.forEach((s, i) => {
    let k = -1;
    if (i === 0) k = 0;
    else if ((s === 5 || s === 10) && sloty[1] === undefined) k = 1;
    else if (s === 19 && sloty[2] === undefined) k = 2;
    else k = sloty.findIndex((x) => x === undefined);
    if (k >= 0) sloty[k] = s;
  });
  return sloty;
}

function rekapitulacia(d: Doklad, sloty: ReadonlyArray<number | undefined>): string {
  let t = '';
  for (const r of d.rozpisDph) {
    if (r.sadzba === undefined || r.sadzba === 0) {
      t += prvok('bezdph0', sumaMk(r.zaklad));
      continue;
    }
    const k = sloty.indexOf(r.sadzba) + 1;
    t += prvok('bezdph' + k, sumaMk(r.zaklad)) + prvok('dph' + k, sumaMk(r.dan));
  }
  if (d.sumy.zaokruhlenie !== undefined && d.sumy.zaokruhlenie !== 0) t += prvok('zaokruhlenie', sumaMk(d.sumy.zaokruhlenie));
  return t;
}

function faktura(d: Doklad): string {
  const o = d.odberatel;
  const kod = o.adresa?.krajina;
  const domaci = kod === undefined || kod === 'SK';
  const cislo = d.cislo.replace(/\D/g, '');
  const sloty = slotyDph(d.rozpisDph);
  const dodanie = d.dodanie?.strana;
  const L2 = '\n\t\t';
  const L3 = '\n\t\t\t';

  let t = '\n\t<faktura>';
  t += L2 + prvok('pz', d.druh === 'zalohova' ? 'PX' : 'P') + prvok('typ', 'FV') + prvok('cislo', cislo) +
    (d.cislo !== '' && d.cislo !== cislo ? prvok('cislodf', d.cislo) : '');
  t += L2 + prvok('cisloopravy', d.referencie.predchadzajuce[0]?.cislo) + prvok('vsymbol', d.platba.vs) + prvok('ssymbol', d.platba.ss);
  t += L2 + prvok('datum', datumMk(d.datumVystavenia)) +
    prvok('datumdodania', datumMk(d.datumDodania ?? d.datumDanovy ?? d.datumVystavenia)) +
    prvok('datumsplatnosti', datumMk(d.datumSplatnosti));
  t += L2 + prvok('objednavka', d.referencie.objednavka) + prvok('text', o.nazov) + prvok('mena', d.mena) +
    (d.mena !== 'EUR' && d.kurz !== undefined ? prvok('kurz', kratkeCislo(d.kurz)) : '');
  t += L2 + '<odberatel>';
  t += L3 + (domaci ? prvok('ico', o.ico) + prvok('dic', o.dic) : prvok('regcislozahr', o.ico)) + prvok('icdph', o.icDph);
  t += L3 + prvok('nazov1', orez(o.nazov, 40)) + prvok('nazov2', orez(o.obchodnyNazov, 40)) + prvok('kontaktosoba', o.kontakt?.meno);
  t += L3 + prvok('ulica', orez(o.adresa?.riadky.filter((r) => r !== '').join(', '), 40)) + prvok('psc', bezMedzier(o.adresa?.psc)) +
    prvok('obec', o.adresa?.mesto) + prvok('stat', kod === undefined ? undefined : nazovKrajiny(kod)) + prvok('kodstatu', kod);
  t += L3 + prvok('telefon', o.kontakt?.telefon) + prvok('email', o.kontakt?.email);
  if (dodanie?.nazov) {
    t += L3 + '<prevadzka>' + prvok('nazov1', orez(dodanie.nazov, 40)) + prvok('nazov2', orez(dodanie.obchodnyNazov, 40)) +
      prvok('ulica', dodanie.adresa?.riadky[0]) + prvok('psc', bezMedzier(dodanie.adresa?.psc)) + prvok('obec', dodanie.adresa?.mesto) +
      '</prevadzka>';
  }
  t += L2 + '</odberatel>';
  t += L2 + sloty.map((s, i) => (s === undefined ? '' : prvok('pdph' + (i + 1), kratkeCislo(s)))).join('');
  t += L2 + '<rekapitulaciadph>' + rekapitulacia(d, sloty) + '</rekapitulaciadph>';
  t += '\n\t</faktura>';
  return t;
}

/** Delivery notes are left out; everything else becomes one `faktura` element. */
export function mkSoftFaktury(doklady: readonly Doklad[]): Uint8Array {
  let t = DEKLARACIA + '<data verzia="2">';
  for (const d of doklady) if (d.druh !== 'dodaci') t += faktura(d);
  t += '\r\n</data>\r\n';
  return doCp1250(t);
}
