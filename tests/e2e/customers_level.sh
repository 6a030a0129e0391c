#!/bin/bash
# A whole level of the test kitchen played by the real binary, headless, from a scripted input:
# two customers get their arepa and juice through the stove, the table and the glasses, the
# third runs out of patience. The run report and the save file must tell the same result.
# Arguments: the game binary, the source root.
set -euo pipefail
bin=${1:?game binary}
src=${2:?source root}
kitchen="$src/tests/fixtures/kitchen"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$bin" --headless --seed 7 --seconds 31 --content-dir "$kitchen" --scene Cocina --data-dir "$tmp/data" \
  --input-script "$kitchen/nivel_completo.input.json" --report "$tmp/report.json" >"$tmp/out" 2>&1 \
  || { cat "$tmp/out" >&2; exit 1; }

db="$tmp/data/ZampiraDB.db"
record_stars=$(sqlite3 "$db" "SELECT json_extract(Document, '\$.Stars') FROM RegionLevel WHERE Id = 'caribe-1'")
player_stars=$(sqlite3 "$db" "SELECT json_extract(Document, '\$.Stars') FROM Player WHERE Id = 1")
player_money=$(sqlite3 "$db" "SELECT json_extract(Document, '\$.Money') FROM Player WHERE Id = 1")

python3 - "$tmp/report.json" "$tmp/data/game_log.txt" "$record_stars" "$player_stars" "$player_money" <<'PY'
import json, sys
report, log_file, record_stars, player_stars, player_money = sys.argv[1:]
r = json.load(open(report, encoding="utf-8"))
want = {"scene": "Cocina", "level": "Caribe-1", "stars": 2, "customersServed": 2, "customersUnserved": 1, "ended": True}
bad = {k: (r.get(k), v) for k, v in want.items() if r.get(k) != v}
if bad: sys.exit("report fields (got, wanted): %r" % bad)
if r["errors"]: sys.exit("errors in the run: %r" % r["errors"])
# Two customers served after about 2 and 3.5 s of an 11 s patience: about 82 + 68 points.
if not 140 <= r["score"] <= 160: sys.exit("score %r, expected about 150" % r["score"])
# Money: 500 per point at the first money level, rounded per customer.
if abs(r["money"] - 500 * r["score"]) > 500: sys.exit("money %r does not follow the score %r" % (r["money"], r["score"]))
# The save file holds the level's record and the player's new totals, as the report says.
if record_stars != "2": sys.exit("the level record holds %r stars, expected 2" % record_stars)
if player_stars != "2": sys.exit("the player holds %r stars, expected 2" % player_stars)
if player_money != str(r["money"]): sys.exit("the player holds %r money, the report says %r" % (player_money, r["money"]))
log = open(log_file, encoding="utf-8").read()
line = "Resultados guardados: Caribe-1 con 2 estrellas. Dinero ganado: %d" % r["money"]
if line not in log: sys.exit("the log file lacks %r" % line)
if log.count("Money Multiplier: 500") != 3: sys.exit("expected three customers scored in the log file")
PY
echo "customers level: ok"
