# Sourced by every window test: a test that cannot start its X server reports a skip through
# CTest's skip code (77, SKIP_RETURN_CODE in tests/CMakeLists.txt), never a pass.
#   source "$here/support/x_server.sh"
#   require_x_server                 # before the test does anything
#   skip_without_x_server "$rc"      # after a with_xvfb.sh run that exited $rc
x_server_support="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

skip_without_x_server() {
  if [ "$1" = 97 ]; then
    echo "SKIP: no X server could start"
    exit 77
  fi
}

require_x_server() {
  if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed (scripts/install-deps.sh installs xvfb)"
    exit 77
  fi
  local rc=0
  "$x_server_support/with_xvfb.sh" true || rc=$?
  skip_without_x_server "$rc"
}
