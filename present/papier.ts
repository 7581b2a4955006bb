// The invoice sheet: one document record rendered as an HTML fragment that reads
// like a printed invoice. Pure: rebuilt from the record at every render.
import type { Doklad, Polozka, RiadokDph, Strana, Sumy, Ucet, ZlavaPrirazka, Zdroj } from '../core/model';
import { nazovFormatu } from '../core/nazovFormatu';
import { preloz } from '../core/preklad';
import {
  nazovDruhu,
  nazovKrajiny,
  popisDovodu,
  popisJednotky,
  popisKategorieDph,
  popisSchemy,
  popisSposobuUhrady,
  popisTypuDokladu,
  popisVatex,
} from './ciselniky';
import { formatujCislo, formatujDatum, formatujJednCenu, formatujSumu, formatujVelkost } from './format';
import { escapujRiadky, html, surove, type Html } from './html';
import type { Upozornenie } from './kontrola';
import { platobnyQr } from './platba';

const PRAZDNE = surove('');
const MINUS = '\u2212';

/** Multi-line document text, escaped, line feeds as line breaks. */
function riadky(text: string | undefined): Html {
  return surove(escapujRiadky(text ?? ''));
}

function spoj(casti: readonly Html[], oddelovac: Html): Html {
  return surove(casti.filter((c) => c.text !== '').map((c) => c.text).join(oddelovac.text));
}

const BR = surove('<br>');

function triedy(...t: (string | undefined | false)[]): string {
  return t.filter(Boolean).join(' ');
}

const nenulove = (x: number | undefined): x is number => x !== undefined && x !== 0;

/** A label and value row; nothing when the value is empty, so empty rows never show. */
export function riadokKv(popis: string, hodnota: Html | undefined, trieda = ''): Html {
  if (!hodnota || hodnota.text === '') return PRAZDNE;
  return html`<div class="${triedy('kv', trieda)}"><span class="k">${popis}</span><span class="v">${hodnota}</span></div>`;
}

/** A plain text value for `riadokKv`, escaped; absent stays absent. */
function t(text: string | undefined): Html | undefined {
  return text === undefined ? undefined : html`${text}`;
}

function adresaStrany(s: Strana): Html {
  const a = s.adresa;
  if (!a) return PRAZDNE;
  const casti = [
    ...a.riadky,
    [a.psc, a.mesto].filter(Boolean).join(' '),
    a.oblast ?? '',
    a.krajina ? (nazovKrajiny(a.krajina) ?? a.krajina) : '',
  ].filter((c) => c !== '');
  if (casti.length === 0) return PRAZDNE;
  return html`<div class="strana-adresa">${spoj(casti.map((c) => html`${c}`), BR)}</div>`;
}

/** One party block, or nothing when the party has no name, address, IČO or IČ DPH. */
export function blokStrany(titul: string, s: Strana | undefined, trieda = ''): Html {
  if (!s || (!s.nazov && !s.adresa && !s.ico && !s.icDph)) return PRAZDNE;
  const ids: Html[] = [
    riadokKv(preloz('ico'), t(s.ico)),
    riadokKv(preloz('dic'), t(s.dic)),
    riadokKv(preloz('icDph'), t(s.icDph)),
    ...s.identifikatory.map((i) => riadokKv(i.schema ? (popisSchemy(i.schema) ?? i.schema) : preloz('kontakt'), t(i.hodnota))),
  ];
  if (s.endpoint && s.endpoint.hodnota) {
    const schema = s.endpoint.schema ? html` <span class="muted">(${popisSchemy(s.endpoint.schema)})</span>` : PRAZDNE;
    ids.push(riadokKv(preloz('endpoint'), html`${s.endpoint.hodnota}${schema}`));
  }
  ids.push(riadokKv(preloz('registracia'), t(s.registracia)));
  if (s.kontakt) {
    ids.push(
      riadokKv(preloz('kontakt'), t(s.kontakt.meno)),
      riadokKv(preloz('tel'), t(s.kontakt.telefon)),
      riadokKv(preloz('fax'), t(s.kontakt.fax)),
      riadokKv(preloz('email'), t(s.kontakt.email)),
    );
  }
  ids.push(riadokKv(preloz('web'), t(s.web)));
  return html`<section class="${triedy('strana', trieda)}"><h3>${titul}</h3><div class="strana-nazov">${s.nazov ?? ''}</div>${
    s.obchodnyNazov ? html`<div class="strana-obch">${s.obchodnyNazov}</div>` : PRAZDNE
  }${adresaStrany(s)}<div class="strana-ids">${ids}</div></section>`;
}

