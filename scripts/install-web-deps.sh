#!/usr/bin/env bash
# Installs what the browser build needs and builds its libraries once.
#
# Debian packages: Emscripten, Chromium (the browser test), dpkg-dev and tcl (to unpack the
# library sources and make SQLite's single source file). The libraries (SDL2, SDL2_image,
# SDL2_ttf, SDL2_mixer, freetype, SQLite, fmt) are built for the web from Debian's own source
# packages, fetched with `apt-get source` from the same archive the machine installs from (a
# deb-src entry is added for it when missing). Emscripten's own ports would download from the
# internet; nothing here does but apt.
#
# Everything lands in a cache outside the build folders, ZAMPIRA_WEB_CACHE (default
# ~/.cache/zampira-web), so `make clean` or a fresh clone does not rebuild it. A library is
# rebuilt only when its stamp (version and flags) changes. Uses sudo only when not root.
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/web-cache.sh
CACHE="$ZAMPIRA_WEB_CACHE"
PREFIX="$ZAMPIRA_WEB_PREFIX"
JOBS="${JOBS:-5}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# The desktop build's packages too: cmake, ninja, python3 and the JSON headers come from there.
bash scripts/install-deps.sh

# --- Debian packages ---------------------------------------------------------------------------
PACKAGES=(emscripten chromium dpkg-dev tcl)
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then missing+=("$p"); fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# --- Library versions: the stamp of each build -------------------------------------------------
# source package | folder inside the unpacked source | build kind
LIBRARIES=(
  "fmtlib|fmtlib-*|cmake"
  "freetype|freetype-*|cmake"
  "sqlite3|sqlite3-*|sqlite"
  "libsdl2|SDL2-*|cmake"
  "libsdl2-image|SDL2_image-*|cmake"
  "libsdl2-ttf|SDL2_ttf-*|cmake"
  "libsdl2-mixer|SDL2_mixer-*|cmake"
)
FLAGS_VERSION=3  # raise when the flags below change: every library is rebuilt

cmake_flags() {
  case "$1" in
    fmtlib) echo "-DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON -DCMAKE_CXX_FLAGS=-fwasm-exceptions" ;;
    freetype) echo "-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON" ;;
    libsdl2) echo "-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF" ;;
    libsdl2-image) echo "-DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
      -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG_SAVE=OFF" ;;
    libsdl2-ttf) echo "-DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF" ;;
    libsdl2-mixer) echo "-DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
      -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
      -DSDL2MIXER_MP3=OFF" ;;
  esac
}

# --- Sources -----------------------------------------------------------------------------------
have_deb_src() {
  grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null
}
if ! have_deb_src; then
  # The source entry mirrors the machine's own Debian archive and suites.
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
  echo "Adding a deb-src entry for Debian $codename"
  $SUDO tee /etc/apt/sources.list.d/zampira-deb-src.sources >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $SUDO apt-get update -qq
fi

mkdir -p "$CACHE/src" "$CACHE/build" "$PREFIX/lib/pkgconfig" "$PREFIX/include"
fetch_source() {  # $1 package, $2 folder glob; prints the unpacked folder
  local pkg="$1" glob="$2" dir
  dir=$(cd "$CACHE/src" && ls -d $glob 2>/dev/null | head -1 || true)
  if [ -z "$dir" ]; then
    (cd "$CACHE/src" && apt-get source --download-only -qq "$pkg" >&2)
    for t in "$CACHE"/src/${pkg}_*.orig.tar.*; do
      case "$t" in *.asc|*-ft2demos*|*-ft2docs*|*-www*) continue ;; esac
      tar -C "$CACHE/src" -xf "$t"
    done
    dir=$(cd "$CACHE/src" && ls -d $glob | head -1)
  fi
  echo "$CACHE/src/$dir"
}

stamp_of() { echo "$(basename "$1") flags=$FLAGS_VERSION $(cmake_flags "$2")"; }

# A library's configure checks (does the C library have strlcpy, does the compiler take -Wall...)
# are a compile and a link each, slow under Emscripten: SDL2 runs ~160 of them, four minutes on
# one core. Their answers for one library and Emscripten version are kept in scripts/web/ and
# given to CMake first, which then skips those checks. A configure without such a file writes
# the answers it found beside its log, to be copied there.
answers_of() { echo "scripts/web/$(basename "$1")-emscripten-$(emcc -dumpversion).cmake"; }

