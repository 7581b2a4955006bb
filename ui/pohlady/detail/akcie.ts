// Actions of the detail view: opening and leaving it, stepping, tabs, printing and saving.
import type { Akcia } from '../../ramec/akcie';
import { platforma } from '../../platforma/zvolena';
import { ulozSOznamom } from '../../ramec/oznam';
import { prekresli } from '../../ramec/prekreslenie';
import { stav, type DetailTab, type Zaznam } from '../../pracovisko/stav';
import { tlacVybranych } from '../../export/tlac';
import { vyberNaAkciu } from '../../pracovisko/zobrazene';
import { otvorPrilohu, ulozPrilohu } from './prilohy';
import { nazovXml, otvorOriginalVAplikacii, ukazOriginal, ulozOriginal } from './original';
import { aktualnyZaznam } from './pohlad';
import { dalsieDeti, stromPoslednehoTextu } from './strom';
import { nastavCielovyRiadok } from './surovyPohlad';
import { maText, textZaznamu } from '../../pracovisko/obsah';

const TABY: readonly DetailTab[] = ['doklad', 'kontrola', 'validacia', 'strom', 'surove'];

/** Opens an entry's raw XML with the given line marked and scrolled into view. */
export function otvorSuroveNaRiadku(id: number, riadok: number): void {
  const z = stav.polozky.find((x) => x.id === id);
  if (!z || !maText(z)) return;
  if (stav.pohlad !== 'detail') stav.predosly = stav.pohlad;
  stav.pohlad = 'detail';
  stav.detailId = id;
  stav.detailTab = 'surove';
  nastavCielovyRiadok(id, riadok);
  prekresli();
}

/**
 * The saved file is the opened one, byte for byte; UTF-8 text only when its bytes are unknown.
 * Out of a PDF or a package it is the XML read inside, as it was stored there.
 */
export async function ulozXml(z: Zaznam): Promise<void> {
  if (!maText(z)) return;
  const vstup = z.zdroj.obal ? undefined : stav.vstupy.get(z.id);
  const o = z.obsah;
  const bajty = vstup ? await vstup.nacitaj() : typeof o === 'string' ? new TextEncoder().encode(textZaznamu(z)) : o;
  await ulozSOznamom(nazovXml(z.zdroj), bajty, 'application/xml');
}

function prilohaPodla(el: HTMLElement) {
  return aktualnyZaznam()?.doklad?.prilohy[Number(el.dataset.i)];
}

/** Runs an action on the entry the detail shows, if there is one. */
function naAktualnom(akcia: (z: Zaznam) => void | Promise<void>): void | Promise<void> {
  const z = aktualnyZaznam();
  return z ? akcia(z) : undefined;
}

export const akcieDetailu: Readonly<Record<string, Akcia>> = {
  'surove-na-riadok': (el) => otvorSuroveNaRiadku(Number(el.dataset.id), Number(el.dataset.riadok)),
  'strom-dalsie': (el) => {
    const koren = stromPoslednehoTextu();
    if (koren) dalsieDeti(el, koren);
  },
  detail: (el) => {
    const z = stav.polozky.find((x) => x.id === Number(el.dataset.id));
    if (!z) return;
    if (stav.pohlad !== 'detail') stav.predosly = stav.pohlad;
    stav.pohlad = 'detail';
    stav.detailId = z.id;
    stav.detailTab = z.doklad ? 'doklad' : 'strom';
    prekresli();
    window.scrollTo(0, 0);
  },
  spat: () => {
    stav.pohlad = stav.predosly === 'detail' ? 'zoznam' : stav.predosly;
    prekresli();
  },
  dalsi: (el) => {
    const z = aktualnyZaznam();
    const i = z ? stav.zobrazene.indexOf(z) : -1;
    const dalsi = i < 0 ? undefined : stav.zobrazene[i + Number(el.dataset.smer)];
    if (!dalsi) return;
    stav.detailId = dalsi.id;
    if (stav.detailTab === 'doklad' && !dalsi.doklad) stav.detailTab = 'strom';
    prekresli();
  },
  'detail-tab': (el) => {
    const tab = el.dataset.t as DetailTab | undefined;
    if (!tab || !TABY.includes(tab)) return;
    stav.detailTab = tab;
    prekresli();
  },
  tlac: () => platforma().tlac(),
  'tlac-vybrane': () => tlacVybranych(vyberNaAkciu()),
  'uloz-xml': () => naAktualnom(ulozXml),
  'uloz-original': () => naAktualnom(ulozOriginal),
  'ukaz-original': () => naAktualnom(ukazOriginal),
  'original-v-aplikacii': () => naAktualnom(otvorOriginalVAplikacii),
  'priloha-otvor': (el) => otvorPrilohu(prilohaPodla(el), Number(el.dataset.i)),
  'priloha-uloz': (el) => ulozPrilohu(prilohaPodla(el)),
};
