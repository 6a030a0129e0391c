#!/usr/bin/env bash
# The system calls (strace -c) of the headless game's whole process for the Caribbean fifth
# level with seed 7: a zero-second run and the whole 180 s level played by the automatic cook's
# recorded taps, from a data folder kept from a zero-second run and a level before (as the
# later pairs of scripts/level-cpu-ratio.sh meet it: the first level stores the volume
# settings), stdout and stderr to /dev/null. Prints each run's total and
# the calls the file work makes (write, fsync, fdatasync, rename, openat, pwrite64, fcntl).
# Give two builds to compare them.
# usage: scripts/level-syscalls.sh BUILD [BUILD_B]
#   scripts/level-syscalls.sh /work/main/build build
set -euo pipefail
[ "$#" -ge 1 ] || { echo "usage: $0 BUILD [BUILD_B]"; exit 2; }
command -v strace > /dev/null || { echo "strace is needed"; exit 1; }
for b in "$@"; do
  [ -x "$b/app/zampira-headless" ] || { echo "no $b/app/zampira-headless: build the game first (make build)"; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
[ -x "$1/tools/kitchen_player" ] || { echo "no $1/tools/kitchen_player"; exit 1; }
"$1/tools/kitchen_player" --seed 7 --pace relaxed --script "$work/taps.json" Caribe 5 > /dev/null 2>&1
kitchen=(--scene Caribe --level 5 --seed 7)
calls() {  # calls FILE: "total N; write N, ..." from strace -c's table
  python3 - "$1" <<'PY'
import sys
counts = {}
for line in open(sys.argv[1]):
    parts = line.split()
    if len(parts) >= 5 and parts[-1].isidentifier() and parts[3].isdigit():
        counts[parts[-1]] = int(parts[3])
    elif len(parts) >= 4 and parts[-1] == "total":
        counts["total"] = int(parts[2])
shown = ["write", "fsync", "fdatasync", "rename", "openat", "pwrite64", "fcntl"]
print("total %d; %s" % (counts.get("total", 0), ", ".join("%s %d" % (n, counts.get(n, 0)) for n in shown)))
PY
}
for b in "$@"; do
  rm -rf "$work/data"
  "$b/app/zampira-headless" --data-dir "$work/data" "${kitchen[@]}" --seconds 0 > /dev/null 2>&1
  "$b/app/zampira-headless" --data-dir "$work/data" --headless "${kitchen[@]}" --seconds 181 \
    --input-script "$work/taps.json" > /dev/null 2>&1
  strace -f -c -o "$work/zero.txt" "$b/app/zampira-headless" --data-dir "$work/data" "${kitchen[@]}" --seconds 0 \
    > /dev/null 2>&1
  strace -f -c -o "$work/level.txt" "$b/app/zampira-headless" --data-dir "$work/data" --headless "${kitchen[@]}" \
    --seconds 181 --input-script "$work/taps.json" > /dev/null 2>&1
  echo "$b: zero-second run: $(calls "$work/zero.txt")"
  echo "$b: 180 s level:     $(calls "$work/level.txt")"
done
