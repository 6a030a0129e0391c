// Linked into the headless game for the crash test and the unwritable-save checks only: the
// save's fault layer, as ZAMPIRA_SAVE_FAULTS and ZAMPIRA_SAVE_TRACE ask, is SQLite's default
// before main opens anything. The game players get never has it.
#include <cstdio>
#include <cstdlib>

#include "FaultVfs.h"

namespace {
[[maybe_unused]] const bool kInstalled = [] {
    const std::string why = savefaults::installFromEnvironment();
    if (why.empty()) return true;
    std::fprintf(stderr, "zampira: %s\n", why.c_str());
    std::_Exit(2);
}();
}  // namespace
