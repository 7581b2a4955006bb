// The shell's own actions: opening files, the sample, views, theme, language, clearing, about.
import { html } from '../../present/html';
import type { Akcia } from './akcie';
import { zahodAdresar } from '../pohlady/adresar';
import { otvorDialog, zavriDialog } from './dialog';
import { platforma } from '../platforma/zvolena';
import { zabudniRelaciu } from '../prijem/obnova';
import { aktualnaTema, nastavTemu, prepniJazyk } from '../platforma/nastavenia';
import { otvorOPrograme } from './oprograme';
import { pridajVstupy } from '../prijem/prijem';
import { prekresli } from './prekreslenie';
import { aktualnyJazyk, preloz } from '../slovnik';
import { stav, vymazStav, type Pohlad } from '../pracovisko/stav';
import { vstupUkazky } from '../prijem/ukazka';

export const akcieRamca: Readonly<Record<string, Akcia>> = {
  'otvor-subory': () => platforma().otvorSubory(),
  'otvor-priecinok': () => platforma().otvorPriecinok(),
  ukazka: () => pridajVstupy([vstupUkazky()]),
  domov: () => {
    if (stav.polozky.length > 1) stav.pohlad = 'zoznam';
    prekresli();
  },
  tema: () => {
    nastavTemu(aktualnaTema() === 'dark' ? 'light' : 'dark');
    prekresli();
  },
  jazyk: () => {
    prepniJazyk(aktualnyJazyk() === 'sk' ? 'en' : 'sk');
    zahodAdresar();
    prekresli();
  },
  vymazat: () => {
    // One file is quickly opened again; a whole list is not, so that takes a second click.
    if (stav.polozky.length > 1) {
      otvorDialog(html`<h2>${preloz('vymazatOtazka')}</h2>
<p>${preloz('vymazatPopis', { n: stav.polozky.length })}</p>
<div class="modal-akcie"><button type="button" class="tlacidlo" data-akcia="modal-zavri">${preloz('zrusit')}</button>
<button type="button" class="tlacidlo hlavne" data-akcia="vymazat-potvrdene">${preloz('vymazat')}</button></div>`);
      return;
    }
    vymazStav();
    zabudniRelaciu();
    prekresli();
  },
  'vymazat-potvrdene': () => {
    zavriDialog();
    vymazStav();
    zabudniRelaciu();
    prekresli();
  },
  pohlad: (el) => {
    stav.pohlad = (el.dataset.p as Pohlad | undefined) ?? 'zoznam';
    prekresli();
  },
  'o-programe': () => otvorOPrograme(),
  'modal-zavri': () => zavriDialog(),
  web: (_el, e) => {
    // In a browser the link opens by itself; the host opens it in the desktop's browser instead.
    const otvorWeb = platforma().otvorWeb;
    if (!otvorWeb) return;
    e.preventDefault();
    return otvorWeb(aktualnyJazyk());
  },
};
