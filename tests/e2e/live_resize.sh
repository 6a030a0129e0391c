#!/usr/bin/env bash
# A running window changes size and turns: the Caribbean kitchen opens at 1920x1080, and the
# input script's "resize" steps give the window (through the window system, as a player
# dragging its edge or turning the phone would) 1280x960, 800x480, 2400x1080, then 1080x2400
# and back to 2400x1080. One world step after each change the scene is dumped, and
# screen_fit_check.py finds every station, tile, seat and the trash in view and the HUD inside
# the usable screen: the view refitted within that one frame. A dump taken in the very frame
# of the first change, before any step saw the new size, must fail the same check (the old fit
# cuts the 4:3 view), so the check can tell a refit from none.
# usage: live_resize.sh BINARY SOURCE_DIR   (exit 77: no X server could start, skipped)
#        LIVE_RESIZE_KEEP=DIR keeps a screenshot of every shape there.
set -uo pipefail
bin="$1"; src="$2"
here="$(cd "$(dirname "$0")" && pwd)"
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
source "$here/support/x_server.sh"
require_x_server
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/data"
keep="${LIVE_RESIZE_KEEP:-}"

# Each change at a whole number of world steps (1/60 s); its dump one step later.
sizes=(1280x960 800x480 2400x1080 1080x2400 2400x1080)
{
  echo '['
  echo ' {"at": 1.0, "resize": [1280, 960]},'
  echo " {\"at\": 1.0, \"dump\": \"$tmp/stale.json\"},"
  k=0
  for s in "${sizes[@]}"; do
    at=$((k + 1))
    w="${s%x*}"; h="${s#*x}"
    [ "$k" -gt 0 ] && echo " {\"at\": $at.0, \"resize\": [$w, $h]},"
    echo " {\"at\": $at.0167, \"dump\": \"$tmp/$k-$s.json\"},"
    [ -n "$keep" ] && echo " {\"at\": $at.5, \"screenshot\": \"$tmp/$k-$s.png\"},"
    k=$((k + 1))
  done
  echo " {\"at\": $((k + 1)).0, \"dump\": \"$tmp/end.json\"}"
  echo ']'
} > "$tmp/script.json"

SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy XVFB_SCREEN="2400x2400x24" \
  "$here/support/with_xvfb.sh" "$bin" --software --size 1920x1080 --scene Caribe --level 5 \
  --content-dir "$src/content" --data-dir "$tmp/data" --seconds "$((${#sizes[@]} + 1)).5" \
  --input-script "$tmp/script.json" >"$tmp/out.txt" 2>&1
rc=$?
skip_without_x_server "$rc"
if [ "$rc" != 0 ]; then echo "FAIL: the run exited $rc"; tail -8 "$tmp/out.txt"; exit 1; fi
[ -n "$keep" ] && mkdir -p "$keep" && cp "$tmp"/*.png "$keep"/

failed=0
if python3 "$here/screen_fit_check.py" "$tmp/stale.json" "$src/content" 1280 960 >"$tmp/stale.txt"; then
  echo "FAIL: the dump before any step at 1280x960 already passes the check; it cannot tell a refit"
  failed=1
fi
k=0
for s in "${sizes[@]}"; do
  python3 "$here/screen_fit_check.py" "$tmp/$k-$s.json" "$src/content" "${s%x*}" "${s#*x}" || failed=1
  k=$((k + 1))
done
last="${sizes[-1]}"
python3 "$here/screen_fit_check.py" "$tmp/end.json" "$src/content" "${last%x*}" "${last#*x}" || failed=1
exit "$failed"
