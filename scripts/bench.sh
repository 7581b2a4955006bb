#!/usr/bin/env bash
# Runs every benchmark in bench/ (TypeScript bundled for Node, plain .mjs, .sh) one after another,
# then prints one table of their figures (figure, value, yardstick, ratio) and adds it to
# bench/RESULTS.md with the date, the commit and the machine. Benchmarks that need a window run
# under Xvfb with a private session bus. Not part of `make test`.
# BENCH_ONLY="name ..." limits the run to those benchmarks (file names without extension).
set -uo pipefail
cd "$(dirname "$0")/.."
mkdir -p build/bench
log=build/bench/vystup.log
: >"$log"
export NO_COLOR=1

# Modules shared by the benchmarks, not benchmarks themselves.
pomocne=" tabulka pracovisko procesy preklad_hostitela chromium "
zlyhali=()
for b in bench/*; do
  meno=$(basename "${b%.*}")
  case "$pomocne" in *" $meno "*) continue ;; esac
  if [ -n "${BENCH_ONLY:-}" ] && [[ " $BENCH_ONLY " != *" $meno "* ]]; then continue; fi
  case "$b" in
    *.ts)
      out="build/bench-$meno.mjs"
      npx esbuild "$b" --bundle --platform=node --format=esm --log-level=warning --outfile="$out" || { zlyhali+=("$meno"); continue; }
      prikaz=(node "$out") ;;
    *.mjs) prikaz=(node "$b") ;;
    *.sh) prikaz=(bash "$b") ;;
    *) continue ;;
  esac
  # The desktop program needs a display; a private bus is made by the benchmark itself.
  if grep -q 'webdriver.mjs' "$b" 2>/dev/null && [ -z "${DISPLAY:-}" ]; then
    prikaz=(xvfb-run -a -s "-screen 0 1400x1000x24" "${prikaz[@]}")
  fi
  echo "== $b (load $(cut -d' ' -f1-3 /proc/loadavg))" | tee -a "$log"
  "${prikaz[@]}" 2>&1 | tee -a "$log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || zlyhali+=("$meno")
done

node --input-type=module - "$log" <<'EOF'
import { appendFileSync, existsSync, readFileSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { cpus, totalmem } from 'node:os';
import { tabulka } from './bench/tabulka.mjs';

const { riadky, text } = tabulka(readFileSync(process.argv[2], 'utf8'));
console.log('\n' + text);
if (riadky.length === 0) process.exit(0);
const commit = (() => {
  try {
    const h = execFileSync('git', ['rev-parse', '--short', 'HEAD'], { encoding: 'utf8' }).trim();
    const zmeny = execFileSync('git', ['status', '--porcelain', '--untracked-files=no'], { encoding: 'utf8' }).trim();
    return zmeny ? `${h} with uncommitted changes` : h;
  } catch {
    return 'unknown';
  }
})();
const stroj = `${cpus().length} cores (${cpus()[0]?.model.trim()}), ${(totalmem() / 2 ** 30).toFixed(0)} GiB`;
const zataz = readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
const subor = 'bench/RESULTS.md';
if (!existsSync(subor)) {
  writeFileSync(subor, '# Benchmark results\n\nEach `make bench` adds its table below; older tables stay, so that a regression shows.\n' +
    'Ratio = value ÷ yardstick; for a target that is a ceiling (times, memory), a ratio at most 1 meets it.\n');
}
appendFileSync(subor, `\n## ${new Date().toISOString().slice(0, 16).replace('T', ' ')} UTC, commit ${commit}\n\n` +
  `Machine: ${stroj}; load average at the end ${zataz} (shared with other work).\n\n${text}\n`);
console.log(`\nadded to ${subor}`);
EOF
if [ ${#zlyhali[@]} -gt 0 ]; then
  echo "benchmarks that failed: ${zlyhali[*]}"
  exit 1
fi
