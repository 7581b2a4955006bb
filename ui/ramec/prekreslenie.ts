// After an action changed the workspace: the displayed list is brought up to date, then the page
// is drawn again from the state, which drawing only reads.
import { overNedavne } from '../pohlady/nedavne';
import { render } from '../pohlady/render';
import { prepocitajZobrazene } from '../pracovisko/zobrazene';

export function prekresli(okremFokusu = false): void {
  prepocitajZobrazene();
  render(okremFokusu);
  if (document.querySelector('.nedavne')) overNedavne().catch(() => undefined);
}
