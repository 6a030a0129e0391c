#!/usr/bin/env bash
# Instructions (callgrind, so the machine's load does not move them) of the headless game's
# whole process for the Caribbean fifth level with seed 7: a zero-second run, the whole
# 180 s level played by the automatic cook's recorded taps, their ratio, and the level's
# frames alone (World::step). Each pair starts from the same kept data folder: made by one
# zero-second run first, as a player's second start.
# usage: scripts/level-instructions.sh [BUILD_DIR]
#   taskset -c 4-14 scripts/level-instructions.sh build
set -euo pipefail
build="${1:-build}"
bin="$build/app/zampira-headless"
player="$build/tools/kitchen_player"
for b in "$bin" "$player"; do [ -x "$b" ] || { echo "no $b: build the game first (make build)"; exit 1; }; done
command -v valgrind > /dev/null || { echo "valgrind is needed"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "load: $(uptime | sed 's/.*load average: //')"
"$player" --seed 7 --pace relaxed --script "$work/taps.json" Caribe 5 > /dev/null 2>&1
kitchen=(--scene Caribe --level 5 --seed 7)
fresh() {
  rm -rf "$work/data"
  "$bin" --data-dir "$work/data" "${kitchen[@]}" --seconds 0 > /dev/null 2>&1
}
count() {  # count NAME [valgrind options] -- [game options]
  local name="$1"; shift
  local vg=()
  while [ "$1" != "--" ]; do vg+=("$1"); shift; done
  shift
  fresh
  valgrind --tool=callgrind "${vg[@]}" --callgrind-out-file="$work/$name.out" "$bin" --data-dir "$work/data" "$@" \
    > /dev/null 2> "$work/$name.log"
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/$name.log"
}
zero=$(count zero -- "${kitchen[@]}" --seconds 0)
level=$(count level -- --headless "${kitchen[@]}" --seconds 181 --input-script "$work/taps.json")
frames=$(count frames "--toggle-collect=motor::World::step(double)" -- --headless "${kitchen[@]}" --seconds 181 \
  --input-script "$work/taps.json")
python3 - "$zero" "$level" "$frames" <<'PY'
import sys
zero, level, frames = (int(a) for a in sys.argv[1:])
m = lambda n: "%.1f M" % (n / 1e6)
print("zero-second run: %s instructions" % m(zero))
print("180 s level:     %s instructions (%.2fx the zero-second run; %s more)" % (m(level), level / zero, m(level - zero)))
print("its frames:      %s instructions (World::step)" % m(frames))
PY
echo "load: $(uptime | sed 's/.*load average: //')"
