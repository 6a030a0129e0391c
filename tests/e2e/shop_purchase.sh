#!/usr/bin/env bash
# A player with money in the save opens the game, taps "Tienda" on the start screen, buys the
# first level of "Sartén rápida" in a window under Xvfb and leaves. The save file, read with
# the sqlite3 command, holds the upgrade at level 1 and the money less the price; the next
# kitchen cooks its pan dish in three quarters of the time. Screenshots of the shop, the panel
# and the shop after the purchase are checked where a player would look (the window draws at
# most 10 frames a second; each screenshot is drawn on the step it is due).
# usage: shop_purchase.sh BINARY SOURCE_DIR
set -euo pipefail
bin="$1"; src="$2"
here="$(cd "$(dirname "$0")" && pwd)"
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
source "$here/support/x_server.sh"
require_x_server
command -v sqlite3 >/dev/null || { echo "FAIL: no sqlite3 command (scripts/install-deps.sh installs sqlite3)"; exit 1; }
tmp="$(mktemp -d)"
trap '[ -n "${KEEP_TMP:-}" ] || rm -rf "$tmp"' EXIT
data="$tmp/data"
db="$data/ZampiraDB.db"

# A first run makes the save; then the player has 800.000 to spend.
"$bin" --headless --content-dir "$src/content" --data-dir "$data" --seconds 0.2 > "$tmp/first.log" 2>&1
sqlite3 "$db" "UPDATE Player SET Document = json_set(Document, '$.Money', 800000) WHERE Id = 1;"
[ "$(sqlite3 "$db" "SELECT json_extract(Document, '$.Money') FROM Player WHERE Id = 1;")" = 800000 ]

cat > "$tmp/script.json" <<EOF
[{"at": 0.8, "tap": "Pantalla/Menu/Tienda"},
 {"at": 2.6, "screenshot": "$tmp/shop.png"},
 {"at": 2.8, "tap": "Tienda/Filas/Sartén rápida/Mejorar"},
 {"at": 3.4, "screenshot": "$tmp/panel.png"},
 {"at": 3.6, "tap": "Tienda/Confirmacion/Confirmar"},
 {"at": 4.6, "screenshot": "$tmp/bought.png"}]
EOF
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  "$here/support/with_xvfb.sh" "$bin" --content-dir "$src/content" --data-dir "$data" --software --max-frame-rate 10 \
  --seconds 5 --input-script "$tmp/script.json" --report "$tmp/report.json" > "$tmp/window.log" 2>&1 \
  || { echo "FAIL: the window run failed"; tail -20 "$tmp/window.log"; exit 1; }
python3 - "$tmp/report.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
assert r["scene"] == "Tienda", r["scene"]
assert r["errors"] == [], r["errors"]
PY
grep -q "Mejora confirmada. Dinero restante: 250000" "$tmp/window.log" || { echo "FAIL: no purchase in the log"; tail -30 "$tmp/window.log"; exit 1; }

level=$(sqlite3 "$db" "SELECT json_extract(Document, '$.Level') FROM Upgrade WHERE Id = 'CookingTimeSarten';")
money=$(sqlite3 "$db" "SELECT json_extract(Document, '$.Money') FROM Player WHERE Id = 1;")
others=$(sqlite3 "$db" "SELECT count(*) FROM Upgrade WHERE Id <> 'CookingTimeSarten' AND json_extract(Document, '$.Level') <> 0;")
[ "$level" = 1 ] || { echo "FAIL: the pan upgrade is at level '$level' in the save, not 1"; exit 1; }
[ "$money" = 250000 ] || { echo "FAIL: the save holds $money money, not 800000 - 550000"; exit 1; }
[ "$others" = 0 ] || { echo "FAIL: other upgrades changed"; exit 1; }
echo "save: CookingTimeSarten level $level, money $money"

# The shop: the title ribbon, the pan card's name band, its first star still unlit, a green Mejorar.
python3 "$here/png_pixels.py" "$tmp/shop.png" 640,45=c4553a~30 100,160=d9774b~30 160,300=cfc4b2~25 \
  250,350,140,50=7cb342~40
# The panel: its cream paper under the price, the cards behind dimmed by the veil, the ribbon,
# green Confirmar and turquoise Cancelar.
python3 "$here/png_pixels.py" "$tmp/panel.png" 600,480,10,10=fff6e6~12 1150,620=786b61~25 450,150,380,40=c4553a~40 \
  420,530,160,40=7cb342~40 690,530,160,40=25b5b0~40
# After the purchase the panel is gone (the cards are bright again) and the pan's first star is lit.
python3 "$here/png_pixels.py" "$tmp/bought.png" 1150,620=fff6e6~15 160,300=f6c445~30 640,455,60,30=4e8a2a~40

# The next kitchen cooks its pan dish in 6 x 0.75 s.
echo '[{"at": 1.0, "tap": "Botones/Plato_mojarra_frita"}]' > "$tmp/kitchen.json"
"$bin" --headless --content-dir "$src/content" --data-dir "$data" --scene Caribe --level 1 --seconds 2 \
  --input-script "$tmp/kitchen.json" > "$tmp/kitchen.log" 2>&1
grep -q "ItemsMultipliers initialized with itemsIndex: 1, 0, 0, 0, 0, 0" "$tmp/kitchen.log" \
  || { echo "FAIL: the kitchen did not read the bought level"; exit 1; }
grep -q "Tiempo cocción: 4.5," "$tmp/kitchen.log" || { echo "FAIL: the pan dish did not cook in 4.5 s"; grep "Tiempo cocción" "$tmp/kitchen.log"; exit 1; }
echo "PASS"
