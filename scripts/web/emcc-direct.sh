#!/usr/bin/env bash
# Compiler launcher for the web libraries' C files. emcc is a Python program: each call costs
# about a tenth of a second of the processor before clang starts, a third of what most of SDL2's
# files take to compile. For a plain compile of a C file, emcc runs clang with its own flags
# ahead of the caller's (`emcc --cflags` prints them; it leaves out its -fvisibility=default when
# the caller gives a visibility, and keeps its own -Wwarn-absolute-paths from clang); this runs
# that same command at once. Anything else (linking, C++, options that change emcc's own flags
# or settings) goes to emcc as before.
# The environment gives the command: ZAMPIRA_EMCC_CLANG (the clang emcc runs) and
# ZAMPIRA_EMCC_CFLAGS (`emcc --cflags`); without them, everything goes to emcc.
# usage (CMake's C compiler launcher): emcc-direct.sh EMCC ARGS...
compiler="$1"; shift
direct=0
if [ -n "${ZAMPIRA_EMCC_CLANG:-}" ] && [ -n "${ZAMPIRA_EMCC_CFLAGS:-}" ]; then
  compile=0 sources=0 direct=1 visibility=0 args=()
  for a in "$@"; do
    case "$a" in
      -c) compile=1 ;;
      *.c) sources=$((sources + 1)) ;;
      -fvisibility=*) visibility=1 ;;
      -Wwarn-absolute-paths|-Wno-warn-absolute-paths) continue ;;
      # emcc's own settings and warnings, and flags that change the flags it adds.
      -s*|--*|-O[sz]|-fexceptions|-fwasm-exceptions|-fno-exceptions|-fignore-exceptions|-pthread|-flto*|\
      -m*|-emit-llvm|-E|-x*|-g*|-w|-Werror|-W*=*|-jsD*|-shared|-r|-fsanitize=*|-fno-rtti|-frtti) direct=0 ;;
      -W*emcc*|-W*almost-asm|-W*deprecated|-W*experimental|-W*export-main|-W*invalid-input|-W*legacy-settings|\
      -W*linkflags|-W*map-unrecognized-libraries|-W*pthreads-mem-growth|-W*transpile|-W*undefined|-W*version-check|\
      -W*absolute-paths|-W*unused-command-line-argument) direct=0 ;;
    esac
    args+=("$a")
  done
  [ "$compile" = 1 ] && [ "$sources" = 1 ] || direct=0
fi
if [ "$direct" = 1 ]; then
  read -r -a flags <<<"$ZAMPIRA_EMCC_CFLAGS"
  if [ "$visibility" = 1 ]; then
    for i in "${!flags[@]}"; do [ "${flags[$i]}" = -fvisibility=default ] && unset 'flags[i]'; done
  fi
  exec "$ZAMPIRA_EMCC_CLANG" "${flags[@]}" "${args[@]}"
fi
exec "$compiler" "$@"
