// The filter panel shared by the list, the overview and the address book: fields and totals.
// What its fields and buttons do is in akcieFiltrov.ts.
import { pravidlaVPracovisku } from '../pracovisko/verdikt';
import { html, type Html } from '../../present/html';
import { formatujDatum, formatujSumu } from '../../present/format';
import { ikona } from '../ramec/ikony';
import { tlacidloKalendara } from '../ramec/kalendar';
import { aktualnyJazyk, preloz } from '../slovnik';
import { reviziaPracoviska, stav, type Filter, type Zaznam } from '../pracovisko/stav';
import { klucZobrazenych } from '../pracovisko/zobrazene';
import { mozneDuplikaty } from '../pracovisko/duplikaty';
import { formatZaznamu } from '../pracovisko/filtrovanie';
import { suctyPodlaMeny, zoskupZaznamy, type SuctyMeny } from '../pracovisko/sucty';
import { porovnajText } from '../pracovisko/poradieZoznamu';

const DRUHY = ['faktura', 'dobropis', 'zalohova', 'vrubopis', 'opravna', 'dodaci', 'ine'] as const;

/** "Protistrana" once any loaded document was received according to its backup, else "Odberateľ". */
export function klucStlpcaProtistrany(): string {
  return stav.polozky.some((z) => z.zaloha?.smer === 'prijate') ? 'st.protistrana' : 'st.odberatel';
}

interface MoznostiPanela {
  roky: string[];
  mesiace: string[];
  firmy: { kluc: string; nazov: string; pocet: number }[];
  druhy: string[];
  formaty: string[];
  meny: string[];
  duplikaty: boolean;
}

// The choices depend only on the entries (and the language for labels); building them over tens of
// thousands of entries at every render would make each filter change slow.
let ulozeneMoznosti: { revizia: number; moznosti: MoznostiPanela } | undefined;

function moznostiPanela(): MoznostiPanela {
  const revizia = reviziaPracoviska();
  if (ulozeneMoznosti?.revizia === revizia) return ulozeneMoznosti.moznosti;
  const polozky = stav.polozky;
  const roky = new Set<string>();
  const mesiace = new Set<string>();
  const druhy = new Set<string>();
  const formaty = new Set<string>();
  const meny = new Set<string>();
  const sDokladom: Zaznam[] = [];
  for (const z of polozky) {
    const d = z.doklad;
    formaty.add(formatZaznamu(z));
    if (!d) continue;
    sDokladom.push(z);
    druhy.add(d.druh);
    meny.add(d.mena);
    const datum = d.datumVystavenia ?? '';
    if (datum.length >= 4) roky.add(datum.slice(0, 4));
    if (datum.length >= 7) mesiace.add(datum.slice(0, 7));
  }
  // By name, so that a company is found where the alphabet puts it; the nameless group comes last.
  const firmy = zoskupZaznamy(sDokladom, 'firma')
    .filter((s) => s.kluc !== '—')
    .map((s) => ({ kluc: s.kluc, nazov: s.nazov !== '—' ? s.nazov : s.kluc.startsWith('ico:') ? s.kluc.slice(4) : '', pocet: s.polozky.length }))
    .sort((a, b) => (a.nazov === '') !== (b.nazov === '') ? (a.nazov === '' ? 1 : -1) : porovnajText(a.nazov, b.nazov));
  const moznosti: MoznostiPanela = {
    roky: [...roky].sort().reverse(),
    mesiace: [...mesiace].sort(),
    firmy,
    druhy: DRUHY.filter((d) => druhy.has(d)),
    formaty: [...formaty],
    meny: [...meny].sort(),
    duplikaty: mozneDuplikaty(polozky).size > 0,
  };
  ulozeneMoznosti = { revizia, moznosti };
  return moznosti;
}

/** "október 2026" / "October 2026"; anything that is not a month stays as written. */
export function nazovMesiaca(rokMesiac: string): string {
  const m = /^(\d{4})-(\d{2})$/.exec(rokMesiac);
  const mesiac = m ? Number(m[2]) : 0;
  if (!m || mesiac < 1 || mesiac > 12) return rokMesiac;
  const loc = aktualnyJazyk() === 'sk' ? 'sk-SK' : 'en-GB';
  return new Intl.DateTimeFormat(loc, { month: 'long', year: 'numeric', timeZone: 'UTC' }).format(
    Date.UTC(Number(m[1]), mesiac - 1, 1),
  );
}

export type PoleFiltra = Exclude<keyof Filter, 'text'>;

