#!/usr/bin/env bash
# Builds and runs the reading benchmark against the host's file commands.
set -euo pipefail
koren="$(cd "$(dirname "$0")/.." && pwd)"
von="$koren/build/bench"
mkdir -p "$von"
zdroje=()
for f in "$koren"/host/*.cpp; do [[ "$(basename "$f")" == main.cpp ]] || zdroje+=("$f"); done
g++ -std=c++20 -O2 -DNDEBUG -Wall -Wextra -Werror -I"$koren/host" \
  "$koren/bench/nacitaj_subory.cpp" "${zdroje[@]}" "$koren/host/lib/tabulka_prikazov.cpp" \
  -o "$von/nacitaj_subory" $(pkg-config --cflags --libs gtk+-3.0 webkit2gtk-4.1 gio-unix-2.0) -pthread
"$von/nacitaj_subory"
