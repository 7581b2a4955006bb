// Entry point of the viewer document: the global hook, then start-up once the page is parsed.
import { priKliknuti, priZmenePola, zaregistrujAkcie } from './akcie';
import { akcieRamca } from './akcieRamca';
import { akcieAdresara } from './adresar';
import { akcieExportu } from './export/akcieExportu';
import { akciePrehladu } from './prehlad';
import { akcieTriedenia } from './triedenie';
import { akciePdf } from './pdfExport';
import { akcieDetailu } from './detail/akcie';
import { akcieSurovych } from './detail/surovyPohlad';
import { zavriDialog } from './dialog';
import { priKlavese } from './klavesnica';
import { podHostitelom, pripojHostitela, vyvolaj } from './most';
import { akcieNedavnych, zaznamenajOdovzdane } from './nedavne';
import { akcieObnovy, obnovPoPade, otvorCestyHostitela } from './obnova';
import { obnovNastavenia } from './nastavenia';
import { akcieOznamu } from './oznam';
import { vstupyZPretiahnutia, vytvorSkryteVstupy } from './prehliadac';
import { pridajVstupy } from './prijem';
import { klucOdberatela } from './protistrana';
import { render, zmerajListu } from './render';
import { rozpocet, rozpocetPodlaPamate } from './rozpocet';
import { stav } from './stav';
import { akcieFiltrov } from './filtre';
import { zapniTipy } from './tip';
import { akcieZoznamu, pripojUdalostiZoznamu, vykresliRiadky } from './zoznam';

(globalThis as { __qln?: unknown }).__qln = { pridajVstupy, stav, render, klucOdberatela, rozpocet };

/** The bound on the workspace's bytes follows the memory the host or the browser reports. */
function zistiPamat(): void {
  if (podHostitelom()) {
    vyvolaj<number>('pamat_stroja').then(rozpocetPodlaPamate, () => undefined);
    return;
  }
  // Chromium tells the memory in gigabytes, rounded and capped; other browsers keep the default.
  const gb = (globalThis.navigator as { deviceMemory?: number } | undefined)?.deviceMemory;
  if (gb) rozpocetPodlaPamate(gb * 1024 ** 3);
}

function prijmiZHostitela(cesty: string[]): void {
  zaznamenajOdovzdane(cesty).catch(() => undefined);
  otvorCestyHostitela(cesty, true).catch(() => undefined);
}

function zapniPretahovanie(): void {
  const tahanie = (zapnute: boolean): void => {
    document.body.classList.toggle('tahanie', zapnute);
  };
  window.addEventListener('dragover', (e) => {
    e.preventDefault();
    tahanie(true);
  });
  window.addEventListener('dragleave', (e) => {
    const von = e.clientX <= 0 || e.clientY <= 0 || e.clientX >= window.innerWidth || e.clientY >= window.innerHeight;
    if (von || e.relatedTarget === null) tahanie(false);
  });
  window.addEventListener('drop', (e) => {
    e.preventDefault();
    tahanie(false);
    // Under the host the window reports dropped paths itself.
    if (podHostitelom() || !e.dataTransfer) return;
    vstupyZPretiahnutia(e.dataTransfer).then(pridajVstupy).catch(() => undefined);
  });
}

function start(): void {
  obnovNastavenia();
  zistiPamat();
  vytvorSkryteVstupy((vstupy) => {
    pridajVstupy(vstupy).catch(() => undefined);
  });
  zaregistrujAkcie(akcieRamca);
  zaregistrujAkcie(akcieDetailu);
  zaregistrujAkcie(akciePrehladu);
  zaregistrujAkcie(akcieAdresara);
  zaregistrujAkcie(akcieExportu);
  zaregistrujAkcie(akcieTriedenia);
  zaregistrujAkcie(akciePdf);
  zaregistrujAkcie(akcieZoznamu);
  zaregistrujAkcie(akcieFiltrov);
  zaregistrujAkcie(akcieNedavnych);
  zaregistrujAkcie(akcieOznamu);
  zaregistrujAkcie(akcieSurovych);
  zaregistrujAkcie(akcieObnovy);
  pripojUdalostiZoznamu();
  document.addEventListener('click', (e) => {
    if (e.target instanceof Element && e.target.id === 'modal') zavriDialog();
    else priKliknuti(e);
  });
  document.addEventListener('input', priZmenePola);
  document.addEventListener('change', priZmenePola);
  document.addEventListener(
    'scroll',
    (e) => {
      if (e.target instanceof Element && e.target.id === 'zoz-okno') vykresliRiadky();
    },
    true,
  );
  window.addEventListener('resize', () => {
    vykresliRiadky();
    zmerajListu();
  });
  document.addEventListener('keydown', priKlavese);
  zapniPretahovanie();
  zapniTipy();
  render();
  if (podHostitelom()) {
    pripojHostitela(prijmiZHostitela);
    obnovPoPade().catch(() => undefined);
  }
}

if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start, { once: true });
else start();
