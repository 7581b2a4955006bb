// Sorted copies: the opened files copied into folders by year, month, counterparty or type.
// The originals are never moved or changed.
import { html, type Html } from '../../present/html';
import type { Akcia } from '../ramec/akcie';
import { hlasenieHotovo, otvorDialog, zavriDialog } from '../ramec/dialog';
import { zipBezKompresie } from './zipBezKompresie';
import { dnesUtc } from '../../present/kontrola';
import type { KopiaZDisku, SuborNaZapis } from '../platforma/platforma';
import { platforma } from '../platforma/zvolena';
import { bezpecnyNazov } from './nazvy';
import { priecinokFirmy, priecinokMesiaca, priecinokRoka } from './priecinky';
import { preloz } from '../slovnik';
import { stav, type Vstup, type Zaznam } from '../pracovisko/stav';
import { vyberNaAkciu } from '../pracovisko/zobrazene';

export type Schema = 'rokMesiac' | 'rokMesiacFirma' | 'rokFirma' | 'firmaRok' | 'typRokMesiac';

export const SCHEMY: readonly Schema[] = ['rokMesiac', 'rokMesiacFirma', 'rokFirma', 'firmaRok', 'typRokMesiac'];

const PRIECINKY_DRUHOV: Readonly<Record<string, string>> = {
  faktura: 'faktury',
  dobropis: 'dobropisy',
  zalohova: 'zalohove',
  dodaci: 'dodacie-listy',
};

function typ(z: Zaznam): string {
  const druh = z.doklad?.druh;
  return bezpecnyNazov(druh === undefined ? 'nerozpoznane' : (PRIECINKY_DRUHOV[druh] ?? druh), 60);
}

/** Where the entry's file goes under the chosen folder, "/" separated. */
export function cielovaCesta(z: Zaznam, schema: Schema): string {
  const casti: Record<Schema, string[]> = {
    rokMesiac: [priecinokRoka(z), priecinokMesiaca(z)],
    rokMesiacFirma: [priecinokRoka(z), priecinokMesiaca(z), priecinokFirmy(z)],
    rokFirma: [priecinokRoka(z), priecinokFirmy(z)],
    firmaRok: [priecinokFirmy(z), priecinokRoka(z)],
    typRokMesiac: [typ(z), priecinokRoka(z), priecinokMesiaca(z)],
  };
  return [...casti[schema], z.zdroj.nazov].join('/');
}

/** What a sorted copy does with each file of the chosen entries. */
export interface PlanKopie {
  /** Files on disk, copied by the host. */
  naKopiu: KopiaZDisku[];
  /** Files known only by their bytes (ZIP members, files a browser gave), written from them. */
  naZapis: Array<{ relativna: string; vstup: Vstup }>;
  /** Entries with no file behind them (the built-in sample), by name. */
  bezSuboru: string[];
  /** How many entries the files hold; more than the files when one holds several documents. */
  dokladov: number;
}

/**
 * One copy per file, however many documents it holds, placed by its first entry; under the host a
 * file with a path is copied from disk, every other one written from its bytes.
 */
export function planKopie(zaznamy: readonly Zaznam[], schema: Schema, vstupy: ReadonlyMap<number, Vstup>, zDisku: boolean): PlanKopie {
  const plan: PlanKopie = { naKopiu: [], naZapis: [], bezSuboru: [], dokladov: 0 };
  const videne = new Set<string | Vstup>();
  for (const z of zaznamy) {
    const vstup = vstupy.get(z.id);
    const cesta = zDisku ? z.zdroj.cesta : undefined;
    const kluc = cesta ?? vstup;
    if (kluc === undefined) {
      plan.bezSuboru.push(z.zdroj.nazov);
      continue;
    }
    plan.dokladov++;
    if (videne.has(kluc)) continue;
    videne.add(kluc);
    const relativna = cielovaCesta(z, schema);
    if (cesta !== undefined) plan.naKopiu.push({ zdroj: cesta, relativna });
    else plan.naZapis.push({ relativna, vstup: vstup! });
  }
  return plan;
}

const pocetSuborov = (p: PlanKopie): number => p.naKopiu.length + p.naZapis.length;

function otvorTriedenie(): void {
  const zDisku = platforma().kopirujSubory !== undefined;
  const plan = planKopie(vyberNaAkciu(), 'rokMesiac', stav.vstupy, zDisku);
  otvorDialog(html`<h2>${preloz('roztriedenie')}</h2>
<p class="muted">${preloz('roztriedeniePopis')}</p>
<p><b>${preloz('suboryNaKopiu', { n: pocetSuborov(plan), d: plan.dokladov })}</b></p>
<div class="triedenie-schemy">${SCHEMY.map(
    (s, i) => html`<label><input type="radio" name="schema" value="${s}"${i === 0 ? html` checked` : ''}> ${preloz('schema.' + s)}</label>`,
  )}</div>
<div class="modal-akcie"><button type="button" class="tlacidlo hlavne" data-akcia="triedenie-spusti">${preloz(
    zDisku ? 'vybratCiel' : 'vytvoritKopiu',
  )}</button></div>`);
}

