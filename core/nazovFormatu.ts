// The format label shown for a document, the same in both UI languages.
import type { Doklad } from './model';
import { SYNTAX_ZUGFERD1 } from './cii';

const PROFILY_CII: Array<[string[], string]> = [
  [['xrechnung'], 'XRechnung (CII)'],
  [['factur-x.eu:1p0:minimum'], 'Factur-X / ZUGFeRD MINIMUM'],
  // BASIC WL must be tested before BASIC, which it contains.
  [['factur-x.eu:1p0:basicwl'], 'Factur-X / ZUGFeRD BASIC WL'],
  [['factur-x.eu:1p0:basic'], 'Factur-X / ZUGFeRD BASIC'],
  [['factur-x.eu:1p0:extended', 'cii:extended'], 'Factur-X / ZUGFeRD EXTENDED'],
  [['peppol'], 'Peppol (CII)'],
  [['en16931'], 'EN 16931 (Factur-X / ZUGFeRD COMFORT)'],
  [['zugferd'], 'ZUGFeRD'],
];

export function nazovProfiluCii(profil: string | undefined): string | undefined {
  if (profil === undefined) return undefined;
  const p = profil.toLowerCase();
  for (const [vzory, nazov] of PROFILY_CII) {
    if (vzory.some((v) => p.includes(v))) return nazov;
  }
  return undefined;
}

export function nazovFormatu(d: Doklad): string {
  const p = d.profil ?? '';
  switch (d.format) {
    case 'ubl': {
      const x = d.syntax.endsWith('CreditNote') ? 'CreditNote' : 'Invoice';
      if (p.includes('peppol.eu:2017:poacc:billing:3.0')) return `Peppol BIS Billing 3.0 (UBL ${x})`;
      if (p.toLowerCase().includes('xrechnung')) return `XRechnung (UBL ${x})`;
      if (p.includes('en16931')) return `EN 16931 (UBL ${x})`;
      return `UBL 2.1 ${x}`;
    }
    case 'cii':
      // Its profiles (BASIC, COMFORT, EXTENDED) are of another generation than those named below.
      if (d.syntax === SYNTAX_ZUGFERD1) return SYNTAX_ZUGFERD1;
      return nazovProfiluCii(d.profil) ?? 'UN/CEFACT CII';
    case 'nusk':
      return d.druh === 'dodaci' ? 'FORM studio – dodací list (nusk)' : 'FORM studio – faktúra (nusk)';
    case 'nazov-suboru':
      return 'Len názov súboru';
    default:
      return d.syntax;
  }
}
