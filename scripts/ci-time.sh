#!/usr/bin/env bash
# Times CI as a fresh machine runs it: a fresh clone of REVISION (default HEAD) in a new folder,
# HOME pointed at an empty folder (so the web libraries are built from nothing, as on a new CI
# machine), `CI=true bash .ci/run` pinned to CORES (default 0,1: two cores). Prints each step's
# wall and CPU seconds (from .ci/run's own lines), the whole run's, and each build's compile and
# link time by part (from ninja's logs), then removes the clone unless KEEP=1.
# usage: scripts/ci-time.sh [REVISION] [CORES]      (output also in the clone's ci.log)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
rev="${1:-HEAD}"
cores="${2:-0,1}"
work="$(mktemp -d /tmp/zampira-ci-time.XXXXXX)"
git clone -q "$repo" "$work/src"
git -C "$work/src" checkout -q "$(git -C "$repo" rev-parse "$rev")"
mkdir "$work/home"
echo "CI of $(git -C "$work/src" log --oneline -1 | cut -c1-100) on cores $cores, started $(date -u +%T), load $(cut -d' ' -f1 /proc/loadavg)"
set +e
(cd "$work/src" && TIMEFORMAT="whole run: %R s wall, %U s user + %S s sys" &&
  time env HOME="$work/home" CI=true taskset -c "$cores" bash .ci/run) > "$work/ci.log" 2>&1
rc=$?
set -e
grep -E '^== |^   \.\.\. |^whole run:|tests passed|^PASS|FAIL' "$work/ci.log" | grep -v '^ *[0-9]*/[0-9]* Test' || true
for build in build build-asan build-web; do
  log="$work/src/$build/.ninja_log"
  [ -f "$log" ] || continue
  awk -v build="$build" 'NR > 1 {
      s = ($2 - $1) / 1000; out = $4; part = "other"
      if (out ~ /^bench\//) part = "benchmarks"
      else if (out ~ /^tests\//) part = "test programs"
      else if (out ~ /^engine\//) part = "engine"
      else if (out ~ /^game\//) part = "game layers"
      else if (out ~ /^fuzz\//) part = "fuzz replays"
      else if (out ~ /^(app|tools)\//) part = "app and tools"
      else if (out ~ /\.html$/) part = "page link"
      sum[part] += s; total += s
    } END {
      printf "%s: %.0f job-s:", build, total
      for (p in sum) printf " %s %.0f,", p, sum[p]
      printf "\n"
    }' "$log"
done
echo "exit $rc; log: $work/ci.log"
[ "${KEEP:-0}" = 1 ] || rm -rf "$work/src" "$work/home"
exit "$rc"
