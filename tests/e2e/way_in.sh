#!/usr/bin/env bash
# The way in, in a window under Xvfb, with the default renderer and with --software: taps go
# from the start screen to the map, into the Caribbean's view, onto level 1's spot and its play
# button, and reach the Caribbean kitchen at level 1. The automatic cook's recorded taps (made
# headless with the same seed, shifted to when the kitchen opens) play the level from its first
# customer to the results panel: customers served, money earned, stars and the sounds played;
# the kitchen and the results on screen. "Volver al mapa" leads back to the map, where the
# Caribbean's level 2 is now open: its record is in the save and its spot shows the open sign.
# The software run plays at 1280x720; the default renderer's (Mesa's software OpenGL on Xvfb,
# which fills every pixel on the processor) at 640x360, the same taps and checks at half the
# size, so the two cost about the same. Each window draws at most 10 frames a second: the world
# still takes every step (a frame runs the steps real time asks for), a screenshot is drawn on
# the step it is due, and the checks are on those pictures, the report and the save.
# usage: way_in.sh BINARY SOURCE_DIR   (WAY_IN_KEEP=DIR keeps the screenshots there)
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

"$player" --content-dir "$src/content" --seed 7 --script "$tmp/cook.json" Caribe 1 > "$tmp/cook_report.json"

# The taps of the way in (the start screen's Jugar, the Caribbean, level 1, the menu's Jugar).
cp "$here/support/taps_to_caribe_1.json" "$tmp/nav.json"
# The frame at whose end the kitchen opens: the fewest frames of a headless run of those taps
# that end in the kitchen (both backends step the world alike).
opened=""
for frames in $(seq 235 270); do
  rm -rf "$tmp/probe"
  # The whole output is read before grep looks (with pipefail, a grep -q that stops at the
  # match could end the run early and fail the pipe).
  if log="$("$bin" --headless --content-dir "$src/content" --data-dir "$tmp/probe" --seed 7 --input-script "$tmp/nav.json" \
       --seconds "$(python3 -c "print($frames / 60)")" 2>&1)" && grep -q "en la escena Caribe$" <<<"$log"; then
    opened=$frames; break
  fi
done
[ -n "$opened" ] || { echo "FAIL: the taps of the way in never reached the Caribbean kitchen"; exit 1; }

python3 - "$tmp" "$opened" <<'PY'
import json, sys
tmp, opened = sys.argv[1], int(sys.argv[2])
offset = opened / 60.0
cook = json.load(open(f"{tmp}/cook_report.json"))
assert cook["stars"] >= 1, cook
steps = json.load(open(f"{tmp}/nav.json"))
# A busy moment in the kitchen (the second customer's order on its way), as well.
steps += [{"at": 0.4, "screenshot": f"{tmp}/inicio.png"}, {"at": 1.97, "screenshot": f"{tmp}/mapa.png"},
          {"at": 2.35, "screenshot": f"{tmp}/vista.png"}, {"at": 2.85, "screenshot": f"{tmp}/menu.png"},
          {"at": offset + 14.0, "screenshot": f"{tmp}/cocina.png"}]
for s in json.load(open(f"{tmp}/cook.json")):
    s["at"] = round(s["at"] + offset, 4)
    steps.append(s)
end = cook["endedAt"] + offset
steps += [{"at": end + 2.5, "screenshot": f"{tmp}/resultados.png"},
          {"at": end + 2.6, "tap": "HUD/MenuNivel/VolverAlMapa"},
          {"at": end + 4.2, "tap": "Pantalla/Pais/Mapa/Region_Caribe"},
          {"at": end + 4.7, "screenshot": f"{tmp}/vuelta.png"}]
steps.sort(key=lambda s: s["at"])
json.dump(steps, open(f"{tmp}/script.json", "w"))
open(f"{tmp}/seconds", "w").write(str(round(end + 5.0, 2)))
PY

run() {  # $1: a name for the run; $2: the screen, WIDTHxHEIGHT; the rest: options of the window
  local name="$1" screen="$2"; shift 2
  mkdir -p "$tmp/$name/data"
  # A player who has seen the first level's guide: the recorded cook plays without it.
  echo '{"GuiaVista": 1}' > "$tmp/$name/data/prefs.json"
  (cd "$tmp/$name" && sed "s#$tmp/#$tmp/$name/#g" "$tmp/script.json" > script.json)
  XVFB_SCREEN="${screen}x24" SDL_AUDIODRIVER=dummy "$here/support/with_xvfb.sh" "$bin" --content-dir "$src/content" \
    --data-dir "$tmp/$name/data" --size "$screen" --seed 7 --seconds "$(cat "$tmp/seconds")" \
    --input-script "$tmp/$name/script.json" --report "$tmp/$name/report.json" --max-frame-rate 10 "$@" \
    > "$tmp/$name/out.txt" 2>&1
}

