#!/usr/bin/env bash
# What the headless game leaves behind after the Caribbean fifth level with seed 7, played
# whole by the automatic cook's recorded taps, compared between two builds: stdout, stderr,
# game_log.txt, the save (sqlite3 .dump), the backup's .dump and prefs.json, with the clock's
# stamps masked. Each build plays from a data folder at the same path, made by a zero-second run
# first (a player's second start), so the texts that name the folder match too.
# usage: scripts/level-outputs.sh OLD_BUILD NEW_BUILD
#   scripts/level-outputs.sh /work/main/build build
set -euo pipefail
[ "$#" -eq 2 ] || { echo "usage: $0 OLD_BUILD NEW_BUILD"; exit 2; }
command -v sqlite3 > /dev/null || { echo "sqlite3 is needed"; exit 1; }
for b in "$1/app/zampira-headless" "$2/app/zampira-headless" "$1/tools/kitchen_player"; do
  [ -x "$b" ] || { echo "no $b: build the game first (make build)"; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$1/tools/kitchen_player" --seed 7 --pace relaxed --script "$work/taps.json" Caribe 5 > /dev/null 2>&1
kitchen=(--scene Caribe --level 5 --seed 7)
mask() { sed -E 's/[0-9]{4}-[0-9]{2}-[0-9]{2}[ T][0-9]{2}:[0-9]{2}:[0-9]{2}(\.[0-9]+)?/STAMP/g; s/[0-9]{10,13}/EPOCH/g'; }
play() {  # play BUILD NAME
  rm -rf "$work/data"
  "$1/app/zampira-headless" --data-dir "$work/data" "${kitchen[@]}" --seconds 0 > /dev/null 2>&1
  rm -f "$work/data/game_log.txt"
  "$1/app/zampira-headless" --data-dir "$work/data" --headless "${kitchen[@]}" --seconds 181 \
    --input-script "$work/taps.json" > "$work/stdout" 2> "$work/stderr"
  mkdir -p "$work/$2"
  mask < "$work/stdout" > "$work/$2/stdout"
  mask < "$work/stderr" > "$work/$2/stderr"
  mask < "$work/data/game_log.txt" > "$work/$2/game_log.txt"
  sqlite3 "$work/data/ZampiraDB.db" .dump | mask > "$work/$2/save.dump"
  if [ -f "$work/data/ZampiraDB.respaldo.db" ]; then
    sqlite3 "$work/data/ZampiraDB.respaldo.db" .dump | mask > "$work/$2/backup.dump"
  fi
  cp "$work/data/prefs.json" "$work/$2/prefs.json"
  (cd "$work/data" && ls) > "$work/$2/files"
}
play "$1" old
play "$2" new
status=0
for f in "$work"/old/*; do
  name="$(basename "$f")"
  if cmp -s "$f" "$work/new/$name"; then
    echo "same:    $name ($(wc -l < "$f") lines)"
  else
    echo "differs: $name"
    diff "$f" "$work/new/$name" | head -20
    status=1
  fi
done
exit "$status"
