#!/usr/bin/env bash
# Builds and runs the reading benchmark against the host's file commands.
set -euo pipefail
koren="$(cd "$(dirname "$0")/.." && pwd)"
bash "$koren/bench/preklad_hostitela.sh" nacitaj_subory
"$koren/build/bench/nacitaj_subory"
