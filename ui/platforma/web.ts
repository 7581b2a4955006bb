// The product's web page, in the UI language.
import { aktualnyJazyk } from '../slovnik';

export function adresaWebu(): string {
  return aktualnyJazyk() === 'en' ? 'https://quillon.vantor.sk/en/' : 'https://quillon.vantor.sk/';
}