function zvolenaSchema(): Schema {
  const v = document.querySelector<HTMLInputElement>('#modal input[name="schema"]:checked')?.value;
  return SCHEMY.find((s) => s === v) ?? 'rokMesiac';
}

/** The result lines: files copied, files left out and why; errors beyond the first ten are only counted. */
export function spravaVysledku(
  r: { skopirovane?: number; zapisane?: number; preskocene?: number; chyby: readonly string[] },
  plan?: PlanKopie,
): Html {
  const riadky: Html[] = [html`${preloz('skopirovane', { n: (r.skopirovane ?? 0) + (r.zapisane ?? 0) })}`];
  if (r.preskocene) riadky.push(html`${preloz('preskocene', { n: r.preskocene })}`);
  if (plan && plan.dokladov > pocetSuborov(plan)) {
    riadky.push(html`${preloz('viacDokladovVSubore', { n: pocetSuborov(plan), d: plan.dokladov })}`);
  }
  if (plan?.bezSuboru.length) {
    riadky.push(html`${preloz('bezSuboruNaKopiu', { n: plan.bezSuboru.length })}`);
    for (const n of plan.bezSuboru.slice(0, 10)) riadky.push(html`<small>${n}</small>`);
  }
  if (r.chyby.length > 0) {
    riadky.push(html`${preloz('chyby', { n: r.chyby.length })}`);
    for (const c of r.chyby.slice(0, 10)) riadky.push(html`<small>${c}</small>`);
  }
  return html`${riadky.map((r, i) => (i === 0 ? r : html`<br>${r}`))}`;
}

function rovnake(a: Uint8Array, b: Uint8Array): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

/**
 * The ZIP of a browser copy. Two members of one name would overwrite each other when unpacked,
 * so the ZIP treats them as the host treats files on disk: the same bytes again are left out,
 * different bytes get the first free "name (n).ext".
 */
export function zipKopie(subory: readonly SuborNaZapis[]): Uint8Array {
  const podlaCesty = new Map<string, Uint8Array>();
  const clenovia: Array<{ cesta: string; data: Uint8Array }> = [];
  for (const s of subory) {
    const cesta = s.relativna.replace(/\\/g, '/');
    const lomka = cesta.lastIndexOf('/');
    const priecinok = cesta.slice(0, lomka + 1);
    const meno = cesta.slice(lomka + 1);
    const bodka = meno.lastIndexOf('.');
    const [zaklad, pripona] = bodka > 0 ? [meno.slice(0, bodka), meno.slice(bodka)] : [meno, ''];
    for (let n = 1; ; n++) {
      const kandidat = n === 1 ? cesta : `${priecinok}${zaklad} (${n})${pripona}`;
      const existujuci = podlaCesty.get(kandidat);
      if (existujuci === undefined) {
        podlaCesty.set(kandidat, s.data);
        clenovia.push({ cesta: kandidat, data: s.data });
        break;
      }
      if (rovnake(existujuci, s.data)) break;
    }
  }
  return zipBezKompresie(clenovia);
}

async function spustiTriedenie(): Promise<void> {
  const schema = zvolenaSchema();
  const { kopirujSubory, zapisSubory } = platforma();
  const plan = planKopie(vyberNaAkciu(), schema, stav.vstupy, kopirujSubory !== undefined);
  zavriDialog();
  if (kopirujSubory) {
    const naZapis = plan.naZapis.map((s) => ({ relativna: s.relativna, nacitaj: s.vstup.nacitaj }));
    const r = await kopirujSubory(plan.naKopiu, preloz('titulok.triedeniePriecinok'), naZapis);
    if (r) hlasenieHotovo(spravaVysledku(r, plan), r);
    return;
  }
  const subory: SuborNaZapis[] = [];
  for (const s of plan.naZapis) {
    // A file that cannot be read again stops the run before anything is written.
    subory.push({ relativna: s.relativna, data: await s.vstup.nacitaj() });
  }
  const r = await zapisSubory(subory, `roztriedene-${dnesUtc()}.zip`, zipKopie, preloz('titulok.triedeniePriecinok'));
  if (r) hlasenieHotovo(spravaVysledku(r, plan), r);
}

export const akcieTriedenia: Readonly<Record<string, Akcia>> = {
  'triedenie-dialog': () => otvorTriedenie(),
  'triedenie-spusti': () => spustiTriedenie(),
};
