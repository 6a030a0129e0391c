#!/usr/bin/env bash
# The headless binary beside the game's: it needs no SDL library (the dynamic loader has none to
# load), runs without --headless, and answers like the game for the same run.
# usage: headless_binary.sh BINARY SOURCE_DIR
set -euo pipefail
bin="$(dirname "$1")/zampira-headless"
[ -x "$bin" ] || { echo "FAIL: no $bin"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# grep reads the whole list: with pipefail, a grep -q that stops at the first match could
# end ldd early and fail the pipe.
if grep -qi sdl <<<"$(ldd "$bin")"; then
    ldd "$bin"
    echo "FAIL: the headless binary needs an SDL library"
    exit 1
fi
env -u DISPLAY "$bin" --data-dir "$work/a" --seconds 1 --seed 3 --report "$work/headless.json" >/dev/null 2>&1 \
    || { echo "FAIL: a headless run without --headless failed"; exit 1; }
env -u DISPLAY "$1" --headless --data-dir "$work/b" --seconds 1 --seed 3 --report "$work/game.json" >/dev/null 2>&1 \
    || { echo "FAIL: the game's headless run failed"; exit 1; }
python3 - "$work/headless.json" "$work/game.json" <<'PY'
import json, sys
a, b = (json.load(open(f)) for f in sys.argv[1:3])
for k in ("frames", "scene", "time"):
    if a.get(k) != b.get(k):
        sys.exit(f"FAIL: {k} differs: {a.get(k)!r} against {b.get(k)!r}")
PY
set +e
out="$("$bin" --screenshot "$work/x.png" --seconds 1 2>&1)"
rc=$?
set -e
[ "$rc" -ne 0 ] || { echo "FAIL: a window option was taken without a window"; exit 1; }
echo "PASS"
