import { readdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { bajtyNaBase64 } from '../../../../core/base64';
import type { NacitanySubor, PolozkaZoznamu } from '../../../../ui/platforma/prikazyHostitela';
import { vstupyZHostitela } from '../../../../ui/platforma/most';
import { nacitajZaznamy, normalizovanaCesta, rozbalVstupy } from '../../../../ui/prijem/prijem';
import { stav, type Vstup } from '../../../../ui/pracovisko/stav';
import { cestaKorpusu } from '../korpus';

const fixture = (n: string) => new Uint8Array(readFileSync(resolve(__dirname, 'fixtures', n)));

function vstup(nazov: string, bajty: Uint8Array, relativna?: string): Vstup {
  return { nazov, ...(relativna ? { relativna } : {}), velkost: bajty.length, nacitaj: () => Promise.resolve(bajty) };
}

describe('rozbalVstupy', () => {
  it('replaces a ZIP by its members under the archive name and keeps only invoices to load', async () => {
    const { faktury, zalohy } = await rozbalVstupy([
      vstup('balik.zip', fixture('balik.zip'), 'kdesi/hlboko/balik.zip'),
      vstup('a.pdf', new Uint8Array([1])),
      vstup('.skryta.xml', new Uint8Array([1])),
      vstup('B.ISDOC', new Uint8Array([1])),
    ]);
    expect(faktury.map((f) => [f.nazov, f.relativna, f.velkost])).toEqual([
      ['a.xml', 'balik/2026/a.xml', 29],
      ['c.pdf', 'balik/c.pdf', 13],
      ['a.pdf', undefined, 1],
      ['B.ISDOC', undefined, 1],
    ]);
    expect(zalohy).toEqual([]);
  });

  it.each(['orezany.zip', 'bzip2.zip', 'sifrovany.zip'])('lets an unreadable archive (%s) contribute nothing', async (n) => {
    const { faktury } = await rozbalVstupy([vstup(n, fixture(n)), vstup('ok.xml', new Uint8Array([1]))]);
    expect(faktury.map((f) => f.nazov)).toEqual(['ok.xml']);
  });

  it('does not expand a ZIP inside a ZIP', async () => {
    const { zipSync } = await import('fflate');
    const vnutorny = zipSync({ 'x.xml': new Uint8Array([60, 120, 47, 62]) });
    const vonkajsi = zipSync({ 'vnutorny.zip': vnutorny, 'y.xml': new Uint8Array([60, 121, 47, 62]) });
    const { faktury } = await rozbalVstupy([vstup('Vonkajsi.ZIP', vonkajsi)]);
    expect(faktury.map((f) => f.relativna)).toEqual(['Vonkajsi/y.xml']);
  });

  it('normalizes paths with backslashes for backup matching', () => {
    expect(normalizovanaCesta({ nazov: 'a.xml', relativna: 'z\\2026\\a.xml' })).toBe('z/2026/a.xml');
    expect(normalizovanaCesta({ nazov: 'a.xml' })).toBe('a.xml');
  });
});

describe('reading through the host', () => {
  // Each case records into a list of its own: reads of a case that timed out under load may still
  // be answered after it and must not land in the next case's list.
  let volania: string[][] = [];
  beforeEach(() => {
    volania = [];
  });
  afterEach(() => {
    delete (globalThis as { __HOST__?: unknown }).__HOST__;
  });

  // The host process is out of reach here: this bridge lists and reads real corpus files the way
  // the host's commands answer, and records which paths each read asked for.
  function pripojHostitelaKorpusu(zoznam: PolozkaZoznamu[], chybne: Record<string, string | null> = {}): void {
    const zapis = volania;
    (globalThis as { __HOST__?: unknown }).__HOST__ = {
      core: {
        invoke: async (prikaz: string, a: { cesty: string[] }) => {
          if (prikaz === 'zoznam_ciest') return zoznam;
          if (prikaz !== 'nacitaj_subory') throw new Error('neznámy príkaz');
          zapis.push(a.cesty);
          return a.cesty.flatMap((cesta): NacitanySubor[] => {
            if (cesta in chybne) {
              const chyba = chybne[cesta];
              return chyba === null ? [] : [{ cesta, nazov: '', velkost: 0, data_b64: '', chyba }];
            }
            const b = new Uint8Array(readFileSync(cestaKorpusu(cesta)));
            return [{ cesta, nazov: cesta, velkost: b.length, data_b64: bajtyNaBase64(b), chyba: null }];
          });
        },
      },
      event: { listen: () => undefined },
    };
  }

  it('reads 450 files in three host calls of 200, 200 and 50, painting progress after every 60', async () => {
    const subory = readdirSync(cestaKorpusu('ubl')).map((n) => `ubl/${n}`);
    const zoznam = Array.from({ length: 450 }, (_, i): PolozkaZoznamu => {
      const cesta = subory[i % subory.length]!;
      return { cesta, nazov: cesta.slice(4), relativna: `f/${i}.xml`, velkost: 1, zmenene_ms: 5 };
    });
    pripojHostitelaKorpusu(zoznam);
    const vstupy = await vstupyZHostitela(['/f'], true);
    expect(volania).toEqual([]);
    const priebeh: number[] = [];
    const zaznamy = await nacitajZaznamy(vstupy, (n) => priebeh.push(n));
    expect(volania.map((v) => v.length)).toEqual([200, 200, 50]);
    expect(priebeh).toEqual([60, 120, 180, 240, 300, 360, 420, 450]);
    expect(zaznamy).toHaveLength(450);
    expect(zaznamy[449]!.zdroj).toMatchObject({ relativna: 'f/449.xml', velkost: 1, zmenene: 5 });
    expect(stav.vstupy.get(zaznamy[0]!.id)).toBe(vstupy[0]);
    // Items sharing a path within a batch, and a second read of an item, get the file's bytes
    // from the kept answer, also after the first read has let its Base64 text go.
    expect(zaznamy.filter((z) => z.chyba !== undefined || !z.doklad)).toEqual([]);
    const subor = new Uint8Array(readFileSync(cestaKorpusu(zoznam[3]!.cesta)));
    expect(await vstupy[3]!.nacitaj()).toEqual(subor);
    expect(await vstupy[3 + subory.length]!.nacitaj()).toEqual(subor);
    expect(volania).toHaveLength(3);
    // Reading 450 real files is slow on a busy machine: the limit only guards against a hang.
  }, 60_000);

  it('reads the files it loads (a PDF too) in batches bounded by bytes, and a batch that failed whole file by file', async () => {
    const MB = 1024 * 1024;
    const zoznam: PolozkaZoznamu[] = [['f1.xml', 12 * MB], ['f2.xml', 12 * MB], ['p1.pdf', 9 * MB], ['f3.xml', 12 * MB], ['f4.xml', 1]].map(
      ([nazov, velkost]) => ({ cesta: `/d/${nazov}`, nazov: String(nazov), relativna: `d/${nazov}`, velkost: Number(velkost), zmenene_ms: 0 }),
    );
    const faktura = bajtyNaBase64(new Uint8Array(readFileSync(cestaKorpusu('ubl/base-example.xml'))));
    let zlyhalo = false;
    const zapis = volania;
    (globalThis as { __HOST__?: unknown }).__HOST__ = {
      core: {
        invoke: async (prikaz: string, a: { cesty: string[] }) => {
          if (prikaz === 'zoznam_ciest') return zoznam;
          zapis.push(a.cesty.map((c) => c.slice(3)));
          // The first answer of several files does not come through, as an oversized one would not.
          if (a.cesty.length > 1 && !zlyhalo) {
            zlyhalo = true;
            throw new Error('JSON Parse error: Unexpected identifier "undefined"');
          }
          return a.cesty.map((cesta): NacitanySubor => ({ cesta, nazov: '', velkost: 0, data_b64: faktura, chyba: null }));
        },
      },
      event: { listen: () => undefined },
    };
    const { faktury } = await rozbalVstupy(await vstupyZHostitela(['/d'], true));
    const zaznamy = await nacitajZaznamy(faktury);
    expect(zaznamy.map((z) => [z.zdroj.nazov, z.doklad?.format, z.chyba])).toEqual(
      ['f1.xml', 'f2.xml', 'p1.pdf', 'f3.xml', 'f4.xml'].map((n) => [n, 'ubl', undefined]),
    );
    expect(volania.map(String).sort()).toEqual(['f1.xml', 'f1.xml,f2.xml', 'f2.xml', 'p1.pdf,f3.xml,f4.xml']);
  });

  it('turns a host read error or a missing answer into an entry of its own, the others unaffected', async () => {
    const zoznam: PolozkaZoznamu[] = ['ubl/Allowance-example.xml', '/velky.xml', '/chyba.xml'].map((cesta) => ({
      cesta, nazov: cesta, relativna: cesta, velkost: 9, zmenene_ms: 0,
    }));
    pripojHostitelaKorpusu(zoznam, { '/velky.xml': 'súbor je príliš veľký', '/chyba.xml': null });
    const zaznamy = await nacitajZaznamy(await vstupyZHostitela(['/x'], false));
    expect(zaznamy.map((z) => [z.chyba, z.doklad?.format])).toEqual([
      [undefined, 'ubl'],
      ['xml:súbor je príliš veľký', undefined],
      ['xml:nečitateľný súbor', undefined],
    ]);
    for (const z of zaznamy.slice(1)) {
      expect(z.id).toBeGreaterThanOrEqual(1_000_000_000);
      expect(z.id).toBeLessThan(1_100_000_000);
      expect(z).toMatchObject({ obsah: '', upozornenia: [] });
    }
  });

  // The host's answer of `citaj_zo_zoznamu` for the given files: a length, the JSON of sizes and faults, the bytes.
  function odpovedZoZoznamu(subory: Array<Uint8Array | string>, hlavicka?: string): { bajty_b64: string } {
    const text = new TextEncoder().encode(
      hlavicka ?? JSON.stringify(subory.map((s) => (typeof s === 'string' ? { velkost: 0, chyba: s } : { velkost: s.length }))),
    );
    const bajty = subory.filter((s): s is Uint8Array => typeof s !== 'string');
    const telo = new Uint8Array(4 + text.length + bajty.reduce((n, b) => n + b.length, 0));
    new DataView(telo.buffer).setUint32(0, text.length, true);
    telo.set(text, 4);
    let od = 4 + text.length;
    for (const b of bajty) {
      telo.set(b, od);
      od += b.length;
    }
    return { bajty_b64: bajtyNaBase64(telo) };
  }

  it.each([
    ['a sound answer', undefined, ['citaj_zo_zoznamu 0,1,2']],
    // Sizes past the end of the bytes: the batch is read again by path.
    ['an answer whose sizes overrun its bytes', '[{"velkost":99999},{"velkost":0,"chyba":"x"},{"velkost":1}]', ['citaj_zo_zoznamu 0,1,2', 'nacitaj_subory']],
    ['an answer for fewer files than asked', '[{"velkost":1}]', ['citaj_zo_zoznamu 0,1,2', 'nacitaj_subory']],
  ])('reads listed files by their numbers: %s', async (_, hlavicka, ocakavane) => {
    const ubl = new Uint8Array(readFileSync(cestaKorpusu('ubl/base-example.xml')));
    const zoznam: PolozkaZoznamu[] = ['a.xml', 'b.xml', 'c.xml'].map((nazov, cislo) => ({
      cesta: `/d/${nazov}`, nazov, relativna: `d/${nazov}`, velkost: ubl.length, zmenene_ms: 0, cislo,
    }));
    const chyba = 'súbor sa nedá otvoriť: No such file or directory';
    const zapis = volania;
    (globalThis as { __HOST__?: unknown }).__HOST__ = {
      core: {
        invoke: async (prikaz: string, a: { cesty: string[]; cisla: number[] }) => {
          if (prikaz === 'zoznam_ciest') return zoznam;
          if (prikaz === 'citaj_zo_zoznamu') {
            zapis.push([`citaj_zo_zoznamu ${a.cisla.join(',')}`]);
            return odpovedZoZoznamu([ubl, chyba, ubl.subarray(0, 40)], hlavicka);
          }
          zapis.push(['nacitaj_subory']);
          return a.cesty.map((cesta): NacitanySubor =>
            cesta === '/d/b.xml'
              ? { cesta, nazov: 'b.xml', velkost: 0, data_b64: '', chyba }
              : { cesta, nazov: '', velkost: 0, data_b64: bajtyNaBase64(cesta === '/d/a.xml' ? ubl : ubl.subarray(0, 40)), chyba: null },
          );
        },
      },
      event: { listen: () => undefined },
    };
    const vstupy = await vstupyZHostitela(['/d'], false);
    const zaznamy = await nacitajZaznamy(vstupy);
    expect(volania.map((v) => v[0])).toEqual(ocakavane);
    expect(zaznamy.map((z) => [z.zdroj.nazov, z.doklad?.format, z.chyba?.slice(0, 4)])).toEqual([
      ['a.xml', 'ubl', undefined],
      ['b.xml', undefined, 'xml:'],
      ['c.xml', undefined, 'xml:'],
    ]);
    expect(zaznamy[1]!.chyba).toBe(`xml:${chyba}`);
    // Each file has bytes of its own, the same on a later read.
    expect(await vstupy[0]!.nacitaj()).toEqual(ubl);
    expect((await vstupy[0]!.nacitaj()).buffer.byteLength).toBe(ubl.length);
    expect(await vstupy[2]!.nacitaj()).toEqual(ubl.subarray(0, 40));
  });
});
