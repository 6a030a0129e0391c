#!/usr/bin/env bash
# The CPU time (user + system, from wait4) of the headless game's whole process for the
# Caribbean fifth level with seed 7: a zero-second run and the whole 180 s level played by the
# automatic cook's recorded taps, run in turn so that both meet the same load and the same phase
# of a shared machine, each from a data folder kept from the run before (a player's second
# start). Medians and minimums of RUNS pairs, and the level's ratio to the zero-second run.
# Give two builds to compare them; their runs are interleaved too. The load-free instruction
# counts of the same two runs are scripts/level-instructions.sh.
# usage: scripts/level-cpu-ratio.sh BUILD [BUILD_B] [RUNS]
#   taskset -c 13 scripts/level-cpu-ratio.sh build 30
set -euo pipefail
builds=()
runs=30
for arg in "$@"; do
  if [[ "$arg" =~ ^[0-9]+$ ]]; then runs="$arg"; else builds+=("$arg"); fi
done
[ "${#builds[@]}" -gt 0 ] || builds=(build)
for build in "${builds[@]}"; do
  for b in "$build/app/zampira-headless" "$build/tools/kitchen_player"; do
    [ -x "$b" ] || { echo "no $b: build the game first (make build)"; exit 1; }
  done
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"${builds[0]}/tools/kitchen_player" --seed 7 --pace relaxed --script "$work/taps.json" Caribe 5 > /dev/null 2>&1
echo "load: $(uptime | sed 's/.*load average: //')"
python3 - "$runs" "$work" "${builds[@]}" <<'PY'
import os, statistics, subprocess, sys
runs, work, builds = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
quiet = [(os.POSIX_SPAWN_OPEN, 1, "/dev/null", os.O_WRONLY, 0), (os.POSIX_SPAWN_OPEN, 2, "/dev/null", os.O_WRONLY, 0)]
kitchen = ["--scene", "Caribe", "--level", "5", "--seed", "7"]
kinds = {"zero": kitchen + ["--seconds", "0"],
         "level": ["--headless"] + kitchen + ["--seconds", "181", "--input-script", f"{work}/taps.json"]}
times = {(b, k): [] for b in builds for k in kinds}
for i, b in enumerate(builds):  # a first run makes each build's data folder, untimed
    subprocess.run([f"{b}/app/zampira-headless", "--data-dir", f"{work}/data{i}"] + kinds["zero"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
for _ in range(runs):
    for i, b in enumerate(builds):
        for kind, extra in kinds.items():
            binary = f"{b}/app/zampira-headless"
            pid = os.posix_spawn(binary, [binary, "--data-dir", f"{work}/data{i}"] + extra, os.environ, file_actions=quiet)
            _, status, usage = os.wait4(pid, 0)
            if os.waitstatus_to_exitcode(status) != 0:
                sys.exit(f"{binary} {' '.join(extra)} failed")
            times[(b, kind)].append((usage.ru_utime + usage.ru_stime) * 1000)
for b in builds:
    zero, level = times[(b, "zero")], times[(b, "level")]
    ratios = [l / z for z, l in zip(zero, level)]
    print("%s: zero-second median %.2f ms CPU (min %.2f); 180 s level median %.2f ms (min %.2f)"
          % (b, statistics.median(zero), min(zero), statistics.median(level), min(level)))
    print("%s: level / zero-second: %.2fx of the medians, %.2fx of the minimums, %.2fx the median of %d pairs"
          % (b, statistics.median(level) / statistics.median(zero), min(level) / min(zero), statistics.median(ratios), runs))
PY
echo "load: $(uptime | sed 's/.*load average: //')"