const KATEGORIE_BEZ_SADZBY = new Set(['E', 'AE', 'K', 'G', 'O']);

/** Text of the VAT column: the category code for exempt kinds at 0 %, else the rate. */
export function textDph(kategoria: string | undefined, sadzba: number | undefined): string {
  if (sadzba === undefined && !kategoria) return '';
  if (kategoria && KATEGORIE_BEZ_SADZBY.has(kategoria) && !sadzba) return kategoria;
  return formatujCislo(sadzba ?? 0, 2) + ' %';
}

function textZlavyPrirazky(z: ZlavaPrirazka): string {
  const dovod = z.dovod ?? popisDovodu(z.dovodKod) ?? '';
  const percento = z.percento !== undefined ? formatujCislo(z.percento) + ' %' : '';
  return `${preloz(z.prirazka ? 'prirazka' : 'zlava')}: ${dovod} ${percento} ${z.prirazka ? '+' : MINUS}${formatujSumu(z.suma)}`;
}

function obdobieText(od: string | undefined, po: string | undefined): string {
  return `${formatujDatum(od)} – ${formatujDatum(po)}`;
}

/** The item cell of a line: name, then its details one per line. */
export function obsahPolozky(p: Polozka): Html {
  const det: Html[] = [];
  if (p.popis && p.popis !== p.nazov) det.push(riadky(p.popis));
  const kody: string[] = [];
  if (p.kodPredavajuci) kody.push(`${preloz('p.kod')}: ${p.kodPredavajuci}`);
  if (p.kodKupujuci) kody.push(p.kodKupujuci);
  if (p.kodStandard) kody.push(`${popisSchemy(p.kodStandard.schema) ?? ''} ${p.kodStandard.hodnota}`.trim());
  if (kody.length > 0) det.push(html`${kody.join(' · ')}`);
  if (nenulove(p.zakladMnozstva) && p.zakladMnozstva !== 1) {
    det.push(html`${preloz('p.zaKs', { n: formatujCislo(p.zakladMnozstva), mj: popisJednotky(p.jednotka) })}`);
  }
  if (p.hrubaCena !== undefined && p.zlavaZCeny !== 0) {
    const zlava = p.zlavaZCeny !== undefined ? ` ${MINUS} ${formatujJednCenu(p.zlavaZCeny)}` : '';
    det.push(html`${preloz('p.hruba', { c: formatujJednCenu(p.hrubaCena) })}${zlava}`);
  }
  if (p.obdobie && (p.obdobie.od || p.obdobie.do)) {
    det.push(html`${preloz('p.obdobie')}: ${obdobieText(p.obdobie.od, p.obdobie.do)}`);
  }
  if (p.objednavkaRiadok) det.push(html`${preloz('p.objRiadok')}: ${p.objednavkaRiadok}`);
  if (p.klasifikacia.length > 0) det.push(html`${preloz('p.klasif')}: ${p.klasifikacia.join(', ')}`);
  if (p.krajinaPovodu) det.push(html`${preloz('p.povod')}: ${nazovKrajiny(p.krajinaPovodu) ?? p.krajinaPovodu}`);
  for (const a of p.atributy) det.push(html`${a.nazov}: ${a.hodnota}`);
  for (const z of p.zlavyPrirazky) det.push(html`${textZlavyPrirazky(z)}`);
  if (p.poznamka) det.push(html`<i>${riadky(p.poznamka)}</i>`);
  return html`<div class="pol-nazov">${riadky(p.nazov)}</div>${
    det.length > 0 ? html`<div class="pol-det">${spoj(det, BR)}</div>` : PRAZDNE
  }`;
}

function hlavicka(d: Doklad, chyby: number): Html {
  const popisTypu = d.typKod && d.typKod !== '380' ? popisTypuDokladu(d.typKod) : undefined;
  return html`<header class="p-hlava"><div class="p-titul"><div class="p-druh">${nazovDruhu(d)}</div><div class="p-cislo">${
    d.cislo || '—'
  }</div>${popisTypu ? html`<div class="muted mala">${d.typKod} · ${popisTypu}</div>` : PRAZDNE}</div><div class="p-format"><div class="stitok">${nazovFormatu(
    d,
  )}</div>${chyby > 0 ? html`<div class="stitok chyba bez-tlace">${preloz('stavChyby', { n: chyby })}</div>` : PRAZDNE}</div></header>`;
}

