// The "about" dialog, with the keyboard shortcuts.
import { html, type Html } from '../../present/html';
import { otvorDialog } from './dialog';
import { odkazNaWeb } from './ramec';
import { preloz } from '../slovnik';
import { sukromie } from '../pohlady/uvod';

/** Keys (each a list of key names to press together) and what they do. */
function skratky(): Html {
  const medzera = preloz('klavesMedzera');
  const riadky: [string[][], string][] = [
    [[['Ctrl', 'O']], preloz('otvorSubory')],
    [[['Ctrl', 'Shift', 'O']], preloz('otvorPriecinok')],
    [[['Ctrl', 'F'], ['/']], preloz('skratka.hladat')],
    [[['Esc']], preloz('skratka.escape')],
    [[['↑'], ['↓'], ['Page Up'], ['Page Down'], ['Home'], ['End']], preloz('skratka.pohyb')],
    [[['Enter']], preloz('skratka.otvorit')],
    [[[medzera]], preloz('skratka.vyber')],
    [[['Ctrl', 'A']], preloz('skratka.vsetky')],
    [[['←'], ['→']], preloz('skratka.dalsi')],
  ];
  const klavesy = (k: string[][]): Html =>
    html`${k.map((spolu, i) => html`${i > 0 ? ', ' : ''}${spolu.map((x, j) => html`${j > 0 ? '+' : ''}<kbd>${x}</kbd>`)}`)}`;
  return html`<h3 id="skratky">${preloz('skratky')}</h3><table class="skratky" aria-labelledby="skratky"><tbody>${riadky.map(
    ([k, co]) => html`<tr><th scope="row">${klavesy(k)}</th><td>${co}</td></tr>`,
  )}</tbody></table>`;
}

export function otvorOPrograme(): void {
  otvorDialog(html`<div class="o-programe">
<h2>${preloz('appNazov')} <small class="muted">${__VERZIA__}</small></h2>
<p>${preloz('oProgrameText')}</p>
<p class="muted">${preloz('podporovane')}</p>
${sukromie()}
<p class="muted male">${preloz('oProgrameSiet')}</p>
<p class="muted male">${preloz('oProgramePisma')}</p>
<hr>
${skratky()}
<hr>
<p>${odkazNaWeb()}</p>
</div>`);
}
