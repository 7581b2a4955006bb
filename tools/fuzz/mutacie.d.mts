export function nahoda(seed: number): () => number;
export function suboryKorpusu(): string[];
export function mutuj(bajty: Uint8Array, r: () => number): Uint8Array;
