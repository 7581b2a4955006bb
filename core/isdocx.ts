// ISDOC packages (.isdocx): a ZIP whose manifest.xml names the invoice (maindocument) and its
// supplements (supplementslist). The package is one document; the other files are its
// attachments. Members come already unpacked (and bounded) by the ZIP reader.
import { bajtyNaBase64 } from './base64';
import { dekodujBajty } from './dekodovanie';
import type { Priloha } from './model';
import { nacitajDoklady, type VysledokNacitania } from './nacitanie';
import { atributZ, deti, najdi } from './pristup';
import { parsujXml } from './xml';

export interface ClenBalika {
  /** Path inside the package, "/" separated. */
  cesta: string;
  data: Uint8Array;
}

export interface BalikIsdoc {
  /** The invoice member and the loader's reading of it, its attachments added. */
  hlavny?: { clen: ClenBalika; vysledok: VysledokNacitania; kodovanie: string };
  /** Supplements the manifest names that the package lacks. */
  chybajuce: string[];
  /** Why no invoice came out: "manifest" (none or unreadable) or "hlavny" (the file it names is missing). */
  chyba?: 'manifest' | 'hlavny';
}

const MIME: Record<string, string> = {
  pdf: 'application/pdf',
  xml: 'application/xml',
  isdoc: 'application/xml',
  png: 'image/png',
  jpg: 'image/jpeg',
  jpeg: 'image/jpeg',
  txt: 'text/plain',
  csv: 'text/csv',
};

function normalizuj(cesta: string): string {
  return cesta.replace(/\\/g, '/').replace(/^\.?\//, '');
}

export function citajIsdocx(clenovia: ClenBalika[]): BalikIsdoc {
  const podlaCesty = new Map(clenovia.map((c) => [normalizuj(c.cesta).toLowerCase(), c]));
  const manifest = podlaCesty.get('manifest.xml');
  const p = manifest && parsujXml(dekodujBajty(manifest.data).text);
  if (!p?.dok) return { chybajuce: [], chyba: 'manifest' };
  const koren = p.dok.koren;
  const menoHlavneho = atributZ(najdi(koren, 'maindocument'), '', 'filename');
  const hlavny = menoHlavneho === undefined ? undefined : podlaCesty.get(normalizuj(menoHlavneho).toLowerCase());
  if (!hlavny) return { chybajuce: [], chyba: menoHlavneho === undefined ? 'manifest' : 'hlavny' };

  const { text, kodovanie } = dekodujBajty(hlavny.data);
  const vysledok = nacitajDoklady(text);
  const chybajuce: string[] = [];
  const prilohy: Priloha[] = [];
  const pouzite = new Set([manifest, hlavny]);
  const pridaj = (c: ClenBalika): void => {
    pouzite.add(c);
    const nazov = normalizuj(c.cesta);
    const p: Priloha = { nazovSuboru: nazov, data: bajtyNaBase64(c.data) };
    const mime = MIME[nazov.slice(nazov.lastIndexOf('.') + 1).toLowerCase()];
    if (mime) p.mime = mime;
    prilohy.push(p);
  };
  for (const s of deti(najdi(koren, 'supplementslist'), 'supplement')) {
    const meno = atributZ(s, '', 'filename');
    if (meno === undefined) continue;
    const c = podlaCesty.get(normalizuj(meno).toLowerCase());
    if (c && !pouzite.has(c)) pridaj(c);
    else if (!c) chybajuce.push(meno);
  }
  // Files the manifest forgot to list still belong to the package.
  for (const c of clenovia) if (!pouzite.has(c)) pridaj(c);
  for (const d of vysledok.doklady) d.prilohy.push(...prilohy);
  return { hlavny: { clen: hlavny, vysledok, kodovanie }, chybajuce };
}
