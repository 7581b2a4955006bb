#!/usr/bin/env bash
# Builds one benchmark program of bench/ against the host's file commands: preklad_hostitela.sh NAME
# makes build/bench/NAME from bench/NAME.cpp. HOST_ZDROJE points at another copy of host/ (to
# measure an older version).
set -euo pipefail
koren="$(cd "$(dirname "$0")/.." && pwd)"
host="${HOST_ZDROJE:-$koren/host}"
mkdir -p "$koren/build/bench"
zdroje=()
for f in "$host"/*.cpp; do [[ "$(basename "$f")" == main.cpp ]] || zdroje+=("$f"); done
g++ -std=c++20 -O2 -DNDEBUG -Wall -Wextra -Werror -I"$host" \
  "$koren/bench/$1.cpp" "${zdroje[@]}" "$host/lib/tabulka_prikazov.cpp" \
  -o "$koren/build/bench/$1" $(pkg-config --cflags --libs gtk+-3.0 webkit2gtk-4.1 gio-unix-2.0) -pthread
