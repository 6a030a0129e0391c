#!/usr/bin/env bash
# The real binary in a window under Xvfb: a small scene takes a scripted tap on a button;
# the report, the scene dumps and two screenshots (before and after) show it.
# usage: window_tap.sh BINARY SOURCE_DIR
set -euo pipefail
bin="$1"; src="$2"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/support/x_server.sh"
require_x_server
# Sanitizer builds: leaks of the desktop bus library SDL uses are not ours.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/content"
cp -r "$src/tests/fixtures/content/." "$tmp/content/"
cp -r "$src/content/fonts" "$tmp/content/fonts"
mkdir -p "$tmp/content/sounds" && cp "$src/content/sounds/tap.wav" "$tmp/content/sounds/"

cat > "$tmp/script.json" <<JSON
[
  {"at": 0.3, "screenshot": "$tmp/before.png"},
  {"at": 0.5, "tap": {"component": "Button", "index": 0}},
  {"at": 0.9, "dump": "$tmp/after-tap.json"}
]
JSON

run() {  # window run with the software renderer, batching on (the backend sets it), no sound card
  SDL_RENDER_DRIVER=software SDL_AUDIODRIVER="${AUDIO:-dummy}" \
    "$here/support/with_xvfb.sh" "$bin" --content-dir "$tmp/content" --data-dir "$tmp/data" \
    --scene WindowTap "$@"
}

run --seconds 1.5 --input-script "$tmp/script.json" --report "$tmp/report.json" \
    --dump-scene "$tmp/exit.json" --screenshot "$tmp/after.png" --at 1.2

python3 - "$tmp" <<'PY'
import json, sys
tmp = sys.argv[1]
report = json.load(open(f"{tmp}/report.json"))
assert report["scene"] == "WindowTap", report
assert report["errors"] == [], report["errors"]
assert report["frames"] > 10 and report["gameSeconds"] >= 1.5 - 1e-6, report
assert report["renderer"] == "software", report
assert report["audio"] == "SDL_mixer" and report["soundsPlayed"] == 1, report  # the tap's sound, once

def find(objects, path):
    for o in objects:
        if o["path"] == path:
            return o
        hit = find(o["children"], path)
        if hit:
            return hit

def field(dump, path, component, name):
    o = find(dump["objects"], path)
    assert o, f"no {path} in the dump"
    return next(c for c in o["components"] if c["type"] == component)["fields"][name]

for name in ("after-tap", "exit"):
    dump = json.load(open(f"{tmp}/{name}.json"))
    assert dump["scene"] == "WindowTap"
    assert field(dump, "Interfaz/Boton", "Button", "interactable") is False, f"{name}: the tap did not reach the button"
    assert field(dump, "Interfaz/Barra", "Slider", "value") == 1.0, f"{name}: the slider was not filled"
print("report and dumps: the tap reached the button once, no errors")
PY

# Pixels (top-left origin): background, sorting order, alpha, rotation, radial fill, label, particle.
python3 "$here/png_pixels.py" "$tmp/before.png" \
  20,700=204060 210,290=e02020 265,235=20c040 1040,260=2040af~24 640,259=ffffff 575,195=204060 \
  265,535=e02020 215,535=204060 265,585=204060 600,410=204060 940,560=ffdc00 420,90,440,45=ffffff~20 \
  640,610=ff40bf 610,580=204060
# After the tap: the slider is full and the button greyed out.
python3 "$here/png_pixels.py" "$tmp/after.png" 600,410=ff8000 940,560=767630~24 210,290=e02020

# No sound device: the same tap plays through the silent backend, after one warning line.
AUDIO=no-such-device run --seconds 1 --input-script "$tmp/script.json" --report "$tmp/silent.json"
python3 - "$tmp/silent.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
assert r["audio"] == "silent" and r["soundsPlayed"] == 1, r
assert r["errors"] == [], r["errors"]
assert len(r["warnings"]) == 1 and "plays silently" in r["warnings"][0], r["warnings"]
print("no sound device: one warning, the tap's sound recorded by the silent backend")
PY

# A broken script is refused before anything runs, naming the step and the reason.
echo '[{"at": 0.1, "tap": [1, 2]}, {"at": 0.2, "tapp": "Interfaz/Boton"}]' > "$tmp/bad.json"
set +e
out="$(run --seconds 1 --input-script "$tmp/bad.json" --report "$tmp/bad-report.json" 2>&1)"
rc=$?
set -e
grep -q 'step 1: unknown key "tapp"' <<<"$out" || { echo "FAIL: the bad step was not named: $out"; exit 1; }
[ "$rc" -eq 2 ] || { echo "FAIL: a refused script must exit 2, got $rc"; exit 1; }
[ ! -e "$tmp/bad-report.json" ] || { echo "FAIL: a refused script still ran"; exit 1; }
echo "PASS"
