// The calendar that opens beside a date field. The page draws it itself: the engine's own date
// picker follows the system's locale, not the interface language, and starts weeks on Sunday.
import { html, type Html } from '../../present/html';
import { aktualnyJazyk, preloz } from '../slovnik';

/** Weeks start on Monday in both languages (Slovak, and English written day first). */
const RIADKY = 6;

function naIso(d: Date): string {
  return d.toISOString().slice(0, 10);
}

function zIso(iso: string): Date {
  const [r, m, d] = iso.split('-').map(Number);
  return new Date(Date.UTC(r!, m! - 1, d!));
}

/** The calendar day `dni` days after (or before) `iso`. */
export function posunDni(iso: string, dni: number): string {
  const d = zIso(iso);
  d.setUTCDate(d.getUTCDate() + dni);
  return naIso(d);
}

/** The same day `mesiace` months later, or the month's last day when it is shorter (31. 1. + 1 → 29. 2.). */
export function posunMesiace(iso: string, mesiace: number): string {
  const d = zIso(iso);
  const ciel = new Date(Date.UTC(d.getUTCFullYear(), d.getUTCMonth() + mesiace, 1));
  const posledny = new Date(Date.UTC(ciel.getUTCFullYear(), ciel.getUTCMonth() + 1, 0)).getUTCDate();
  ciel.setUTCDate(Math.min(d.getUTCDate(), posledny));
  return naIso(ciel);
}

/** 0 for Monday … 6 for Sunday. */
function denTyzdna(iso: string): number {
  return (zIso(iso).getUTCDay() + 6) % 7;
}

/**
 * The six weeks shown for the month of `iso`, Monday to Sunday, with the neighbouring months' days
 * filling the first and last weeks; always six, so that the pop-up keeps its size from month to month.
 */
export function tyzdneMesiaca(iso: string): string[][] {
  const prvy = iso.slice(0, 8) + '01';
  let den = posunDni(prvy, -denTyzdna(prvy));
  const tyzdne: string[][] = [];
  for (let t = 0; t < RIADKY; t++) {
    const tyzden: string[] = [];
    for (let i = 0; i < 7; i++, den = posunDni(den, 1)) tyzden.push(den);
    tyzdne.push(tyzden);
  }
  return tyzdne;
}

function lokalita(): string {
  return aktualnyJazyk() === 'sk' ? 'sk-SK' : 'en-GB';
}

function formatuj(iso: string, moznosti: Intl.DateTimeFormatOptions): string {
  return new Intl.DateTimeFormat(lokalita(), { ...moznosti, timeZone: 'UTC' }).format(zIso(iso));
}

/** The weekday names from Monday, short ("po", "Mon") and whole ("pondelok", "Monday"). */
export function dniTyzdna(): { kratko: string; cele: string }[] {
  // 1 January 2024 was a Monday.
  return Array.from({ length: 7 }, (_, i) => {
    const iso = posunDni('2024-01-01', i);
    return { kratko: formatuj(iso, { weekday: 'short' }), cele: formatuj(iso, { weekday: 'long' }) };
  });
}

/** "január 2024" / "January 2024". */
export function nadpisMesiaca(iso: string): string {
  return formatuj(iso, { month: 'long', year: 'numeric' });
}

/** Today in the user's own time zone. */
function dnes(): string {
  const d = new Date();
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
}

export interface OtvorenieKalendara {
  /** The button that opened it: the pop-up stands by it, and the focus returns to it. */
  tlacidlo: HTMLElement;
  /** What the field is for ("Od"), in the pop-up's name. */
  popis: string;
  /** The field's date, if any: it is marked and shown first. */
  datum: string | undefined;
  vyber: (iso: string) => void;
}

interface Otvoreny extends OtvorenieKalendara {
  prvok: HTMLElement;
  idTlacidla: string;
  aktivny: string;
  zrus: () => void;
}

let otvoreny: Otvoreny | undefined;

export function kalendarOtvoreny(): boolean {
  return otvoreny !== undefined;
}

