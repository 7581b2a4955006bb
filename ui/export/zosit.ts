// A minimal XLSX workbook (Office Open XML, transitional): inline strings, a bold header row
// frozen at the top, an autofilter over the table and "#,##0.00" for amounts with decimals.
import { kratkeCislo } from './cislo';
import type { Riadok } from './tabulka';
import { zipBezKompresie, type SuborZipu } from './zipBezKompresie';

export interface Harok {
  nazov: string;
  riadky: Riadok[];
  /** Column widths in characters. */
  sirky?: number[];
}

const HLAVICKA = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n';
const NS_HLAVNY = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main';
const NS_VZTAHY = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';
const NS_BALIK = 'http://schemas.openxmlformats.org/package/2006/relationships';
const TYP_VZTAHU = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/';

const NA_ESCAPOVANIE = /[&<>"\u0000-\u0008\u000b\u000c\u000e-\u001f]/;

/** Escapes &, <, > and " and drops the control characters XML 1.0 does not allow. */
export function escapujXml(t: string): string {
  if (!NA_ESCAPOVANIE.test(t)) return t;
  return t
    .replace(/[\u0000-\u0008\u000b\u000c\u000e-\u001f]/g, '')
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;');
}

/** Column letters: 1 → A, 26 → Z, 27 → AA (bijective base 26). */
export function pismenoStlpca(cislo: number): string {
  let t = '';
  for (let n = cislo; n > 0; n = Math.floor((n - 1) / 26)) t = String.fromCharCode(65 + ((n - 1) % 26)) + t;
  return t;
}

function nazovHarku(nazov: string): string {
  return escapujXml(nazov.replace(/[\\/?*[\]:]/g, ' ').slice(0, 31));
}

function typyObsahu(pocet: number): string {
  let harky = '';
  for (let k = 1; k <= pocet; k++) {
    harky += `<Override PartName="/xl/worksheets/sheet${k}.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>`;
  }
  return `${HLAVICKA}<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">` +
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>' +
    '<Default Extension="xml" ContentType="application/xml"/>' +
    '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>' +
    '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>' +
    harky +
    '</Types>';
}

function vztahyBalika(): string {
  return `${HLAVICKA}<Relationships xmlns="${NS_BALIK}">` +
    `<Relationship Id="rId1" Type="${TYP_VZTAHU}officeDocument" Target="xl/workbook.xml"/>` +
    '</Relationships>';
}

function zositXml(harky: readonly Harok[]): string {
  const zoznam = harky.map((h, i) => `<sheet name="${nazovHarku(h.nazov)}" sheetId="${i + 1}" r:id="rId${i + 1}"/>`).join('');
  return `${HLAVICKA}<workbook xmlns="${NS_HLAVNY}" xmlns:r="${NS_VZTAHY}"><sheets>${zoznam}</sheets></workbook>`;
}

function vztahyZosita(pocet: number): string {
  let v = '';
  for (let k = 1; k <= pocet; k++) {
    v += `<Relationship Id="rId${k}" Type="${TYP_VZTAHU}worksheet" Target="worksheets/sheet${k}.xml"/>`;
  }
  v += `<Relationship Id="rId${pocet + 1}" Type="${TYP_VZTAHU}styles" Target="styles.xml"/>`;
  return `${HLAVICKA}<Relationships xmlns="${NS_BALIK}">${v}</Relationships>`;
}

function styly(): string {
  return `${HLAVICKA}<styleSheet xmlns="${NS_HLAVNY}">` +
    '<numFmts count="1"><numFmt numFmtId="164" formatCode="#,##0.00"/></numFmts>' +
    '<fonts count="2"><font><sz val="11"/><name val="Calibri"/></font><font><b/><sz val="11"/><name val="Calibri"/></font></fonts>' +
    '<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>' +
    '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>' +
    '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>' +
    '<cellXfs count="3">' +
    '<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>' +
    '<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>' +
    '<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>' +
    '</cellXfs></styleSheet>';
}

function bunka(hodnota: Riadok[number], ref: string, prvyRiadok: boolean): string {
  if (hodnota === undefined || hodnota === '') return '';
  if (typeof hodnota === 'number' && Number.isFinite(hodnota)) {
    const styl = !prvyRiadok && !Number.isInteger(hodnota) ? ' s="2"' : '';
    return `<c r="${ref}"${styl}><v>${kratkeCislo(hodnota)}</v></c>`;
  }
  const styl = prvyRiadok ? ' s="1"' : '';
  return `<c r="${ref}"${styl} t="inlineStr"><is><t xml:space="preserve">${escapujXml(String(hodnota))}</t></is></c>`;
}

function harokXml(h: Harok): string {
  const casti: string[] = [
    `${HLAVICKA}<worksheet xmlns="${NS_HLAVNY}" xmlns:r="${NS_VZTAHY}">`,
    '<sheetViews><sheetView workbookViewId="0"><pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/></sheetView></sheetViews>',
  ];
  if (h.sirky && h.sirky.length > 0) {
    casti.push('<cols>');
    h.sirky.forEach((s, i) => casti.push(`<col min="${i + 1}" max="${i + 1}" width="${kratkeCislo(s)}" customWidth="1"/>`));
    casti.push('</cols>');
  }
  casti.push('<sheetData>');
  const pismena: string[] = [];
  h.riadky.forEach((riadok, i) => {
    const r = i + 1;
    let bunky = '';
    for (let j = 0; j < riadok.length; j++) {
      const p = (pismena[j] ??= pismenoStlpca(j + 1));
      bunky += bunka(riadok[j], p + r, r === 1);
    }
    casti.push(`<row r="${r}">${bunky}</row>`);
  });
  casti.push('</sheetData>');
  if (h.riadky.length > 1) {
    const stlpcov = Math.max(1, h.riadky[0]!.length);
    casti.push(`<autoFilter ref="A1:${pismenoStlpca(stlpcov)}${h.riadky.length}"/>`);
  }
  casti.push('</worksheet>');
  return casti.join('');
}

/** The workbook's bytes: exactly the parts a spreadsheet program needs, in a stored ZIP. */
export function zosit(harky: readonly Harok[]): Uint8Array {
  const k = new TextEncoder();
  const subory: SuborZipu[] = [
    { cesta: '[Content_Types].xml', data: k.encode(typyObsahu(harky.length)) },
    { cesta: '_rels/.rels', data: k.encode(vztahyBalika()) },
    { cesta: 'xl/workbook.xml', data: k.encode(zositXml(harky)) },
    { cesta: 'xl/_rels/workbook.xml.rels', data: k.encode(vztahyZosita(harky.length)) },
    { cesta: 'xl/styles.xml', data: k.encode(styly()) },
  ];
  harky.forEach((h, i) => subory.push({ cesta: `xl/worksheets/sheet${i + 1}.xml`, data: k.encode(harokXml(h)) }));
  return zipBezKompresie(subory);
}
