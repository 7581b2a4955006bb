// Numbers as the exports write them: the shortest decimal text that reads back to the same value.

/** Like `String(x)`, but never in exponent notation (1e-7 gives 0.0000001, 1e21 gives 1 and 21 zeros). */
export function kratkeCislo(x: number): string {
  const s = String(x);
  const m = /^(-?)(\d)(?:\.(\d+))?e([+-]\d+)$/.exec(s);
  if (!m) return s;
  const znamienko = m[1]!;
  const cifry = m[2]! + (m[3] ?? '');
  const bodka = 1 + Number(m[4]);
  if (bodka <= 0) return `${znamienko}0.${'0'.repeat(-bodka)}${cifry}`;
  if (bodka >= cifry.length) return znamienko + cifry + '0'.repeat(bodka - cifry.length);
  return `${znamienko}${cifry.slice(0, bodka)}.${cifry.slice(bodka)}`;
}
