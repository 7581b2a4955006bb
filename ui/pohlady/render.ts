// The full re-render: the page is rebuilt from the workspace state, which it only reads.
// Actions call it through `prekresli`, which first brings the displayed list up to date.
import { html, type Html } from '../../present/html';
import { vykresliAdresar } from './adresar';
import { vykresliDetail } from './detail/pohlad';
import { poVykresleniSurovych } from './detail/surovyPohlad';
import { blokNacitavania } from './nacitavanie';
import { oznamObnovy } from './oznamObnovy';
import { hlavicka, pata } from '../ramec/ramec';
import { vykresliPrehlad } from './prehlad';
import { preloz, aktualnyJazyk } from '../slovnik';
import { stav, type Pohlad } from '../pracovisko/stav';
import { mimoFokusu } from '../ramec/mimoFokusu';
import { skryTip } from '../ramec/tip';
import { uvod, uvodSNacitavanim } from './uvod';
import { vykresliRiadky, vykresliZoznam, vyskaRiadku } from './zoznam';

/** Views by name; a name without its own view shows the list. */
const pohlady: Partial<Record<Pohlad, () => Html>> = {
  zoznam: vykresliZoznam,
  detail: vykresliDetail,
  prehlad: vykresliPrehlad,
  adresar: vykresliAdresar,
};

function hlavnyObsah(): Html {
  if (stav.polozky.length === 0) return stav.nacitavanie ? uvodSNacitavanim(blokNacitavania()) : uvod();
  return (pohlady[stav.pohlad] ?? vykresliZoznam)();
}

/** What the last render showed: the view, and for the detail the document. */
let poslednyObsah: string | undefined;
/** Where the list stood when it was left for a document's detail. */
let posunZoznamu = 0;

function zobrazenyObsah(): string {
  if (stav.polozky.length === 0) return 'uvod';
  return stav.pohlad === 'detail' ? `detail:${stav.detailId ?? ''}` : (pohlady[stav.pohlad] ? stav.pohlad : 'zoznam');
}

/** The detail's own bar sticks right under the header, whose height depends on the window's width. */
export function zmerajListu(): void {
  const lista = document.querySelector<HTMLElement>('.lista');
  if (lista) document.documentElement.style.setProperty('--vyska-listy', `${lista.offsetHeight}px`);
}

/** A child's name among its siblings: its id, else its tag and class and how many such come before it. */
function kluc(e: Element): string {
  if (e.id) return `#${e.id}`;
  const druh = `${e.tagName}.${e.className}`;
  let n = 0;
  for (let s = e.previousElementSibling; s; s = s.previousElementSibling) if (!s.id && `${s.tagName}.${s.className}` === druh) n++;
  return `${druh}:${n}`;
}

/** Fresh parts waiting for the control in use to lose the focus. */
const caka = new WeakMap<Element, Element>();

/**
 * Puts the fresh content into the page around the control in use: the control and the elements
 * holding it stay where they are (taking them out of the page would close a select and drop the
 * focus), everything else is the fresh one. The fresh control takes its place once the focus has
 * left it. False when the fresh content has no such control.
 */
function okoloOvladaca(app: HTMLElement, obsah: string, ovladac: Element): boolean {
  const retaz: Element[] = [];
  for (let e: Element | null = ovladac; e && e !== app; e = e.parentElement) retaz.unshift(e);
  const sablona = document.createElement('template');
  sablona.innerHTML = obsah;
  const naprotivky: Element[] = [];
  let v: ParentNode = sablona.content;
  for (const e of retaz) {
    const k = kluc(e);
    const n = Array.from(v.children).find((c) => kluc(c) === k);
    if (!n || n.tagName !== e.tagName) return false;
    naprotivky.push(n);
    v = n;
  }
  let stary: Element = app;
  let novy: ParentNode = sablona.content;
  retaz.forEach((e, i) => {
    const n = naprotivky[i]!;
    for (const c of Array.from(stary.childNodes)) if (c !== e) c.remove();
    const deti = Array.from(novy.childNodes);
    const kde = deti.indexOf(n);
    e.before(...deti.slice(0, kde));
    e.after(...deti.slice(kde + 1));
    if (e !== ovladac) {
      for (const a of Array.from(e.attributes)) if (!n.hasAttribute(a.name)) e.removeAttribute(a.name);
      for (const a of Array.from(n.attributes)) e.setAttribute(a.name, a.value);
    }
    stary = e;
    novy = n;
  });
  const cakal = caka.has(ovladac);
  caka.set(ovladac, naprotivky.at(-1)!);
  if (!cakal) {
    mimoFokusu(ovladac, (e) => {
      const cerstvy = caka.get(e);
      caka.delete(e);
      if (cerstvy) e.replaceWith(cerstvy);
    });
  }
  return true;
}

/**
 * Draws the page again from the state. With `okremFokusu`, a control in use in the main content
 * (an open select, a focused button) is left as it is: for changes the user did not ask for.
 */
export function render(okremFokusu = false): void {
  skryTip();
  document.documentElement.lang = aktualnyJazyk();
  document.title = preloz('appNazov');
  const app = document.getElementById('app');
  if (!app) return;

  const fokus = document.activeElement?.id ?? '';
  const obsah = zobrazenyObsah();
  // A render of the same content keeps both scroll positions; another view or document starts
  // at its top, except the list found again as it was left for a detail.
  const rovnaky = obsah === poslednyObsah;
  const zDetailu = poslednyObsah?.startsWith('detail:') === true && obsah === 'zoznam';
  const oknoPred = document.getElementById('zoz-okno');
  if (oknoPred) posunZoznamu = oknoPred.scrollTop;
  const stranaPred = window.scrollY;
  const nacitavanie = stav.nacitavanie && stav.polozky.length > 0 ? blokNacitavania() : '';
  const obsahApp = html`${hlavicka()}${oznamObnovy()}${nacitavanie}${hlavnyObsah()}${pata()}`.text;
  const vPouziti = okremFokusu && app.contains(document.activeElement) ? document.activeElement : null;
  if (!vPouziti || !okoloOvladaca(app, obsahApp, vPouziti)) app.innerHTML = obsahApp;
  poslednyObsah = obsah;

  const okno = document.getElementById('zoz-okno');
  const telo = document.getElementById('zoz-telo');
  if (okno) {
    // The rows' height first: an empty body would clamp the restored position to the top.
    if (telo) telo.style.height = `${stav.zobrazene.length * vyskaRiadku()}px`;
    okno.scrollTop = rovnaky || zDetailu ? posunZoznamu : 0;
    vykresliRiadky();
  }
  const stranaPo = rovnaky ? stranaPred : 0;
  if (window.scrollY !== stranaPo) window.scrollTo(0, stranaPo);
  // After the page's own scroll position: the raw view may bring a line into view.
  if (stav.pohlad === 'detail') {
    zmerajListu();
    poVykresleniSurovych();
  }
  // The focused control is found again by its id, so that a keyboard user keeps their place; a select
  // holding back its many options stays unfocused, as focusing it would build them all at every render.
  const znovu = fokus ? document.getElementById(fokus) : null;
  if (znovu instanceof HTMLElement && !znovu.dataset.doplnit) {
    znovu.focus({ preventScroll: true });
    if (znovu instanceof HTMLInputElement && znovu.type === 'search') znovu.setSelectionRange(znovu.value.length, znovu.value.length);
  }
}
