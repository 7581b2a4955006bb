// Shapes shared by the validation rules, their registry and the result.
import type { Strom, Uzol } from './strom';

export type Zavaznost = 'fatal' | 'warning';

/** Rule sets as they are reported and grouped: EN 16931, Peppol BIS Billing 3.0, the Slovak requirements. */
export type Sada = 'cen' | 'peppol' | 'sk';

export interface Pravidlo {
  /** The official rule id. */
  kod: string;
  zavaznost: Zavaznost;
  sada: Sada;
  /** Business terms (BT-/BG-) the rule is about; absent for purely syntactic rules. */
  pojem?: string;
}

/** The rules with the business terms their official texts name, for registries built from lists of ids. */
export function sPojmami(pojmy: Readonly<Record<string, string>>, pravidla: readonly Pravidlo[]): Pravidlo[] {
  return pravidla.map((p) => (pojmy[p.kod] && !p.pojem ? { ...p, pojem: pojmy[p.kod]! } : p));
}

export interface Nalez {
  kod: string;
  zavaznost: Zavaznost;
  sada: Sada;
  pojem?: string;
  /** Element path of the rule's context. */
  cesta: string;
  /** Line of the context element in the file, when the text was given. */
  riadok?: number;
  /** Id of the message that explains the finding and how to fix it. */
  sprava: string;
  /** The offending value for family messages (a code, an element name). */
  hodnota?: string;
}

export interface Validacia {
  /** True when no fatal finding was made. */
  platna: boolean;
  nalezy: Nalez[];
  /** Set when the document could not be validated at all (not XML, unknown syntax). */
  nemozno?: string;
}

export interface Kontext {
  s: Strom;
  koren: Uzol;
  hlas(kod: string, u: Uzol, hodnota?: string): void;
}
