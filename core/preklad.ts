// Looking up the viewer's texts in the current language. The tables belong to the interface
// (ui/slovnik.ts), which hands them over when it loads, so that formatting and checks can word
// their texts without depending on the interface.

export type Jazyk = 'sk' | 'en';

export type Parametre = Readonly<Record<string, string | number | boolean | null | undefined>>;

/** Count-dependent forms of a text, by plural category; the main table holds the form for "other". */
export type Tvary = Readonly<Record<string, Partial<Record<Intl.LDMLPluralRule, string>>>>;

export interface Tabulky {
  texty: Readonly<Record<Jazyk, Readonly<Record<string, string>>>>;
  tvary: Readonly<Record<Jazyk, Tvary>>;
}

// Until the tables arrive a lookup gives the key itself.
let tabulky: Tabulky = { texty: { sk: {}, en: {} }, tvary: { sk: {}, en: {} } };

export function nastavTabulky(nove: Tabulky): void {
  tabulky = nove;
}

let jazyk: Jazyk = 'sk';

export function aktualnyJazyk(): Jazyk {
  return jazyk;
}

/** Sets the language only; storing the choice and re-rendering is the caller's job. */
export function nastavJazyk(novy: Jazyk | string): void {
  jazyk = novy === 'en' ? 'en' : 'sk';
}

const pravidla: Partial<Record<Jazyk, Intl.PluralRules>> = {};

function tvar(kluc: string, n: number): string | undefined {
  const t = tabulky.tvary[jazyk][kluc];
  if (!t) return undefined;
  const p = (pravidla[jazyk] ??= new Intl.PluralRules(jazyk));
  return t[p.select(n)];
}

const ma = (tabulka: Readonly<Record<string, string>>, kluc: string): boolean =>
  Object.prototype.hasOwnProperty.call(tabulka, kluc);

function text(kluc: string): string {
  const tabulka = tabulky.texty[jazyk];
  if (ma(tabulka, kluc)) return tabulka[kluc]!;
  if (ma(tabulky.texty.sk, kluc)) return tabulky.texty.sk[kluc]!;
  return kluc;
}

/** Text for the key in the current language with {name} placeholders filled; `kto` names a party role; a number `n` picks the count's form. */
export function preloz(kluc: string, param?: Parametre): string {
  if (!param) return text(kluc);
  let t = (typeof param.n === 'number' ? tvar(kluc, param.n) : undefined) ?? text(kluc);
  for (const meno of Object.keys(param)) {
    const znacka = '{' + meno + '}';
    if (!t.includes(znacka)) continue;
    const v = param[meno];
    const hodnota = meno === 'kto' ? text('kto_' + String(v)) : String(v);
    t = t.split(znacka).join(hodnota);
  }
  return t;
}
