// The modal dialog frame: at most one dialog, closed by its button, its backdrop or Escape.
import { html, type Html } from '../present/html';
import { ikona } from './ikony';
import { preloz } from './slovnik';

export function zavriDialog(): void {
  document.getElementById('modal')?.remove();
}

export function dialogOtvoreny(): boolean {
  return document.getElementById('modal') !== null;
}

export function otvorDialog(obsah: Html): void {
  zavriDialog();
  const pozadie = document.createElement('div');
  pozadie.id = 'modal';
  pozadie.className = 'modal-pozadie';
  pozadie.innerHTML = html`<div class="modal" role="dialog" aria-modal="true">
<button type="button" class="modal-zavri" data-akcia="modal-zavri" aria-label="${preloz('zavriet')}" title="${preloz('zavriet')}">${ikona('zavriet')}</button>
${obsah}
</div>`.text;
  document.body.appendChild(pozadie);
  pozadie.querySelector<HTMLElement>('.modal-zavri')?.focus();
}

// A message may be built HTML (several lines, small print); plain text is escaped.
export function hlasenieHotovo(sprava: string | Html): void {
  otvorDialog(html`<h2>${preloz('hotovo')}</h2><p class="hlasenie">${sprava}</p>`);
}
