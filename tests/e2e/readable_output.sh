#!/usr/bin/env bash
# What people read of a headless run: stderr into a pipe and the run report carry plain text,
# without the log's colour markup, while a terminal shows it as colours; every Logger line of
# the run is in game_log.txt once the run has stopped; a scene that does not exist is reported
# as missing, not as broken.
# usage: readable_output.sh BINARY SOURCE_DIR
set -euo pipefail
bin="$1"; src="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --content-dir "$src/content" --data-dir "$tmp/data" --scene Caribe --level 1 --seconds 4 \
  --report "$tmp/report.json" > /dev/null 2> "$tmp/err.txt" || fail "the headless run failed: $(tail -5 "$tmp/err.txt")"
grep -q '\] \[INFO\] \[' "$tmp/err.txt" || fail "no Logger line on stderr"
if grep -q '<color=\|</color>' "$tmp/err.txt"; then fail "markup on a pipe: $(grep -m1 '<color=' "$tmp/err.txt")"; fi
if grep -q $'\x1b\\[' "$tmp/err.txt"; then fail "terminal colours on a pipe"; fi
python3 - "$tmp/report.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
for line in r["errors"] + r["warnings"]:
    assert "<color=" not in line and "</color>" not in line, line
PY

# Nothing is lost at the end of the run: the file has every Logger line stderr showed.
logger_line='^(\[warning\] |\[error\] )?\[[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}\] \[(INFO|WARNING|ERROR)\] \['
shown="$(grep -cE "$logger_line" "$tmp/err.txt")"
kept="$(grep -cE "$logger_line" "$tmp/data/game_log.txt")"
[ "$shown" -gt 0 ] && [ "$shown" -eq "$kept" ] || fail "stderr showed $shown Logger lines, game_log.txt holds $kept"

# On a terminal the markup becomes colours (the cyan of the time stamp).
if command -v script > /dev/null; then
  script -qec "\"$bin\" --headless --content-dir \"$src/content\" --data-dir \"$tmp/tty\" --scene Caribe --level 1 --seconds 0.5" \
    /dev/null > "$tmp/tty.txt" 2>&1 || true
  grep -q $'\x1b\\[38;2;0;255;255m\\[' "$tmp/tty.txt" || fail "no colours on a terminal: $(head -3 "$tmp/tty.txt")"
  if grep -q '<color=' "$tmp/tty.txt"; then fail "markup on a terminal"; fi
else
  echo "note: no script(1) here, the terminal's colours are not checked"
fi

# A scene that does not exist is missing, not "su contenido tiene errores".
set +e
"$bin" --headless --content-dir "$src/content" --data-dir "$tmp/data" --scene NoExiste --seconds 0.2 \
  --report "$tmp/missing.json" --dump-scene "$tmp/missing_dump.json" > "$tmp/missing.txt" 2>&1
rc=$?
set -e
[ "$rc" -eq 1 ] || fail "a missing scene must exit 1, got $rc"
grep -q 'No se puede abrir la escena NoExiste: no existe.' "$tmp/missing_dump.json" \
  || fail "the screen does not say the scene is missing: $(grep -o '"text": "[^"]*"' "$tmp/missing_dump.json" | head -3)"
if grep -q 'tiene errores' "$tmp/missing_dump.json"; then fail "a missing scene is called broken"; fi
echo "PASS"
