// Values the build puts into the document's script.
declare const __PISMO_REGULAR__: string;
declare const __PISMO_TUCNE__: string;
declare const __VERZIA__: string;
/** The intake worker's script; absent in builds without it. */
declare const __PRACOVNIK_PRIJMU__: string | undefined;
/** Set by the build when the PDF libraries are a script of their own in the document. */
declare const __KNIZNICE_PDF_ZVLAST__: boolean | undefined;
