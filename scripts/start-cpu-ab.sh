#!/usr/bin/env bash
# The CPU time (user + system, from wait4) of the headless game's zero-second runs for two
# builds, run in turn so that both meet the same load and the same phase of a shared machine:
# the start screen and the Caribbean fifth level, each with its data folder kept from the run
# before. Medians and minimums of RUNS runs of each. The instruction counts, which no load
# moves, are scripts/start-instructions.sh; bench/bench_startup times one build alone.
# usage: scripts/start-cpu-ab.sh BUILD_A BUILD_B [RUNS]
#   taskset -c 9 scripts/start-cpu-ab.sh build-old build 40
set -euo pipefail
a="${1:?first build folder}"; b="${2:?second build folder}"; runs="${3:-40}"
for build in "$a" "$b"; do
  [ -x "$build/app/zampira-headless" ] || { echo "no $build/app/zampira-headless: build it first"; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "load: $(uptime | sed 's/.*load average: //')"
python3 - "$a/app/zampira-headless" "$b/app/zampira-headless" "$runs" "$work" <<'PY'
import os, statistics, subprocess, sys
binaries, runs, work = sys.argv[1:3], int(sys.argv[3]), sys.argv[4]
quiet = [(os.POSIX_SPAWN_OPEN, 1, "/dev/null", os.O_WRONLY, 0), (os.POSIX_SPAWN_OPEN, 2, "/dev/null", os.O_WRONLY, 0)]
for name, extra in (("start screen", ["--seconds", "0"]),
                    ("Caribe 5 (seed 7)", ["--scene", "Caribe", "--level", "5", "--seed", "7", "--seconds", "0"])):
    times = {b: [] for b in binaries}
    for k, b in enumerate(binaries):  # a first run makes each build's data folder, untimed
        subprocess.run([b, "--data-dir", f"{work}/data{k}"] + extra, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(runs):
        for k, b in enumerate(binaries):
            pid = os.posix_spawn(b, [b, "--data-dir", f"{work}/data{k}"] + extra, os.environ, file_actions=quiet)
            _, status, usage = os.wait4(pid, 0)
            if os.waitstatus_to_exitcode(status) != 0:
                sys.exit(f"{b} failed")
            times[b].append((usage.ru_utime + usage.ru_stime) * 1000)
    for b in binaries:
        print("%-20s %-45s median %6.2f ms CPU, min %6.2f" % (name, b, statistics.median(times[b]), min(times[b])))
PY