interface Moznost {
  v: string;
  t: string;
}

/** Above this many choices a select gets its options only when the user reaches for it. */
const NAJVIAC_MOZNOSTI_HNED = 300;

function htmlMoznosti(pole: PoleFiltra, moznosti: readonly Moznost[]): Html {
  const teraz = stav.filter[pole];
  return html`<option value="">${preloz('vsetko')}</option>${moznosti.map(
    (o) => html`<option value="${o.v}"${String(teraz) === o.v ? html` selected` : ''}>${o.t}</option>`,
  )}`;
}

// Thousands of companies would make every full render parse thousands of options; the select
// shows only the current choice until it is focused or pressed, and then gets all of them.
const odlozeneMoznosti = new Map<string, () => Html>();

function vyber(pole: PoleFiltra, popis: string, moznosti: readonly Moznost[], vypnute = false): Html {
  const id = `f-${pole}`;
  const odlozit = moznosti.length > NAJVIAC_MOZNOSTI_HNED;
  const teraz = stav.filter[pole];
  const ukazane = odlozit ? moznosti.filter((o) => String(teraz) === o.v) : moznosti;
  if (odlozit) {
    odlozeneMoznosti.set(id, () => htmlMoznosti(pole, moznosti));
    zapniDoplnanie();
  } else {
    odlozeneMoznosti.delete(id);
  }
  return html`<label class="f-pole" for="${id}"><span>${popis}</span><select id="${id}" data-filter="${pole}"${odlozit ? html` data-doplnit="1"` : ''}${vypnute ? html` disabled` : ''}>
${htmlMoznosti(pole, ukazane)}</select></label>`;
}

/** Fills a select whose options were held back, before it opens. */
export function doplnMoznosti(e: Event): void {
  const ciel = e.target;
  if (!(ciel instanceof HTMLSelectElement) || !ciel.dataset.doplnit) return;
  const moznosti = odlozeneMoznosti.get(ciel.id);
  delete ciel.dataset.doplnit;
  if (moznosti) ciel.innerHTML = moznosti().text;
}

let doplnanieZapnute = false;

/** Pressing or focusing a held-back select fills it; listened for on the whole page, once. */
function zapniDoplnanie(): void {
  if (doplnanieZapnute || typeof document === 'undefined') return;
  doplnanieZapnute = true;
  document.addEventListener('mousedown', doplnMoznosti, true);
  document.addEventListener('focusin', doplnMoznosti);
}

export type PoleNaPisanie = 'od' | 'do' | 'sumaOd' | 'sumaDo';

/**
 * Dates and amounts are text fields read by the page: the engine's date field follows the system's
 * locale rather than the interface language, and its number field refuses "1000,50" or "1 000"
 * and hands the page nothing at all.
 */
function vstup(pole: PoleNaPisanie, popis: string): Html {
  const teraz = stav.filter[pole];
  const id = `f-${pole}`;
  const datum = pole === 'od' || pole === 'do';
  const z = zadaneTexty.get(pole);
  // A readable text typed in the other language is shown the way this language writes it.
  const zadane = z && (z.jazyk === aktualnyJazyk() || neplatne(pole, z.text)) ? z.text : undefined;
  const hodnota = zadane ?? (teraz === undefined ? '' : datum ? formatujDatum(String(teraz)) : aktualnyJazyk() === 'sk' ? String(teraz).replace('.', ',') : String(teraz));
  const chyba = zadane !== undefined && neplatne(pole, zadane) ? (datum ? 'f-datum-chyba' : 'f-suma-chyba') : '';
  const vstupne = html`<input type="text" id="${id}" data-filter="${pole}" value="${hodnota}" inputmode="${
    datum ? 'numeric' : 'decimal'
  }" autocomplete="off"${chyba ? html` aria-invalid="true" aria-describedby="${chyba}"` : ''}>`;
  if (!datum) return html`<label class="f-pole" for="${id}"><span>${popis}</span>${vstupne}</label>`;
  // A button may not sit inside a label: the field and its calendar button share a plain box.
  return html`<div class="f-pole"><label for="${id}">${popis}</label><span class="f-datum">${vstupne}${tlacidloKalendara(
    `${id}-kalendar`,
    pole,
    popis,
    ikona('kalendar'),
  )}</span></div>`;
}

/**
 * An amount as people write it: a decimal comma or point, and spaces or no-break spaces between
 * thousands. Undefined for an empty text, NaN for one that cannot be read.
 */
