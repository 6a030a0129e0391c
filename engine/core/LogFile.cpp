#include "engine/core/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

namespace motor {
namespace fs = std::filesystem;

namespace {
struct OpenLogFiles {
    std::mutex mutex;
    std::vector<LogFile*> files;
};
// The registry once made, for a crash's handler (which must not be the one to make it: that
// would take the heap's lock, which a crash inside malloc still holds).
std::atomic<OpenLogFiles*> g_madeFiles{nullptr};
OpenLogFiles& openLogFiles() {
    static auto* files = [] {  // outlives every static that may log at exit
        auto* made = new OpenLogFiles;
        g_madeFiles.store(made);
        return made;
    }();
    return *files;
}

// Set once the process is exiting: from then on a line is written as soon as it is logged,
// since no frame will end to write it.
std::atomic<bool> g_exiting{false};
// Some output gathered a line since the last flushAll: most frames log nothing and end without
// taking a lock.
std::atomic<bool> g_gathered{false};
// When the oldest line not yet written was gathered (steady clock), and how many frames have
// ended since: the clock is read only at the 1st, 2nd, 4th, 8th... of those frame ends.
std::atomic<std::int64_t> g_oldestAt{0};
std::atomic<std::uint32_t> g_framesWaited{0};
std::atomic<std::int64_t> g_writeOutDelay{std::chrono::nanoseconds(LogFile::kWriteOutDelay).count()};
std::terminate_handler g_previousTerminate = nullptr;

std::int64_t steadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void flushAtExit() {
    g_exiting = true;
    LogFile::flushAll();
}

// An uncaught exception ends the program without running exit's handlers: what was logged up
// to it is what tells why, so it is written before the program goes.
[[noreturn]] void flushThenTerminate() {
    g_exiting = true;
    LogFile::flushAll();
    if (g_previousTerminate) g_previousTerminate();
    std::abort();
}

#if !defined(__EMSCRIPTEN__)
// A crash (a bad pointer, an abort) runs no exit handler either, and the lines just before it
// are the ones that tell what happened: a signal handler writes out what is gathered, with
// plain writes and no lock (the crashing code may hold one), then hands the signal on to
// whoever had it before (the default ends the program with its core, a sanitizer reports).
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
struct sigaction g_previousCrash[std::size(kCrashSignals)];

void handOnCrash(int signal, siginfo_t* info, void*) {
    LogFile::writeOutOnCrash();
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        if (kCrashSignals[i] == signal) sigaction(signal, &g_previousCrash[i], nullptr);
    // A fault comes again as the handler returns, now to the earlier handler with its own
    // address; a signal that was sent (abort, kill) is sent once more.
    if (info == nullptr || info->si_code <= 0) ::raise(signal);
}

void watchCrashes() {
    struct sigaction action {};
    action.sa_sigaction = handOnCrash;
    // On the stack a sanitizer keeps for signals, when there is one: a stack that overflowed
    // has no room left to run a handler on.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) sigaction(kCrashSignals[i], &action, &g_previousCrash[i]);
}
#else
void watchCrashes() {}
#endif

void watchExit() {
    static const bool watching = [] {
        std::atexit(flushAtExit);
        g_previousTerminate = std::set_terminate(flushThenTerminate);
        watchCrashes();
        return true;
    }();
    (void)watching;
}

std::string reasonOf(int error) { return std::strerror(error); }

fs::path olderOf(const fs::path& file) { return file.parent_path() / (file.stem().string() + ".1" + file.extension().string()); }
}  // namespace

LogFile::LogFile(std::string fileName, std::string failurePrefix)
    : fileName_(std::move(fileName)), failurePrefix_(std::move(failurePrefix)) {
    gathered_.reserve(kGatherBytes);
    watchExit();
    auto& registry = openLogFiles();
    const std::lock_guard lock(registry.mutex);
    registry.files.push_back(this);
}

LogFile::~LogFile() {
    {
        auto& registry = openLogFiles();
        const std::lock_guard lock(registry.mutex);
        std::erase(registry.files, this);
    }
    close();
}

bool LogFile::noteGathered() {
    watchExit();
    if (!g_gathered.exchange(true)) {
        g_oldestAt.store(steadyNow(), std::memory_order_relaxed);
        g_framesWaited.store(0, std::memory_order_relaxed);
    }
    return !g_exiting.load(std::memory_order_relaxed);
}

void LogFile::endOfFrame() {
    if (!g_gathered.load(std::memory_order_relaxed)) return;
    // Plain load and store, not an increment: a count off by one on a race only moves the
    // clock's next reading.
    const std::uint32_t waited = g_framesWaited.load(std::memory_order_relaxed) + 1;
    g_framesWaited.store(waited, std::memory_order_relaxed);
    if ((waited & (waited - 1)) != 0) return;
    if (steadyNow() - g_oldestAt.load(std::memory_order_relaxed) < g_writeOutDelay.load(std::memory_order_relaxed)) return;
    flushAll();
}

void LogFile::writeOutOnCrash() noexcept {
    Log::flushConsoleOnCrash();
    const OpenLogFiles* registry = g_madeFiles.load();
    if (!registry) return;
    for (const LogFile* file : registry->files) {
        if (file->fd_ < 0) continue;
        const char* at = file->gathered_.data();
        std::size_t left = file->gathered_.size();
        while (left > 0) {
            const ssize_t n = ::write(file->fd_, at, left);
            if (n <= 0) break;
            at += n;
            left -= static_cast<std::size_t>(n);
        }
    }
}

void LogFile::setWriteOutDelay(std::chrono::nanoseconds delay) { g_writeOutDelay = delay.count(); }

void LogFile::flushAll() {
    if (!g_gathered.exchange(false)) return;
    auto& registry = openLogFiles();
    // try_lock: terminate may come while this very thread holds a lock; better to lose the
    // last lines than to hang the dying program.
    const bool console = Log::tryFlushConsole();
    std::unique_lock lock(registry.mutex, std::try_to_lock);
    if (lock.owns_lock())
        for (LogFile* file : registry.files) file->flush();
    if (!console || !lock.owns_lock()) g_gathered = true;  // what was left goes at a later frame's end or at exit
}

fs::path LogFile::path() const {
    const std::lock_guard lock(mutex_);
    return (fd_ >= 0 ? folder_ : DataFolder::path()) / fileName_;
}

fs::path LogFile::olderPath() const { return olderOf(path()); }

void LogFile::setRotateBytes(std::size_t bytes) {
    const std::lock_guard lock(mutex_);
    rotateBytes_ = bytes;
}

bool LogFile::append(std::string_view line, bool writeNow) {
    const std::lock_guard lock(mutex_);
    // Compared as text, which allocates nothing; a new folder (a test's) gets its own file.
    if (fd_ >= 0 && DataFolder::path().native() != folder_.native()) closeLocked();
    if (fd_ < 0 && !openLocked()) return false;
    gathered_.append(line);
    if (!noteGathered() || writeNow || gathered_.size() >= kGatherBytes) writeOutLocked();
    return true;
}

void LogFile::flush() {
    const std::lock_guard lock(mutex_);
    writeOutLocked();
}

void LogFile::close() {
    const std::lock_guard lock(mutex_);
    closeLocked();
}

bool LogFile::openLocked() {
    folder_ = DataFolder::path();
    const fs::path file = folder_ / fileName_;
    fd_ = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        fail(reasonOf(errno));
        return false;
    }
    struct stat info {};
    size_ = ::fstat(fd_, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
    return true;
}

void LogFile::writeOutLocked() {
    if (fd_ < 0 || gathered_.empty()) return;
    std::size_t done = 0;
    while (done < gathered_.size()) {
        const ssize_t n = ::write(fd_, gathered_.data() + done, gathered_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fail(reasonOf(n < 0 ? errno : EIO));
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    size_ += done;
    gathered_.clear();  // keeps its room for the next frame's lines
    if (size_ <= rotateBytes_ || keepGrowing_) return;
    // Renamed whole; the next line starts a new file.
    const fs::path file = folder_ / fileName_, older = olderOf(file);
    ::close(fd_);
    fd_ = -1;
    std::error_code ec;
    fs::rename(file, older, ec);  // replaces the older one
    if (!ec) return;
    // Said once; the file then grows on for this run rather than failing every frame.
    keepGrowing_ = true;
    fail("cannot be renamed to " + older.string() + ": " + ec.message());
}

void LogFile::closeLocked() {
    writeOutLocked();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void LogFile::fail(const std::string& why) { Log::error(failurePrefix_ + (folder_ / fileName_).string() + ": " + why); }

}  // namespace motor
