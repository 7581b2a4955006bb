// Whether a document gets a PAY by square code, and the code itself.
import type { Doklad } from '../core/model';
import { jePrevod } from './ciselniky';
import { platnyIban } from './kontrola';
import { kodPayBySquare, type PlatobnyPrikaz } from './paybysquare';
import { qrSvg } from './qr';

export interface PlatobnyKod {
  /** The Base32 text the QR code carries. */
  payload: string;
  /** The drawing, 150 pixels square. */
  svg: string;
}

/** The payment order for a document, or nothing when it must not be paid by a transfer code. */
export function platobnyPrikaz(d: Doklad): PlatobnyPrikaz | undefined {
  const ucet = d.platba.ucty.find((u) => platnyIban(u.iban));
  if (!ucet || !ucet.iban) return undefined;
  if (d.mena !== 'EUR') return undefined;
  const suma = d.sumy.naUhradu ?? d.sumy.sDph;
  if (suma === undefined || !(suma > 0)) return undefined;
  if (d.druh === 'dobropis' || d.druh === 'dodaci') return undefined;
  const kod = d.platba.sposobKod;
  if (kod && !jePrevod(kod) && kod !== '1') return undefined;

  const prikaz: PlatobnyPrikaz = {
    iban: ucet.iban,
    suma,
    mena: 'EUR',
    poznamka: 'Faktura ' + d.cislo,
  };
  if (ucet.bic) prikaz.bic = ucet.bic;
  if (d.datumSplatnosti) prikaz.splatnost = d.datumSplatnosti;
  const vs = d.platba.vs || (/^[0-9]{1,10}$/.test(d.cislo) ? d.cislo : undefined);
  if (vs) prikaz.vs = vs;
  if (d.platba.ks) prikaz.ks = d.platba.ks;
  if (d.platba.ss) prikaz.ss = d.platba.ss;
  return prikaz;
}

/** The payment code of a document; any failure means no code, silently. */
export function platobnyQr(d: Doklad): PlatobnyKod | undefined {
  try {
    const prikaz = platobnyPrikaz(d);
    if (!prikaz) return undefined;
    const payload = kodPayBySquare(prikaz);
    return { payload, svg: qrSvg(payload, 150) };
  } catch {
    return undefined;
  }
}
