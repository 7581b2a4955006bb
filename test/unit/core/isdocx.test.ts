// ISDOC packages: the manifest decides which member is the invoice; every other member becomes
// an attachment of that one document.
import { describe, expect, it } from 'vitest';
import { base64NaBajty } from '../../../core/base64';
import { dekodujBajty } from '../../../core/dekodovanie';
import { citajIsdocx, type ClenBalika } from '../../../core/isdocx';
import { nacitajDoklady } from '../../../core/nacitanie';
import { bajtyKorpusu } from './korpus';

const enc = new TextEncoder();
const faktura = bajtyKorpusu('isdoc/test001.isdoc');
const pdf = enc.encode('%PDF-1.7 príloha');
const png = Uint8Array.of(0x89, 0x50, 0x4e, 0x47);

function manifest(hlavny: string | undefined, prilohy: string[]): ClenBalika {
  const m = hlavny === undefined ? '' : `<maindocument filename="${hlavny}"/>`;
  const s = prilohy.map((p) => `<supplement filename="${p}" digestmethod="sha1" digestvalue="x"/>`).join('');
  return { cesta: 'manifest.xml', data: enc.encode(`<?xml version="1.0"?><manifest xmlns="http://isdoc.cz/namespace/2013/manifest">${m}<supplementslist>${s}</supplementslist></manifest>`) };
}

const samotna = nacitajDoklady(dekodujBajty(faktura).text).doklady[0]!;

describe('an ISDOC package is one document with the other files as attachments', () => {
  it('reads the main document as the ISDOC alone, with the supplements in manifest order', () => {
    const r = citajIsdocx([
      manifest('faktura.isdoc', ['prilohy/objednavka.pdf', 'logo.png']),
      { cesta: 'logo.png', data: png },
      { cesta: 'faktura.isdoc', data: faktura },
      { cesta: 'prilohy/objednavka.pdf', data: pdf },
    ]);
    const [d] = r.hlavny!.vysledok.doklady;
    expect(r.hlavny!.clen.cesta).toBe('faktura.isdoc');
    expect({ ...d!, prilohy: samotna.prilohy }).toEqual(samotna);
    const nove = d!.prilohy.slice(samotna.prilohy.length);
    expect(nove.map((p) => [p.nazovSuboru, p.mime])).toEqual([
      ['prilohy/objednavka.pdf', 'application/pdf'],
      ['logo.png', 'image/png'],
    ]);
    expect(base64NaBajty(nove[0]!.data!)).toEqual(pdf);
    expect(r.chybajuce).toEqual([]);
  });

  it.each([
    ['no manifest', [{ cesta: 'faktura.isdoc', data: faktura }], 'manifest'],
    ['a manifest that is not XML', [{ cesta: 'manifest.xml', data: enc.encode('<manifest>') }, { cesta: 'faktura.isdoc', data: faktura }], 'manifest'],
    ['a manifest without maindocument', [manifest(undefined, []), { cesta: 'faktura.isdoc', data: faktura }], 'manifest'],
    ['a main document the package lacks', [manifest('ina.isdoc', []), { cesta: 'faktura.isdoc', data: faktura }], 'hlavny'],
  ])('%s gives no document', (_, clenovia, chyba) => {
    expect(citajIsdocx(clenovia)).toEqual({ chybajuce: [], chyba });
  });

  it('names listed supplements that are missing, keeps unlisted files, and matches names as a ZIP may write them', () => {
    const r = citajIsdocx([
      manifest('./Faktura.ISDOC', ['chyba.pdf']),
      { cesta: 'faktura.isdoc', data: faktura },
      { cesta: 'navyse.txt', data: enc.encode('ahoj') },
    ]);
    expect(r.chybajuce).toEqual(['chyba.pdf']);
    const prilohy = r.hlavny!.vysledok.doklady[0]!.prilohy.slice(samotna.prilohy.length);
    expect(prilohy.map((p) => p.nazovSuboru)).toEqual(['navyse.txt']);
  });
});
