#!/usr/bin/env bash
# Installs what the build and the tests need, and nothing when all of it is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

PAKETY=(
  # build
  build-essential cmake ninja-build pkg-config nodejs npm
  libwebkit2gtk-4.1-dev nlohmann-json3-dev libbrotli-dev brotli libgtest-dev fonts-liberation libxdamage-dev
  # running headless and the desktop tests
  xvfb xauth dbus dbus-x11 webkit2gtk-driver x11-utils xdotool imagemagick
  # browser tests
  chromium
  # independent checks of what the program writes
  libxml2-utils qpdf poppler-utils zbar-tools librsvg2-bin xz-utils unzip python3-openpyxl strace
  # the Debian package and its checks
  dpkg-dev lintian desktop-file-utils appstream shared-mime-info xdg-utils file libglib2.0-bin
)

chyba=()
for p in "${PAKETY[@]}"; do
  # npm ships with the machine's Node.js on some systems: accept either.
  if [ "$p" = npm ] || [ "$p" = nodejs ]; then command -v "${p/nodejs/node}" >/dev/null && continue; fi
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || chyba+=("$p")
done
if [ ${#chyba[@]} -gt 0 ]; then
  echo "deps: installing ${chyba[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Wait for another package run (an unattended upgrade, a parallel build) instead of failing at once.
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${chyba[@]}" >/dev/null
fi

# npm packages exactly as locked; again only when the lock changed since the last install.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
