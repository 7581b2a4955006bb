#!/bin/sh
# Includes point one way: zaklad/ includes only zaklad/; the command units never include lib/.
# Prints each include against the direction and fails when there is one.
set -eu
koren=${1:?host folder}
cd "$koren"
zle=$(
  grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' zaklad/*.h zaklad/*.cpp | grep -v '"zaklad/' || true
  grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(\.\./\)*lib/' ./*.h ./*.cpp | grep -v '^\./main\.cpp:' || true
)
if [ -n "$zle" ]; then
  printf 'include against the direction lib/ -> units -> zaklad/:\n%s\n' "$zle" >&2
  exit 1
fi