const REFERENCIE = [
  'kupujuci',
  'objednavka',
  'predajnaObjednavka',
  'zmluva',
  'projekt',
  'dodaciList',
  'prijemka',
  'tender',
  'nakladoveStredisko',
] as const;

function datum(iso: string | undefined): Html | undefined {
  return iso ? html`${formatujDatum(iso)}` : undefined;
}

function blokUdajov(d: Doklad): Html {
  const r: Html[] = [
    riadokKv(preloz('datumVystavenia'), datum(d.datumVystavenia)),
    riadokKv(preloz('datumDodania'), datum(d.datumDodania)),
    riadokKv(preloz('datumDanovy'), datum(d.datumDanovy)),
    riadokKv(preloz('datumSplatnosti'), datum(d.datumSplatnosti), 'zvyraznene'),
  ];
  if (d.obdobie && (d.obdobie.od || d.obdobie.do)) {
    r.push(riadokKv(preloz('obdobie'), html`${obdobieText(d.obdobie.od, d.obdobie.do)}`));
  }
  r.push(riadokKv(preloz('mena'), t(d.mena)));
  if (d.menaDph !== d.mena) r.push(riadokKv(preloz('menaDph'), t(d.menaDph)));
  if (nenulove(d.kurz)) r.push(riadokKv(preloz('kurz'), html`${formatujCislo(d.kurz, 6)}`));
  for (const k of REFERENCIE) r.push(riadokKv(preloz('ref.' + k), t(d.referencie[k])));
  for (const p of d.referencie.predchadzajuce) {
    r.push(riadokKv(preloz('ref.predchadzajuce'), html`${p.cislo}${p.datum ? ` (${formatujDatum(p.datum)})` : ''}`));
  }
  for (const i of d.referencie.ine) r.push(riadokKv(preloz('ref.' + i.typ), t(i.hodnota)));
  for (const e of d.extra) if (e.kluc !== 'formular') r.push(riadokKv(preloz('extra.' + e.kluc), t(e.hodnota)));
  return html`<section class="udaje">${r}</section>`;
}

function sucetZlavPrirazok(zp: readonly ZlavaPrirazka[]): number {
  return zp.reduce((s, z) => s + (z.prirazka ? z.suma : -z.suma), 0);
}

function blokPoloziek(d: Doklad): Html {
  if (d.polozky.length === 0) return PRAZDNE;
  const sJednotkou = d.polozky.some((p) => p.jednotka);
  const soZlavou = d.polozky.some((p) => nenulove(p.zlavaPercento) || p.zlavyPrirazky.length > 0);
  const L = (k: string): string => preloz(k);
  // Each column has its class: in print every row is laid out alone, and these give the columns their widths.
  const hlava = html`<thead><tr><th class="c">${L('p.c')}</th><th>${L('p.nazov')}</th><th class="n stl-mnozstvo">${L('p.mnozstvo')}</th>${
    sJednotkou ? html`<th class="stl-jednotka">${L('p.jednotka')}</th>` : PRAZDNE
  }<th class="n stl-cena">${L('p.jednCena')}</th>${soZlavou ? html`<th class="n stl-zlava">${L('p.zlava')}</th>` : PRAZDNE}<th class="n stl-dph">${L(
    'p.dph',
  )}</th><th class="n stl-suma">${L('p.suma')}</th></tr></thead>`;
  const stlpcov = 5 + (sJednotkou ? 1 : 0) + (soZlavou ? 1 : 0);
  const telo = d.polozky.map((p) => {
    if (p.textovyRiadok) {
      return html`<tr class="textovy"><td class="c">${p.cislo ?? ''}</td><td colspan="${stlpcov}">${riadky(p.nazov)}</td></tr>`;
    }
    let zlava = '';
    if (nenulove(p.zlavaPercento)) zlava = formatujCislo(p.zlavaPercento, 2) + ' %';
    else if (p.zlavyPrirazky.length > 0) zlava = formatujSumu(sucetZlavPrirazok(p.zlavyPrirazky));
    return html`<tr><td class="c" data-l="${L('p.c')}">${p.cislo ?? ''}</td><td class="nazov">${obsahPolozky(p)}</td><td class="n stl-mnozstvo" data-l="${L(
      'p.mnozstvo',
    )}">${formatujCislo(p.mnozstvo)}</td>${
      sJednotkou ? html`<td class="stl-jednotka" data-l="${L('p.jednotka')}">${popisJednotky(p.jednotka)}</td>` : PRAZDNE
    }<td class="n stl-cena" data-l="${L('p.jednCena')}">${formatujJednCenu(p.jednCena)}</td>${
      soZlavou ? html`<td class="n stl-zlava" data-l="${L('p.zlava')}">${zlava}</td>` : PRAZDNE
    }<td class="n stl-dph" data-l="${L('p.dph')}" title="${popisKategorieDph(p.dphKategoria) ?? ''}">${textDph(
      p.dphKategoria,
      p.dphSadzba,
    )}</td><td class="n suma stl-suma" data-l="${L('p.suma')}">${formatujSumu(p.suma)}</td></tr>`;
  });
  const pocet = d.polozky.filter((p) => !p.textovyRiadok).length;
  return html`<section class="blok"><h3>${L('polozky')} <span class="muted mala">(${pocet})</span></h3><table class="tabulka polozky">${hlava}<tbody>${telo}</tbody></table></section>`;
}

