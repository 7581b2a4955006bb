#!/usr/bin/env bash
# Builds and runs the benchmark of a sorted copy of same-named files.
set -euo pipefail
koren="$(cd "$(dirname "$0")/.." && pwd)"
bash "$koren/bench/preklad_hostitela.sh" kopia_rovnakych_mien
"$koren/build/bench/kopia_rovnakych_mien"
