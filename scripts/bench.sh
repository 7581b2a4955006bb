#!/usr/bin/env bash
# Runs every benchmark in bench/ (TypeScript bundled for Node, or plain .mjs/.sh), one after another.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build/bench
for b in bench/*; do
  case "$b" in
    *.ts)
      out="build/bench/$(basename "${b%.ts}").mjs"
      npx esbuild "$b" --bundle --platform=node --format=esm --log-level=warning --outfile="$out"
      echo "== $b"; node "$out" ;;
    *.mjs) echo "== $b"; node "$b" ;;
    *.sh) echo "== $b"; bash "$b" ;;
  esac
done
