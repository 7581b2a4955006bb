// The flat reader must read the same language as the object reader: the same tree for every
// document the object reader takes, the same refusal (and message) for every other.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { setFlagsFromString } from 'node:v8';
import { runInNewContext } from 'node:vm';
import path from 'node:path';
import { describe, expect, it } from 'vitest';
import { atributPrvku, hodnotaTextu, type PlochyStrom } from '../../../core/plochyStrom';
import { parsujXml } from '../../../core/xml';
import { parsujPloche, ZasobaPoli } from '../../../core/xmlPloche';
import { dekodujBajty } from '../../../core/dekodovanie';
import { nepriatelskeXml } from '../../../tools/nepriatelske.mjs';
import { mutuj, nahoda } from '../../../tools/fuzz/mutacie.mjs';
import { rozdielStromov } from '../../../tools/fuzz/plocheStromy';
import { korpus, repoRoot } from './korpus';

function subory(priecinok: string): string[] {
  return readdirSync(priecinok)
    .sort()
    .flatMap((m) => {
      const c = path.join(priecinok, m);
      return statSync(c).isDirectory() ? subory(c) : /\.(xml|isdoc)$/i.test(m) ? [c] : [];
    });
}

const texty = [...subory(korpus), ...subory(path.resolve(repoRoot, '../shared/validation/tests'))].map(
  (s) => [path.relative(path.resolve(repoRoot, '..'), s), dekodujBajty(new Uint8Array(readFileSync(s))).text] as const,
);

describe('the flat tree', () => {
  it('holds elements in start-tag order, their names once each, attributes and text nodes with their values', () => {
    const text =
      '<?xml version="1.0"?>\r\n<i:R xmlns:i="urn:i" xmlns="urn:d" a="1&amp;2">\r\n  <v c="x\ty">A&lt;B<![CDATA[<&>]]><!--k-->C</v>' +
      '<i:R/><v xmlns=""><w/></v><v/></i:R>';
    const s = parsujPloche(text).strom!;
    expect(s.text).toBe(text.replace(/\r\n/g, '\n'));
    expect(s.pocet).toBe(6);
    expect([...s.rodic]).toEqual([0, 0, 1, 1, 1, 4, 1]);
    expect([...s.prveDieta]).toEqual([0, 2, 0, 0, 5, 0, 0]);
    expect([...s.dalsiSurodenec]).toEqual([0, 0, 3, 4, 6, 0, 0]);
    expect([...s.pocetDeti]).toEqual([0, 4, 0, 0, 1, 0, 0]);
    expect([1, 2, 3, 4, 5, 6].map((e) => s.mena[s.meno[e]!])).toEqual([
      { nazov: 'R', ns: 'urn:i', prefix: 'i' },
      { nazov: 'v', ns: 'urn:d', prefix: undefined },
      { nazov: 'R', ns: 'urn:i', prefix: 'i' },
      { nazov: 'v', ns: undefined, prefix: undefined },
      { nazov: 'w', ns: undefined, prefix: undefined },
      { nazov: 'v', ns: 'urn:d', prefix: undefined },
    ]);
    // One entry per distinct name: v without a namespace is another name than v in urn:d.
    expect([s.meno[3], s.meno[6]]).toEqual([s.meno[1], s.meno[2]]);
    expect(new Set([s.meno[1], s.meno[2], s.meno[4], s.meno[5]]).size).toBe(4);
    expect(s.poz[2]).toBe(s.text.indexOf('<v'));
    expect(Array.from({ length: s.textPocet }, (_, t) => hodnotaTextu(s, t))).toEqual(['\n  ', 'A<B', '<&>', 'C']);
    expect([...s.textVlastnik]).toEqual([1, 2, 2, 2]);
    expect([s.textOd[1], s.textDo[1], s.textOd[2], s.textDo[2], s.textOd[3], s.textDo[3]]).toEqual([0, 4, 1, 4, 4, 4]);
    expect(atributPrvku(s, 1, 'a')).toBe('1&2');
    expect(atributPrvku(s, 1, 'xmlns:i')).toBe('urn:i');
    expect(atributPrvku(s, 2, 'c')).toBe('x y');
    expect(atributPrvku(s, 2, 'a')).toBeUndefined();
    expect(s.pocetAtributov).toBe(5);
  });
});

