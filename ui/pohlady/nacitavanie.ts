// The progress block of a running intake: drawn by the full render, updated in place between chunks.
import { html, type Html } from '../../present/html';
import { stav } from '../pracovisko/stav';
import { preloz } from '../slovnik';

function podiel(): number {
  const n = stav.nacitavanie;
  return n && n.spolu > 0 ? Math.min(1, n.n / n.spolu) : 0;
}

function textNacitavania(): string {
  const n = stav.nacitavanie;
  return n ? preloz('naciatavam', { n: n.n, spolu: n.spolu }) : '';
}

export function blokNacitavania(): Html {
  return html`<div class="nacitavanie" id="nacitavanie" role="status">
<div class="nac-text" id="nac-text">${textNacitavania()}</div>
<div class="nac-pas"><div class="nac-stav" id="nac-stav" style="width:${(podiel() * 100).toFixed(1)}%"></div></div>
</div>`;
}

/** Repaints only the progress block, without a full render. */
export function aktualizujNacitavanie(): void {
  const t = document.getElementById('nac-text');
  const s = document.getElementById('nac-stav');
  if (t) t.textContent = textNacitavania();
  if (s) s.style.width = `${(podiel() * 100).toFixed(1)}%`;
}
