#!/usr/bin/env bash
# Starts the built program with the given files and folders.
set -euo pipefail
program="$(dirname "$0")/../build/host/bin/quillon"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Quillon needs a graphical display; without one run it headless: xvfb-run make run" >&2
  exit 1
fi
exec "$program" "$@"