describe('names listed once for one document after another', () => {
  const mena = (s: PlochyStrom) => Array.from({ length: s.pocet }, (_, j) => s.mena[s.meno[j + 1]!]!);

  it('stay right in earlier trees when later documents add names and when the list starts anew', () => {
    const a = parsujPloche('<a xmlns="urn:a"><b/><p:c xmlns:p="urn:p"/><d/></a>').strom!;
    const predtym = mena(a);
    // The same qualified names in other namespaces, then so many names that the list starts anew.
    const b = parsujPloche('<a><b xmlns="urn:x"/><p:c xmlns:p="urn:q"/></a>').strom!;
    expect(mena(b)).toEqual([
      { nazov: 'a', ns: undefined, prefix: undefined },
      { nazov: 'b', ns: 'urn:x', prefix: undefined },
      { nazov: 'c', ns: 'urn:q', prefix: 'p' },
    ]);
    // One qualified name in many namespaces: the list grows while the shared table of names stays as it is.
    const mnoho = parsujPloche(`<r>${Array.from({ length: 20_000 }, (_, i) => `<p:n xmlns:p="urn:${i}"/>`).join('')}</r>`).strom!;
    const c = parsujPloche('<a xmlns="urn:a"><b/><p:c xmlns:p="urn:p"/><d/></a>').strom!;
    expect(c.mena).not.toBe(a.mena);
    expect(mena(c)).toEqual(predtym);
    expect(mena(a)).toEqual(predtym);
    expect(mena(mnoho)[20_000]).toEqual({ nazov: 'n', ns: 'urn:19999', prefix: 'p' });
  });
});

describe('what the readers keep between documents', () => {
  it('keeps no part of a document once its tree is dropped', () => {
    setFlagsFromString('--expose-gc');
    const gc = runInNewContext('gc') as () => void;
    const halda = () => {
      gc();
      gc();
      return process.memoryUsage().heapUsed;
    };
    // A fresh 40 MB text each time, whose namespace names (short and long) and a long element name are slices of it.
    const dokument = () => `<r xmlns="urn:${Math.random()}" xmlns:p="urn:${'p'.repeat(100)}${Math.random()}"><${'d'.repeat(80)}>${'x'.repeat(40_000_000)}</${'d'.repeat(80)}><p:e/></r>`;
    // The text made and read in a call of its own, so that no slot of this frame still holds it when measured.
    const precitaj = (citaj: (t: string) => number) => citaj(dokument());
    // Twice each: the second document's names are the first one's in another namespace.
    for (const citaj of [(t: string) => parsujPloche(t).strom!.pocet, (t: string) => parsujXml(t).dok!.koren.deti.length]) {
      for (let k = 0; k < 2; k++) {
        const pred = halda();
        const prvkov = precitaj(citaj);
        const narast = halda() - pred;
        expect(prvkov).toBeGreaterThan(0);
        expect(narast).toBeLessThan(10_000_000);
      }
    }
  });
});

