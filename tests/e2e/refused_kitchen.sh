#!/usr/bin/env bash
# A broken kitchen file in a window under Xvfb: the game refuses that kitchen with the content
# check's message, on screen and in the log, exits 1 after showing it and does not crash.
# (The kitchen played to its results in a window is in way_in.sh.)
# usage: refused_kitchen.sh BINARY SOURCE_DIR
set -euo pipefail
bin="$1"; src="$2"
here="$(cd "$(dirname "$0")" && pwd)"
# Sanitizer builds: leaks of the desktop bus library SDL uses are not ours.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
source "$here/support/x_server.sh"
require_x_server
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/data" "$tmp/broken"
cp -r "$src/content/." "$tmp/broken/"
python3 - "$tmp/broken/scenes/Caribe.json" <<'PY'
import json, sys
scene = json.load(open(sys.argv[1]))
for o in scene["overrides"]:
    if o["object"] == "GameManager":
        o["fields"]["scoreController"] = "NoExiste"
json.dump(scene, open(sys.argv[1], "w"))
PY
set +e
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$here/support/with_xvfb.sh" "$bin" --content-dir "$tmp/broken" \
  --data-dir "$tmp/data" --scene Caribe --seconds 1 --report "$tmp/broken.json" --screenshot "$tmp/broken.png" \
  > "$tmp/broken.log" 2>&1
rc=$?
set -e
skip_without_x_server "$rc"
[ "$rc" -eq 1 ] || { echo "FAIL: a refused kitchen must exit 1 after showing why, got $rc"; cat "$tmp/broken.log"; exit 1; }
grep -q 'scenes/Caribe.json: /overrides/[0-9]*/fields/scoreController: .*NoExiste' "$tmp/broken.log" || { echo "FAIL: the log does not name the problem"; cat "$tmp/broken.log"; exit 1; }
python3 - "$tmp/broken.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
assert r["scene"] == "ContenidoRechazado", r
assert any("NoExiste" in e for e in r["errors"]), r["errors"]
PY
# The message is drawn: light text on the dark brown screen.
python3 "$here/png_pixels.py" "$tmp/broken.png" 20,20=4d291a~20 200,80,880,60=fff5e0~40
echo "PASS"
