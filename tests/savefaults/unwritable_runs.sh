#!/bin/bash
# A level of the test kitchen played headless on a save that cannot be written: a read-only
# folder, a read-only save file, a full disk. Each run plays to its end, shows "No se está
# guardando tu progreso: <why>" over the scene, exits 4 and names the failure in its report
# ("saveError", "saveNotice"); the save on disk is left as it was. The faults come from the save's
# fault layer under SQLite (tests run as root, where chmod stops nothing).
# Arguments: the headless game with the fault layer, the source root.
set -euo pipefail
bin=${1:?headless game with the save fault layer}
src=${2:?source root}
kitchen="$src/tests/fixtures/kitchen"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

play() {  # play DATA_DIR NAME [fault]
  ZAMPIRA_SAVE_FAULTS="${3:-}" "$bin" --seed 7 --seconds 31 --content-dir "$kitchen" --scene Cocina \
    --data-dir "$1" --input-script "$kitchen/nivel_completo.input.json" --report "$tmp/$2.json" \
    --dump-scene "$tmp/$2.dump.json" >"$tmp/$2.out" 2>&1
}

hash_of() { if [ -f "$1" ]; then sha256sum <"$1"; else echo none; fi; }
# The save and the files beside it a player would see (a backup, a damaged one), with their bytes.
save_files() { (cd "$1" && for f in ZampiraDB.*; do case "$f" in *-wal|*-shm|'ZampiraDB.*') ;; *) echo "$f $(hash_of "$f")";; esac; done); }

# fault, whether a save is there first, the detail's words, the player's reason
cases=(
  "read-only-folder|no|unable to open|la carpeta de datos no permite escribir."
  "read-only-folder|yes|unable to open|la carpeta de datos no permite escribir."
  "read-only-file|yes|read-only|el archivo de la partida es de solo lectura."
  "disk-full|no|full|el disco está lleno."
  "disk-full|yes|full|el disco está lleno."
)
n=0
for c in "${cases[@]}"; do
  IFS='|' read -r fault before detail reason <<<"$c"
  n=$((n + 1))
  data="$tmp/data$n"
  mkdir -p "$data"
  if [ "$before" = yes ]; then
    play "$data" "first$n" || { echo "the run that makes the save failed" >&2; cat "$tmp/first$n.out" >&2; exit 1; }
  fi
  saved=$(save_files "$data")
  set +e
  play "$data" "run$n" "$fault"
  code=$?
  set -e
  [ "$code" = 4 ] || { echo "$fault (save before: $before): exit $code, expected 4" >&2; tail -5 "$tmp/run$n.out" >&2; exit 1; }
  python3 - "$tmp/run$n.json" "$tmp/run$n.dump.json" "$detail" "$reason" "$fault" <<'PY'
import json, sys
report, dump, detail, reason, fault = sys.argv[1:]
r = json.load(open(report, encoding="utf-8"))
message = "No se está guardando tu progreso: " + reason
if not r.get("ended") or r.get("stars") != 2: sys.exit("%s: the level was not played to its end: %r" % (fault, r))
if detail not in r.get("saveError", ""): sys.exit("%s: saveError %r does not say %r" % (fault, r.get("saveError"), detail))
notice = r.get("saveNotice", {})
if notice.get("message") != message: sys.exit("%s: saveNotice %r, expected %r" % (fault, notice, message))
if "dañad" in json.dumps(r, ensure_ascii=False): sys.exit("%s: the report calls the save damaged" % fault)

def find(objects, name):
    for o in objects:
        if o.get("name") == name: return o
        found = find(o.get("children", []), name)
        if found: return found
d = json.load(open(dump, encoding="utf-8"))
aviso = find(d["objects"], "AvisoDelGuardado")
franja = aviso and find(aviso.get("children", []), "Franja")
texto = franja and find(franja.get("children", []), "Texto")
shown = [c["fields"].get("text") for c in (texto or {}).get("components", []) if c.get("type") == "Text"]
if not franja or not franja.get("active") or shown != [message]:
    sys.exit("%s: the screen does not show the notice (strip active: %r, text: %r)" % (fault, franja and franja.get("active"), shown))
PY
  now=$(save_files "$data")
  [ "$saved" = "$now" ] || { printf '%s: the save files changed:\n%s\nto\n%s\n' "$fault" "$saved" "$now" >&2; exit 1; }
done
echo "unwritable runs: ok ($n cases)"
