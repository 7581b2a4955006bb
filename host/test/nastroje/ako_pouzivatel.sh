#!/usr/bin/env bash
# Runs the tests of the paths root never meets (ObycajnyPouzivatel.*) as the ordinary user nobody,
# in a fresh 1 MiB tmpfs: permissions are enforced and the disk fills up for real.
set -euo pipefail
testy="$1"
if [ "$(id -u)" -ne 0 ]; then
  echo "mounting a tmpfs and switching to nobody needs root" >&2
  exit 77
fi
filter='ObycajnyPouzivatel.*'
# A filter that selects nothing would pass without running anything.
"$testy" --gtest_list_tests --gtest_filter="$filter" | grep -q '^ ' || { echo "no test matches $filter" >&2; exit 1; }
disk=$(mktemp -d /tmp/qln-maly-disk-XXXXXX)
trap 'umount "$disk" 2>/dev/null || true; rmdir "$disk"' EXIT
mount -t tmpfs -o size=1m,mode=1777 tmpfs "$disk"
QLN_MALY_DISK="$disk" setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all -- \
  "$testy" --gtest_filter="$filter"
