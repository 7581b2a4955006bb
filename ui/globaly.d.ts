// Values the build puts into the document's script.
declare const __PISMO_REGULAR__: string;
declare const __PISMO_TUCNE__: string;
declare const __VERZIA__: string;
/** The intake worker's script; absent in builds without it. */
declare const __PRACOVNIK_PRIJMU__: string | undefined;
