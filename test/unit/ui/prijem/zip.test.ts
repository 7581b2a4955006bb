import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { citajZip } from '../../../../ui/prijem/zip';

const fixture = (n: string) => new Uint8Array(readFileSync(resolve(__dirname, 'fixtures', n)));
const text = (b: Uint8Array) => new TextDecoder().decode(b);

describe('citajZip', () => {
  it('reads an Info-ZIP archive, leaving out folders, macOS forks and hidden members', () => {
    const clenovia = citajZip(fixture('balik.zip'));
    expect(clenovia.map((c) => c.cesta)).toEqual(['2026/a.xml', 'c.pdf']);
    expect(text(clenovia[0]!.data)).toBe('<?xml version="1.0"?><a>1</a>');
  });

  it('reads deflated and stored members, both name encodings, and keeps the later duplicate', () => {
    const clenovia = citajZip(fixture('python.zip'));
    expect(clenovia.map((c) => [c.cesta, text(c.data)])).toEqual([
      ['deflate.xml', '<x>' + 'abc'.repeat(500) + '</x>'],
      ['Faktúra č.1.xml', '<u/>'],
      // Without flag bit 11 each byte is its Latin-1 character: 0xFA reads as "ú".
      ['faktúra.xml', '<l/>'],
      ['stored.xml', '<s2/>'],
    ]);
  });

  it('follows the ZIP64 end record and extra fields', () => {
    expect(citajZip(fixture('zip64.zip')).map((c) => [c.cesta, text(c.data)])).toEqual([
      ['prvy.xml', '<prvy/>'],
      ['druhy.xml', '<druhy/>'],
    ]);
  });

  it.each([
    ['orezany.zip', 'a truncated archive'],
    ['bzip2.zip', 'another compression method'],
    ['sifrovany.zip', 'an encrypted member'],
  ])('rejects %s (%s)', (n) => {
    expect(() => citajZip(fixture(n))).toThrow();
  });

  it('rejects bytes without an end record, also behind a long comment', () => {
    expect(() => citajZip(new Uint8Array(100))).toThrow();
    expect(() => citajZip(new Uint8Array(0))).toThrow();
    const dlhy = new Uint8Array(70_000);
    dlhy.set([0x50, 0x4b, 0x05, 0x06], 10); // too far from the end to be the record
    expect(() => citajZip(dlhy)).toThrow();
  });

  it('skips a member that inflates or claims to inflate past the member limit, keeping the rest', () => {
    const clenovia = citajZip(fixture('bomba.zip'));
    expect(clenovia.map((c) => [c.cesta, text(c.data)])).toEqual([['ok.xml', '<ok/>']]);
  });

  it('stops an archive once its members exceed the total budget', () => {
    const clenovia = citajZip(fixture('python.zip'), { clen: 100_000, spolu: 1515 });
    expect(clenovia.map((c) => c.cesta)).toEqual(['deflate.xml', 'stored.xml', 'Faktúra č.1.xml']);
    expect(citajZip(fixture('python.zip'), { clen: 100_000, spolu: 1000 })).toEqual([]);
  });
});
