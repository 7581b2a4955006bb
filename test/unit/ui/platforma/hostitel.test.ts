import { afterEach, describe, expect, it } from 'vitest';
import { base64NaBajty } from '../../../../core/base64';
import { platformaHostitela } from '../../../../ui/platforma/hostitel';

const { ulozSubor, zapisSubory } = platformaHostitela();
const kopirujSubory = platformaHostitela().kopirujSubory!;

type Volanie = [string, Record<string, unknown> | undefined];

// The desktop host is another process; this bridge answers its commands the documented way
// and records every call.
function hostitel(odpovede: Record<string, (a: Record<string, unknown> | undefined) => unknown>): Volanie[] {
  const volania: Volanie[] = [];
  (globalThis as { __HOST__?: unknown }).__HOST__ = {
    core: {
      invoke: async (prikaz: string, a?: Record<string, unknown>) => {
        volania.push([prikaz, a]);
        const f = odpovede[prikaz];
        if (!f) throw new Error('chyba hostiteľa');
        return f(a);
      },
    },
    event: { listen: () => undefined },
  };
  return volania;
}

afterEach(() => {
  delete (globalThis as { __HOST__?: unknown }).__HOST__;
});

const nikdy = () => {
  throw new Error('ZIP sa pod hostiteľom nerobí');
};

describe('zapisSubory under the host', () => {
  it('sends 250 files in chunks of 100, adds up the results and reveals the folder', async () => {
    const volania = hostitel({
      vyber_priecinok: () => '/ciel',
      zapis_subory: (a) => {
        const s = a!.subory as { relativna: string; data_b64: string }[];
        return { zapisane: s.length - 1, chyby: [`${s[0]!.relativna}: existuje`] };
      },
      ukaz_v_systeme: () => null,
    });
    const subory = Array.from({ length: 250 }, (_, i) => ({ relativna: `r/${i}.pdf`, data: new Uint8Array([i % 256, 1]) }));
    const v = await zapisSubory(subory, 'x.zip', nikdy, 'Na PDF');
    expect(v).toEqual({ zapisane: 247, chyby: ['r/0.pdf: existuje', 'r/100.pdf: existuje', 'r/200.pdf: existuje'], ciel: '/ciel' });
    const davky = volania.filter(([c]) => c === 'zapis_subory').map(([, a]) => a!.subory as { relativna: string; data_b64: string }[]);
    expect(davky.map((d) => d.length)).toEqual([100, 100, 50]);
    // Exports keep numbering a name that is taken.
    expect(volania.filter(([c]) => c === 'zapis_subory').every(([, a]) => !('preskocRovnake' in a!))).toBe(true);
    expect(Array.from(base64NaBajty(davky[2]![49]!.data_b64))).toEqual([249, 1]);
    expect(volania[0]).toEqual(['vyber_priecinok', { titulok: 'Na PDF' }]);
    expect(volania.at(-1)).toEqual(['ukaz_v_systeme', { cesta: '/ciel' }]);
  });

  it('gives no result and writes nothing when the folder dialog is cancelled', async () => {
    const volania = hostitel({ vyber_priecinok: () => null });
    expect(await zapisSubory([{ relativna: 'a', data: new Uint8Array(1) }], 'x.zip', nikdy, 'Na PDF')).toBeUndefined();
    expect(volania.map(([c]) => c)).toEqual(['vyber_priecinok']);
  });

  it('still answers when revealing the folder fails', async () => {
    hostitel({ vyber_priecinok: () => '/c', kopiruj_subory: () => ({ skopirovane: 1, preskocene: 2, chyby: [] }) });
    expect(await kopirujSubory([{ zdroj: '/a.xml', relativna: '2026/a.xml' }], 'Na kópiu')).toEqual({ skopirovane: 1, preskocene: 2, chyby: [], zapisane: 0, ciel: '/c' });
  });

  it('copies the files on disk and writes the others from their bytes into the same folder, naming one that cannot be read', async () => {
    const volania = hostitel({
      vyber_priecinok: () => '/c',
      kopiruj_subory: () => ({ skopirovane: 1, preskocene: 0, chyby: [] }),
      // The member was there already from an earlier copy.
      zapis_subory: (a) => ({ zapisane: 0, preskocene: (a!.subory as unknown[]).length, chyby: [] }),
      ukaz_v_systeme: () => null,
    });
    const r = await kopirujSubory(
      [{ zdroj: '/a.xml', relativna: '2026/a.xml' }],
      'Na kópiu',
      [
        { relativna: '2026/clen.xml', nacitaj: async () => new Uint8Array([60, 97, 47, 62]) },
        { relativna: '2026/zmiznuty.xml', nacitaj: async () => { throw new Error('archív sa zmenil'); } },
      ],
    );
    expect(r).toEqual({ skopirovane: 1, preskocene: 1, zapisane: 0, chyby: ['2026/zmiznuty.xml: archív sa zmenil'], ciel: '/c' });
    expect(volania.map(([c]) => c)).toEqual(['vyber_priecinok', 'kopiruj_subory', 'zapis_subory', 'ukaz_v_systeme']);
    expect(volania[2]![1]).toEqual({ ciel: '/c', subory: [{ relativna: '2026/clen.xml', data_b64: 'PGEvPg==' }], preskocRovnake: true });
  });
});

describe('ulozSubor under the host', () => {
  it.each([
    ['/home/u/a.pdf', '/home/u/a.pdf'],
    [null, null],
  ])('answer %j gives %j', async (odpoved, ulozene) => {
    const volania = hostitel({ uloz_subor: () => odpoved });
    expect(await ulozSubor('a.pdf', new Uint8Array([1, 2, 3]), 'application/pdf')).toBe(ulozene);
    expect(volania).toEqual([['uloz_subor', { navrhNazvu: 'a.pdf', dataB64: 'AQID' }]]);
  });
});