function mriezka(o: Otvoreny): Html {
  const mesiac = o.aktivny.slice(0, 7);
  const dnesny = dnes();
  const dni = dniTyzdna();
  return html`<table class="kal-mriezka" role="grid" aria-labelledby="kal-nadpis"><thead><tr>${dni.map(
    (d) => html`<th scope="col" abbr="${d.cele}"><span aria-hidden="true">${d.kratko}</span></th>`,
  )}</tr></thead><tbody>${tyzdneMesiaca(o.aktivny).map(
    (tyzden) =>
      html`<tr>${tyzden.map((den) => {
        const triedy = [den.slice(0, 7) !== mesiac ? 'kal-iny' : '', den === dnesny ? 'kal-dnes' : ''].filter(Boolean).join(' ');
        return html`<td role="gridcell" data-datum="${den}" tabindex="${den === o.aktivny ? '0' : '-1'}" aria-selected="${
          den === o.datum ? 'true' : 'false'
        }"${den === dnesny ? html` aria-current="date"` : ''}${triedy ? html` class="${triedy}"` : ''} aria-label="${formatuj(den, {
          dateStyle: 'full',
        })}">${Number(den.slice(8))}</td>`;
      })}</tr>`,
  )}</tbody></table>`;
}

function vykresli(o: Otvoreny, zamerat: boolean): void {
  const nadpis = o.prvok.querySelector('#kal-nadpis');
  if (nadpis) nadpis.textContent = nadpisMesiaca(o.aktivny);
  const obal = o.prvok.querySelector('.kal-obal');
  if (obal) obal.innerHTML = mriezka(o).text;
  if (zamerat) o.prvok.querySelector<HTMLElement>(`td[data-datum="${o.aktivny}"]`)?.focus();
}

function posun(o: Otvoreny, novy: string, zamerat: boolean): void {
  o.aktivny = novy;
  vykresli(o, zamerat);
}

function navigacia(smer: number, kluc: string, znak: string): Html {
  return html`<button type="button" class="kal-posun" data-kal="${smer}" aria-label="${preloz(kluc)}" title="${preloz(kluc)}">${znak}</button>`;
}

/** Stands the pop-up under its button, or above it when there is no room below, inside the window. */
function umiestni(o: Otvoreny): void {
  const r = o.tlacidlo.getBoundingClientRect();
  const sirka = o.prvok.offsetWidth;
  const vyska = o.prvok.offsetHeight;
  const vlavo = Math.max(8, Math.min(r.right - sirka, innerWidth - sirka - 8));
  const dole = r.bottom + 4 + vyska <= innerHeight - 8 || r.top - 4 - vyska < 8;
  o.prvok.style.left = `${Math.round(vlavo)}px`;
  o.prvok.style.top = `${Math.round(dole ? r.bottom + 4 : r.top - 4 - vyska)}px`;
}

/** Closes the pop-up; with `vratit`, the focus goes back to the button that opened it. */
export function zavriKalendar(vratit = false): void {
  const o = otvoreny;
  if (!o) return;
  otvoreny = undefined;
  o.zrus();
  o.prvok.remove();
  tlacidlo(o)?.setAttribute('aria-expanded', 'false');
  if (vratit) tlacidlo(o)?.focus();
}

/** The button that opened it; a render since then may have replaced it with an equal one. */
function tlacidlo(o: Otvoreny): HTMLElement | null {
  return o.tlacidlo.isConnected ? o.tlacidlo : document.getElementById(o.idTlacidla);
}

function focusovatelne(o: Otvoreny): HTMLElement[] {
  return [...o.prvok.querySelectorAll<HTMLElement>('button, td[tabindex="0"]')];
}

function priKlavese(o: Otvoreny, e: KeyboardEvent): void {
  const bunka = e.target instanceof HTMLElement && e.target.matches('td[data-datum]') ? e.target : null;
  switch (e.key) {
    case 'Escape':
      zavriKalendar(true);
      break;
    case 'Tab': {
      // The pop-up holds the focus until it is closed, like any dialog.
      const prvky = focusovatelne(o);
      const i = prvky.indexOf(e.target as HTMLElement);
      const dalsi = prvky[(i + (e.shiftKey ? -1 : 1) + prvky.length) % prvky.length];
      dalsi?.focus();
      break;
    }
    case 'Enter':
    case ' ':
      if (!bunka) return;
      vyber(o, bunka.dataset.datum!);
      break;
    case 'ArrowLeft':
    case 'ArrowRight':
    case 'ArrowUp':
    case 'ArrowDown':
    case 'Home':
    case 'End':
    case 'PageUp':
    case 'PageDown':
      if (!bunka) return;
      posun(o, cielKlavesu(o.aktivny, e.key, e.shiftKey), true);
      break;
    default:
      return;
  }
  e.preventDefault();
  // The page's own keys (Escape leaving the detail, arrows paging documents) must not act as well.
  e.stopPropagation();
}

