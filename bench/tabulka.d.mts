export declare const ZNACKA: string;
export declare function riadok(figure: string, value: number, unit: string, yardstick?: string, yardValue?: number): void;
export declare function tabulka(log: string): { riadky: unknown[]; text: string };
