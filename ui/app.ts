// Entry point of the viewer document: the global hook, then start-up once the page is parsed.
import { priKliknuti, priZmenePola, zaregistrujAkcie } from './ramec/akcie';
import { akcieRamca } from './ramec/akcieRamca';
import { akcieAdresara } from './pohlady/akcieAdresara';
import { akcieExportu } from './export/akcieExportu';
import { akcieReportu } from './export/reportValidacie';
import { akcieMenu, pripojMenu } from './ramec/menu';
import { akciePrehladu } from './pohlady/akciePrehladu';
import { akcieTriedenia } from './export/triedeneKopie';
import { akciePdf } from './export/ulozeniePdf';
import { akcieDetailu } from './pohlady/detail/akcie';
import { akcieSurovych } from './pohlady/detail/surovyPohlad';
import { zavriDialog } from './ramec/dialog';
import { priKlavese } from './ramec/klavesnica';
import { akcieNedavnych, zaznamenajOdovzdane, zaznamenajOtvorene } from './pohlady/akcieNedavnych';
import { akcieObnovy, obnovPoPade, otvorCestyHostitela } from './prijem/obnova';
import { obnovNastavenia } from './platforma/nastavenia';
import { akcieOznamu } from './ramec/oznam';
import type { Prijemca } from './platforma/platforma';
import { vytvorSkryteVstupy } from './platforma/prehliadac';
import { zvolPlatformu } from './platforma/zvolena';
import { pridajVstupy } from './prijem/prijem';
import { klucProtistrany } from './pracovisko/protistrana';
import { zmerajListu } from './pohlady/render';
import { prekresli } from './ramec/prekreslenie';
import { rozpocet, rozpocetPodlaPamate } from './prijem/rozpocet';
import { stav } from './pracovisko/stav';
import { textZaznamu } from './pracovisko/obsah';
import { akcieFiltrov } from './pohlady/akcieFiltrov';
import { zapniTipy } from './ramec/tip';
import { akcieZoznamu, pripojUdalostiZoznamu } from './pohlady/akcieZoznamu';
import { vykresliRiadky } from './pohlady/zoznam';

(globalThis as { __qln?: unknown }).__qln = { pridajVstupy, stav, render: prekresli, klucOdberatela: klucProtistrany, rozpocet, textZaznamu };

const platforma = zvolPlatformu();

/** Files from outside the page: into the intake, host paths also into the recent list. */
const prijemca: Prijemca = {
  vstupy: pridajVstupy,
  vybrane: async (cesty) => {
    zaznamenajOtvorene(cesty);
    await otvorCestyHostitela(
      cesty.map((c) => c.cesta),
      cesty.some((c) => c.druh === 'priecinok'),
    );
  },
  odovzdane: async (cesty) => {
    zaznamenajOdovzdane(cesty).catch(() => undefined);
    await otvorCestyHostitela(cesty, true);
  },
  obnov: obnovPoPade,
};

/** The bound on the workspace's bytes follows the memory the host or the browser reports. */
function zistiPamat(): void {
  platforma.pamatStroja().then((bajtov) => {
    if (bajtov !== undefined) rozpocetPodlaPamate(bajtov);
  }, () => undefined);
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
    if (e.dataTransfer) platforma.pustene(e.dataTransfer);
  });
}

function start(): void {
  obnovNastavenia();
  zistiPamat();
  // The hidden inputs exist under the host too, unused there.
  vytvorSkryteVstupy((vstupy) => {
    prijemca.vstupy(vstupy).catch(() => undefined);
  });
  zaregistrujAkcie(akcieRamca);
  zaregistrujAkcie(akcieDetailu);
  zaregistrujAkcie(akciePrehladu);
  zaregistrujAkcie(akcieAdresara);
  zaregistrujAkcie(akcieExportu);
  zaregistrujAkcie(akcieTriedenia);
  zaregistrujAkcie(akciePdf);
  zaregistrujAkcie(akcieReportu);
  zaregistrujAkcie(akcieMenu);
  zaregistrujAkcie(akcieZoznamu);
  zaregistrujAkcie(akcieFiltrov);
  zaregistrujAkcie(akcieNedavnych);
  zaregistrujAkcie(akcieOznamu);
  zaregistrujAkcie(akcieSurovych);
  zaregistrujAkcie(akcieObnovy);
  pripojUdalostiZoznamu();
  pripojMenu();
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
  platforma.spusti(prijemca);
}

if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start, { once: true });
else start();
