// Entry point of the viewer document: the global hook, then start-up once the page is parsed.
import { priKliknuti, priZmenePola, zaregistrujAkcie } from './ramec/akcie';
import { akcieRamca } from './ramec/akcieRamca';
import { akcieAdresara } from './pohlady/akcieAdresara';
import { akcieExportu } from './export/akcieExportu';
import { akcieReportu } from './export/reportValidacie';
import { akciePrehladu } from './pohlady/akciePrehladu';
import { akcieTriedenia } from './export/triedeneKopie';
import { akciePdf } from './export/ulozeniePdf';
import { akcieDetailu } from './pohlady/detail/akcie';
import { akcieSurovych } from './pohlady/detail/surovyPohlad';
import { zavriDialog } from './ramec/dialog';
import { priKlavese } from './ramec/klavesnica';
import { podHostitelom, pripojHostitela, vyvolaj } from './platforma/most';
import { akcieNedavnych, zaznamenajOdovzdane } from './pohlady/akcieNedavnych';
import { akcieObnovy, obnovPoPade, otvorCestyHostitela } from './prijem/obnova';
import { obnovNastavenia } from './platforma/nastavenia';
import { akcieOznamu } from './ramec/oznam';
import { vstupyZPretiahnutia, vytvorSkryteVstupy } from './platforma/prehliadac';
import { pridajVstupy } from './prijem/prijem';
import { klucProtistrany } from './pracovisko/protistrana';
import { zmerajListu } from './pohlady/render';
import { prekresli } from './ramec/prekreslenie';
import { rozpocet, rozpocetPodlaPamate } from './prijem/rozpocet';
import { stav } from './pracovisko/stav';
import { akcieFiltrov } from './pohlady/akcieFiltrov';
import { zapniTipy } from './ramec/tip';
import { akcieZoznamu, pripojUdalostiZoznamu } from './pohlady/akcieZoznamu';
import { vykresliRiadky } from './pohlady/zoznam';

(globalThis as { __qln?: unknown }).__qln = { pridajVstupy, stav, render: prekresli, klucOdberatela: klucProtistrany, rozpocet };

/** The bound on the workspace's bytes follows the memory the host or the browser reports. */
function zistiPamat(): void {
  if (podHostitelom()) {
    vyvolaj('pamat_stroja').then(rozpocetPodlaPamate, () => undefined);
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
  zaregistrujAkcie(akcieReportu);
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
  prekresli();
  if (podHostitelom()) {
    pripojHostitela(prijmiZHostitela);
    obnovPoPade().catch(() => undefined);
  }
}

if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start, { once: true });
else start();
