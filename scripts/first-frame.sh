#!/usr/bin/env bash
# The time from launch to the first drawn kitchen frame of the real game in a window (software
# renderer, on a private Xvfb display), as the run report gives it: the median of RUNS runs,
# each with a new data folder (a player's first start), with the machine's load beside it.
# usage: scripts/first-frame.sh [BUILD_DIR] [RUNS] [SCENE] [LEVEL]
#   taskset -c 4-14 scripts/first-frame.sh build 9 Caribe 5
set -euo pipefail
build="${1:-build}"; runs="${2:-9}"; scene="${3:-Caribe}"; level="${4:-5}"
here="$(cd "$(dirname "$0")/.." && pwd)"
bin="$build/app/zampira"
[ -x "$bin" ] || { echo "no $bin: build the game first (make build)"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "load: $(uptime | sed 's/.*load average: //')"
for i in $(seq 1 "$runs"); do
  "$here/tests/e2e/support/with_xvfb.sh" "$bin" --software --data-dir "$work/data$i" --scene "$scene" --level "$level" \
    --seconds 0.1 --report "$work/report$i.json" > /dev/null 2>&1 || { echo "run $i failed"; exit 1; }
done
python3 - "$work" "$runs" <<'PY'
import json, statistics, sys
work, runs = sys.argv[1], int(sys.argv[2])
ms = sorted(json.load(open(f"{work}/report{i}.json"))["firstFrameMilliseconds"] for i in range(1, runs + 1))
print("first kitchen frame, ms: median %.0f (min %.0f, max %.0f) over %d runs: %s"
      % (statistics.median(ms), ms[0], ms[-1], runs, " ".join("%.0f" % m for m in ms)))
PY
echo "load: $(uptime | sed 's/.*load average: //')"
