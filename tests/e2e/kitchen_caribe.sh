#!/usr/bin/env bash
# The Caribbean kitchen's first level in a window under Xvfb, played from its first customer to
# the results panel by scripted taps: the automatic cook plays the level headless once with a
# seed and records its taps; the binary plays them back in the window with the same seed. The
# report must show served customers and a score, the screenshots the kitchen and the results.
# Then a broken kitchen file: the game refuses that kitchen, says why on screen and in the log,
# and does not crash.
# usage: kitchen_caribe.sh BINARY SOURCE_DIR
set -euo pipefail
bin="$1"; src="$2"
player="$(dirname "$bin")/../tools/kitchen_player"
here="$(cd "$(dirname "$0")" && pwd)"
# Sanitizer builds: leaks of the desktop bus library SDL uses are not ours.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
source "$here/support/x_server.sh"
require_x_server
[ -x "$player" ] || { echo "FAIL: no kitchen_player beside the binary ($player)"; exit 1; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/data"
# A player who has seen the first level's guide: the recorded cook plays without it.
echo '{"GuiaVista": 1}' > "$tmp/data/prefs.json"

"$player" --content-dir "$src/content" --seed 7 --script "$tmp/taps.json" Caribe 1 | tee "$tmp/headless.json"
python3 - "$tmp" <<'PY'
import json, sys
tmp = sys.argv[1]
played = json.loads(open(f"{tmp}/headless.json").read())
assert played["served"] >= 1 and played["score"] > 0, played
taps = json.load(open(f"{tmp}/taps.json"))
end = played["endedAt"]
# A busy moment (the second customer's order on its way) and the results after the stars.
taps += [{"at": 14.0, "screenshot": f"{tmp}/kitchen.png"}, {"at": end + 2.5, "screenshot": f"{tmp}/results.png"}]
json.dump(taps, open(f"{tmp}/script.json", "w"))
open(f"{tmp}/seconds", "w").write(str(end + 3.0))
PY

run() {  # window run with the software renderer, no sound card
  SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
    "$here/support/with_xvfb.sh" "$bin" --content-dir "$1" --data-dir "$tmp/data" "${@:2}"
}

run "$src/content" --seed 7 --scene Caribe --level 1 --seconds "$(cat "$tmp/seconds")" \
    --input-script "$tmp/script.json" --report "$tmp/report.json"

python3 - "$tmp" <<'PY'
import json, sys
tmp = sys.argv[1]
r = json.load(open(f"{tmp}/report.json"))
assert r["scene"] == "Caribe" and r["level"] == "caribe-1", r
assert r["errors"] == [], r["errors"]
assert r["customersServed"] >= 1, r
assert r["score"] > 0 and r["stars"] >= 1, r
assert r["ended"] is True, "the level did not reach its results"
assert r["renderer"] == "software", r
assert r["soundsPlayed"] >= 2, r  # at least the served customer's chime and the music
print("report: %d served, %d unserved, score %d, %d stars, %d frames" %
      (r["customersServed"], r["customersUnserved"], r["score"], r["stars"], r["frames"]))
PY

# The kitchen: background wall, the table, the green trash can, a dish button in the thumb row.
python3 "$here/png_pixels.py" "$tmp/kitchen.png" 640,200=b8794a~40 1130,560=467a33~40 600,360,80,80=a0683c~60 \
  440,640,80,70=f1d9b0~40
# The results panel: three gold stars, the cream panel and the green "Reintentar" button.
python3 "$here/png_pixels.py" "$tmp/results.png" 640,275=f4b732~30 500,305=f4b732~30 780,305=f4b732~30 \
  400,470=fff6e6~20 640,560=6c9337~30

# A broken kitchen file is refused with the content check's message, on screen and in the log.
mkdir -p "$tmp/broken"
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
run "$tmp/broken" --scene Caribe --seconds 1 --report "$tmp/broken.json" --screenshot "$tmp/broken.png" > "$tmp/broken.log" 2>&1
rc=$?
set -e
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
