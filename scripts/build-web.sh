#!/usr/bin/env bash
# Builds the game for the browser: BUILD/zampira.html, .js, .wasm and .data (the content).
# Usage: scripts/build-web.sh [BUILD=build-web] [JOBS=5]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build-web}"
JOBS="${2:-5}"
JOBS="$JOBS" bash scripts/install-web-deps.sh
. scripts/web-cache.sh
# Emscripten's JavaScript tools need Debian's node modules (acorn).
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# pkg-config must find the web libraries only, never the desktop's.
export PKG_CONFIG_LIBDIR="$ZAMPIRA_WEB_PREFIX/lib/pkgconfig" PKG_CONFIG_PATH=""
if [ ! -f "$BUILD/build.ninja" ]; then
  emcmake cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$ZAMPIRA_WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$ZAMPIRA_WEB_PREFIX" \
    -DZAMPIRA_WEB_PREFIX="$ZAMPIRA_WEB_PREFIX" \
    -DZAMPIRA_CONTENT_DIR=/content -DZAMPIRA_BENCH=OFF ${CMAKE_ARGS:-}
fi
cmake --build "$BUILD" -j "$JOBS" --target zampira
ls -l "$BUILD"/zampira.html "$BUILD"/zampira.js "$BUILD"/zampira.wasm "$BUILD"/zampira.data | awk '{print $5, $9}'
