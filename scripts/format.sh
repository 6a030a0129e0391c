#!/usr/bin/env bash
# Formats the C++ sources with the repository's .clang-format.
#   scripts/format.sh                 every tracked C++ file, in place
#   scripts/format.sh FILE...         just these files
#   scripts/format.sh --check [FILE]  changes nothing; lists the files that would change, exits 1 if any
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$(command -v clang-format || command -v clang-format-14 || true)
if [[ -z "$tool" ]]; then
    echo "clang-format is not installed (Debian package clang-format)" >&2
    exit 2
fi
check=0
if [[ "${1:-}" == "--check" ]]; then
    check=1
    shift
fi
if [[ $# -gt 0 ]]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.hpp')
fi
changed=0
for f in "${files[@]}"; do
    if [[ $check -eq 1 ]]; then
        if ! "$tool" --style=file "$f" | cmp -s - "$f"; then
            echo "$f"
            changed=1
        fi
    else
        "$tool" --style=file -i "$f"
    fi
done
exit $changed
