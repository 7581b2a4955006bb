import { describe, expect, it } from 'vitest';
import { SaxesParser } from 'saxes';
import { MAX_HLBKA, parsujXml, type XmlPrvok } from '../../../core/xml';
import { atributZ, deti, najdi, najdiVsetky, textZ, cisloZ, datumZ } from '../../../core/pristup';
import { dekodujBajty } from '../../../core/dekodovanie';
import { bajtyKorpusu, suboryKorpusu } from './korpus';

function koren(xml: string): XmlPrvok {
  const v = parsujXml(xml);
  if (!v.dok) throw new Error(v.chyba);
  return v.dok.koren;
}

describe('element tree', () => {
  it('keeps local names, namespace names, prefixes and attributes as written', () => {
    const k = koren(
      '<?xml version="1.0"?>\n<inv:Invoice xmlns:inv="urn:i" xmlns="urn:d" xmlns:cbc="urn:c" a="1">' +
        '<cbc:ID schemeID="0088" cbc:x="y">42</cbc:ID><Note xmlns="">n</Note><Other/></inv:Invoice>',
    );
    expect(k).toMatchObject({ nazov: 'Invoice', ns: 'urn:i', prefix: 'inv' });
    expect(k.atributy).toEqual([
      { nazov: 'xmlns:inv', hodnota: 'urn:i' },
      { nazov: 'xmlns', hodnota: 'urn:d' },
      { nazov: 'xmlns:cbc', hodnota: 'urn:c' },
      { nazov: 'a', hodnota: '1' },
    ]);
    const [id, note, other] = k.deti;
    expect(id).toMatchObject({ nazov: 'ID', ns: 'urn:c', prefix: 'cbc' });
    expect(id!.atributy.map((a) => a.nazov)).toEqual(['schemeID', 'cbc:x']);
    expect(note!.ns).toBeUndefined();
    expect(note!.prefix).toBeUndefined();
    expect(other).toMatchObject({ nazov: 'Other', ns: 'urn:d' });
    expect(other!.prefix).toBeUndefined();
  });

  it('a prefix declared on an empty element does not leak to its siblings', () => {
    expect(parsujXml('<a><b xmlns:p="urn:p" p:x="1"/><p:c/></a>').chyba).toMatch(/unbound namespace prefix: "p"/);
    expect(koren('<a xmlns="urn:a"><b xmlns="urn:b"/><c/></a>').deti.map((d) => d.ns)).toEqual(['urn:b', 'urn:a']);
  });

  it('gathers text, CDATA and references in document order, with line ends normalized', () => {
    const k = koren('<a>x &lt;&#x41;&#66;&amp;<b>y</b><![CDATA[<z>&amp;]]>\r\nw\rv&quot;&apos;&gt;</a>');
    expect(textZ(k)).toBe('x <AB&y<z>&amp;\nw\nv"\'>');
    expect(textZ(k, 'b')).toBe('y');
    expect(koren('<a>&#x1F600;</a>').obsah).toEqual(['😀']);
  });

  it('normalizes white space in attribute values but keeps character references', () => {
    const k = koren('<a v="a\tb\r\nc\nd&#10;e &amp; &lt;"/>');
    expect(k.atributy[0]!.hodnota).toBe('a b c d\ne & <');
  });

  it('skips comments, processing instructions and a DOCTYPE', () => {
    const k = koren('<!-- c --><?pi x?><!DOCTYPE a SYSTEM "a.dtd" [ <!ELEMENT a ANY> <!-- ] --> ]><a><!--x--><?p?>t</a><!--e-->');
    expect(k.nazov).toBe('a');
    expect(k.obsah).toEqual(['t']);
  });
});

