// A row of the overview filters the list by its year, month or counterparty.
import type { Akcia } from '../ramec/akcie';
import { prekresli } from '../ramec/prekreslenie';
import { stav } from '../pracovisko/stav';

export const akciePrehladu: Readonly<Record<string, Akcia>> = {
  // A "—" row sets a value no entry has: the list then shows nothing, which is what the row counts.
  'prehlad-filter': (el) => {
    const k = el.dataset.k ?? '';
    const f = stav.filter;
    switch (el.dataset.typ) {
      case 'rok':
        f.rok = k;
        delete f.mesiac;
        break;
      case 'mesiac':
        f.rok = k.slice(0, 4);
        f.mesiac = k;
        break;
      case 'firma':
        f.firma = k;
        break;
      default:
        return;
    }
    stav.pohlad = 'zoznam';
    prekresli();
  },
};
