// The list filter: which entries pass, and the folded search text each entry is matched against.
import { dnesUtc } from '../../present/kontrola';
import { verdikt } from './verdikt';
import { mozneDuplikaty } from './duplikaty';
import { bezDiakritiky, klucProtistrany } from './protistrana';
import { reviziaPracoviska, stav, type Filter, type Zaznam } from './stav';

// Built once per entry: a keystroke then costs only substring tests.
const hladaneTexty = new WeakMap<Zaznam, string>();

/** The folded text a search is matched against: file name, number, parties, lines and notes. */
export function hladanyText(z: Zaznam): string {
  const ulozeny = hladaneTexty.get(z);
  if (ulozeny !== undefined) return ulozeny;
  const casti: (string | undefined)[] = [z.zdroj.nazov];
  const d = z.doklad;
  if (d) {
    const o = d.odberatel;
    casti.push(d.cislo, d.platba.vs, o.nazov, o.obchodnyNazov, o.ico, o.icDph, o.dic, o.adresa?.mesto);
    casti.push(d.dodavatel.nazov, d.dodavatel.ico, d.referencie.objednavka, d.dodanie?.strana?.nazov);
    for (const p of d.polozky) casti.push(p.nazov);
    casti.push(...d.poznamky);
  }
  const spojene = casti.filter((c): c is string => !!c).join('  ');
  // Plain ASCII has nothing to decompose; lower case alone folds it the same way, much faster.
  const text = /[^\x00-\x7f]/.test(spojene) ? bezDiakritiky(spojene) : spojene.toLowerCase();
  hladaneTexty.set(z, text);
  return text;
}

/** The search terms of a search text: trimmed, folded, split at white space. */
export function hladaneVyrazy(text: string): string[] {
  const t = bezDiakritiky(text.trim());
  return t ? t.split(/\s+/) : [];
}

const CHYBY_OBALU = new Set(['pdfBezFaktury', 'pdfSifrovany', 'isdocxNeplatny', 'isdocxBezFaktury']);

/** The dictionary key of the one line a PDF or package without a readable invoice says instead of its document. */
export function chybaObalu(z: Zaznam): string | undefined {
  return z.chyba !== undefined && CHYBY_OBALU.has(z.chyba) ? z.chyba : undefined;
}

/** The entry's value in the format filter: its document's format, a PDF with no readable invoice, or unknown. */
export function formatZaznamu(z: Zaznam): string {
  if (z.doklad) return z.doklad.format;
  if (z.chyba === 'pdfBezFaktury') return 'pdf-bez-faktury';
  if (z.chyba === 'pdfSifrovany') return 'pdf-sifrovane';
  return 'neznamy';
}

function maChybu(z: Zaznam): boolean {
  return z.chyba !== undefined || z.upozornenia.some((u) => u.uroven === 'chyba');
}

/** True when the entry is hit by the backup integrity filter: something differs, is missing or unlisted. */
export function maProblemZalohy(z: Zaznam): boolean {
  const m = z.zaloha;
  return !!m && (m.integrita !== 'ok' || (m.pdf !== undefined && m.pdf.integrita !== 'ok'));
}

function prejde(z: Zaznam, f: Filter, dnes: string, vyrazy: readonly string[], duplikaty: ReadonlyMap<Zaznam, number>): boolean {
  const d = z.doklad;
  const datum = d?.datumVystavenia ?? '';
  if (f.od !== undefined && (!datum || datum < f.od)) return false;
  if (f.do !== undefined && (!datum || datum > f.do)) return false;
  if (f.rok !== undefined && !datum.startsWith(f.rok)) return false;
  if (f.mesiac !== undefined && !datum.startsWith(f.mesiac)) return false;
  if (f.druh !== undefined && d?.druh !== f.druh) return false;
  if (f.format !== undefined && formatZaznamu(z) !== f.format) return false;
  if (f.mena !== undefined && d?.mena !== f.mena) return false;
  if (f.duplikat === 'ano' && !duplikaty.has(z)) return false;
  if (f.firma !== undefined && klucProtistrany(z) !== f.firma) return false;
  if (f.splatnost !== undefined) {
    if (!d?.datumSplatnosti) return false;
    if ((f.splatnost === 'uplynula') !== jePoSplatnosti(z, dnes)) return false;
  }
  if (f.sumaOd !== undefined || f.sumaDo !== undefined) {
    // Credit notes compare with their amount as stored, sign untouched.
    const suma = d?.sumy.sDph ?? d?.sumy.naUhradu;
    if (f.sumaOd !== undefined && (suma === undefined || suma < f.sumaOd)) return false;
    if (f.sumaDo !== undefined && (suma === undefined || suma > f.sumaDo)) return false;
  }
  if (f.smer !== undefined && z.zaloha?.smer !== f.smer) return false;
  if (f.integrita === 'problem' && !maProblemZalohy(z)) return false;
  if (f.stav === 'chyby' && !maChybu(z)) return false;
  if (f.stav === 'ok' && maChybu(z)) return false;
  if (f.validacia !== undefined && (!z.validacia || verdikt(z.validacia) !== f.validacia)) return false;
  if (f.pravidlo !== undefined && !z.validacia?.nalezy.some((n) => n.kod === f.pravidlo)) return false;
  if (vyrazy.length > 0) {
    const t = hladanyText(z);
    for (const v of vyrazy) if (!t.includes(v)) return false;
  }
  return true;
}

/** True when the due date has passed; due today is not yet overdue. */
export function jePoSplatnosti(z: Zaznam, dnes: string): boolean {
  const spl = z.doklad?.datumSplatnosti;
  return !!spl && spl < dnes;
}

/**
 * The entries that pass the filter, in input order; `dnes` decides what is overdue. Possible
 * duplicates are looked for among `vsetky`, by default the given entries.
 */
export function filtruj(zaznamy: readonly Zaznam[], filter: Filter, dnes: string = dnesUtc(), vsetky: readonly Zaznam[] = zaznamy): Zaznam[] {
  const vyrazy = hladaneVyrazy(filter.text);
  const duplikaty = filter.duplikat === 'ano' ? mozneDuplikaty(vsetky) : new Map<Zaznam, number>();
  return zaznamy.filter((z) => prejde(z, filter, dnes, vyrazy, duplikaty));
}

// The first search over tens of thousands of entries would build all their search texts at once;
// building them in small steps while the page is idle keeps that keystroke as fast as the rest.
const KROK_PRIPRAVY = 1000;
let priprava: { revizia: number; i: number } | undefined;

/** Builds the search texts of the workspace's entries in the background, a thousand at a time. */
export function pripravHladanie(): void {
  const revizia = reviziaPracoviska();
  if (priprava?.revizia === revizia) return;
  const uloha = { revizia, i: 0 };
  priprava = uloha;
  const zaznamy = stav.polozky;
  const krok = (): void => {
    // Entries that came or went since make a new revision, prepared by the next call.
    if (priprava !== uloha || reviziaPracoviska() !== revizia) return;
    const koniec = Math.min(zaznamy.length, uloha.i + KROK_PRIPRAVY);
    for (; uloha.i < koniec; uloha.i++) hladanyText(zaznamy[uloha.i]!);
    if (uloha.i < zaznamy.length) setTimeout(krok, 0);
  };
  setTimeout(krok, 0);
}