describe('lookups', () => {
  const k = koren(
    `<r xmlns:c="urn:c"><c:P><c:N>  jeden </c:N></c:P><P><X/></P><P><N>dva</N><N/></P>` +
      `<Q a=" v " b="  "/><S>1 234,50</S><D>20260301</D></r>`,
  );

  it('go by local name, ignoring prefixes and namespaces', () => {
    expect(deti(k, 'P')).toHaveLength(3);
    expect(deti(k)).toHaveLength(6);
    expect(najdiVsetky(k, 'P/N').map((e) => textZ(e) ?? null)).toEqual(['jeden', 'dva', null]);
    expect(najdiVsetky(k, '/P//N/')).toHaveLength(3);
    expect(najdiVsetky(k, '')).toEqual([k]);
    expect(najdiVsetky(k, 'Z/N')).toEqual([]);
  });

  it('najdi gives the first match in document order, even below a later branch', () => {
    expect(textZ(k, 'P/N')).toBe('jeden');
    expect(najdi(k, 'P/X')).toBe(deti(k, 'P')[1]!.deti[0]);
    expect(najdi(k, '')).toBe(k);
  });

  it('absent elements give absent results without errors', () => {
    expect(textZ(undefined)).toBeUndefined();
    expect(textZ(k, 'Nie/Je')).toBeUndefined();
    expect(textZ(k, 'P/X')).toBeUndefined();
    expect(deti(undefined, 'P')).toEqual([]);
    expect(najdiVsetky(undefined, 'P')).toEqual([]);
    expect(najdi(undefined, 'P')).toBeUndefined();
    expect(atributZ(undefined, 'Q', 'a')).toBeUndefined();
    expect(cisloZ(undefined, 'S')).toBeUndefined();
    expect(datumZ(k, 'Nie')).toBeUndefined();
  });

  it('reads attributes trimmed, numbers and dates', () => {
    expect(atributZ(k, 'Q', 'a')).toBe('v');
    expect(atributZ(k, 'Q', 'b')).toBeUndefined();
    expect(atributZ(k, 'Q', 'c')).toBeUndefined();
    expect(atributZ(deti(k, 'Q')[0], '', 'a')).toBe('v');
    expect(cisloZ(k, 'S')).toBe(1234.5);
    expect(datumZ(k, 'D')).toBe('2026-03-01');
  });
});

describe('parse results', () => {
  it.each(['', '   \r\n', '\ufeff<?xml version="1.0" encoding="utf-8"?>\r\n\t ', '<?xml version="1.0"?>'])(
    '%j is empty',
    (t) => {
      expect(parsujXml(t)).toEqual({ chyba: 'prazdny' });
    },
  );

  // Positions are counted in the text as given, declaration included.
  it.each([
    ['abc', 'line 1, column 1: text data outside of root node'],
    ['<?xml version="1.0"?>\n\n<a><b></a>', 'line 3, column 7: unexpected close tag: expected </b>'],
    ['<a>\n  <b>\n</a>', 'line 3, column 1: unexpected close tag'],
    ['<a>', 'unclosed tag: a'],
    ['<a><b>text', 'unclosed tag: b'],
    ['<a b="1" b="2"/>', 'line 1, column 10: duplicate attribute: b'],
    ['<a xmlns:p="u" xmlns:q="u" p:x="1" q:x="2"/>', 'duplicate attribute'],
    ['<p:a/>', 'unbound namespace prefix: "p"'],
    ['<a p:x="1"/>', 'unbound namespace prefix: "p"'],
    ['<a xmlns:p=""/>', 'empty namespace name'],
    ['<a>&nbsp;</a>', 'line 1, column 4: undefined entity: nbsp'],
    ['<a>&amp</a>', 'malformed entity reference'],
    ['<a>&#0;</a>', 'character reference'],
    ['<a>&#xZZ;</a>', 'malformed character entity'],
    ['<a>]]></a>', '"]]>" is disallowed'],
    ['<a>\u0001</a>', 'line 1, column 4: character not allowed'],
    ['<a>\ud800</a>', 'character not allowed'],
    ['<a/><b/>', 'line 1, column 5: documents may contain only one root'],
    ['<a/>text', 'text data outside of root node'],
    ['<a b=1/>', 'attribute value must be quoted'],
    ['<a b="<"/>', 'disallowed character in attribute value'],
    ['<a b/>', 'attribute without value'],
    ['<a b="1"c="2"/>', 'no whitespace between attributes'],
    ['<a><?xml version="1.0"?></a>', 'XML declaration allowed only at the start'],
    ['<a><!-- a -- b --></a>', 'double-hyphen in comment'],
    ['<a><!-- a </a>', 'unclosed comment'],
    ['<a><![CDATA[x</a>', 'unclosed CDATA'],
    ['<1a/>', 'name expected'],
    ['<a:b:c xmlns:a="u"/>', 'malformed name'],
    ['<!DOCTYPE a><!DOCTYPE a><a/>', 'only one DOCTYPE'],
    ['<!DOCTYPE a [ <!ENTITY x "y"> <a/>', 'unclosed DOCTYPE'],
  ])('%j fails with %j', (xml, sprava) => {
    const v = parsujXml(xml);
    expect(v.dok).toBeUndefined();
    expect(v.chyba).toContain(sprava);
    expect(v.chyba).toMatch(/^line \d+, column \d+: /);
  });

  it('gives one line of at most 300 characters', () => {
    const v = parsujXml(`<${'a'.repeat(1000)}>`);
    expect(v.chyba!.length).toBe(300);
    expect(v.chyba).not.toMatch(/\n/);
  });
});

