// The "about" dialog.
import { html } from '../present/html';
import { otvorDialog } from './dialog';
import { odkazNaWeb } from './ramec';
import { preloz } from './slovnik';
import { sukromie } from './uvod';

export function otvorOPrograme(): void {
  otvorDialog(html`<div class="o-programe">
<h2>${preloz('appNazov')} <small class="muted">${__VERZIA__}</small></h2>
<p>${preloz('oProgrameText')}</p>
<p class="muted">${preloz('podporovane')}</p>
${sukromie()}
<p class="muted male">${preloz('oProgrameSiet')}</p>
<p class="muted male">${preloz('oProgramePisma')}</p>
<hr>
<p>${odkazNaWeb()}</p>
</div>`);
}