function blokZlavPrirazok(d: Doklad): Html {
  if (d.zlavyPrirazky.length === 0) return PRAZDNE;
  const riadkyTab = d.zlavyPrirazky.map((z) => {
    const dovod = z.dovod ?? popisDovodu(z.dovodKod) ?? '';
    return html`<tr><td>${preloz(z.prirazka ? 'prirazka' : 'zlava')}</td><td>${dovod}${
      z.dovodKod ? html` <span class="muted">(${z.dovodKod})</span>` : PRAZDNE
    }</td><td class="n">${formatujSumu(z.zaklad)}</td><td class="n">${
      z.percento !== undefined ? formatujCislo(z.percento, 2) + ' %' : ''
    }</td><td class="n">${textDph(z.dphKategoria, z.dphSadzba)}</td><td class="n">${z.prirazka ? '' : MINUS}${formatujSumu(z.suma, d.mena)}</td></tr>`;
  });
  return html`<section class="blok"><h3>${preloz('zlavyPrirazky')}</h3><table class="tabulka"><thead><tr><th></th><th>${preloz(
    'dovod',
  )}</th><th class="n">${preloz('zaklad')}</th><th class="n">${preloz('percento')}</th><th class="n">${preloz('p.dph')}</th><th class="n">${preloz(
    'spolu',
  )}</th></tr></thead><tbody>${riadkyTab}</tbody></table></section>`;
}

function kategoriaRekap(r: RiadokDph): Html {
  let hlavna: Html;
  if (r.kategoria) hlavna = html`<b>${r.kategoria}</b> ${popisKategorieDph(r.kategoria) ?? ''}`;
  else hlavna = nenulove(r.sadzba) ? PRAZDNE : html`${preloz('bezDphKat')}`;
  if (!r.dovod && !r.dovodKod) return hlavna;
  const vatex = !r.dovod && r.dovodKod ? popisVatex(r.dovodKod) : undefined;
  return html`${hlavna}<div class="muted mala">${r.dovod ?? ''} ${r.dovodKod ?? ''}${vatex ? ` – ${vatex}` : ''}</div>`;
}

function rekapitulacia(d: Doklad): Html {
  if (d.rozpisDph.length === 0) return PRAZDNE;
  const riadkyTab = d.rozpisDph.map(
    (r) =>
      html`<tr><td>${kategoriaRekap(r)}</td><td class="n">${
        r.sadzba !== undefined ? formatujCislo(r.sadzba, 2) + ' %' : ''
      }</td><td class="n">${formatujSumu(r.zaklad ?? 0)}</td><td class="n">${formatujSumu(r.dan ?? 0)}</td><td class="n">${formatujSumu(
        (r.zaklad ?? 0) + (r.dan ?? 0),
      )}</td></tr>`,
  );
  return html`<h3>${preloz('rekapitulacia')}</h3><table class="tabulka rekap"><thead><tr><th>${preloz('kategoria')}</th><th class="n">${preloz(
    'sadzba',
  )}</th><th class="n">${preloz('zakladDane')}</th><th class="n">${preloz('dan')}</th><th class="n">${preloz(
    'spolu',
  )}</th></tr></thead><tbody>${riadkyTab}</tbody></table>`;
}

