#!/usr/bin/env bash
# Long reliability runs, not part of `make test`: the hostile files with their PDFs, seeded mutation
# fuzzing of the viewer's reading road, and libFuzzer on the host's path and Base64 gatekeepers.
#   FUZZ_N (cases, default 20000), FUZZ_SEED (default 1), FUZZ_SEKUNDY (libFuzzer time, default 120)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang++ >/dev/null || { apt-get update -qq && apt-get install -y -qq --no-install-recommends clang; }
mkdir -p build/fuzz/korpus_cesty
export NO_COLOR=1 FORCE_COLOR=0

echo "== hostile files, PDFs of the multi-megabyte ones included"
QLN_DLHE=1 npx vitest run test/unit/spolahlivost/
QLN_DLHE=1 node --test --test-reporter=spec test/e2e/browser/spolahlivost.test.mjs

echo "== mutations of the corpus through loading, checks, detail view, PDF and ZIP reading"
node tools/fuzz/fuzz.mjs "${FUZZ_N:-20000}" "${FUZZ_SEED:-1}"

echo "== libFuzzer: bezpecna_relativna and Base64"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -Ihost \
  tools/fuzz/host_cesty.cpp host/cesty.cpp host/zapis.cpp host/base64.cpp -o build/fuzz/host_cesty
printf 'a/b.xml' > build/fuzz/korpus_cesty/zaklad1
printf '../x/./C:\\CON.txt' > build/fuzz/korpus_cesty/zaklad2
printf 'QUJDRA==' > build/fuzz/korpus_cesty/zaklad3
./build/fuzz/host_cesty -max_total_time="${FUZZ_SEKUNDY:-120}" -seed="${FUZZ_SEED:-1}" -print_final_stats=1 \
  -artifact_prefix=build/fuzz/ build/fuzz/korpus_cesty
echo "fuzz: all runs finished without a fault"