describe('the flat reader reads what the object reader reads', () => {
  it('every corpus file and every validation test file, with memory of its own and with memory lent from one to the next', () => {
    expect(texty.length).toBeGreaterThan(500);
    const zasoba = new ZasobaPoli();
    for (const [subor, text] of texty) {
      expect(rozdielStromov(text), subor).toBeUndefined();
      // Larger and smaller documents in turn: what an earlier one left in the memory must not show.
      expect(rozdielStromov(text, zasoba), subor).toBeUndefined();
    }
  });

  it('every hostile XML file', { timeout: 300_000 }, () => {
    for (const s of nepriatelskeXml()) expect(rozdielStromov(dekodujBajty(s.bajty()).text), s.nazov).toBeUndefined();
  });

  it.each([
    // Taken: prologs, empty and nested elements, namespaces undone and redeclared, references, CDATA, line ends.
    '<a/>',
    '\ufeff<?xml version="1.0" encoding="UTF-8"?>\n<!-- c --><?pi x?>\n<!DOCTYPE a [<!ELEMENT a ANY> <!-- ] --> <?p ]?>]>\n<a >x</a >\n<!-- e --> <?p?>\n',
    '<a xmlns="urn:a"><b xmlns="urn:b"/><c xmlns=""><d/></c><e/></a>',
    '<p:a xmlns:p="urn:1"><p:a xmlns:p="urn:2"><p:a/></p:a><p:a/></p:a>',
    '<a xmlns:p="u" xmlns:q="v" p:x="1" q:x="2" x="3" xml:lang="sk" xmlns:xml="http://www.w3.org/XML/1998/namespace"/>',
    '<a xmlns:__proto__="urn:p" xmlns:constructor="urn:c"><__proto__:b/><constructor:c/><toString/></a>',
    '<a>x &lt;&#x41;&#66;&amp;<b>y</b><![CDATA[<z>&amp;]]>\r\nw\rv&quot;&apos;&gt;</a>',
    '<a>&#x1F600;😀<![CDATA[]]><![CDATA[]]]]><![CDATA[>]]></a>',
    '<a v="a\tb\r\nc\nd&#10;e &amp; &lt;" w=\'"\' x="&#x9;"/>',
    '<a>]]</a>',
    '<a>]</a>',
    '<a>&amp;]]&gt;</a>',
    '<a><!----><!-- - --></a>',
    '<a>\n  <b/>\n\t\t<b/>\n \t<b/>\n<b/>\n  x<b/>\n</a>',
    '<é_x-1.2 xmlns:ü="urn:u"><ü:ä·/></é_x-1.2>',
    '<a>\u{10000}\ud7ff\ue000\ufffd</a>',
    // Refused: every message must be the same.
    '',
    '   \r\n',
    '<?xml version="1.0"?>',
    'abc',
    '<a>',
    '<a><b>text',
    '<a><b></a>',
    '<a>\n  <b>\n</a>',
    '</a>',
    '<a></b>',
    '<a></a ',
    '<a></a x>',
    '<a b="1" b="2"/>',
    '<a xmlns:p="u" xmlns:q="u" p:x="1" q:x="2"/>',
    '<p:a/>',
    '<a p:x="1"/>',
    '<a xmlns:p=""/>',
    '<a xmlns="http://www.w3.org/XML/1998/namespace"/>',
    '<a xmlns:xml="urn:x"/>',
    '<a xmlns:xmlns="urn:x"/>',
    '<a xmlns:p="http://www.w3.org/2000/xmlns/"/>',
    '<xmlns:a/>',
    '<a xmlns:="u"/>',
    '<a :b="1"/>',
    '<a b:="1"/>',
    '<a>&nbsp;</a>',
    '<a>&amp</a>',
    '<a>& b;</a>',
    '<a>&#0;</a>',
    '<a>&#xD800;</a>',
    '<a>&#xZZ;</a>',
    '<a>&#;</a>',
    '<a>]]></a>',
    '<a>x]]>y&amp;</a>',
    '<a>&bad;]]></a>',
    '<a b="]]>"/>',
    '<a>\u0001</a>',
    '<a>\ud800</a>',
    '<a>\ufffe</a>',
    '<a/><b/>',
    '<a/>text',
    '<a/><![CDATA[x]]>',
    '<![CDATA[x]]><a/>',
    '<a b=1/>',
    '<a b="<"/>',
    '<a b="&x;"/>',
    '<a b/>',
    '<a b="1"c="2"/>',
    '<a b="1"/ >',
    '<a b="1',
    '<a b',
    '<a><?xml version="1.0"?></a>',
    '<a><?p:x?></a>',
    '<a><?px?></a>',
    '<a><? p?></a>',
    '<a><!-- a -- b --></a>',
    '<a><!-- a ---></a>',
    '<a><!-- a </a>',
    '<a><![CDATA[x</a>',
    '<a><!ELEMENT a></a>',
    '<1a/>',
    '<a:b:c xmlns:a="u"/>',
    '<a:1 xmlns:a="u"/>',
    '<a x:y:z="1"/>',
    '<!DOCTYPE a><!DOCTYPE a><a/>',
    '<!DOCTYPE a [ <!ENTITY x "y"> <a/>',
    '<!DOCTYPEa><a/>',
    '<a/><!DOCTYPE a>',
    '<a><b xmlns:p="urn:p" p:x="1"/><p:c/></a>',
    `<${'a'.repeat(1000)}>`,
    '<a>'.repeat(256) + '</a>'.repeat(256),
    '<a>'.repeat(257) + '</a>'.repeat(257),
  ])('%j', (text) => {
    expect(rozdielStromov(text)).toBeUndefined();
  });

  it('many elements, attributes and text nodes', () => {
    const n = 200_000;
    for (const text of [
      `<r>${'<a/>'.repeat(n)}</r>`,
      `<r>${'x<!---->'.repeat(n)}</r>`,
      // Two text nodes at one "<": more text nodes than markup.
      `<r>${'x<![CDATA[y]]>'.repeat(n)}</r>`,
      `<r${Array.from({ length: n }, (_, i) => ` a${i}="${i % 7}"`).join('')}/>`,
      `<r>${'<a b="1" c="2">&amp;<![CDATA[c]]></a>\n'.repeat(n)}</r>`,
    ])
      expect(rozdielStromov(text), text.slice(0, 40)).toBeUndefined();
  });

  it('damaged copies of corpus and test files', () => {
    const r = nahoda(2028);
    const enc = new TextEncoder();
    let rozne = 0;
    for (const [subor, text] of texty.filter((_, i) => i % 3 === 0)) {
      let bajty: Uint8Array = enc.encode(text);
      for (let k = 0; k < 8; k++) {
        bajty = mutuj(k % 4 === 0 ? enc.encode(text) : bajty, r);
        const poskodeny = dekodujBajty(bajty).text;
        if (parsujXml(poskodeny).chyba) rozne++;
        expect(rozdielStromov(poskodeny), `${subor}, damage ${k}`).toBeUndefined();
      }
    }
    // The damage must refuse many copies and leave many readable, or the comparison shows little.
    expect(rozne).toBeGreaterThan(300);
    expect(rozne).toBeLessThan(texty.length * 8 * 0.3);
  });

  it('generated documents of names, namespaces, attributes, references, CDATA, comments and stray markup', () => {
    const r = nahoda(7);
    // Mostly well-formed pieces, now and then one from the second list that breaks the document.
    const z = <T>(dobre: readonly T[], zle: readonly T[]): T => {
      const a = r() < 0.03 ? zle : dobre;
      return a[Math.floor(r() * a.length)]!;
    };
    const MENA = ['a', 'b', 'p:a', 'p:b', 'q:a', 'é', '_x-1.2', 'toString', 'ü:ä·'];
    const ZLE_MENA = ['xmlns:x', 'a:b:c', 'r:a', 'p:', '1', ':a'];
    const ATRIBUTY = ['a', 'b', 'p:a', 'q:a', 'xml:lang', 'xmlns', 'xmlns:p', 'xmlns:q', 'xmlns:ü', 'c'];
    const ZLE_ATRIBUTY = ['xmlns:xml', 'r:z', ':a', 'p:a:b', 'xmlns:xmlns', 'xmlns:'];
    const HODNOTY = ['', 'v', 'urn:p', 'urn:q', 'a&amp;b', 'a\tb\nc', '&#x41;', "'", ']]>', '&#10;', 'x\r\ny'];
    const ZLE_HODNOTY = ['&bad;', '<', 'http://www.w3.org/XML/1998/namespace', '&#0;', '&amp'];
    const TEXTY = ['x', ' ', '\n  ', '\r\n', '&lt;', '&#10;', ']]', 'a]b', '&#x1F600;', '>', '<!-- c -->', '<?p x?>', '<![CDATA[c]]>', '<![CDATA[]]>', 'ž', '<!---->'];
    const ZLE_TEXTY = ['&#0;', ']]>', '&amp', '<!-- a--b -->', '<?xml x?>', '<![CDATA[x', '<', '&', '\u0001', '<!X>'];
    let prijate = 0;
    const prvok = (hlbka: number): string => {
      const meno = z(MENA, ZLE_MENA);
      let a = '';
      for (let k = Math.floor(r() * 4); k > 0; k--) {
        const nazov = z(ATRIBUTY, ZLE_ATRIBUTY);
        // An attribute twice breaks the tag; declaring a namespace needs a value that may be declared.
        if (a.includes(` ${nazov}=`)) continue;
        const hodnota = nazov.startsWith('xmlns') ? z(['urn:p', 'urn:q', 'urn:ü'], ['', 'http://www.w3.org/2000/xmlns/']) : z(HODNOTY, ZLE_HODNOTY);
        a += `${r() < 0.01 ? '' : ' '}${nazov}=${r() < 0.01 ? 'v' : `"${hodnota}"`}`;
      }
      if (hlbka > 3 || r() < 0.3) return `<${meno}${a}${r() < 0.01 ? '/ >' : '/>'}`;
      let obsah = '';
      for (let k = Math.floor(r() * 5); k > 0; k--) obsah += r() < 0.4 ? prvok(hlbka + 1) : z(TEXTY, ZLE_TEXTY);
      const koniec = r() < 0.01 ? 'b' : meno;
      return `<${meno}${a}>${obsah}${r() < 0.01 ? '' : `</${koniec}${r() < 0.1 ? ' ' : ''}>`}`;
    };
    for (let i = 0; i < 4000; i++) {
      const pred = r() < 0.3 ? z(['<?xml version="1.0"?>', '<!-- c -->', '<!DOCTYPE a>', ' ', '\ufeff'], ['x', '<!DOCTYPE a><!DOCTYPE a>']) : '';
      const koren = `<r xmlns:p="urn:p" xmlns:q="urn:q" xmlns:ü="urn:ü"${r() < 0.5 ? ' xmlns="urn:d"' : ''}>${prvok(0)}${prvok(0)}</r>`;
      const text = pred + koren + (r() < 0.1 ? z(['<!-- e -->', '\n'], [' x', '<a/>']) : '');
      if (!parsujXml(text).chyba) prijate++;
      expect(rozdielStromov(text), text).toBeUndefined();
    }
    // Both sides of the language are exercised.
    expect(prijate).toBeGreaterThan(400);
    expect(prijate).toBeLessThan(3600);
  });
});
