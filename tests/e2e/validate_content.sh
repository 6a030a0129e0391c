#!/bin/bash
# The authored content passes the content check, and the game refuses broken content with
# the same message instead of starting. Arguments: the game binary, the source root.
set -euo pipefail
bin=${1:?game binary}
src=${2:?source root}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$bin" validate "$src/content"

# A copy of the content with one broken level: both the check and the game name the file,
# the JSON path and the reason.
cp -r "$src/content" "$tmp/content"
cat > "$tmp/content/assets/nivel_roto.json" <<'JSON'
{"type": "NivelRegionSO", "id": "nivel_roto", "fields": {"tiempoLimiteEnSegundos": 0, "recetasNivel": []}}
JSON
expected='assets/nivel_roto.json: /fields/tiempoLimiteEnSegundos: expected a time limit of 1 second or more, got 0'
if "$bin" validate "$tmp/content" >"$tmp/out" 2>"$tmp/err"; then
  echo "validate passed on broken content" >&2; exit 1
fi
grep -qxF "$expected" "$tmp/out" || { echo "validate did not report: $expected" >&2; cat "$tmp/out" >&2; exit 1; }
if "$bin" --headless --seconds 0.1 --content-dir "$tmp/content" --data-dir "$tmp/data" >"$tmp/run" 2>&1; then
  echo "the game started on broken content" >&2; exit 1
fi
grep -qF "$expected" "$tmp/run" || { echo "the game did not name the problem" >&2; cat "$tmp/run" >&2; exit 1; }

# A copy with one broken Caribbean dish: the check reports it; the game starts its start
# screen and other regions' kitchens, and refuses the Caribbean kitchen, naming the asset's
# field, the template's file, the JSON path and the reason before the kitchen opens.
cp -r "$src/content" "$tmp/dish"
python3 - "$tmp/dish/templates/platos/arepa_de_huevo.json" <<'PY'
import json, sys
t = json.load(open(sys.argv[1]))
t["components"][0]["type"] = "Vapor"
json.dump(t, open(sys.argv[1], "w"))
PY
uses='assets/cocina/platos.json: /assets/1/fields/plantilla: template "platos/arepa_de_huevo" cannot be used'
why='templates/platos/arepa_de_huevo.json: /components/0/type: unknown component type "Vapor"'
if "$bin" validate "$tmp/dish" >"$tmp/out" 2>"$tmp/err"; then
  echo "validate passed on a broken dish" >&2; exit 1
fi
for line in "$uses" "$why"; do
  grep -qxF "$line" "$tmp/out" || { echo "validate did not report: $line" >&2; cat "$tmp/out" >&2; exit 1; }
done
for scene in "" "--scene Amazonas"; do
  # shellcheck disable=SC2086
  "$bin" --headless --seconds 0.1 --content-dir "$tmp/dish" --data-dir "$tmp/data" $scene >"$tmp/run" 2>&1 ||
    { echo "the game did not start (${scene:-start screen}) with a broken Caribbean dish" >&2; cat "$tmp/run" >&2; exit 1; }
done
if "$bin" --headless --seconds 0.1 --content-dir "$tmp/dish" --data-dir "$tmp/data" --scene Caribe \
  --report "$tmp/report.json" >"$tmp/run" 2>&1; then
  echo "the Caribbean kitchen opened with a broken dish" >&2; exit 1
fi
for line in "$uses" "$why"; do
  grep -qF "$line" "$tmp/run" || { echo "the game did not say: $line" >&2; cat "$tmp/run" >&2; exit 1; }
done
python3 - "$tmp/report.json" "$uses" "$why" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
assert r["scene"] == "ContenidoRechazado", r["scene"]
assert all(line in r["errors"] for line in sys.argv[2:4]), r["errors"]
PY
# Reached from the map, the broken kitchen is refused the same way: its reasons on screen,
# not a transition that never ends.
cp "$(dirname "$0")/support/taps_to_caribe_1.json" "$tmp/map.json"
if "$bin" --headless --seconds 5 --content-dir "$tmp/dish" --data-dir "$tmp/data" --input-script "$tmp/map.json" \
  --report "$tmp/map-report.json" >"$tmp/run" 2>&1; then
  echo "the run went on as if the Caribbean kitchen had opened" >&2; cat "$tmp/run" >&2; exit 1
fi
python3 - "$tmp/map-report.json" "$uses" "$why" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
assert r["scene"] == "ContenidoRechazado", r["scene"]
assert all(line in r["errors"] for line in sys.argv[2:4]), r["errors"]
PY
echo "content check: ok"
