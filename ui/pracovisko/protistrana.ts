// The counterparty of an entry: the buyer, or the supplier of a document received per its backup.
import type { Strana } from '../../core/model';
import type { Zaznam } from './stav';

/** Lower case without diacritics: Čučoriedky s.r.o. gives cucoriedky s.r.o. */
export function bezDiakritiky(text: string): string {
  return text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
}

export function protistrana(z: Zaznam): Strana | undefined {
  if (!z.doklad) return undefined;
  return z.zaloha?.smer === 'prijate' ? z.doklad.dodavatel : z.doklad.odberatel;
}

/** "ico:" and the digits of the IČO, else "n:" and the folded name; empty without counterparty. */
export function klucProtistrany(z: Zaznam): string {
  const p = protistrana(z);
  if (!p) return '';
  const ico = (p.ico ?? '').replace(/\D/g, '');
  if (ico) return 'ico:' + ico;
  return 'n:' + bezDiakritiky(p.nazov ?? '').replace(/[^a-z0-9]+/g, ' ').trim();
}
