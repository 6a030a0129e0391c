#!/bin/bash
# Runs every libFuzzer target of a fuzz build for a while, each from its committed seed corpus
# (fuzz/corpus/<target>, only read) plus what earlier runs found (BUILD/corpus/<target>), and
# prints per target the executions, the corpus grown and the crashes. Inputs that crash are
# kept as BUILD/crashes/<target>-*; copy one into fuzz/corpus/<target>/ once it is fixed, so
# every CI run replays it.
#   scripts/fuzz.sh BUILD SECONDS [TARGET...]
set -uo pipefail
build=$(cd "${1:?fuzz build folder}" && pwd)
seconds=${2:?seconds per target}
shift 2
src=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for b in "$build"/fuzz/fuzz_*; do [ -x "$b" ] && targets+=("$(basename "$b")"); done
fi
mkdir -p "$build/crashes" "$build/fuzz-logs"
# The targets write each input as the file the game would read, and the save's commits sync to
# disk: in memory (tmpfs) that costs nothing, so the targets run many times faster.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
failed=0
printf '%-20s %12s %10s %8s %8s\n' target executions exec/s corpus crashes
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  log="$build/fuzz-logs/$t.log"
  before=$(ls "$build/crashes" | grep -c "^$t-" || true)
  (cd "$build" && ZAMPIRA_DATA_DIR="$build/fuzz-data" "./fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 \
    -timeout=10 -rss_limit_mb=2048 -max_len=65536 -artifact_prefix="$build/crashes/$t-" \
    "$build/corpus/$t" "$src/fuzz/corpus/$t") >"$log" 2>&1
  rc=$?
  after=$(ls "$build/crashes" | grep -c "^$t-" || true)
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  corpus=$(ls "$build/corpus/$t" | wc -l)
  printf '%-20s %12s %10s %8s %8s\n' "$t" "${runs:-?}" "${rate:-?}" "$corpus" "$((after - before))"
  if [ $rc -ne 0 ] || [ "$after" -ne "$before" ]; then
    failed=1
    echo "  $t found a fault (exit $rc); see $log and $build/crashes/" >&2
  fi
done
exit $failed
