#!/usr/bin/env bash
# Instructions (callgrind, so the machine's load does not move them) of the headless game's
# whole process for zero-second runs: the start screen and the Caribbean fifth level, each on a
# first start (a new data folder: the save is made) and with the data folder kept from a run
# before (a player's later start). The figure the zero-second goal is about, without the noise
# of a shared machine's clock; bench/bench_startup gives the times.
# usage: scripts/start-instructions.sh [BUILD_DIR]
#   taskset -c 4-14 scripts/start-instructions.sh build
set -euo pipefail
build="${1:-build}"
bin="$build/app/zampira-headless"
[ -x "$bin" ] || { echo "no $bin: build the game first (make build)"; exit 1; }
command -v valgrind > /dev/null || { echo "valgrind is needed"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
count() {  # count DATA_FOLDER [game options]: the instructions of one run
  local data="$1"; shift
  valgrind --tool=callgrind --callgrind-out-file="$work/run.out" "$bin" --data-dir "$data" "$@" > /dev/null 2> "$work/run.log"
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/run.log"
}
report() {  # report NAME [game options]
  local name="$1"; shift
  rm -rf "$work/data"
  local first kept
  first=$(count "$work/data" "$@")
  kept=$(count "$work/data" "$@")
  python3 -c "import sys; f, k = int(sys.argv[2]), int(sys.argv[3]); print('%-24s first start %6.1f M, data kept %6.1f M instructions' % (sys.argv[1], f / 1e6, k / 1e6))" \
    "$name" "$first" "$kept"
}
echo "load: $(uptime | sed 's/.*load average: //')"
report "start screen" --seconds 0
report "Caribe 5 (seed 7)" --scene Caribe --level 5 --seed 7 --seconds 0
