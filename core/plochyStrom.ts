// An element tree held in typed arrays, for reading a large document without an object per
// element. It holds what the object tree of core/xml.ts holds: elements numbered in start-tag
// order (1 is the root, 0 means none), their names, attributes and text nodes; a text node's
// value is read from the text only when asked for.

/** One distinct element name of a document: the same three fields as `XmlPrvok`. */
export interface PlochyMeno {
  /** Local name. */
  readonly nazov: string;
  /** Namespace name; undefined when the element has none. */
  readonly ns: string | undefined;
  /** Prefix as written; undefined when unprefixed. */
  readonly prefix: string | undefined;
}

/**
 * The arrays may be views of larger buffers: the counts, not their lengths, say how much is used.
 * Per element e (1..pocet; index 0 unused) unless said otherwise.
 */
export interface PlochyStrom {
  /** The parsed text after line-end normalization: every offset points into it. */
  readonly text: string;
  readonly pocet: number;
  /** 0 for the root. */
  readonly rodic: Int32Array;
  /** First element child, 0 when none. */
  readonly prveDieta: Int32Array;
  /** Next element sibling, 0 when none. */
  readonly dalsiSurodenec: Int32Array;
  /** Number of element children. */
  readonly pocetDeti: Int32Array;
  /** Index into `mena`. */
  readonly meno: Int32Array;
  /** Offset of the start tag's "<". */
  readonly poz: Int32Array;
  /** The text nodes of e's subtree are textOd[e] .. textDo[e] - 1: its string value is their concatenation. */
  readonly textOd: Int32Array;
  readonly textDo: Int32Array;
  /** The attributes of e are atrOd[e] .. atrDo[e] - 1, in written order. */
  readonly atrOd: Int32Array;
  readonly atrDo: Int32Array;
  /** Distinct names, each once; it may hold names of other documents as well. */
  readonly mena: readonly PlochyMeno[];

  /** Attributes in document order, namespace declarations included, as the object tree lists them. */
  readonly pocetAtributov: number;
  /** Qualified name as written. */
  readonly atrNazov: readonly string[];
  /** Value after white space normalization and references. */
  readonly atrHodnota: readonly string[];

  /**
   * Text nodes in document order: character data between markup and the content of each CDATA
   * section, each non-empty, as the object tree's content lists hold them.
   */
  readonly textPocet: number;
  /** The node's range in `text` (for CDATA, its content); the value unless `textHodnoty` has it. */
  readonly textZac: Int32Array;
  readonly textKon: Int32Array;
  /** The element whose own text node it is. */
  readonly textVlastnik: Int32Array;
  /** Values that are not their plain slice of the text (references expanded). */
  readonly textHodnoty: ReadonlyMap<number, string>;
}

export function hodnotaTextu(s: PlochyStrom, t: number): string {
  const h = s.textHodnoty.size ? s.textHodnoty.get(t) : undefined;
  return h !== undefined ? h : s.text.slice(s.textZac[t], s.textKon[t]);
}

/** The value of an element's attribute by its qualified name as written; undefined when absent. */
export function atributPrvku(s: PlochyStrom, e: number, nazov: string): string | undefined {
  for (let a = s.atrOd[e]!, po = s.atrDo[e]!; a < po; a++) if (s.atrNazov[a] === nazov) return s.atrHodnota[a];
  return undefined;
}
