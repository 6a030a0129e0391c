#!/usr/bin/env bash
# The work behind the first kitchen frame of the real game in a window (software renderer, on a
# private Xvfb display, a new data folder as on a player's first start), in instructions
# (callgrind, so the machine's load does not move them): a run of two drawn frames, all its
# threads together (the pictures rasterised on worker threads included), and its main thread
# alone (the window, the content, the scene, the textures made and the frames drawn, which the
# first frame waits for in turn). scripts/first-frame.sh gives the time.
# usage: scripts/first-frame-instructions.sh [BUILD_DIR] [SCENE] [LEVEL]
#   taskset -c 4-14 scripts/first-frame-instructions.sh build Caribe 5
set -euo pipefail
build="${1:-build}"; scene="${2:-Caribe}"; level="${3:-5}"
here="$(cd "$(dirname "$0")/.." && pwd)"
bin="$build/app/zampira"
[ -x "$bin" ] || { echo "no $bin: build the game first (make build)"; exit 1; }
command -v valgrind > /dev/null || { echo "valgrind is needed"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "load: $(uptime | sed 's/.*load average: //')"
# Two steps of game time: the first frame, then the one that adds the level's counters.
"$here/tests/e2e/support/with_xvfb.sh" valgrind --tool=callgrind --separate-threads=yes \
  --callgrind-out-file="$work/run.out" "$bin" --software --data-dir "$work/data" --scene "$scene" --level "$level" \
  --seconds 0.02 --report "$work/report.json" > /dev/null 2> "$work/run.log" || { echo "the run failed:"; tail -5 "$work/run.log"; exit 1; }
python3 - "$work" <<'PY'
import glob, json, sys
work = sys.argv[1]
def total(f):
    for line in open(f):
        if line.startswith("summary:") or line.startswith("totals:"):
            return int(line.split()[1])
    return 0
threads = sorted(glob.glob(work + "/run.out-*"), key=lambda f: int(f.rsplit("-", 1)[1]))
counts = [total(f) for f in threads]
frames = json.load(open(work + "/report.json")).get("framesDrawn")
print("first kitchen frame's work, %d frames drawn: all threads %.1f M instructions, main thread %.1f M (%d threads)"
      % (frames, sum(counts) / 1e6, counts[0] / 1e6, len(counts)))
PY
