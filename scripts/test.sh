#!/usr/bin/env bash
# Runs every test layer, each with its own summary, and ends with one line: "N passed, M failed".
set -uo pipefail
cd "$(dirname "$0")/.."
mkdir -p build/test
export NO_COLOR=1 FORCE_COLOR=0

celkom_ok=0
celkom_chyb=0
vrstvy_zlyhali=()

# $1 layer name, $2 passed, $3 failed, $4 exit status of the runner
zapis() {
  local nazov=$1 ok=${2:-0} chyb=${3:-0} status=$4
  if [ "$status" -ne 0 ] && [ "$chyb" -eq 0 ]; then chyb=1; fi   # a runner that crashed counts as a failure
  echo "== $nazov: $ok passed, $chyb failed"
  celkom_ok=$((celkom_ok + ok)); celkom_chyb=$((celkom_chyb + chyb))
  [ "$chyb" -eq 0 ] || vrstvy_zlyhali+=("$nazov")
}

echo "== host unit tests (GoogleTest)"
ctest --test-dir build/host --output-on-failure --timeout 120 2>&1 | tee build/test/host.log
s=${PIPESTATUS[0]}
riadok=$(grep -E 'tests passed, [0-9]+ tests failed out of' build/test/host.log | tail -1)
spolu=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$riadok"); chyb=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$riadok")
zapis "host unit" "$(( ${spolu:-0} - ${chyb:-0} ))" "${chyb:-0}" "$s"

echo "== viewer type check, import rules and unit tests (tsc, dependency-cruiser, Vitest)"
npx tsc --noEmit -p tsconfig.json 2>&1 | tee build/test/tsc.log
tsc_status=${PIPESTATUS[0]}
# Imports point one way (ui/ -> present/ -> core/) and never in a circle; .dependency-cruiser.json.
npm run --silent test:zavislosti 2>&1 | tee build/test/zavislosti.log
zavislosti_status=${PIPESTATUS[0]}
npx vitest run --reporter=default --reporter=json --outputFile.json=build/test/vitest.json 2>&1 | tee build/test/vitest.log
s=${PIPESTATUS[0]}
read -r ok chyb < <(node -e 'try{const r=require("./build/test/vitest.json");console.log(r.numPassedTests,r.numFailedTests)}catch{console.log(0,0)}')
[ "$tsc_status" -eq 0 ] || { echo "type check failed"; chyb=$((chyb + 1)); }
[ "$zavislosti_status" -eq 0 ] || { echo "import rules broken"; chyb=$((chyb + 1)); }
zapis "viewer unit" "$ok" "$chyb" "$s"

# node's test runner prints "ℹ pass N" / "ℹ fail N" at the end.
spusti_node_testy() {
  local nazov=$1 log=$2; shift 2
  "$@" 2>&1 | tee "$log"
  local s=${PIPESTATUS[0]}
  local ok chyb
  ok=$(grep -E '^ℹ pass [0-9]+' "$log" | tail -1 | awk '{print $3}')
  chyb=$(grep -E '^ℹ fail [0-9]+' "$log" | tail -1 | awk '{print $3}')
  zapis "$nazov" "${ok:-0}" "${chyb:-0}" "$s"
}

echo "== browser end-to-end tests (Chromium)"
spusti_node_testy "browser end-to-end" build/test/browser.log \
  node --test --test-reporter=spec --test-concurrency=1 test/e2e/browser/

echo "== desktop end-to-end tests (real window under Xvfb)"
spusti_node_testy "desktop end-to-end" build/test/desktop.log \
  xvfb-run -a -s "-screen 0 1400x1000x24" dbus-run-session -- \
  node --test --test-reporter=spec --test-concurrency=1 test/e2e/desktop/

echo "== package (build, lintian, desktop and AppStream checks, install, the installed program, removal)"
bash scripts/test_balika.sh 2>&1 | tee build/test/package.log
s=${PIPESTATUS[0]}
riadok=$(grep -E '^package: [0-9]+ passed, [0-9]+ failed' build/test/package.log | tail -1)
ok=$(sed -E 's/^package: ([0-9]+) passed.*/\1/' <<<"$riadok"); chyb=$(sed -E 's/.* ([0-9]+) failed.*/\1/' <<<"$riadok")
zapis "package" "${ok:-0}" "${chyb:-0}" "$s"

[ ${#vrstvy_zlyhali[@]} -eq 0 ] || echo "failed layers: ${vrstvy_zlyhali[*]}"
echo "$celkom_ok passed, $celkom_chyb failed"
[ "$celkom_chyb" -eq 0 ]
