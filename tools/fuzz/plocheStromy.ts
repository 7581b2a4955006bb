// The flat reader against the object reader on one text: both refuse it with the same message,
// or both read the same elements in the same order with the same names, namespaces, prefixes,
// offsets, attributes and text nodes. Used by the unit tests and by the fuzzer.
import { hodnotaTextu, type PlochyStrom } from '../../core/plochyStrom';
import { parsujXml, type XmlPrvok } from '../../core/xml';
import { parsujPloche, type ZasobaPoli } from '../../core/xmlPloche';

/** The first difference between the two readers' results, undefined when they agree; `zasoba` is lent to the flat reader. */
export function rozdielStromov(text: string, zasoba?: ZasobaPoli): string | undefined {
  const o = parsujXml(text);
  const p = parsujPloche(text, zasoba);
  if (o.chyba !== p.chyba) return `refusal: ${JSON.stringify(o.chyba)} against ${JSON.stringify(p.chyba)}`;
  if (!o.dok || !p.strom) return undefined;
  const s = p.strom;
  if (s.text !== (text.includes('\r') ? text.replace(/\r\n?/g, '\n') : text)) return 'text: not the normalized input';
  let cislo = 0;
  const r = rozdielPrvku(s, o.dok.koren, 1, 0, '', () => ++cislo);
  if (r !== undefined) return r;
  if (cislo !== s.pocet) return `elements: ${cislo} read, ${s.pocet} counted`;
  if (s.textPocet !== s.textDo[1]) return `text nodes: ${s.textPocet} counted, the root's range ends at ${s.textDo[1]}`;
  return undefined;
}

// Walks the object tree and the flat tree side by side: the flat element e must be the next number in
// start-tag order, and its own text nodes and children must come in the order of the object's content.
function rozdielPrvku(s: PlochyStrom, p: XmlPrvok, e: number, rodic: number, cesta: string, dalsieCislo: () => number): string | undefined {
  const tu = `${cesta}/${p.prefix ? p.prefix + ':' : ''}${p.nazov}`;
  if (e !== dalsieCislo()) return `${tu}: numbered ${e}, not in start-tag order`;
  if (s.rodic[e] !== rodic) return `${tu}: parent ${s.rodic[e]}, expected ${rodic}`;
  const m = s.mena[s.meno[e]!];
  if (!m || m.nazov !== p.nazov || m.ns !== p.ns || m.prefix !== p.prefix) return `${tu}: name ${JSON.stringify(m)}`;
  if (s.poz[e] !== p.poz) return `${tu}: offset ${s.poz[e]}, expected ${p.poz}`;
  const od = s.atrOd[e]!;
  if (s.atrDo[e]! - od !== p.atributy.length) return `${tu}: ${s.atrDo[e]! - od} attributes, expected ${p.atributy.length}`;
  for (let j = 0; j < p.atributy.length; j++) {
    const a = p.atributy[j]!;
    if (s.atrNazov[od + j] !== a.nazov || s.atrHodnota[od + j] !== a.hodnota)
      return `${tu}: attribute ${j} ${s.atrNazov[od + j]}=${JSON.stringify(s.atrHodnota[od + j])}, expected ${a.nazov}=${JSON.stringify(a.hodnota)}`;
  }
  if (s.pocetDeti[e] !== p.deti.length) return `${tu}: ${s.pocetDeti[e]} children, expected ${p.deti.length}`;
  let t = s.textOd[e]!;
  let d = s.prveDieta[e]!;
  // Start offsets of the content's items grow: a text read on the wrong side of a child shows here.
  let posledny = s.poz[e]!;
  for (const x of p.obsah) {
    if (typeof x === 'string') {
      if (t >= s.textDo[e]!) return `${tu}: text ${JSON.stringify(x.slice(0, 40))} missing`;
      if (s.textVlastnik[t] !== e) return `${tu}: text node ${t} belongs to ${s.textVlastnik[t]}`;
      const h = hodnotaTextu(s, t);
      if (h !== x) return `${tu}: text node ${t} ${JSON.stringify(h.slice(0, 40))}, expected ${JSON.stringify(x.slice(0, 40))}`;
      if (s.textZac[t]! <= posledny || s.textKon[t]! < s.textZac[t]!) return `${tu}: text node ${t} out of place`;
      posledny = s.textZac[t]!;
      t++;
    } else {
      if (d === 0) return `${tu}: child ${x.nazov} missing`;
      if (s.textOd[d] !== t) return `${tu}: child ${d}'s text nodes start at ${s.textOd[d]}, expected ${t}`;
      if (s.poz[d]! <= posledny) return `${tu}: child ${d} out of place`;
      posledny = s.poz[d]!;
      const r = rozdielPrvku(s, x, d, e, tu, dalsieCislo);
      if (r !== undefined) return r;
      t = s.textDo[d]!;
      d = s.dalsiSurodenec[d]!;
    }
  }
  if (d !== 0) return `${tu}: extra child ${d}`;
  if (t !== s.textDo[e]) return `${tu}: text nodes end at ${s.textDo[e]}, expected ${t}`;
  return undefined;
}
