// The settings that persist (language, theme and the places in `miesta`) and the theme of the page.
import { nastavJazyk, type Jazyk } from '../slovnik';

const PREDPONA = 'qln.';

/** Stores a setting; dropped silently where storage is unavailable. */
export function ulozNastavenie(nazov: string, hodnota: string): void {
  try {
    localStorage.setItem(PREDPONA + nazov, hodnota);
  } catch {
    // Private modes and disabled storage: the setting is simply not kept.
  }
}

export function nacitajNastavenie(nazov: string): string | undefined {
  try {
    return localStorage.getItem(PREDPONA + nazov) ?? undefined;
  } catch {
    return undefined;
  }
}

export type Tema = 'light' | 'dark';

/** The attribute when set, else the system's preference. */
export function aktualnaTema(): Tema {
  const t = document.documentElement.dataset.theme;
  if (t === 'dark' || t === 'light') return t;
  return typeof matchMedia === 'function' && matchMedia('(prefers-color-scheme: dark)').matches ? 'dark' : 'light';
}

export function nastavTemu(tema: Tema): void {
  document.documentElement.dataset.theme = tema;
  ulozNastavenie('tema', tema);
}

/** The stored language, else Slovak for Slovak and Czech browsers and English for the rest. */
export function jazykPriStarte(jazykPrehliadaca: string): Jazyk {
  const ulozeny = nacitajNastavenie('jazyk');
  if (ulozeny !== undefined) return ulozeny === 'en' ? 'en' : 'sk';
  return /^(sk|cs)/i.test(jazykPrehliadaca) ? 'sk' : 'en';
}

export function obnovNastavenia(): void {
  nastavJazyk(jazykPriStarte(typeof navigator === 'undefined' ? '' : navigator.language || ''));
  const tema = nacitajNastavenie('tema');
  if (tema === 'dark' || tema === 'light') document.documentElement.dataset.theme = tema;
}

export function prepniJazyk(novy: Jazyk): void {
  nastavJazyk(novy);
  ulozNastavenie('jazyk', novy);
}
