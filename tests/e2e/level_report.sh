#!/bin/bash
# A short test kitchen played to its end by the real binary, headless: the run report carries
# the level's figures and the save file holds the same result. Arguments: the game binary,
# the source root.
set -euo pipefail
bin=${1:?game binary}
src=${2:?source root}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The kitchen "Corta" has a 4-second level and no customers: it ends lost, on time.
"$bin" --headless --seed 7 --seconds 6 --content-dir "$src/tests/fixtures/level" --scene Corta \
  --data-dir "$tmp/data" --report "$tmp/report.json" >"$tmp/out" 2>&1 || { cat "$tmp/out" >&2; exit 1; }

python3 - "$tmp/report.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1], encoding="utf-8"))
want = {"scene": "Corta", "level": "Caribe-1", "score": 0, "money": 0, "stars": 0,
        "customersServed": 0, "customersUnserved": 0, "ended": True}
bad = {k: (r.get(k), v) for k, v in want.items() if r.get(k) != v}
if bad: sys.exit("report fields (got, wanted): %r" % bad)
if "¡El tiempo se ha acabado!" not in " ".join(r["warnings"]): sys.exit("no end-of-level warning: %r" % r["warnings"])
if r["errors"]: sys.exit("errors in the run: %r" % r["errors"])
PY

db="$tmp/data/ZampiraDB.db"
stars=$(sqlite3 "$db" "SELECT json_extract(Document, '\$.Stars') FROM RegionLevel WHERE Id = 'caribe-1'")
[ "$stars" = "0" ] || { echo "the level record holds '$stars' stars, expected 0" >&2; exit 1; }
money=$(sqlite3 "$db" "SELECT json_extract(Document, '\$.Money') FROM Player WHERE Id = 1")
[ "$money" = "0" ] || { echo "the player holds '$money' money, expected 0" >&2; exit 1; }
grep -qF "Resultados guardados: Caribe-1 con 0 estrellas. Dinero ganado: 0" "$tmp/data/game_log.txt" \
  || { echo "the log file does not show the saved results" >&2; exit 1; }
echo "level report: ok"