describe('hostile input', () => {
  it('never expands entities of an internal subset (billion laughs)', () => {
    let dtd = '<!ENTITY l0 "ha">';
    for (let i = 1; i < 30; i++) dtd += `<!ENTITY l${i} "&l${i - 1};&l${i - 1};&l${i - 1};&l${i - 1};">`;
    const v = parsujXml(`<!DOCTYPE a [${dtd}]><a>&l29;</a>`);
    expect(v.chyba).toContain('undefined entity: l29');
  });

  it('never reads an external entity', () => {
    const v = parsujXml('<!DOCTYPE a [<!ENTITY x SYSTEM "file:///etc/hostname">]><a>&x;</a>');
    expect(v.chyba).toContain('undefined entity: x');
    // With no reference, the declaration is simply skipped.
    expect(textZ(koren('<!DOCTYPE a [<!ENTITY x SYSTEM "file:///etc/hostname">]><a>ok</a>'))).toBe('ok');
  });

  it('treats names of object members as ordinary names', () => {
    expect(parsujXml('<toString:a/>').chyba).toContain('unbound namespace prefix: "toString"');
    expect(parsujXml('<a>&toString;</a>').chyba).toContain('undefined entity: toString');
    expect(parsujXml('<a>&__proto__;</a>').chyba).toContain('undefined entity: __proto__');
    const k = koren('<a xmlns:__proto__="urn:p" xmlns:constructor="urn:c"><__proto__:b/><constructor:c/></a>');
    expect(k.deti.map((d) => d.ns)).toEqual(['urn:p', 'urn:c']);
  });

  it('checks many attributes and many namespace declarations in linear time', () => {
    const n = 50_000;
    const atributy = Array.from({ length: n }, (_, i) => ` a${i}="${i}"`).join('');
    expect(koren(`<a${atributy}/>`).atributy).toHaveLength(n);
    expect(parsujXml(`<a${atributy} a${n - 1}="x"/>`).chyba).toContain(`duplicate attribute: a${n - 1}`);
    const deklaracie = Array.from({ length: n }, (_, i) => ` xmlns:p${i}="urn:${i}"`).join('');
    const deti = Array.from({ length: n }, (_, i) => `<p${i}:b xmlns:q="urn:q"/>`).join('');
    const k = koren(`<a${deklaracie}>${deti}</a>`);
    expect(k.deti[n - 1]!.ns).toBe(`urn:${n - 1}`);
  });

  it('refuses nesting deeper than the limit with a readable message', () => {
    const hlboke = (n: number) => '<a>'.repeat(n) + '</a>'.repeat(n);
    expect(parsujXml(hlboke(MAX_HLBKA)).dok).toBeDefined();
    expect(parsujXml(hlboke(MAX_HLBKA + 1)).chyba).toContain(`nested deeper than ${MAX_HLBKA} levels`);
    expect(parsujXml(hlboke(1_000_000)).chyba).toContain('nested deeper');
  });
});

