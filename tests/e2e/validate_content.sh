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
echo "content check: ok"
