#!/bin/bash
# Every committed sprite is what the art generator writes, covers the catalogue,
# and loads with SDL_image's SVG reader (the one the game draws with) at its size
# and at twice its size. Arguments: the game binary (unused here), the source root.
set -euo pipefail
src=${2:?source root}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
python3 "$src/tools/art/check_art.py" "$src/content/sprites"
gcc -O2 -o "$tmp/svgcheck" "$src/tools/art/svgcheck.c" $(pkg-config --cflags --libs sdl2 SDL2_image)
mapfile -t files < <(find "$src/content/sprites" -name '*.svg' | sort)
"$tmp/svgcheck" "${files[@]}"
"$tmp/svgcheck" -s 2 "${files[@]}"