// saxes is a mature conformant parser: the hand-written one must agree with it
// on what is well-formed and on the tree it reads.
function saxesStrom(text: string): unknown {
  const p = new SaxesParser({ xmlns: true });
  type Uzol = { n: string; ns?: string; p?: string; a: string[]; o: Array<Uzol | string> };
  const zasobnik: Uzol[] = [];
  let koren: Uzol | undefined;
  p.on('opentag', (t) => {
    const u: Uzol = { n: t.local, a: Object.values(t.attributes).map((a) => `${a.name}=${a.value}`), o: [] };
    if (t.uri) u.ns = t.uri;
    if (t.prefix) u.p = t.prefix;
    const r = zasobnik[zasobnik.length - 1];
    if (r) r.o.push(u);
    else koren = u;
    zasobnik.push(u);
  });
  p.on('closetag', () => zasobnik.pop());
  const text_ = (t: string) => {
    const r = zasobnik[zasobnik.length - 1];
    if (r && t) r.o.push(t);
  };
  p.on('text', text_);
  p.on('cdata', text_);
  p.write(text).close();
  return koren;
}

function nasStrom(e: XmlPrvok): unknown {
  const u: Record<string, unknown> = { n: e.nazov, a: e.atributy.map((a) => `${a.nazov}=${a.hodnota}`) };
  if (e.ns) u.ns = e.ns;
  if (e.prefix) u.p = e.prefix;
  u.o = e.obsah.map((o) => (typeof o === 'string' ? o : nasStrom(o)));
  // The children list must be the elements of the content, in order.
  const prvky = e.obsah.filter((o) => typeof o !== 'string');
  if (e.deti.length !== prvky.length || e.deti.some((d, i) => d !== prvky[i])) u.zleDeti = true;
  return u;
}

/** Adjacent text pieces joined: the two parsers split character data differently. */
function spojTexty(u: unknown): unknown {
  if (typeof u !== 'object' || u === null) return u;
  const o = u as { o: unknown[] };
  const spojene: unknown[] = [];
  for (const x of o.o) {
    const posledny = spojene[spojene.length - 1];
    if (typeof x === 'string' && typeof posledny === 'string') spojene[spojene.length - 1] = posledny + x;
    else spojene.push(spojTexty(x));
  }
  return { ...o, o: spojene };
}

function saxesVerdikt(text: string): 'ok' | 'chyba' {
  try {
    saxesStrom(text);
    return 'ok';
  } catch {
    return 'chyba';
  }
}

