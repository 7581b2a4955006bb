// @vitest-environment jsdom
// Printing a batch of sheets: what is in the page while printing, and its removal afterwards.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { tlacVybranych } from '../../../../ui/export/tlac';
import { zaznamyZTextu } from '../../../../ui/prijem/zaznamy';
import { ukazkovaFaktura } from '../../../../ui/prijem/ukazka';
import type { Zaznam } from '../../../../ui/pracovisko/stav';

afterEach(() => {
  vi.useRealTimers();
  document.body.innerHTML = '';
  document.body.className = '';
});

function zaznamy(pocet: number): Zaznam[] {
  const [vzor] = zaznamyZTextu(ukazkovaFaktura, { nazov: 'ukazka.xml' });
  // Without a code the batch renders quickly; the QR figure is covered elsewhere.
  return Array.from({ length: pocet }, (_, i) => ({
    ...vzor!,
    id: i + 1,
    doklad: { ...vzor!.doklad!, cislo: `F${i + 1}`, mena: 'CZK' },
  }));
}

describe('tlacVybranych', () => {
  it('prints at most 500 complete documents from a hidden batch, then removes it', async () => {
    vi.useFakeTimers();
    document.body.innerHTML = '<div id="app">aplikácia</div>';
    const neuplny = { ...zaznamy(1)[0]!, id: 9000, doklad: { ...zaznamy(1)[0]!.doklad!, neuplny: true } };
    const bezDokladu: Zaznam = { id: 9001, zdroj: { nazov: 'x.xml' }, obsah: '', chyba: 'prazdny', upozornenia: [] };
    const vstup = [neuplny, bezDokladu, ...zaznamy(600)];

    let pocasTlace: { listy: number; prve: string; posledne: string; trieda: boolean } | undefined;
    await tlacVybranych(vstup, async () => {
      const davka = document.getElementById('tlac-davka')!;
      const listy = davka.querySelectorAll(':scope > article.papier');
      pocasTlace = {
        listy: listy.length,
        prve: listy[0]!.querySelector('.p-cislo')!.textContent!,
        posledne: listy[listy.length - 1]!.querySelector('.p-cislo')!.textContent!,
        trieda: document.body.classList.contains('tlac-davky'),
      };
    });
    expect(pocasTlace).toEqual({ listy: 500, prve: 'F1', posledne: 'F500', trieda: true });
    expect(document.getElementById('tlac-davka')!.parentElement).toBe(document.body);

    vi.advanceTimersByTime(1499);
    expect(document.getElementById('tlac-davka')).not.toBeNull();
    vi.advanceTimersByTime(1);
    expect(document.getElementById('tlac-davka')).toBeNull();
    expect(document.body.classList.contains('tlac-davky')).toBe(false);
    expect(document.getElementById('app')!.textContent).toBe('aplikácia');
  }, 120_000);

  it('keeps one batch when a second print starts before the first is removed', async () => {
    vi.useFakeTimers();
    const vstup = zaznamy(2);
    await tlacVybranych(vstup, async () => {});
    let davok = 0;
    await tlacVybranych(vstup.slice(0, 1), async () => {
      davok = document.querySelectorAll('#tlac-davka').length;
    });
    expect(davok).toBe(1);
    vi.advanceTimersByTime(1500);
    expect(document.querySelectorAll('#tlac-davka')).toHaveLength(0);
    expect(document.body.classList.contains('tlac-davky')).toBe(false);
  });

  it('removes the batch also when printing fails', async () => {
    vi.useFakeTimers();
    await expect(tlacVybranych(zaznamy(1), () => Promise.reject(new Error('x')))).rejects.toThrow('x');
    vi.advanceTimersByTime(1500);
    expect(document.getElementById('tlac-davka')).toBeNull();
  });
});
