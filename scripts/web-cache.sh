# Sourced by the web scripts: where the libraries built for the browser are kept, outside any
# build folder, so a clean build or a fresh clone on the same machine reuses them.
ZAMPIRA_WEB_CACHE="${ZAMPIRA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zampira-web}"
ZAMPIRA_WEB_PREFIX="$ZAMPIRA_WEB_CACHE/prefix"
