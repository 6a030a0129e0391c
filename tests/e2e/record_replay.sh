#!/usr/bin/env bash
# A recorded window run replays headless to the same game. The automatic cook plays a busy
# Caribbean level headless and writes its taps; the window plays them at 1920x1080 (fixed
# steps, whatever its frame rate: it draws at most 10 frames a second) and records what was
# tapped; the recording, played headless, ends with the same score, stars, customers and money,
# and all three runs agree. A replay with another seed says so on one line and plays anyway.
# usage: record_replay.sh BINARY SOURCE_DIR
set -euo pipefail
bin="$1"; src="$2"
player="$(dirname "$bin")/../tools/kitchen_player"
here="$(cd "$(dirname "$0")" && pwd)"
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
source "$here/support/x_server.sh"
require_x_server
[ -x "$player" ] || { echo "FAIL: no kitchen_player beside the binary ($player)"; exit 1; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/win" "$tmp/head" "$tmp/other"
seconds=40
level=3

"$player" --content-dir "$src/content" --seed 11 --script "$tmp/taps.json" Caribe "$level" > /dev/null
# Only the taps of the first $seconds s: the window plays in real time.
python3 - "$tmp" "$seconds" <<'PY'
import json, sys
tmp, seconds = sys.argv[1], float(sys.argv[2])
taps = [t for t in json.load(open(f"{tmp}/taps.json")) if t["at"] < seconds - 1]
assert len(taps) >= 20, len(taps)
json.dump(taps, open(f"{tmp}/script.json", "w"))
PY

common=(--content-dir "$src/content" --seed 11 --scene Caribe --level "$level" --seconds "$seconds")
set +e
XVFB_SCREEN=1920x1080x24 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  "$here/support/with_xvfb.sh" "$bin" "${common[@]}" --data-dir "$tmp/win" --size 1920x1080 --max-frame-rate 10 \
  --input-script "$tmp/script.json" --record "$tmp/recorded.json" --report "$tmp/window.json" 2> "$tmp/window.log"
rc=$?
set -e
# 3: the game could not open its window on that display
[ "$rc" -eq 3 ] && { echo "SKIP: no window could open"; cat "$tmp/window.log"; exit 77; }
skip_without_x_server "$rc"
[ "$rc" -eq 0 ] || { echo "FAIL: the window run exited $rc"; cat "$tmp/window.log"; exit 1; }

"$bin" --headless "${common[@]}" --data-dir "$tmp/head" --input-script "$tmp/recorded.json" \
  --report "$tmp/headless.json" 2> "$tmp/headless.log"
"$bin" --headless "${common[@]}" --data-dir "$tmp/head" --input-script "$tmp/script.json" \
  --report "$tmp/scripted.json" 2> /dev/null
"$bin" --headless --content-dir "$src/content" --seed 12 --scene Caribe --level "$level" --seconds 2 \
  --data-dir "$tmp/other" --input-script "$tmp/recorded.json" > "$tmp/other.log" 2>&1

python3 - "$tmp" <<'PY'
import json, sys
tmp = sys.argv[1]
rec = json.load(open(f"{tmp}/recorded.json"))
made = rec["madeWith"]
assert made["seed"] == 11 and made["scene"] == "Caribe" and made["level"] == 3, made
assert made["screen"] == [1920, 1080], made
assert abs(made["step"] - 1 / 60) < 1e-12, made
script = json.load(open(f"{tmp}/script.json"))
steps = rec["steps"]
assert len(steps) == len(script), (len(steps), len(script))
# Every scripted tap was recorded on the step it landed on, naming the object it reached.
for s, r in zip(script, steps):
    assert abs(s["at"] - r["at"]) < 1 / 60, (s, r)
    assert isinstance(r["tap"], str), r
window, headless, scripted = (json.load(open(f"{tmp}/{n}.json")) for n in ("window", "headless", "scripted"))
keys = ("score", "stars", "customersServed", "customersUnserved", "money")
for r in (window, headless, scripted):
    assert r["errors"] == [], r["errors"]
    assert not any("recorded with" in w for w in r["warnings"]), r["warnings"]
w = {k: window[k] for k in keys}
assert w == {k: headless[k] for k in keys}, (w, headless)
assert w == {k: scripted[k] for k in keys}, (w, scripted)
assert window["frames"] == headless["frames"], (window["frames"], headless["frames"])
assert window["customersServed"] >= 2 and window["score"] > 0, window
print("window %dx%d: %s; %d steps in %d drawn frames; the recording replays headless to the same" %
      (made["screen"][0], made["screen"][1], w, window["frames"], window["framesDrawn"]))
other = open(f"{tmp}/other.log").read()
lines = [l for l in other.splitlines() if "recorded with" in l]
assert len(lines) == 1, other
assert "--seed 11, this run has --seed 12; playing it anyway" in lines[0], lines[0]
PY
echo "PASS"