# What emcc runs to compile a C file, for scripts/web/emcc-direct.sh: its clang and the flags it
# puts ahead of the caller's. Found once, on the first library that needs building.
emcc_direct() {
  [ -n "${ZAMPIRA_EMCC_CLANG+set}" ] && return 0
  local probe; probe="$(mktemp -d)"
  echo 'int zampira_probe;' >"$probe/probe.c"
  ZAMPIRA_EMCC_CLANG="$(cd "$probe" && emcc -v -c probe.c -o probe.o 2>&1 |
    sed -nE 's/^ *"([^"]*clang[^"]*)" .* probe\.c( .*)?$/\1/p' | head -1)"
  ZAMPIRA_EMCC_CFLAGS="$(emcc --cflags 2>/dev/null || true)"
  rm -rf "$probe"
  export ZAMPIRA_EMCC_CLANG ZAMPIRA_EMCC_CFLAGS
}

build_cmake() {  # $1 package, $2 source folder
  local pkg="$1" src="$2" out="$CACHE/build/$1" answers=()
  [ -f "$(answers_of "$src")" ] && answers=(-C "$PWD/$(answers_of "$src")")
  rm -rf "$out"
  emcc_direct
  # shellcheck disable=SC2046
  emcmake cmake "${answers[@]}" -S "$src" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DCMAKE_C_COMPILER_LAUNCHER="$PWD/scripts/web/emcc-direct.sh" \
    $(cmake_flags "$pkg") >"$out.log" 2>&1 || { tail -40 "$out.log"; return 1; }
  if [ ${#answers[@]} -eq 0 ]; then
    grep -E '^(HAVE_[A-Za-z0-9_]*|LIBC_IS_GLIBC|STDC_HEADERS):INTERNAL=' "$out/CMakeCache.txt" |
      sed -E 's/^([^:]*):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/' >"$out.answers.cmake" || true
  fi
  cmake --build "$out" -j "$JOBS" >>"$out.log" 2>&1 || { tail -40 "$out.log"; return 1; }
  cmake --install "$out" >>"$out.log" 2>&1 || { tail -40 "$out.log"; return 1; }
}

# SQLite: its single source file is made on this machine (tclsh), then compiled for the web.
# The game keeps its database in one tab, so locking is exclusive: WAL then needs no shared memory.
build_sqlite() {  # $1 package, $2 source folder
  local src="$2" out="$CACHE/build/$1"
  rm -rf "$out" && mkdir -p "$out"
  (cd "$out" && "$src/configure" --disable-tcl --disable-readline >"$out.log" 2>&1 && make -j "$JOBS" sqlite3.c >>"$out.log" 2>&1) ||
    { tail -40 "$out.log"; return 1; }
  emcc -O2 -c "$out/sqlite3.c" -o "$out/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_LOCKING_MODE=1 -DSQLITE_DEFAULT_FOREIGN_KEYS=0 >>"$out.log" 2>&1 || { tail -40 "$out.log"; return 1; }
  emar rcs "$PREFIX/lib/libsqlite3.a" "$out/sqlite3.o"
  cp "$out/sqlite3.h" "$out/sqlite3ext.h" "$PREFIX/include/"
  local version; version=$(cat "$src/VERSION")
  cat >"$PREFIX/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: SQLite
Description: SQL database engine (web build)
Version: $version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
}

for entry in "${LIBRARIES[@]}"; do
  IFS='|' read -r pkg glob kind <<<"$entry"
  src=$(fetch_source "$pkg" "$glob")
  stamp_file="$CACHE/build/$pkg.stamp"
  want=$(stamp_of "$src" "$pkg")
  if [ -f "$stamp_file" ] && [ "$(cat "$stamp_file")" = "$want" ]; then continue; fi
  echo "Building $(basename "$src") for the web (once; into $CACHE)"
  start=$SECONDS
  case "$kind" in
    cmake) build_cmake "$pkg" "$src" ;;
    sqlite) build_sqlite "$pkg" "$src" ;;
  esac
  echo "$want" >"$stamp_file"
  echo "  done in $((SECONDS - start)) s"
done

# The SDL satellite libraries install no pkg-config file for the web; the game's build reads them so.
write_pc() {  # $1 name, $2 extra libraries
  cat >"$PREFIX/lib/pkgconfig/$1.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $1
Description: $1 (web build)
Version: 2
Requires: sdl2
Libs: -L\${libdir} -l$1 $2
Cflags: -I\${includedir}/SDL2
EOF
}
write_pc SDL2_image ""
write_pc SDL2_ttf "-lfreetype"
write_pc SDL2_mixer ""

# The JSON reader is header-only: the desktop package's headers and CMake files serve as they are.
if [ ! -f "$PREFIX/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" ]; then
  mkdir -p "$PREFIX/share/cmake"
  cp -r /usr/include/nlohmann "$PREFIX/include/"
  cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"
fi
echo "Web libraries ready in $PREFIX"
