// The backup summary cards above the list, and the integrity texts of one entry.
import { html, type Html } from '../../present/html';
import { formatujDatum } from '../../present/format';
import { preloz } from '../slovnik';
import type { SuhrnZalohy, Zaznam } from '../pracovisko/stav';

const NAJVIAC_RIADKOV = 50;

function prvyRiadok(s: SuhrnZalohy): Html {
  const obdobie =
    s.od !== undefined || s.do !== undefined ? ` · ${formatujDatum(s.od)} – ${formatujDatum(s.do)}` : '';
  const vytvorena = s.vytvorene !== undefined ? ` · ${preloz('zaloha.vytvorena')} ${formatujDatum(s.vytvorene.slice(0, 10))}` : '';
  return html`<div class="zb-nadpis"><b>${preloz('zaloha.nadpis')}</b>${s.firma ? ` — ${s.firma}` : ''}<span class="muted">${obdobie} · ${preloz(
    'zaloha.dokladov',
    { n: s.dokladov },
  )}${vytvorena}</span></div>`;
}

function kartaZalohy(s: SuhrnZalohy): Html {
  const n = s.zmenene.length + s.chybajuce.length;
  const trieda = n === 0 ? 'ok' : 'zle';
  const vysledok = n === 0 ? preloz('zaloha.sedi', { n: s.suborov }) : preloz('zaloha.nesedi', { n, spolu: s.suborov });
  const mimo = s.mimoIndexu !== 0 ? html` · ${preloz('zaloha.mimo', { n: s.mimoIndexu })}` : '';
  const riadky = [
    ...s.zmenene.map((c) => `${c} — ${preloz('zaloha.integrita.zmena')}`),
    ...s.chybajuce.map((c) => `${c} — ${preloz('zaloha.integrita.chyba')}`),
  ].slice(0, NAJVIAC_RIADKOV);
  const ktore =
    n === 0
      ? ''
      : html`<details class="zb-ktore"><summary>${preloz('zaloha.ktore')}</summary><div class="male">${riadky.map(
          (r) => html`<div>${r}</div>`,
        )}</div></details>`;
  return html`<section class="zaloha-banner ${trieda}" role="status">${prvyRiadok(s)}<div class="zb-vysledok">${vysledok}${mimo}</div>${ktore}</section>`;
}

/** One card per verified backup, in order; nothing without backups. */
export function kartyZaloh(zalohy: readonly SuhrnZalohy[]): Html {
  return html`${zalohy.map(kartaZalohy)}`;
}

/** The tooltip of the "SHA" tag: what is wrong with the XML, else that the PDF does not match. */
export function textProblemuZalohy(z: Zaznam): string {
  const m = z.zaloha;
  if (!m) return '';
  return m.integrita !== 'ok' ? preloz('zaloha.integrita.' + m.integrita) : preloz('zaloha.integrita.pdf');
}
