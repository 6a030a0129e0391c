/*
 * Stands between SQLite and the system's file layer, forwarding calls and stepping in where the
 * plan asks for a fault. Opening a file pairs a small wrapper with the system's own file, and
 * SQLite then reaches that file through the wrapper's method table. Writes, syncs, truncates and
 * deletes first go through one shared counter, which traces them and decides whether to kill the
 * process before or after the real call. The plan is a process-wide pointer read again on each
 * call, so replacing it also affects files that are already open. install() must run first, since
 * it finds the system layer the rest relies on.
 */
#include "FaultVfs.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>

namespace savefaults {
namespace {

// Not owned here. While it is null, the layer forwards everything and counts nothing.
FaultPlan* gPlan = nullptr;
sqlite3_vfs* gSystem = nullptr;  // the layer every call is passed on to

enum class Point { Write, Sync, Truncate, Delete };
const char* nameOf(Point p) {
    switch (p) {
        case Point::Write: return "write";
        case Point::Sync: return "sync";
        case Point::Truncate: return "truncate";
        case Point::Delete: return "delete";
    }
    return "?";
}

[[noreturn]] void killNow() {
    ::kill(::getpid(), SIGKILL);
    ::_exit(137);  // never reached: SIGKILL cannot be caught
}

// Counts the point, traces it, and kills before the call when the plan says so. Returns true
// when the process must die right after the call.
bool reach(Point point, const char* file) {
    // Null means no plan is installed, so nothing is counted or traced.
    FaultPlan* plan = gPlan;
    if (!plan) return false;
    // The atomic increment hands each point its own number, even with connections on several
    // threads. Numbers run across all files together, so the N-th point may fall in the save, its
    // -wal or another file.
    const long n = ++plan->events;
    if (plan->traceFd >= 0) {
        // Gives lines such as "3 sync save.db". The folder is dropped from the path, and files
        // SQLite opens without a name show as temporary.
        std::string line = std::to_string(n) + " " + nameOf(point) + " " +
                           (file ? std::filesystem::path(file).filename().string() : std::string("(temporary)")) + "\n";
        (void)!::write(plan->traceFd, line.data(), line.size());
    }
    // Equality, not "at least", picks a single point; 0 never matches because counting starts at
    // 1.
    if (plan->killAtEvent != n) return false;
    // Kills here, after the trace line is out but before the caller makes the real call, so the
    // bytes of this point never reach the file.
    if (!plan->killAfterTheCall) killNow();
    return true;
}

// A null path counts as missing, which lets callers pass SQLite's unnamed files.
bool exists(const char* path) { return path && ::access(path, F_OK) == 0; }

// ------------------------------------------------------------------------------- the file

struct FaultFile {
    // Must stay the first member: SQLite only knows the sqlite3_file at this address, and the
    // casts below turn that pointer back into a FaultFile.
    sqlite3_file base;
    sqlite3_file* system;  // the system layer's file, allocated right after this one
    const char* name;      // owned by SQLite, valid while the file is open
};

// Valid only for files set up by vOpen, which fills in the system pointer before anything else can
// use it.
sqlite3_file* sys(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->system; }
const char* nameOf(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->name; }

// Closes the system's file only. The wrapper needs no release, as SQLite owns the memory that
// holds both.
int fClose(sqlite3_file* f) { return sys(f)->pMethods->xClose(sys(f)); }
int fRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    return sys(f)->pMethods->xRead(sys(f), out, amount, offset);
}
// A write has two counts: its place among all points, for kills and the trace, and its place among
// writes alone, for the full disk.
int fWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    const bool dieAfter = reach(Point::Write, nameOf(f));
    if (gPlan) {
        const long w = ++gPlan->writes;
        // The failure lasts: with disk-full-from=3, writes 1 and 2 go through, and the third and
        // later ones fail without touching the file.
        if (gPlan->diskFullFromWrite > 0 && w >= gPlan->diskFullFromWrite) return SQLITE_FULL;
    }
    const int rc = sys(f)->pMethods->xWrite(sys(f), data, amount, offset);
    if (dieAfter) killNow();
    return rc;
}
int fTruncate(sqlite3_file* f, sqlite3_int64 size) {
    const bool dieAfter = reach(Point::Truncate, nameOf(f));
    const int rc = sys(f)->pMethods->xTruncate(sys(f), size);
    if (dieAfter) killNow();
    return rc;
}
// A kill before the sync leaves the data written but not forced to disk; a kill after it comes
// once the system call has returned.
int fSync(sqlite3_file* f, int flags) {
    const bool dieAfter = reach(Point::Sync, nameOf(f));
    const int rc = sys(f)->pMethods->xSync(sys(f), flags);
    if (dieAfter) killNow();
    return rc;
}
int fFileSize(sqlite3_file* f, sqlite3_int64* size) { return sys(f)->pMethods->xFileSize(sys(f), size); }
int fLock(sqlite3_file* f, int level) { return sys(f)->pMethods->xLock(sys(f), level); }
int fUnlock(sqlite3_file* f, int level) { return sys(f)->pMethods->xUnlock(sys(f), level); }
int fCheckReservedLock(sqlite3_file* f, int* out) { return sys(f)->pMethods->xCheckReservedLock(sys(f), out); }
int fFileControl(sqlite3_file* f, int op, void* arg) { return sys(f)->pMethods->xFileControl(sys(f), op, arg); }
int fSectorSize(sqlite3_file* f) { return sys(f)->pMethods->xSectorSize(sys(f)); }
int fDeviceCharacteristics(sqlite3_file* f) { return sys(f)->pMethods->xDeviceCharacteristics(sys(f)); }
int fShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return sys(f)->pMethods->xShmMap(sys(f), region, size, extend, out);
}
int fShmLock(sqlite3_file* f, int offset, int n, int flags) { return sys(f)->pMethods->xShmLock(sys(f), offset, n, flags); }
void fShmBarrier(sqlite3_file* f) { sys(f)->pMethods->xShmBarrier(sys(f)); }
int fShmUnmap(sqlite3_file* f, int deleteFlag) { return sys(f)->pMethods->xShmUnmap(sys(f), deleteFlag); }
int fFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return sys(f)->pMethods->xFetch(sys(f), offset, amount, out);
}
int fUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) { return sys(f)->pMethods->xUnfetch(sys(f), offset, page); }

