// The row tables that the CSV and XLSX writers take.

/** A cell: text, a number, or empty. */
export type Bunka = string | number | undefined;

export type Riadok = Bunka[];
