#!/usr/bin/env bash
# Every phone shape: a kitchen in a window at 20:9, 16:9, 4:3, a small 5:3, a 21:9 and a large
# 3200x1440, with a notch's safe area, and turned to portrait. From each run's --dump-scene and
# its camera, every stove, the table, the trash, every shown tile and the three seats are in
# view, and the HUD's corner elements inside the usable screen (screen_fit_check.py). The
# windows draw at most 10 frames a second: the checks read the world, which steps as always.
# usage: screen_shapes.sh BINARY SOURCE_DIR   (exit 77: no X server could start, skipped)
set -uo pipefail
bin="$1"; src="$2"
here="$(cd "$(dirname "$0")" && pwd)"
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
source "$here/support/x_server.sh"
require_x_server
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failed=0
shape() {  # SCENE LEVEL WxH [L,T,R,B]
  local scene="$1" level="$2" size="$3" insets="${4:-}"
  local w="${size%x*}" h="${size#*x}" dump="$tmp/$scene-$size.json"
  local extra=()
  [ -n "$insets" ] && extra=(--safe-area "$insets")
  SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy XVFB_SCREEN="${size}x24" \
    "$here/support/with_xvfb.sh" "$bin" --software --max-frame-rate 10 --size "$size" --scene "$scene" --level "$level" \
    --content-dir "$src/content" --data-dir "$tmp/data" --seconds 1 --dump-scene "$dump" "${extra[@]}" \
    >"$tmp/out.txt" 2>&1
  local rc=$?
  skip_without_x_server "$rc"
  if [ "$rc" != 0 ]; then echo "FAIL: $scene at $size exited $rc"; tail -5 "$tmp/out.txt"; failed=1; return; fi
  python3 "$here/screen_fit_check.py" "$dump" "$src/content" "$w" "$h" ${insets:+"$insets"} || failed=1
}
mkdir -p "$tmp/data"
# A safe area that is not four pixel counts is refused before anything runs.
for bad in "10,20,30" "10,20,30,-4" "a,b,c,d" "10,20,30,40,50"; do
  "$bin" --headless --safe-area "$bad" --seconds 0 >"$tmp/out.txt" 2>&1
  rc=$?
  if [ "$rc" != 2 ] || ! grep -q -- "--safe-area expects" "$tmp/out.txt"; then
    echo "FAIL: --safe-area $bad was not refused (exit $rc)"; failed=1
  fi
done
shape Caribe 5 2400x1080
shape Caribe 5 1920x1080
shape Caribe 5 1280x960
shape Caribe 5 800x480
shape Caribe 5 1080x2400
shape Caribe 5 2520x1080
shape Caribe 5 3200x1440
shape Caribe 5 2400x1080 100,0,80,40
shape Amazonas 5 1280x960
exit "$failed"