export function citajSumu(text: string): number | undefined {
  const t = text.replace(/[\s\u00a0\u2007\u202f]/g, '').replace('\u2212', '-');
  if (t === '') return undefined;
  if (!/^-?(\d+([.,]\d*)?|[.,]\d+)$/.test(t)) return NaN;
  return Number(t.replace(',', '.'));
}

/**
 * A date as written in either language: "1. 1. 2024", "01.01.2024", "01/01/2024" (day first) or
 * "2024-01-01". Gives YYYY-MM-DD; undefined for an empty text, null for one that is no calendar date.
 */
export function citajDatum(text: string): string | null | undefined {
  const t = text.trim();
  if (t === '') return undefined;
  const iso = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(t);
  const den = iso ? null : /^(\d{1,2})\s*[./]\s*(\d{1,2})\s*[./]\s*(\d{4})$/.exec(t);
  const [r, m, d] = iso ? [iso[1], iso[2], iso[3]] : den ? [den[3], den[2], den[1]] : [];
  if (!r || !m || !d) return null;
  const c = new Date(Date.UTC(Number(r), Number(m) - 1, Number(d)));
  // 31. 2. is no date; the constructor would roll it over into March.
  if (c.getUTCFullYear() !== Number(r) || c.getUTCMonth() !== Number(m) - 1 || c.getUTCDate() !== Number(d)) return null;
  return `${r}-${m.padStart(2, '0')}-${d.padStart(2, '0')}`;
}

function neplatne(pole: PoleNaPisanie, text: string): boolean {
  return pole === 'od' || pole === 'do' ? citajDatum(text) === null : Number.isNaN(citajSumu(text));
}

// The dates and amounts as typed, so that a re-render shows the user's own text, and an unreadable
// one stays in its box, marked, instead of vanishing.
export const zadaneTexty = new Map<PoleNaPisanie, { text: string; jazyk: string }>();

function chybaPola(polia: readonly PoleNaPisanie[], id: string, kluc: string): Html | '' {
  const zle = polia.some((p) => {
    const t = zadaneTexty.get(p);
    return t !== undefined && neplatne(p, t.text);
  });
  return zle ? html`<p class="f-chyba" id="${id}">${preloz(kluc)}</p>` : '';
}

function blokSuctov(s: SuctyMeny): Html {
  const riadok = (kluc: string, hodnota: string, tucne = false): Html =>
    html`<div class="sucet${tucne ? ' tucne' : ''}"><span>${preloz(kluc)}</span><span>${hodnota}</span></div>`;
  return html`<div class="sucty-mena" data-mena="${s.mena}">${riadok('pocet', String(s.pocet))}${riadok(
    'st.bezDph',
    formatujSumu(s.bezDph, s.mena),
  )}${riadok('st.dph', formatujSumu(s.dph, s.mena))}${riadok('st.sDph', formatujSumu(s.sDph, s.mena), true)}</div>`;
}

let ulozeneSucty: { kluc: string; sucty: SuctyMeny[] } | undefined;

function suctyZobrazenych(): SuctyMeny[] {
  // The shown list as last computed, and the revision in case entries changed since.
  const kluc = JSON.stringify([klucZobrazenych(), reviziaPracoviska(), aktualnyJazyk()]);
  if (ulozeneSucty?.kluc === kluc) return ulozeneSucty.sucty;
  const sucty = suctyPodlaMeny(stav.zobrazene);
  ulozeneSucty = { kluc, sucty };
  return sucty;
}

/** Shown and selected totals side by side, one table per currency of either. */
function tabulkySuctov(zobrazene: readonly SuctyMeny[], vybrane: readonly SuctyMeny[]): Html {
  const meny = [...new Set([...zobrazene, ...vybrane].map((s) => s.mena))];
  const prazdne = (mena: string): SuctyMeny => ({ mena, pocet: 0, bezDph: 0, dph: 0, sDph: 0, naUhradu: 0 });
  return html`${meny.map((mena) => {
    const a = zobrazene.find((s) => s.mena === mena) ?? prazdne(mena);
    const b = vybrane.find((s) => s.mena === mena) ?? prazdne(mena);
    const riadok = (kluc: string, x: string, y: string, tucne = false): Html =>
      html`<tr${tucne ? html` class="tucne"` : ''}><th scope="row">${preloz(kluc)}</th><td>${x}</td><td>${y}</td></tr>`;
    const suma = (k: 'bezDph' | 'dph' | 'sDph'): [string, string] => [formatujSumu(a[k], mena), formatujSumu(b[k], mena)];
    return html`<table class="sucty-mena sucty-vedla" data-mena="${mena}"><thead><tr><td></td><th scope="col">${preloz('sucty.zobrazene')}</th><th scope="col">${preloz('sucty.vybrane')}</th></tr></thead><tbody>${riadok(
      'pocet',
      String(a.pocet),
      String(b.pocet),
    )}${riadok('st.bezDph', ...suma('bezDph'))}${riadok('st.dph', ...suma('dph'))}${riadok('st.sDph', ...suma('sDph'), true)}</tbody></table>`;
  })}`;
}

