// One row of the benchmark table. Each benchmark prints its rows as marked JSON lines among its
// prose; scripts/bench.sh gathers them into one table and into bench/RESULTS.md.
//   figure     what was measured
//   value      the number, with `unit`
//   yardstick  what it is compared with: a native tool measured in the same run, or the target
//   ratio      value ÷ yardstick (for a target that is a ceiling, at most 1 meets it)
export const ZNACKA = '@@bench ';

export function riadok(figure, value, unit, yardstick, yardValue) {
  const r = { figure, value, unit, yardstick: yardstick ?? '' };
  if (typeof yardValue === 'number' && yardValue > 0 && Number.isFinite(value)) r.ratio = value / yardValue;
  console.log(ZNACKA + JSON.stringify(r));
}

function cislo(x) {
  if (!Number.isFinite(x)) return String(x);
  const a = Math.abs(x);
  return a >= 100 ? x.toFixed(0) : a >= 10 ? x.toFixed(1) : a >= 1 ? x.toFixed(2) : x.toFixed(3);
}

/** The rows found in a benchmark log, as Markdown table lines. */
export function tabulka(log) {
  const riadky = log
    .split('\n')
    .filter((l) => l.startsWith(ZNACKA))
    .map((l) => JSON.parse(l.slice(ZNACKA.length)));
  const von = ['| figure | value | yardstick | ratio |', '|---|---:|---|---:|'];
  // A "|" inside a cell (as in "cat | base64") would split it.
  const bunka = (t) => String(t).replaceAll('|', '\\|');
  for (const r of riadky) {
    von.push(`| ${bunka(r.figure)} | ${cislo(r.value)} ${bunka(r.unit)} | ${bunka(r.yardstick)} | ${r.ratio === undefined ? '' : cislo(r.ratio)} |`);
  }
  return { riadky, text: von.join('\n') };
}
