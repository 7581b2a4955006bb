import { describe, expect, it } from 'vitest';
import { dekodujBajty } from '../../../core/dekodovanie';
import { bajtyKorpusu } from './korpus';

const ascii = (t: string) => Uint8Array.from(t, (c) => c.charCodeAt(0));
const spoj = (...casti: Array<Uint8Array | readonly number[]>) => Uint8Array.from(casti.flatMap((c) => [...c]));

// "Žlťoučký kôň" in windows-1250 and in ISO-8859-2 (they differ on ť and ž/Ž).
const CP1250 = [0x8e, 0x6c, 0x9d, 0x6f, 0x75, 0xe8, 0x6b, 0xfd, 0x20, 0x6b, 0xf4, 0xf2];
const LATIN2 = [0xae, 0x6c, 0xbb, 0x6f, 0x75, 0xe8, 0x6b, 0xfd, 0x20, 0x6b, 0xf4, 0xf2];
const SLOVA = 'Žlťoučký kôň';

describe('dekodujBajty', () => {
  it('a UTF-8 byte-order mark wins over the declared encoding', () => {
    const b = spoj([0xef, 0xbb, 0xbf], ascii('<?xml version="1.0" encoding="windows-1250"?><a>'), new TextEncoder().encode(SLOVA), ascii('</a>'));
    const v = dekodujBajty(b);
    expect(v.kodovanie).toBe('UTF-8');
    expect(v.text).toBe(`<?xml version="1.0" encoding="windows-1250"?><a>${SLOVA}</a>`);
  });

  it.each([
    ['UTF-16LE', [0xff, 0xfe], 'utf-16le'],
    ['UTF-16BE', [0xfe, 0xff], 'utf-16be'],
  ] as const)('%s byte-order mark', (nazov, bom, kod) => {
    const text = `<?xml version="1.0" encoding="utf-8"?><a>${SLOVA}</a>`;
    const telo = Buffer.from(text, 'utf16le');
    if (kod === 'utf-16be') telo.swap16();
    const v = dekodujBajty(spoj(bom, telo));
    expect(v).toEqual({ text, kodovanie: nazov });
  });

  it.each([
    ['<?xml version="1.0" encoding="cp1250"?>', CP1250, 'WINDOWS-1250'],
    ['<?xml version="1.0" encoding="Windows-1250"?>', CP1250, 'WINDOWS-1250'],
    ["<?xml version='1.0' encoding='ISO-8859-2'?>", LATIN2, 'ISO-8859-2'],
    ['<?xml version="1.0" encoding = "iso-8859-2\'?>', LATIN2, 'ISO-8859-2'],
  ])('%s decodes by the declared label', (dekl, bajty, kodovanie) => {
    const v = dekodujBajty(spoj(ascii(dekl + '<a>'), bajty, ascii('</a>')));
    expect(v.kodovanie).toBe(kodovanie);
    expect(v.text).toBe(`${dekl}<a>${SLOVA}</a>`);
  });

  it('latin1 decodes as windows-1252 under the WHATWG label table', () => {
    for (const label of ['latin1', 'iso-8859-1', 'us-ascii', 'windows-1252']) {
      const v = dekodujBajty(spoj(ascii(`<?xml version="1.0" encoding="${label}"?><a>`), [0x80, 0x9e, 0x81, 0xe9], ascii('</a>')));
      expect(v.kodovanie).toBe(label.toUpperCase());
      expect(v.text).toContain('<a>€ž\x81é</a>');
    }
  });

  it.each([
    ['an unknown label', '<?xml version="1.0" encoding="x-klingon"?>'],
    ['the replacement encoding', '<?xml version="1.0" encoding="iso-2022-kr"?>'],
    ['no declaration', ''],
    ['a declaration past the first 200 bytes', `<!--${' '.repeat(200)}--><?xml encoding="windows-1250"?>`],
  ])('%s falls back to UTF-8', (_, dekl) => {
    const v = dekodujBajty(spoj(ascii(dekl + '<a>'), new TextEncoder().encode(SLOVA), ascii('</a>')));
    expect(v.kodovanie).toBe('UTF-8');
    expect(v.text).toBe(`${dekl}<a>${SLOVA}</a>`);
  });

  it('malformed UTF-8 becomes U+FFFD and never throws', () => {
    const v = dekodujBajty(spoj(ascii('<a>'), [0xc3, 0x28, 0xff, 0xe2, 0x82], ascii('</a>')));
    expect(v.text).toBe('<a>\ufffd(\ufffd\ufffd</a>');
  });

  it('empty input gives empty text', () => {
    expect(dekodujBajty(new Uint8Array())).toEqual({ text: '', kodovanie: 'UTF-8' });
  });

  it('reads a Windows-1250 POHODA export from the corpus', () => {
    const v = dekodujBajty(bajtyKorpusu('pohoda/faktury_03_v2.0.xml'));
    expect(v.kodovanie).toBe('WINDOWS-1250');
    expect(v.text).toContain('Jiří');
    expect(v.text).not.toContain('\ufffd');
  });

  it('a corpus file with a UTF-8 byte-order mark loses the mark', () => {
    const b = bajtyKorpusu('other/ORDER-X_EX01_ORDER_FULL_DATA-COMFORTorder-x.xml');
    expect([...b.subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
    const v = dekodujBajty(b);
    expect(v.kodovanie).toBe('UTF-8');
    expect(v.text.startsWith('\n<!--')).toBe(true);
  });
});