/** The totals of the displayed entries, one block per currency; with a selection, its totals beside them. */
export function obsahSuctov(): Html {
  const zobrazene = suctyZobrazenych();
  if (stav.vybrane.size === 0) return html`${zobrazene.map(blokSuctov)}`;
  // Every selected entry counts, also one a filter hides now.
  return tabulkySuctov(zobrazene, suctyPodlaMeny(stav.polozky.filter((z) => stav.vybrane.has(z.id))));
}

const NAZVY_FORMATOV: Readonly<Record<string, string>> = { ubl: 'UBL', cii: 'CII', isdoc: 'ISDOC', pohoda: 'POHODA', nusk: 'FORM studio (nusk)' };

/** A format's name for the filter; the ones without a proper name are described in the interface language. */
function nazovFormatuFiltra(format: string): string {
  return NAZVY_FORMATOV[format] ?? preloz('f.format.' + format);
}

const VERDIKTY = ['platna', 'neplatna', 'varovania', 'nemozno'] as const;

/**
 * By verdict and by rule, once some entry has its complete validation; the box is there before, so
 * that the end of the background validation can fill it alone.
 */
export function filtreValidacie(): Html {
  const f = stav.filter;
  if (!stav.polozky.some((z) => z.validacia) && f.validacia === undefined && f.pravidlo === undefined) {
    return html`<div class="filtre-validacie"></div>`;
  }
  const pravidla = pravidlaVPracovisku(stav.polozky);
  if (f.pravidlo !== undefined && !pravidla.some((p) => p.kod === f.pravidlo)) pravidla.push({ kod: f.pravidlo, pocet: 0 });
  return html`<div class="filtre-validacie">${vyber('validacia', preloz('f.validacia'), VERDIKTY.map((v) => ({ v, t: preloz('f.validacia.' + v) })))}${vyber(
    'pravidlo',
    preloz('f.pravidlo'),
    pravidla.map((p) => ({ v: p.kod, t: `${p.kod} (${p.pocet})` })),
  )}</div>`;
}