describe('agreement with saxes', () => {
  const subory = suboryKorpusu('ubl', 'cii', 'isdoc', 'pohoda', 'other');
  const texty = subory.map((s) => [s, dekodujBajty(bajtyKorpusu(s)).text.replace(/^\ufeff?(<\?xml[^>]*?\?>)?\s*/, '')] as const);

  it('reads every corpus file into the same tree', () => {
    for (const [subor, text] of texty) {
      if (!text) continue;
      const nas = parsujXml(text);
      if (saxesVerdikt(text) === 'chyba') {
        expect(nas.chyba, subor).toBeDefined();
        continue;
      }
      expect(nas.chyba, subor).toBeUndefined();
      expect(spojTexty(nasStrom(nas.dok!.koren)), subor).toEqual(spojTexty(saxesStrom(text)));
    }
  });

  // Names, indentation, short values and lone attributes are shared from one parse to the next through small tables.
  it('reads names, indentation, values and attributes alike when they repeat, clash in the shared tables or are long', () => {
    const dlhe = 'x'.repeat(70);
    const mnoho = Array.from({ length: 9000 }, (_, i) => `<p:n${i} a${i % 7}="v"/>`).join('');
    const hodnoty = Array.from({ length: 9000 }, (_, i) => `<v a="${i % 5000}">${i % 6000}</v><w a="${i % 5000}">${i % 6000}</w>`).join('');
    const pripady = [
      `<a xmlns:p="urn:p"><p:ab/><p:a>t</p:a><abc></abc ><ab\t/></a>`,
      `<a xmlns:p="urn:p">${mnoho}</a>`,
      `<a xmlns:p="urn:q">${mnoho}<p:n1 a1="w"/></a>`,
      `<${dlhe} ${dlhe}="1"><${dlhe}y/><${dlhe}/></${dlhe}>`,
      '<a>\n  <b/>\n\t\t<b/>\n \t<b/>\n<b/>\n' + ' '.repeat(80) + '<b/>\n \n<b/>\n  x<b/>\n</a>',
      `<a>${hodnoty}</a>`,
      // Values at and over the shared length, with references, "]", CDATA and comments beside them.
      `<a><v>${'y'.repeat(24)}</v><v>${'y'.repeat(25)}</v><v>${'y'.repeat(24)}</v><v>a&amp;b</v><v>a]b</v><v>a&amp;b</v>` +
        `<v>x<![CDATA[x]]></v><v><![CDATA[x]]></v><v>x<!-- c -->x</v><v>x</v><v><b/></v><v><b/><b/>x</v><v><b/><b/></v></a>`,
      `<a xmlns:p="urn:p"><v p:a="1"/><v a="1"/><v b="1"/><v a="1" b="1"/><v xmlns:q="urn:q" a="1"/><v a="${'z'.repeat(30)}"/><v a="1"/></a>`,
    ];
    for (const xml of pripady) {
      const nas = parsujXml(xml);
      expect(nas.chyba, xml.slice(0, 80)).toBeUndefined();
      expect(nasStrom(nas.dok!.koren)).toEqual(saxesStrom(xml));
    }
    expect(parsujXml('<a><ab></a></ab>').chyba).toContain('unexpected close tag: expected </ab>');
    expect(parsujXml(`<${dlhe}></${dlhe}x>`).chyba).toContain(`expected </${dlhe}>`);
  });

  it('gives the same verdict on damaged copies of corpus files', () => {
    // Deterministic pseudo-random damage: truncation and single-character edits.
    let semienko = 12345;
    const nahodne = (n: number) => {
      semienko = (semienko * 1103515245 + 12345) & 0x7fffffff;
      return semienko % n;
    };
    const vlozky = ['<', '>', '&', '"', "'", ':', '/', ']]>', '<!--', '\u0001', ' ', '=', 'x:', '&#0;', '<a>', '</'];
    let porovnanych = 0;
    for (const [subor, text] of texty.filter((_, i) => i % 4 === 0)) {
      if (!text || text.length > 200_000) continue;
      for (let k = 0; k < 25; k++) {
        const poz = nahodne(text.length);
        const poskodeny =
          k % 5 === 0 ? text.slice(0, poz) : text.slice(0, poz) + vlozky[nahodne(vlozky.length)] + text.slice(poz + nahodne(2));
        const nas = parsujXml(poskodeny).chyba === undefined || parsujXml(poskodeny).chyba === 'prazdny' ? 'ok' : 'chyba';
        const ich = poskodeny.trim() ? saxesVerdikt(poskodeny) : 'ok';
        expect(nas, `${subor} damaged at ${poz}: ${JSON.stringify(poskodeny.slice(Math.max(0, poz - 30), poz + 30))}`).toBe(ich);
        porovnanych++;
      }
    }
    expect(porovnanych).toBeGreaterThan(500);
  });
});
