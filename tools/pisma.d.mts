export const VERZIA_PISMA: string;
export function nacitajPisma(): { regular: string; tucne: string };
