#pragma once
// A file layer under SQLite for tests and the crash test: it passes every call on to the
// system's own layer and, as its plan says, kills the process at the N-th write or sync of any
// save file, or answers as a read-only folder, a read-only file or a full disk would. Installed
// as SQLite's default, so the game's save code runs unchanged above it.
//
// What counts as a write or sync point: xWrite, xSync, xTruncate and xDelete, on any file
// SQLite opens (the save, its -wal, the backup being written). These are the
// calls after which the bytes on disk differ, so a kill just before or just after each one
// covers every state a killed game can leave behind.
#include <atomic>
#include <string>

namespace savefaults {

struct FaultPlan {
    // Kill (SIGKILL) at this write or sync point, counted from 1; 0 never kills.
    long killAtEvent = 0;
    bool killAfterTheCall = false;  // the call reaches the disk first, then the kill
    // A folder that lets no file be made or removed: opening a missing file to create it fails
    // (SQLITE_CANTOPEN, as for EACCES) and so does deleting one.
    bool readOnlyFolder = false;
    // The save file may only be read: the system layer opens it read-only, as it does for a file
    // without write permission.
    bool readOnlyFile = false;
    // Writes from this one on (counted from 1) fail with SQLITE_FULL, as for ENOSPC; 0 never.
    long diskFullFromWrite = 0;
    // When >= 0, every point is written here as "N write|sync|truncate|delete FILE" before the
    // call, with write(2), so the line survives the kill.
    int traceFd = -1;

    std::atomic<long> events{0};
    std::atomic<long> writes{0};
};

// Makes the fault layer SQLite's default for every connection opened from now on. The plan
// must outlive those connections; install(nullptr) restores the system's layer.
void install(FaultPlan* plan);

// The plan from the environment, for whole game runs:
//   ZAMPIRA_SAVE_FAULTS = kill-at=N | kill-after=N | read-only-folder | read-only-file |
//                         disk-full | disk-full-from=N      (several, comma-separated)
//   ZAMPIRA_SAVE_TRACE  = a file to append the points to
// Returns an empty text when installed or nothing was asked, else what is wrong with it.
std::string installFromEnvironment();

// Parses the ZAMPIRA_SAVE_FAULTS text into `plan`; the reason when it cannot.
std::string parsePlan(const std::string& text, FaultPlan& plan);

}  // namespace savefaults