export function panelFiltrov(): Html {
  const m = moznostiPanela();
  const f = stav.filter;
  const mesiace = f.rok ? m.mesiace.filter((x) => x.startsWith(f.rok + '-')) : [];
  const kluc = klucStlpcaProtistrany();
  return html`<aside class="filtre${stav.filtreOtvorene ? ' otvorene' : ''}" id="filtre">
<button type="button" class="tlacidlo filtre-prepni" data-akcia="filtre-prepni" aria-expanded="${stav.filtreOtvorene ? 'true' : 'false'}" aria-controls="filtre-obsah">${preloz('filtre')}</button>
<div class="filtre-obsah" id="filtre-obsah">
<label class="f-pole" for="f-text"><span>${preloz('hladat')}</span><input type="search" id="f-text" value="${f.text}" placeholder="${preloz('hladat')}" autocomplete="off"></label>
<div class="f-dvojica">${vyber('rok', preloz('f.rok'), m.roky.map((r) => ({ v: r, t: r })))}${vyber(
    'mesiac',
    preloz('f.mesiac'),
    mesiace.map((x) => ({ v: x, t: nazovMesiaca(x) })),
    !f.rok,
  )}</div>
<div class="f-datumy">${vstup('od', preloz('obdobieOd'))}${vstup('do', preloz('obdobieDo'))}</div>${chybaPola(['od', 'do'], 'f-datum-chyba', 'f.datumNeplatny')}
${vyber('firma', preloz(kluc === 'st.protistrana' ? kluc : 'f.firma'), m.firmy.map((x) => ({ v: x.kluc, t: `${x.nazov || preloz('f.firmaBezMena')} (${x.pocet})` })))}
${vyber('druh', preloz('f.typ'), m.druhy.map((d) => ({ v: d, t: preloz('druh.' + d) })))}
${vyber('splatnost', preloz('f.splatnost'), [
    { v: 'uplynula', t: preloz('f.splatnost.uplynula') },
    { v: 'buduca', t: preloz('f.splatnost.buduca') },
  ])}
<fieldset class="f-suma"><legend>${preloz('f.suma')}</legend><div class="f-dvojica">${vstup('sumaOd', preloz('f.sumaOd'))}${vstup(
    'sumaDo',
    preloz('f.sumaDo'),
  )}</div>${chybaPola(['sumaOd', 'sumaDo'], 'f-suma-chyba', 'f.sumaNeplatna')}</fieldset>
${m.formaty.length > 1 ? vyber('format', preloz('f.format'), m.formaty.map((x) => ({ v: x, t: nazovFormatuFiltra(x) }))) : ''}
${m.meny.length > 1 || f.mena !== undefined ? vyber('mena', preloz('f.mena'), m.meny.map((x) => ({ v: x, t: x }))) : ''}
${m.duplikaty || f.duplikat !== undefined ? vyber('duplikat', preloz('f.duplikat'), [{ v: 'ano', t: preloz('f.duplikat.ano') }]) : ''}
${
  stav.zalohy.length > 0
    ? html`${vyber('smer', preloz('f.smer'), [
        { v: 'odoslane', t: preloz('zaloha.odoslane') },
        { v: 'prijate', t: preloz('zaloha.prijate') },
      ])}${vyber('integrita', preloz('f.integrita'), [{ v: 'problem', t: preloz('f.integrita.problem') }])}`
    : ''
}
${vyber('stav', preloz('f.stav'), [
    { v: 'chyby', t: preloz('f.stav.chyby') },
    { v: 'ok', t: preloz('f.stav.ok') },
  ])}
${filtreValidacie()}
<button type="button" class="tlacidlo" data-akcia="filtre-zrus">${preloz('zrusitFiltre')}</button>
<section class="f-sucty"><h3>${preloz('sucty')}</h3><div id="sucty">${obsahSuctov()}</div></section>
</div>
</aside>`;
}

/** The filter in words, one "Label: value" per set field, in the order of the panel. */
export function popisyAktivnychFiltrov(): string[] {
  const f = stav.filter;
  const vysledok: string[] = [];
  const pridaj = (popis: string, hodnota: string): void => {
    vysledok.push(`${popis}: ${hodnota}`);
  };
  if (f.text.trim()) pridaj(preloz('f.hladanie'), `„${f.text.trim()}“`);
  for (const pole of Object.keys(POLIA) as PoleFiltra[]) {
    const v = f[pole];
    if (v === undefined) continue;
    const t = String(v);
    switch (pole) {
      case 'rok':
        pridaj(preloz('f.rok'), t);
        break;
      case 'mesiac':
        pridaj(preloz('f.mesiac'), nazovMesiaca(t));
        break;
      case 'od':
      case 'do':
        pridaj(preloz(pole === 'od' ? 'obdobieOd' : 'obdobieDo'), formatujDatum(t));
        break;
      case 'firma': {
        const firma = moznostiPanela().firmy.find((x) => x.kluc === t);
        pridaj(preloz(klucStlpcaProtistrany() === 'st.protistrana' ? 'st.protistrana' : 'f.firma'), firma ? firma.nazov || preloz('f.firmaBezMena') : t);
        break;
      }
      case 'druh':
        pridaj(preloz('f.typ'), preloz('druh.' + t));
        break;
      case 'sumaOd':
      case 'sumaDo':
        pridaj(`${preloz('f.suma')} ${preloz(pole === 'sumaOd' ? 'f.sumaOd' : 'f.sumaDo')}`, formatujSumu(Number(v)));
        break;
      case 'format':
        pridaj(preloz('f.format'), nazovFormatuFiltra(t));
        break;
      case 'smer':
        pridaj(preloz('f.smer'), preloz('zaloha.' + t));
        break;
      case 'pravidlo':
        pridaj(preloz('f.pravidlo'), t);
        break;
      default:
        pridaj(preloz('f.' + pole), preloz(`f.${pole}.${t}`));
    }
  }
  return vysledok;
}

/** The panel's fields other than the search, in the panel's order. */
export const POLIA: Readonly<Record<PoleFiltra, true>> = {
  rok: true,
  mesiac: true,
  od: true,
  do: true,
  firma: true,
  druh: true,
  splatnost: true,
  sumaOd: true,
  sumaDo: true,
  format: true,
  mena: true,
  duplikat: true,
  smer: true,
  integrita: true,
  stav: true,
  validacia: true,
  pravidlo: true,
};
