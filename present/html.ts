// HTML built as text. Interpolations are escaped unless they are already built HTML,
// so a forgotten escape cannot happen: only `html` results and `surove(...)` pass unchanged.

/** Already built, trusted HTML. */
export class Html {
  constructor(readonly text: string) {}
  toString(): string {
    return this.text;
  }
}

const NAHRADY: Record<string, string> = {
  '&': '&amp;',
  '<': '&lt;',
  '>': '&gt;',
  '"': '&quot;',
  "'": '&#39;',
};

/** Safe inside element content and both single- and double-quoted attribute values. */
export function escapujHtml(hodnota: unknown): string {
  if (hodnota === undefined || hodnota === null) return '';
  return String(hodnota).replace(/[&<>"']/g, (z) => NAHRADY[z] ?? z);
}

/** Escaped text with its line breaks as <br>. */
export function escapujRiadky(hodnota: unknown): string {
  return escapujHtml(hodnota).replace(/\r?\n/g, '<br>');
}

export type HodnotaHtml = Html | string | number | boolean | null | undefined | readonly HodnotaHtml[];

function vlozHodnotu(h: HodnotaHtml): string {
  if (h === null || h === undefined || h === false) return '';
  if (h instanceof Html) return h.text;
  if (Array.isArray(h)) return h.map(vlozHodnotu).join('');
  return escapujHtml(h);
}

/** Tagged template: `html\`<b>${meno}</b>\`` escapes `meno`; nested `html` results stay as built. */
export function html(casti: TemplateStringsArray, ...hodnoty: HodnotaHtml[]): Html {
  let vysledok = casti[0] ?? '';
  for (let i = 0; i < hodnoty.length; i++) {
    vysledok += vlozHodnotu(hodnoty[i]) + (casti[i + 1] ?? '');
  }
  return new Html(vysledok);
}

/** Marks text as already built HTML; only for HTML made by this program. */
export function surove(text: string): Html {
  return new Html(text);
}