// Version 3 like the system layer's own files; the shared-memory and fetch calls are only
// made when the system file offers them (checked in open).
const sqlite3_io_methods kMethods = {3,
                                     fClose,
                                     fRead,
                                     fWrite,
                                     fTruncate,
                                     fSync,
                                     fFileSize,
                                     fLock,
                                     fUnlock,
                                     fCheckReservedLock,
                                     fFileControl,
                                     fSectorSize,
                                     fDeviceCharacteristics,
                                     fShmMap,
                                     fShmLock,
                                     fShmBarrier,
                                     fShmUnmap,
                                     fFetch,
                                     fUnfetch};

// -------------------------------------------------------------------------------- the layer

int vOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = reinterpret_cast<FaultFile*>(file);
    // SQLite calls xClose after a failed open if this is set, so it stays null until there is a
    // system file to close.
    self->base.pMethods = nullptr;
    self->name = name;
    // The system's file lives in the same block, straight after the wrapper; faultLayer() asks for
    // enough room for both.
    self->system = reinterpret_cast<sqlite3_file*>(self + 1);
    FaultPlan* plan = gPlan;
    // Only creating a missing named file is refused. Existing files still open, and so do unnamed
    // temporary ones.
    if (plan && plan->readOnlyFolder && name && (flags & SQLITE_OPEN_CREATE) && !exists(name)) return SQLITE_CANTOPEN;
    // Limited to the main database, so a -wal or journal opens as usual. CREATE is removed along
    // with READWRITE, because SQLite allows it only together with READWRITE.
    if (plan && plan->readOnlyFile && name && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE) && exists(name))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = gSystem->xOpen(gSystem, name, self->system, flags, outFlags);
    // Tests the method table and not rc: a failed open that still set it needs closing, and SQLite
    // does that through our xClose.
    if (self->system->pMethods) {
        if (self->system->pMethods->iVersion < 3) {  // never so for the unix layer; refuse rather than guess
            self->system->pMethods->xClose(self->system);
            return SQLITE_CANTOPEN;
        }
        self->base.pMethods = &kMethods;
    }
    return rc;
}

int vDelete(sqlite3_vfs*, const char* name, int syncDir) {
    // Answers before reach(), so a refused delete is neither counted nor traced: nothing changed
    // on disk.
    if (gPlan && gPlan->readOnlyFolder) return SQLITE_IOERR_DELETE;
    const bool dieAfter = reach(Point::Delete, name);
    const int rc = gSystem->xDelete(gSystem, name, syncDir);
    if (dieAfter) killNow();
    return rc;
}

int vAccess(sqlite3_vfs*, const char* name, int flags, int* out) { return gSystem->xAccess(gSystem, name, flags, out); }
int vFullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return gSystem->xFullPathname(gSystem, name, n, out); }
void* vDlOpen(sqlite3_vfs*, const char* name) { return gSystem->xDlOpen(gSystem, name); }
void vDlError(sqlite3_vfs*, int n, char* out) { gSystem->xDlError(gSystem, n, out); }
void (*vDlSym(sqlite3_vfs*, void* lib, const char* symbol))(void) { return gSystem->xDlSym(gSystem, lib, symbol); }
void vDlClose(sqlite3_vfs*, void* lib) { gSystem->xDlClose(gSystem, lib); }
int vRandomness(sqlite3_vfs*, int n, char* out) { return gSystem->xRandomness(gSystem, n, out); }
int vSleep(sqlite3_vfs*, int micro) { return gSystem->xSleep(gSystem, micro); }
int vCurrentTime(sqlite3_vfs*, double* out) { return gSystem->xCurrentTime(gSystem, out); }
int vGetLastError(sqlite3_vfs*, int n, char* out) { return gSystem->xGetLastError(gSystem, n, out); }
int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gSystem->xCurrentTimeInt64(gSystem, out); }

