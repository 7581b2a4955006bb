#!/usr/bin/env bash
# Builds the Debian package, checks it, installs it system-wide, tests the installed program and
# removes the package again (also when a step fails), then checks that nothing was left behind.
# Ends with one line: "package: N passed, M failed".
set -uo pipefail
cd "$(dirname "$0")/.."
mkdir -p build/test

# One package test on this machine at a time: the package is installed for everyone.
exec 9>/tmp/quillon-balik.lock
flock 9

ok=0; chyb=0
krok() {
  local nazov=$1; shift
  if "$@"; then ok=$((ok + 1)); echo "ok - $nazov"; else chyb=$((chyb + 1)); echo "not ok - $nazov"; fi
}
koniec() { echo "package: $ok passed, $chyb failed"; [ "$chyb" -eq 0 ]; exit $?; }

# dpkg itself does not wait for another package run: try again while the lock is held.
dpkg_s_cakanim() {
  local do=$((SECONDS + 600)) vystup
  while :; do
    vystup=$(dpkg "$@" 2>&1) && { echo "$vystup"; return 0; }
    if grep -q 'lock' <<<"$vystup" && [ $SECONDS -lt $do ]; then sleep 2; continue; fi
    echo "$vystup" >&2; return 1
  done
}

# What the package touches, listed before installing and after removing.
MIESTA=(/usr/bin /usr/share/applications /usr/share/icons/hicolor /usr/share/metainfo /usr/share/mime
        /usr/share/man/man1 /usr/share/doc)
snimka() { find "${MIESTA[@]}" -xdev 2>/dev/null | LC_ALL=C sort; }

deb=$(bash scripts/balik.sh | tail -1) && [ -f "$deb" ] || { chyb=$((chyb + 1)); echo "not ok - make package"; koniec; }
ok=$((ok + 1)); echo "ok - make package: $deb"
koren=build/balik/koren

lintian_vystup() {
  lintian --fail-on error --display-level '>=warning' "$deb" | tee build/test/lintian.log
  local s=${PIPESTATUS[0]}
  [ -s build/test/lintian.log ] && echo "lintian warnings left: see build/test/lintian.log"
  return "$s"
}
krok "lintian: no errors" lintian_vystup
krok "desktop-file-validate" desktop-file-validate "$koren/usr/share/applications/sk.quillon.desktop"
# The application id sk.quillon has two parts where AppStream wants three: it is the id the
# program has always had (single instance, data folder), so that one remark stays a remark.
krok "appstreamcli validate --no-net" appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$koren/usr/share/metainfo/sk.quillon.metainfo.xml"

# A package left by a run that was killed goes first, so the snapshot is the machine's own state.
dpkg-query -W -f='${Status}' quillon 2>/dev/null | grep -q 'install ok installed' && dpkg_s_cakanim -r quillon >/dev/null
pred=$(snimka)
odstran() { dpkg-query -W -f='${Status}' quillon 2>/dev/null | grep -q 'install ok installed' && dpkg_s_cakanim -r quillon >/dev/null; }
trap odstran EXIT

zavislosti=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed -E 's/\(.*\)//; s/\|.*//; s/ //g' | grep -v '^$')
# shellcheck disable=SC2086
krok "apt-get install of the dependencies" env DEBIAN_FRONTEND=noninteractive \
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $zavislosti
if krok "dpkg -i" dpkg_s_cakanim -i "$deb"; then
  xvfb-run -a -s "-screen 0 1400x1000x24" node --test --test-reporter=spec --test-concurrency=1 test/e2e/balik/ 2>&1 \
    | tee build/test/balik.log
  s=${PIPESTATUS[0]}
  p=$(grep -E '^ℹ pass [0-9]+' build/test/balik.log | tail -1 | awk '{print $3}')
  f=$(grep -E '^ℹ fail [0-9]+' build/test/balik.log | tail -1 | awk '{print $3}')
  ok=$((ok + ${p:-0})); chyb=$((chyb + ${f:-0}))
  [ "$s" -eq 0 ] || [ "${f:-0}" -gt 0 ] || chyb=$((chyb + 1))
fi
krok "dpkg -r" odstran
trap - EXIT
zostalo() { diff <(echo "$pred") <(snimka) && ! grep -rqs 'sk\.quillon' /usr/share/applications/mimeinfo.cache /usr/share/mime/globs2; }
krok "nothing left behind after dpkg -r" zostalo
koniec
