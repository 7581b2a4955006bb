// Sorted copies: the opened files copied into folders by year, month, counterparty or type.
// The originals are never moved or changed.
import { html, type Html } from '../present/html';
import type { Akcia } from './akcie';
import { hlasenieHotovo, otvorDialog, zavriDialog } from './dialog';
import { zipBezKompresie } from './export/zipBezKompresie';
import { dnesUtc } from './filter';
import { kopirujSubory, podHostitelom, zapisSubory, type PolozkaKopie, type SuborNaZapis } from './most';
import { bezpecnyNazov } from './nazvy';
import { protistrana } from './protistrana';
import { preloz } from './slovnik';
import { stav, type Zaznam } from './stav';
import { vyberNaAkciu } from './zobrazene';

export type Schema = 'rokMesiac' | 'rokMesiacFirma' | 'rokFirma' | 'firmaRok' | 'typRokMesiac';

export const SCHEMY: readonly Schema[] = ['rokMesiac', 'rokMesiacFirma', 'rokFirma', 'firmaRok', 'typRokMesiac'];

const BEZ_DATUMU = 'bez-datumu';

const PRIECINKY_DRUHOV: Readonly<Record<string, string>> = {
  faktura: 'faktury',
  dobropis: 'dobropisy',
  zalohova: 'zalohove',
  dodaci: 'dodacie-listy',
};

function rok(z: Zaznam): string {
  return z.doklad?.datumVystavenia?.slice(0, 4) || BEZ_DATUMU;
}

function rokMesiac(z: Zaznam): string {
  const d = z.doklad?.datumVystavenia ?? '';
  const mesiac = d.slice(5, 7);
  return d && mesiac ? `${d.slice(0, 4)}-${mesiac}` : BEZ_DATUMU;
}

function firma(z: Zaznam): string {
  return bezpecnyNazov(protistrana(z)?.nazov || 'bez-odberatela', 60);
}

function typ(z: Zaznam): string {
  const druh = z.doklad?.druh;
  return bezpecnyNazov(druh === undefined ? 'nerozpoznane' : (PRIECINKY_DRUHOV[druh] ?? druh), 60);
}

/** Where the entry's file goes under the chosen folder, "/" separated. */
export function cielovaCesta(z: Zaznam, schema: Schema): string {
  const casti: Record<Schema, string[]> = {
    rokMesiac: [rok(z), rokMesiac(z)],
    rokMesiacFirma: [rok(z), rokMesiac(z), firma(z)],
    rokFirma: [rok(z), firma(z)],
    firmaRok: [firma(z), rok(z)],
    typRokMesiac: [typ(z), rok(z), rokMesiac(z)],
  };
  return [...casti[schema], z.zdroj.nazov].join('/');
}

// The path is looked at first: reading `xml` may decode the file's bytes.
const maSubor = (z: Zaznam): boolean => z.zdroj.cesta !== undefined || z.xml !== '';

function otvorTriedenie(): void {
  const n = vyberNaAkciu().filter(maSubor).length;
  otvorDialog(html`<h2>${preloz('roztriedenie')}</h2>
<p class="muted">${preloz('roztriedeniePopis')}</p>
<p><b>${preloz('dokladov', { n })}</b></p>
<div class="triedenie-schemy">${SCHEMY.map(
    (s, i) => html`<label><input type="radio" name="schema" value="${s}"${i === 0 ? html` checked` : ''}> ${preloz('schema.' + s)}</label>`,
  )}</div>
<div class="modal-akcie"><button type="button" class="tlacidlo hlavne" data-akcia="triedenie-spusti">${preloz(
    podHostitelom() ? 'vybratCiel' : 'vytvoritKopiu',
  )}</button></div>`);
}

function zvolenaSchema(): Schema {
  const v = document.querySelector<HTMLInputElement>('#modal input[name="schema"]:checked')?.value;
  return SCHEMY.find((s) => s === v) ?? 'rokMesiac';
}

/** The result lines; errors beyond the first ten are only counted. */
export function spravaVysledku(r: { skopirovane?: number; zapisane?: number; preskocene?: number; chyby: readonly string[] }): Html {
  const riadky: Html[] = [html`${preloz('skopirovane', { n: r.skopirovane ?? r.zapisane ?? 0 })}`];
  if (r.preskocene) riadky.push(html`${preloz('preskocene', { n: r.preskocene })}`);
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
  const zaznamy = vyberNaAkciu();
  zavriDialog();
  if (podHostitelom()) {
    // Entries without a disk path (ZIP members, the sample) have nothing to copy from.
    const polozky: PolozkaKopie[] = zaznamy.flatMap((z) =>
      z.zdroj.cesta === undefined ? [] : [{ zdroj: z.zdroj.cesta, relativna: cielovaCesta(z, schema) }],
    );
    const r = await kopirujSubory(polozky, preloz('titulok.triedeniePriecinok'));
    if (r) hlasenieHotovo(spravaVysledku(r));
    return;
  }
  const subory: SuborNaZapis[] = [];
  for (const z of zaznamy) {
    const vstup = stav.vstupy.get(z.id);
    if (!vstup) continue;
    // A file that cannot be read again stops the run before anything is written.
    subory.push({ relativna: cielovaCesta(z, schema), data: await vstup.nacitaj() });
  }
  const r = await zapisSubory(subory, `roztriedene-${dnesUtc()}.zip`, zipKopie, preloz('titulok.triedeniePriecinok'));
  if (r) hlasenieHotovo(spravaVysledku(r));
}

export const akcieTriedenia: Readonly<Record<string, Akcia>> = {
  'triedenie-dialog': () => otvorTriedenie(),
  'triedenie-spusti': () => spustiTriedenie(),
};