# Both renderers side by side, each on its own display. Under the sanitizer, the default
# renderer's run leaves out the leak check: the GL driver it loads keeps blocks that the checker
# only sees once the driver is unloaded (frames in no known module); the software run keeps it.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" run default 640x360 & a=$!
run software 1280x720 --software & b=$!
status=0
wait $a || { echo "FAIL: the run with the default renderer exited with an error"; tail -20 "$tmp/default/out.txt"; status=1; }
wait $b || { echo "FAIL: the run with --software exited with an error"; tail -20 "$tmp/software/out.txt"; status=1; }
[ $status -eq 0 ] || exit 1
if [ -n "${WAY_IN_KEEP:-}" ]; then
  mkdir -p "$WAY_IN_KEEP"
  for name in default software; do
    for f in inicio mapa vista menu cocina resultados vuelta; do cp "$tmp/$name/$f.png" "$WAY_IN_KEEP/${name}_$f.png" || true; done
  done
fi

# pixels FILE SCALE CHECK...: png_pixels.py with each check's place and box scaled to the run's
# screen (1 at 1280x720, 0.5 at 640x360).
pixels() {
  local file="$1" scale="$2"; shift 2
  python3 "$here/png_pixels.py" "$file" $(python3 - "$scale" "$@" <<'PY'
import sys
scale = float(sys.argv[1])
for check in sys.argv[2:]:
    place, colour = check.split("=")
    numbers = [int(n) for n in place.split(",")]
    numbers = [round(n * scale) for n in numbers[:2]] + [max(1, round(n * scale)) for n in numbers[2:]]
    print(",".join(map(str, numbers)) + "=" + colour)
PY
)
}

for name in default software; do
  d="$tmp/$name"
  scale=1; [ "$name" = default ] && scale=0.5
  python3 - "$d" "$name" <<'PY'
import json, sys
d, name = sys.argv[1], sys.argv[2]
r = json.load(open(f"{d}/report.json"))
assert r["scene"] == "Mapa", r["scene"]
assert r["errors"] == [], r["errors"]
assert r["soundsPlayed"] >= 2, r  # at least a served customer's chime and the music
if name == "software":
    assert r["renderer"] == "software", r["renderer"]
print("%s: renderer %s, %d frames, %d sounds, back on the map" % (name, r["renderer"], r["frames"], r["soundsPlayed"]))
PY
  db="$d/data/ZampiraDB.db"
  one=$(sqlite3 "$db" "SELECT json_extract(Document, '\$.Stars') FROM RegionLevel WHERE Id = 'caribe-1'")
  two=$(sqlite3 "$db" "SELECT json_extract(Document, '\$.Stars') FROM RegionLevel WHERE Id = 'Caribe-2'")
  money=$(sqlite3 "$db" "SELECT json_extract(Document, '\$.Money') FROM Player WHERE Id = 1")
  [ "${one:-0}" -ge 1 ] || { echo "FAIL ($name): level 1 was not saved with a star (got '$one')"; exit 1; }
  [ "$two" = "0" ] || { echo "FAIL ($name): level 2 is not open with 0 stars (got '$two')"; exit 1; }
  # A new player starts with nothing: the level's served customers paid.
  [ "${money:-0}" -gt 0 ] || { echo "FAIL ($name): the served customers earned no money (got '$money')"; exit 1; }
  echo "$name: level 1 saved with $one stars, level 2 open, $money earned"
  # The start screen's green Jugar; the map's sea and the Caribbean's coral; the chiva's yellow
  # body beside level 1; the level menu's cream panel and green Jugar; in the kitchen, the wall,
  # the green bin, the table and a dish button in the thumb row; the results' three gold stars,
  # cream panel and green "Siguiente nivel"; back on the Caribbean's view, level 2's sign is the open
  # maize one, level 3's still the grey locked one.
  pixels "$d/inicio.png" $scale 640,352=7cb342~40
  pixels "$d/mapa.png" $scale 20,150,60,60=58c3d6~30 560,260,80,60=f3907a~40
  pixels "$d/vista.png" $scale 150,440,60,40=f6c445~50
  pixels "$d/menu.png" $scale 400,420=fff6e6~25 640,505=7cb342~40
  pixels "$d/cocina.png" $scale 640,200=b8794a~40 1130,560=467a33~40 600,360,80,80=a0683c~60 440,640,80,70=f1d9b0~40
  pixels "$d/resultados.png" $scale 640,275=f4b732~30 500,305=f4b732~30 780,305=f4b732~30 400,470=fff6e6~20 620,550,40,20=6c9337~30
  pixels "$d/vuelta.png" $scale 375,405,70,20=f6c445~30 605,520,70,20=b9b2a8~30
done
echo "the way in: start screen, map, Caribbean kitchen at level 1 played to its results, back to the map with level 2 open"
