// The modal dialog frame: at most one dialog, closed by its button, its backdrop or Escape. While it is
// open the page behind it is inert, Tab stays inside it, and closing it returns the focus.
import { html, type Html } from '../../present/html';
import { ikona } from './ikony';
import { tlacidloUkazat } from './oznam';
import { preloz } from '../slovnik';

/** What had the focus before the dialog opened, with what finds it again after a re-render. */
let navrat: { prvok: Element; id: string; akcia: string | undefined } | undefined;

function odstranDialog(): void {
  document.getElementById('modal')?.remove();
  document.getElementById('app')?.removeAttribute('inert');
}

export function zavriDialog(): void {
  if (!dialogOtvoreny()) return;
  odstranDialog();
  const n = navrat;
  navrat = undefined;
  if (!n) return;
  let ciel: Element | null = n.prvok.isConnected ? n.prvok : null;
  if (!ciel && n.id) ciel = document.getElementById(n.id);
  if (!ciel && n.akcia) ciel = document.querySelector(`[data-akcia="${CSS.escape(n.akcia)}"]`);
  if (ciel instanceof HTMLElement) ciel.focus();
}

export function dialogOtvoreny(): boolean {
  return document.getElementById('modal') !== null;
}

export function otvorDialog(obsah: Html): void {
  // A dialog replacing another returns the focus to where the first one took it from.
  if (dialogOtvoreny()) odstranDialog();
  else {
    const a = document.activeElement;
    navrat = a && a !== document.body ? { prvok: a, id: a.id, akcia: a instanceof HTMLElement ? a.dataset.akcia : undefined } : undefined;
  }
  const pozadie = document.createElement('div');
  pozadie.id = 'modal';
  pozadie.className = 'modal-pozadie';
  pozadie.innerHTML = html`<div class="modal" role="dialog" aria-modal="true">
<button type="button" class="modal-zavri" data-akcia="modal-zavri" aria-label="${preloz('zavriet')}" title="${preloz('zavriet')}">${ikona('zavriet')}</button>
${obsah}
</div>`.text;
  const modal = pozadie.querySelector('.modal');
  const nadpis = pozadie.querySelector('h1, h2, h3');
  if (nadpis) {
    nadpis.id ||= 'modal-nadpis';
    modal?.setAttribute('aria-labelledby', nadpis.id);
  }
  document.body.appendChild(pozadie);
  document.getElementById('app')?.setAttribute('inert', '');
  pozadie.querySelector<HTMLElement>('.modal-zavri')?.focus();
}

const FOKUSOVATELNE = 'a[href], button:not([disabled]), input:not([disabled]):not([type="hidden"]), select:not([disabled]), textarea:not([disabled]), iframe, summary, [tabindex]:not([tabindex="-1"])';

/** Tab and Shift+Tab go round the dialog's own controls. */
export function drzFokusVDialogu(e: KeyboardEvent): void {
  const modal = document.querySelector('#modal .modal');
  if (!modal) return;
  const prvky = [...modal.querySelectorAll<HTMLElement>(FOKUSOVATELNE)].filter((p) => p.getClientRects().length > 0);
  if (prvky.length === 0) return;
  const prvy = prvky[0]!;
  const posledny = prvky[prvky.length - 1]!;
  const teraz = document.activeElement;
  const vnutri = teraz instanceof Node && modal.contains(teraz);
  if (e.shiftKey ? !vnutri || teraz === prvy : !vnutri || teraz === posledny) {
    e.preventDefault();
    (e.shiftKey ? posledny : prvy).focus();
  }
}

/** Where a bulk write went: a folder (a host path or a browser folder's name), or one downloaded ZIP. */
export interface CielZapisu {
  ciel?: string;
  zip?: boolean;
}

// A message may be built HTML (several lines, small print); plain text is escaped.
export function hlasenieHotovo(sprava: string | Html, kam: CielZapisu = {}): void {
  const ciel = kam.ciel
    ? html`<p class="hlasenie-ciel">${preloz(kam.zip ? 'cielSubor' : 'cielPriecinok')} <b>${kam.ciel}</b></p>
${kam.zip ? '' : html`<div class="modal-akcie">${tlacidloUkazat(kam.ciel)}</div>`}`
    : '';
  otvorDialog(html`<h2>${preloz('hotovo')}</h2><p class="hlasenie">${sprava}</p>${ciel}`);
}