function sumaRiadok(kluc: string, hodnota: number, mena: string, trieda = ''): Html {
  return html`<div class="${triedy('sum-r', trieda)}"><span>${preloz(kluc)}</span><span>${formatujSumu(hodnota, mena)}</span></div>`;
}

function blokSum(s: Sumy, mena: string): Html {
  const r: Html[] = [];
  if ((nenulove(s.zlavy) || nenulove(s.prirazky)) && nenulove(s.riadky)) r.push(sumaRiadok('sum.riadky', s.riadky, mena));
  if (nenulove(s.zlavy)) r.push(sumaRiadok('sum.zlavy', -s.zlavy, mena));
  if (nenulove(s.prirazky)) r.push(sumaRiadok('sum.prirazky', s.prirazky, mena));
  if (s.bezDph !== undefined) r.push(sumaRiadok('sum.bezDph', s.bezDph, mena));
  if (s.dph !== undefined) r.push(sumaRiadok('sum.dph', s.dph, mena));
  if (s.dphMenaUctovania) r.push(sumaRiadok('sum.dphMenaUctovania', s.dphMenaUctovania.suma, s.dphMenaUctovania.mena));
  if (s.sDph !== undefined) r.push(sumaRiadok('sum.sDph', s.sDph, mena, 'tucne'));
  if (nenulove(s.uhradene)) r.push(sumaRiadok('sum.uhradene', -s.uhradene, mena));
  if (nenulove(s.zaokruhlenie)) r.push(sumaRiadok('sum.zaokruhlenie', s.zaokruhlenie, mena));
  if (s.naUhradu !== undefined) r.push(sumaRiadok('sum.naUhradu', s.naUhradu, mena, 'na-uhradu'));
  return r.length > 0 ? html`<div class="sumy">${r}</div>` : PRAZDNE;
}

function spodok(d: Doklad): Html {
  const rekap = rekapitulacia(d);
  const sumy = blokSum(d.sumy, d.mena);
  if (rekap.text === '' && sumy.text === '') return PRAZDNE;
  return html`<section class="spodok"><div class="rekap-obal">${rekap}</div>${sumy}</section>`;
}

/** IBAN in groups of four for reading aloud and retyping. */
function ibanPoStvoriciach(iban: string): string {
  return iban.replace(/\s+/g, '').replace(/(.{4})/g, '$1 ').trim();
}

function riadkyUctu(u: Ucet): Html[] {
  return [
    riadokKv(preloz('iban'), u.iban ? html`<span class="mono">${ibanPoStvoriciach(u.iban)}</span>` : undefined),
    riadokKv(preloz('ucet'), u.cislo ? html`<span class="mono">${u.cislo}${u.kodBanky ? '/' + u.kodBanky : ''}</span>` : undefined),
    riadokKv(preloz('bic'), t(u.bic)),
    riadokKv(preloz('nazovUctu'), t(u.nazov)),
  ];
}

function blokPlatby(d: Doklad): Html {
  const p = d.platba;
  const ucty = p.ucty.flatMap(riadkyUctu).filter((r) => r.text !== '');
  if (!p.sposobKod && !p.sposobText && ucty.length === 0 && !p.vs && !p.podmienky) return PRAZDNE;
  const sposob = [popisSposobuUhrady(p.sposobKod), p.sposobText].filter(Boolean).join(' – ') || p.sposobKod;
  const r: Html[] = [
    riadokKv(preloz('sposobUhrady'), t(sposob)),
    ...ucty,
    riadokKv(preloz('vs'), p.vs ? html`<b class="mono">${p.vs}</b>` : undefined),
    riadokKv(preloz('ks'), t(p.ks)),
    riadokKv(preloz('ss'), t(p.ss)),
    riadokKv(preloz('referenciaPlatby'), p.referencia !== p.vs ? t(p.referencia) : undefined),
    riadokKv(preloz('podmienky'), p.podmienky ? riadky(p.podmienky) : undefined),
    riadokKv(preloz('karta'), t(p.karta)),
  ];
  if (p.inkaso) {
    r.push(
      riadokKv(preloz('mandat'), t(p.inkaso.mandat)),
      riadokKv(preloz('ucetPlatitela'), t(p.inkaso.ucetPlatitela)),
      riadokKv(preloz('veritel'), t(p.inkaso.veritel)),
    );
  }
  if (d.sumy.naUhradu !== undefined) r.push(riadokKv(preloz('sum.naUhradu'), html`<b>${formatujSumu(d.sumy.naUhradu, d.mena)}</b>`));
  r.push(riadokKv(preloz('datumSplatnosti'), datum(d.datumSplatnosti)));
  const kod = platobnyQr(d);
  // The SVG is drawn by this program from digits and letters only.
  const qr = kod
    ? html`<figure class="qr"><div class="qr-obr">${surove(kod.svg)}</div><figcaption><b>PAY</b> by square<br><span class="muted mala">${preloz(
        'qrNepresne',
      )}</span></figcaption></figure>`
    : PRAZDNE;
  return html`<section class="blok platba"><div class="platba-udaje"><h3>${preloz('platba')}</h3>${r}</div>${qr}</section>`;
}

