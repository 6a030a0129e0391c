#!/usr/bin/env bash
# Starts the game in a window; without a display, says how to run it headless.
set -euo pipefail
bin="$1"; shift || true
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: run headless with: $bin --headless --seconds 10"
  exec "$bin" --headless --seconds 5 "$@"
fi
exec "$bin" "$@"
