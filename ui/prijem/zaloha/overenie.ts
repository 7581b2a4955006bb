// Verification of a backup: every listed file against its SHA-256, and metadata for its XML entries.
import type { CakajucaZaloha, Integrita, SuhrnZalohy, ZalohaZaznamu } from '../../pracovisko/stav';

export interface VysledokOverenia {
  suhrn: SuhrnZalohy;
  /** Backup metadata by full normalized path (`koren`/path, or the path alone at the top). */
  subory: Map<string, ZalohaZaznamu>;
}

const HEX = Array.from({ length: 256 }, (_, i) => i.toString(16).padStart(2, '0'));

/** SHA-256 as 64 lower-case hexadecimal digits. */
export async function sha256Hex(bajty: Uint8Array): Promise<string> {
  // digest wants a plain ArrayBuffer view; a view over a shared or larger buffer is copied.
  const vstup = bajty.buffer instanceof ArrayBuffer ? (bajty as Uint8Array<ArrayBuffer>) : new Uint8Array(bajty);
  const h = new Uint8Array(await crypto.subtle.digest('SHA-256', vstup));
  let out = '';
  for (const b of h) out += HEX[b];
  return out;
}

function zaznamObjektu(v: unknown): Record<string, unknown> {
  return typeof v === 'object' && v !== null && !Array.isArray(v) ? (v as Record<string, unknown>) : {};
}

const FAKTURA = /\.(xml|isdoc)$/i;

export async function overZalohu(z: CakajucaZaloha): Promise<VysledokOverenia> {
  const { index, koren, vsetky } = z;
  const suhrn: SuhrnZalohy = {
    firma: index.firma ?? '',
    dokladov: index.doklady.length,
    suborov: 0,
    ok: 0,
    zmenene: [],
    chybajuce: [],
    mimoIndexu: 0,
  };
  if (index.od !== undefined) suhrn.od = index.od;
  if (index.do !== undefined) suhrn.do = index.do;
  if (index.vytvorene !== undefined) suhrn.vytvorene = index.vytvorene;

  const plna = (cesta: string): string => (koren ? koren + '/' + cesta : cesta);
  const subory = new Map<string, ZalohaZaznamu>();
  const uvedene = new Set<string>();

  for (const dokladIndexu of index.doklady) {
    const doklad = zaznamObjektu(dokladIndexu);
    const zoznam = Array.isArray(doklad.subory) ? doklad.subory : [];
    let xml: ZalohaZaznamu | undefined;
    let pdf: { cesta: string; integrita: Integrita } | undefined;
    let prvaXml: string | undefined;
    for (const suborIndexu of zoznam) {
      const s = zaznamObjektu(suborIndexu);
      const cesta = typeof s.cesta === 'string' ? s.cesta : '';
      suhrn.suborov++;
      uvedene.add(cesta);

      let integrita: Integrita = 'chyba';
      const vstup = vsetky.get(cesta);
      if (vstup) {
        try {
          // One file after another: each hash is awaited, so the page keeps answering in between.
          const hash = await sha256Hex(await vstup.nacitaj());
          integrita = hash === s.sha256 ? 'ok' : 'zmena';
        } catch {
          integrita = 'chyba';
        }
      }
      if (integrita === 'ok') suhrn.ok++;
      else if (integrita === 'zmena') suhrn.zmenene.push(cesta);
      else suhrn.chybajuce.push(cesta);

      if (s.typ === 'xml') {
        prvaXml ??= cesta;
        xml = { integrita };
        if (doklad.smer === 'odoslane' || doklad.smer === 'prijate') xml.smer = doklad.smer;
        if (typeof doklad.stav === 'string') xml.stav = doklad.stav;
        if (typeof s.sha256 === 'string') xml.sha256 = s.sha256;
      } else {
        pdf = { cesta, integrita };
      }
    }
    if (xml && prvaXml !== undefined) {
      if (pdf) xml.pdf = pdf;
      subory.set(plna(prvaXml), xml);
    }
  }

  for (const kluc of vsetky.keys()) {
    if (!FAKTURA.test(kluc) || kluc.startsWith('.') || uvedene.has(kluc)) continue;
    suhrn.mimoIndexu++;
    subory.set(plna(kluc), { integrita: 'mimo' });
  }
  return { suhrn, subory };
}