// Built on first use from gSystem's sizes, so gSystem must be set by then. It is static because
// SQLite keeps the pointer in its list of layers.
sqlite3_vfs& faultLayer() {
    static sqlite3_vfs layer = [] {
        sqlite3_vfs v{};
        // Version 2 is the one that adds xCurrentTimeInt64; the system-call hooks of version 3 are
        // not offered.
        v.iVersion = 2;
        // SQLite allocates this many bytes per open file: the wrapper plus whatever the system
        // layer needs behind it.
        v.szOsFile = static_cast<int>(sizeof(FaultFile)) + gSystem->szOsFile;
        v.mxPathname = gSystem->mxPathname;
        v.zName = "zampira-faults";
        v.xOpen = vOpen;
        v.xDelete = vDelete;
        v.xAccess = vAccess;
        v.xFullPathname = vFullPathname;
        v.xDlOpen = vDlOpen;
        v.xDlError = vDlError;
        v.xDlSym = vDlSym;
        v.xDlClose = vDlClose;
        v.xRandomness = vRandomness;
        v.xSleep = vSleep;
        v.xCurrentTime = vCurrentTime;
        v.xGetLastError = vGetLastError;
        v.xCurrentTimeInt64 = vCurrentTimeInt64;
        return v;
    }();
    return layer;
}

// Accepts the prefix followed by a whole number above zero. "kill-at=12" gives 12, while
// "kill-at=", "kill-at=0" and "kill-at=5x" are refused. `out` may be overwritten even when the
// result is false.
bool numberAfter(const std::string& item, const char* prefix, long& out) {
    const std::size_t n = std::strlen(prefix);
    if (item.compare(0, n, prefix) != 0) return false;
    char* end = nullptr;
    out = std::strtol(item.c_str() + n, &end, 10);
    return end && *end == '\0' && out > 0;
}

}  // namespace

void install(FaultPlan* plan) {
    if (!gSystem) {
        sqlite3_initialize();
        // Looked up once, before our layer is registered. A later lookup of the default could
        // return our own layer, and its calls would then forward to themselves without end.
        gSystem = sqlite3_vfs_find(nullptr);
    }
    // Set before the layer becomes the default, so the first file opened through it already sees
    // the plan.
    gPlan = plan;
    if (plan) {
        sqlite3_vfs_register(&faultLayer(), 1);
    } else {
        sqlite3_vfs_unregister(&faultLayer());
        // Registering a known layer again only moves it to the front, which makes the system's
        // layer the default once more.
        sqlite3_vfs_register(gSystem, 1);
    }
}

// Items are applied from left to right, so a later kill item replaces an earlier one. Faults
// already applied stay in the plan when a later item is refused.
std::string parsePlan(const std::string& text, FaultPlan& plan) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        long n = 0;
        // Skips empty items, so an empty text, a doubled comma or a trailing comma is accepted.
        if (item.empty()) {
        } else if (numberAfter(item, "kill-at=", n)) {
            plan.killAtEvent = n;
            plan.killAfterTheCall = false;
        } else if (numberAfter(item, "kill-after=", n)) {
            plan.killAtEvent = n;
            plan.killAfterTheCall = true;
        } else if (item == "read-only-folder") {
            plan.readOnlyFolder = true;
        } else if (item == "read-only-file") {
            plan.readOnlyFile = true;
        } else if (item == "disk-full") {
            // The same as disk-full-from=1: the first write already fails.
            plan.diskFullFromWrite = 1;
        } else if (numberAfter(item, "disk-full-from=", n)) {
            plan.diskFullFromWrite = n;
        } else {
            return "unknown save fault \"" + item +
                   "\" (expected kill-at=N, kill-after=N, read-only-folder, read-only-file, disk-full, disk-full-from=N)";
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return {};
}

std::string installFromEnvironment() {
    const char* faults = std::getenv("ZAMPIRA_SAVE_FAULTS");
    const char* trace = std::getenv("ZAMPIRA_SAVE_TRACE");
    // A variable that is set but empty counts as unset. With neither given, SQLite's default layer
    // is left alone.
    if ((!faults || !*faults) && (!trace || !*trace)) return {};
    static FaultPlan plan;  // lives as long as the process
    if (faults)
        if (std::string why = parsePlan(faults, plan); !why.empty()) return why;
    if (trace && *trace) {
        // Appends, so successive runs can share one trace; numbering starts again at 1 in each
        // process. A trace without faults just numbers the points, which gives the N values to use
        // with kill-at or kill-after.
        plan.traceFd = ::open(trace, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (plan.traceFd < 0) return std::string("cannot open the save trace ") + trace + ": " + std::strerror(errno);
    }
    // Reached only once the faults are parsed and the trace is open, so an error leaves SQLite's
    // default layer as it was.
    install(&plan);
    return {};
}

}  // namespace savefaults
