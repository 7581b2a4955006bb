// The findings panel: counts by level, then one line per finding in the current language.
import { html, type Html } from '../../../present/html';
import { textUpozornenia, type Upozornenie } from '../../../present/kontrola';
import { preloz } from '../../slovnik';

const IKONY: Readonly<Record<string, string>> = { chyba: '!', varovanie: '?' };

function stitky(upozornenia: readonly Upozornenie[]): Html {
  let chyby = 0;
  let varovania = 0;
  let info = 0;
  for (const u of upozornenia) {
    if (u.uroven === 'chyba') chyby++;
    else if (u.uroven === 'varovanie') varovania++;
    else if (u.uroven === 'info') info++;
  }
  if (upozornenia.length === 0) {
    return html`<div class="kontrola-stav ok">✓ ${preloz('stavOk')}</div>`;
  }
  return html`<div class="kontrola-stav">${[
    chyby ? html`<span class="stitok chyba">${preloz('stavChyby', { n: chyby })}</span>` : '',
    varovania ? html`<span class="stitok varovanie">${preloz('stavVarovania', { n: varovania })}</span>` : '',
    info ? html`<span class="stitok info">${preloz('stavInfo', { n: info })}</span>` : '',
  ]}</div>`;
}

export function panelKontroly(upozornenia: readonly Upozornenie[]): Html {
  return html`<div class="panel-kontroly">
${stitky(upozornenia)}
<ul class="kontroly">${upozornenia.map(
    (u) => html`<li class="${u.uroven}"><span class="k-ikona" aria-hidden="true">${IKONY[u.uroven] ?? 'i'}</span><span class="k-text">${textUpozornenia(u)}${u.kod ? html` <code class="k-kod">${u.kod}</code>` : ''}</span></li>`,
  )}</ul>
<p class="kontrola-popis">${preloz('kontrolaPopis')} <button type="button" class="odkaz na-validaciu" data-akcia="detail-tab" data-t="validacia">${preloz('val.otvor')}</button></p>
</div>`;
}
