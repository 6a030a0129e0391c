#!/usr/bin/env bash
# Without a display the binary says so in one line, with how to run headless, and exits
# non-zero instead of crashing; headless still runs.
# usage: no_display.sh BINARY SOURCE_DIR
set -euo pipefail
bin="$1"
set +e
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" --seconds 1 2>&1)"
rc=$?
set -e
echo "$out"
[ "$rc" -ne 0 ] || { echo "FAIL: exit code 0 without a display"; exit 1; }
[ "$rc" -lt 128 ] || { echo "FAIL: crashed ($rc)"; exit 1; }
[ "$(printf '%s\n' "$out" | grep -c .)" -eq 1 ] || { echo "FAIL: expected one line"; exit 1; }
grep -q -- "--headless" <<<"$out" || { echo "FAIL: the line does not say how to run headless"; exit 1; }
env -u DISPLAY "$bin" --headless --seconds 0.5 >/dev/null 2>&1 || { echo "FAIL: headless run failed"; exit 1; }
echo "PASS"