function blokPoznamok(d: Doklad): Html {
  if (d.poznamky.length === 0) return PRAZDNE;
  return html`<section class="blok"><h3>${preloz('poznamky')}</h3>${d.poznamky.map((n) => html`<p class="poznamka">${riadky(n)}</p>`)}</section>`;
}

function blokPriloh(d: Doklad): Html {
  if (d.prilohy.length === 0) return PRAZDNE;
  const polozky = d.prilohy.map((a, i) => {
    const meno = a.nazovSuboru || a.id || `#${i + 1}`;
    let obsah: Html;
    if (a.data) {
      obsah = html`<span class="muted mala">${formatujVelkost(Math.floor((a.data.length * 3) / 4))}</span><span class="bez-tlace"><button type="button" class="tl maly" data-akcia="priloha-otvor" data-i="${i}">${preloz(
        'otvorit',
      )}</button><button type="button" class="tl maly" data-akcia="priloha-uloz" data-i="${i}">${preloz('ulozit')}</button></span>`;
    } else if (a.url) {
      obsah = html`<span class="mono mala">${a.url}</span>`;
    } else {
      obsah = html`<span class="muted mala">${preloz('prilohaMimo')}</span>`;
    }
    return html`<li><span class="pr-meno">${meno}</span>${
      a.popis && a.popis !== a.nazovSuboru ? html`<span class="muted">${a.popis}</span>` : PRAZDNE
    }${a.mime ? html`<span class="stitok">${a.mime}</span>` : PRAZDNE}${obsah}</li>`;
  });
  return html`<section class="blok prilohy-blok"><h3>${preloz('prilohy')}</h3><ul class="prilohy">${polozky}</ul></section>`;
}

/** The whole sheet of one document. */
export function papierDokladu(d: Doklad, zdroj: Pick<Zdroj, 'nazov' | 'relativna'>, upozornenia: readonly Upozornenie[]): string {
  const chyby = upozornenia.filter((u) => u.uroven === 'chyba').length;
  const vedlajsie = [
    blokStrany(preloz('prijemcaPlatby'), d.prijemcaPlatby),
    blokStrany(preloz('danovyZastupca'), d.danovyZastupca),
    blokStrany(preloz('miestoDodania'), d.dodanie?.strana),
  ].filter((b) => b.text !== '');
  return html`<article class="papier" data-druh="${d.druh}">${hlavicka(d, chyby)}<div class="strany">${blokStrany(
    preloz('dodavatel'),
    d.dodavatel,
    'dod',
  )}${blokStrany(preloz('odberatel'), d.odberatel, 'odb')}</div>${
    vedlajsie.length > 0 ? html`<div class="strany vedlajsie">${vedlajsie}</div>` : PRAZDNE
  }${blokUdajov(d)}${blokPoloziek(d)}${blokZlavPrirazok(d)}${spodok(d)}${blokPlatby(d)}${blokPoznamok(d)}${blokPriloh(
    d,
  )}<footer class="p-paticka"><span>${preloz('tlacHlavicka')}: ${zdroj.relativna || zdroj.nazov}</span><span>${nazovFormatu(d)}${
    d.profil ? html` · <span class="mono">${d.profil}</span>` : PRAZDNE
  }</span></footer></article>`.text;
}
