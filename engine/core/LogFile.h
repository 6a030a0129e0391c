#pragma once
// A log file in the data folder, kept open: lines are gathered in memory and written in one go,
// with the console's echo when stderr is not a terminal (Log.h), at the end of the first frame
// (World::step) by which the oldest of them has waited kWriteOutDelay, when the gathered lines
// pass 64 KB, at exit, when the program terminates on an uncaught exception and when it
// crashes. So a window shows and stores its lines within a fraction of a second, a headless
// level that runs in milliseconds writes them in a handful of calls, nothing but a kill loses
// a line (and an error line goes out at once) and a line costs no open, write and close of its
// own. Once the file passes its size limit (5 MB) it is renamed with ".1" before its extension
// ("game_log.txt" -> "game_log.1.txt", replacing the older one) and a new one starts: a file
// is never truncated in place.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace motor {

class LogFile {
public:
    static constexpr std::size_t kRotateBytes = std::size_t{5} << 20;
    static constexpr std::size_t kGatherBytes = std::size_t{64} << 10;
    // How long a line may wait for its frame's end to write it out: a player does not see a
    // tenth of a second, and a level played headless in milliseconds waits for its exit.
    static constexpr std::chrono::milliseconds kWriteOutDelay{100};

    // `fileName` in the data folder (followed as it changes, so each test's folder gets its own
    // file). A failure to write it goes to the engine's error log as `failurePrefix`, the
    // file's path and the reason.
    LogFile(std::string fileName, std::string failurePrefix);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Gathers one line (with its own line feed); `writeNow` writes it out at once with the
    // lines before it (an error, which is what tells why if the game goes down next). False,
    // with one engine error line, when the file cannot be opened: the line is dropped and the
    // next one tries again.
    bool append(std::string_view line, bool writeNow = false);
    // Writes out what is gathered, then renames the file when it has grown past the limit.
    void flush();
    // Writes out and lets the file go.
    void close();

    // The size past which the file is renamed (tests use a small one).
    void setRotateBytes(std::size_t bytes);
    // The data folder's file, whether or not it is open yet.
    std::filesystem::path path() const;
    // The name the full file is renamed to: "game_log.txt" -> "game_log.1.txt".
    std::filesystem::path olderPath() const;

    // Writes out every log file of the process and the console's gathered echo: exit and
    // terminate call this, and the end of a frame once the oldest line has waited enough.
    static void flushAll();
    // The end of a frame (World::step): cheap when nothing waits; the clock is read at the
    // 1st, 2nd, 4th, 8th... frame end a line has waited for, so a line waits at most about
    // twice kWriteOutDelay or one frame, whichever is longer.
    static void endOfFrame();
    // Tests: another delay (zero writes out at the next frame end).
    static void setWriteOutDelay(std::chrono::nanoseconds delay);
    // What a crash's signal handler calls: writes out what every output has gathered, with no
    // lock and no allocation.
    static void writeOutOnCrash() noexcept;
    // An output (a file or the console's echo) gathered a line. False once the process is
    // exiting: no frame will end to write it out, so the caller writes it at once.
    static bool noteGathered();

private:
    bool openLocked();
    void writeOutLocked();
    void closeLocked();
    void fail(const std::string& why);

    const std::string fileName_, failurePrefix_;
    mutable std::mutex mutex_;
    int fd_ = -1;
    std::filesystem::path folder_;  // the data folder the open file is in
    std::string gathered_;
    std::size_t size_ = 0;  // bytes already in the file
    std::size_t rotateBytes_ = kRotateBytes;
    bool keepGrowing_ = false;  // the rename failed once: not tried again this run
};

}  // namespace motor
