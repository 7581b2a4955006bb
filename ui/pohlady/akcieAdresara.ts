// The address book's role choices: suppliers and recipients included or not.
import type { Akcia } from '../ramec/akcie';
import { prekresli } from '../ramec/prekreslenie';
import { stav } from '../pracovisko/stav';

const zaskrtnute = (el: HTMLElement): boolean => el instanceof HTMLInputElement && el.checked;

export const akcieAdresara: Readonly<Record<string, Akcia>> = {
  'adr-dodavatelia': (el) => {
    stav.adresarRole = zaskrtnute(el) ? ['odberatel', 'dodavatel'] : ['odberatel'];
    prekresli();
  },
  'adr-prijemcovia': (el) => {
    stav.adresarPrijemcovia = zaskrtnute(el);
    prekresli();
  },
};
