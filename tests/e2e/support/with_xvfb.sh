#!/usr/bin/env bash
# Runs a command on a private Xvfb display (1280x720, or XVFB_SCREEN=WxHxDEPTH) and exits with
# the command's own code.
# Xvfb picks a free display itself (-displayfd), so window tests running side by side never
# share or race for one.
# usage: with_xvfb.sh COMMAND [ARGS...]
set -u
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x720x24}" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for _ in $(seq 1 100); do
  [ -s "$dir/display" ] && break
  sleep 0.05
done
if [ ! -s "$dir/display" ]; then
  echo "with_xvfb: Xvfb did not start:"; cat "$dir/xvfb.log"
  kill "$xvfb" 2>/dev/null; rm -rf "$dir"; exit 97
fi
# Mesa's software OpenGL (the default renderer on Xvfb) draws on the game's own thread: its
# helper threads, one per core, about double the CPU a window run takes, which the tests running
# beside it need more.
LP_NUM_THREADS="${LP_NUM_THREADS:-0}" DISPLAY=":$(head -n1 "$dir/display")" "$@"
rc=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -rf "$dir"
exit "$rc"
