#!/usr/bin/env bash
# A first run on a fresh machine: the data folder does not exist yet. The game makes it,
# logs to it from the first line, and saves the player there.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/nueva/zampira"
"$bin" --headless --scene Caribe --level 1 --seconds 7 --data-dir "$data" > "$work/out.txt" 2>&1
if grep -q "No se pudo escribir en el archivo de logs" "$work/out.txt"; then
  echo "the first log lines were lost before the data folder existed"; exit 1
fi
[ -s "$data/game_log.txt" ] || { echo "no game_log.txt in the new data folder"; exit 1; }
[ -s "$data/ZampiraDB.db" ] || { echo "no save file in the new data folder"; exit 1; }
echo "first run: data folder made, log and save written"