/** Where a key moves the focused day: arrows by a day or a week, Home/End to the week's ends, Page keys by a month (with Shift, a year). */
export function cielKlavesu(iso: string, kluc: string, shift = false): string {
  switch (kluc) {
    case 'ArrowLeft':
      return posunDni(iso, -1);
    case 'ArrowRight':
      return posunDni(iso, 1);
    case 'ArrowUp':
      return posunDni(iso, -7);
    case 'ArrowDown':
      return posunDni(iso, 7);
    case 'Home':
      return posunDni(iso, -denTyzdna(iso));
    case 'End':
      return posunDni(iso, 6 - denTyzdna(iso));
    case 'PageUp':
      return posunMesiace(iso, shift ? -12 : -1);
    case 'PageDown':
      return posunMesiace(iso, shift ? 12 : 1);
    default:
      return iso;
  }
}

function vyber(o: Otvoreny, iso: string): void {
  zavriKalendar(false);
  // Choosing draws the page again: the focus goes to the button drawn now.
  o.vyber(iso);
  tlacidlo(o)?.focus();
}

/** Opens the calendar at the field's date (else today); opening it again from the same button closes it. */
export function otvorKalendar(nastavenie: OtvorenieKalendara): void {
  const znova = otvoreny !== undefined && otvoreny.idTlacidla === nastavenie.tlacidlo.id;
  zavriKalendar(znova);
  if (znova) return;
  const prvok = document.createElement('div');
  prvok.id = 'kalendar';
  prvok.className = 'kalendar';
  prvok.setAttribute('role', 'dialog');
  prvok.setAttribute('aria-modal', 'true');
  prvok.setAttribute('aria-label', preloz('kal.nazov', { pole: nastavenie.popis }));
  prvok.innerHTML = html`<div class="kal-hlava">${navigacia(-12, 'kal.predoslyRok', '«')}${navigacia(-1, 'kal.predoslyMesiac', '‹')}<h2 id="kal-nadpis" aria-live="polite"></h2>${navigacia(
    1,
    'kal.dalsiMesiac',
    '›',
  )}${navigacia(12, 'kal.dalsiRok', '»')}</div><div class="kal-obal"></div>`.text;
  const o: Otvoreny = {
    ...nastavenie,
    prvok,
    idTlacidla: nastavenie.tlacidlo.id,
    aktivny: nastavenie.datum ?? dnes(),
    zrus: () => undefined,
  };
  const klaves = (e: KeyboardEvent): void => priKlavese(o, e);
  const klik = (e: MouseEvent): void => {
    const ciel = e.target instanceof Element ? e.target : null;
    const den = ciel?.closest<HTMLElement>('td[data-datum]');
    const posunTl = ciel?.closest<HTMLElement>('[data-kal]');
    if (den) vyber(o, den.dataset.datum!);
    else if (posunTl) posun(o, posunMesiace(o.aktivny, Number(posunTl.dataset.kal)), false);
  };
  // A press anywhere else closes it, except on its own button, whose click then closes it.
  const mimo = (e: Event): void => {
    const ciel = e.target instanceof Node ? e.target : null;
    if (ciel && (prvok.contains(ciel) || tlacidlo(o)?.contains(ciel))) return;
    zavriKalendar(false);
  };
  const posuvanie = (e: Event): void => {
    if (!(e.target instanceof Node && prvok.contains(e.target))) zavriKalendar(false);
  };
  const zmena = (): void => zavriKalendar(false);
  prvok.addEventListener('keydown', klaves);
  prvok.addEventListener('click', klik);
  document.addEventListener('pointerdown', mimo, true);
  document.addEventListener('scroll', posuvanie, true);
  window.addEventListener('resize', zmena);
  o.zrus = () => {
    document.removeEventListener('pointerdown', mimo, true);
    document.removeEventListener('scroll', posuvanie, true);
    window.removeEventListener('resize', zmena);
  };
  otvoreny = o;
  nastavenie.tlacidlo.setAttribute('aria-expanded', 'true');
  document.body.appendChild(prvok);
  vykresli(o, false);
  umiestni(o);
  prvok.querySelector<HTMLElement>('td[tabindex="0"]')?.focus();
}

/** The button beside a date field that opens its calendar. */
export function tlacidloKalendara(id: string, pole: string, popis: string, ikonka: Html): Html {
  const text = preloz('kal.otvor', { pole: popis });
  const jeOtvoreny = otvoreny?.idTlacidla === id;
  return html`<button type="button" class="kal-tlacidlo" id="${id}" data-akcia="kalendar" data-pole="${pole}" aria-haspopup="dialog" aria-expanded="${
    jeOtvoreny ? 'true' : 'false'
  }" aria-label="${text}" title="${text}">${ikonka}</button>`;
}
