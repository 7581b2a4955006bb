// Attachments embedded in the document: saved as files, PDFs and images previewed in a dialog
// (the dialog also shows an entry's own PDF).
import { base64NaBajty } from '../../../core/base64';
import type { Priloha } from '../../../core/model';
import { html, type Html } from '../../../present/html';
import { otvorDialog } from '../../ramec/dialog';
import { platforma } from '../../platforma/zvolena';
import { bezpecnyNazov } from '../../export/nazvy';
import { preloz } from '../../slovnik';

/** The name to save an attachment under; document data, so made safe for any folder. */
export function nazovPrilohy(p: Priloha): string {
  if (p.nazovSuboru) return bezpecnyNazov(p.nazovSuboru);
  const lomka = p.mime ? p.mime.indexOf('/') : -1;
  const pripona = p.mime && lomka >= 0 ? p.mime.slice(lomka + 1) : '';
  return bezpecnyNazov(`${p.id || 'priloha'}.${pripona || 'bin'}`);
}

const typPrilohy = (p: Priloha): string => p.mime || 'application/octet-stream';

/** PDFs and images open in the preview; anything else would be saved instead. */
export function maNahlad(p: Priloha): boolean {
  return p.mime === 'application/pdf' || (p.mime ?? '').startsWith('image/');
}

export async function ulozPrilohu(p: Priloha | undefined): Promise<void> {
  if (!p?.data) return;
  await platforma().ulozSubor(nazovPrilohy(p), base64NaBajty(p.data), typPrilohy(p));
}

let adresaNahladu: string | undefined;

function uvolniNahlad(): void {
  if (adresaNahladu) URL.revokeObjectURL(adresaNahladu);
  adresaNahladu = undefined;
}

/** Releases the preview's object address once its dialog leaves the page. */
function sledujZatvorenie(modal: Element): void {
  const pozorovatel = new MutationObserver(() => {
    if (modal.isConnected) return;
    pozorovatel.disconnect();
    uvolniNahlad();
  });
  pozorovatel.observe(document.body, { childList: true });
}

export async function otvorPrilohu(p: Priloha | undefined, index: number): Promise<void> {
  if (!p?.data) return;
  if (!maNahlad(p)) {
    // The desktop program hands what the window cannot show to the system; a browser saves it.
    const otvorVAplikacii = platforma().otvorVAplikacii;
    if (!otvorVAplikacii) return ulozPrilohu(p);
    const chyba = await otvorVAplikacii(nazovPrilohy(p), base64NaBajty(p.data));
    if (chyba !== undefined) {
      otvorDialog(html`<h2>${preloz('prilohaNeotvorena')}</h2><p class="hlasenie">${chyba}</p>
<div class="modal-akcie"><button type="button" class="tlacidlo hlavne" data-akcia="priloha-uloz" data-i="${index}">${preloz('ulozit')}</button></div>`);
    }
    return;
  }
  ukazNahlad(nazovPrilohy(p), base64NaBajty(p.data), typPrilohy(p), html`<button type="button" class="tlacidlo hlavne" data-akcia="priloha-uloz" data-i="${index}">${preloz('ulozit')}</button>`);
}

/** A PDF or an image in the preview dialog, with the actions below it. */
export function ukazNahlad(nazov: string, bajty: Uint8Array, typ: string, akcie: Html): void {
  uvolniNahlad();
  adresaNahladu = URL.createObjectURL(new Blob([bajty as BlobPart], { type: typ }));
  otvorDialog(html`<div class="nahlad">
<h2 class="nahlad-nazov">${nazov}</h2>
${typ === 'application/pdf'
    ? html`<iframe class="nahlad-obsah" src="${adresaNahladu}" title="${nazov}"></iframe>`
    : html`<img class="nahlad-obsah" src="${adresaNahladu}" alt="${nazov}">`}
<div class="nahlad-akcie">${akcie}</div>
</div>`);
  const modal = document.getElementById('modal');
  if (modal) sledujZatvorenie(modal);
}
