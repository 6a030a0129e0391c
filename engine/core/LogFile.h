#pragma once
// A log file in the data folder, kept open: lines are gathered in memory and written in one go
// at the end of every frame (World::step), when the gathered lines pass 64 KB, at exit and
// when the program terminates on an uncaught exception, so a normal stop loses no line and a
// line costs no open, write and close of its own. Once the file passes its size limit (5 MB)
// it is renamed with ".1" before its extension ("game_log.txt" -> "game_log.1.txt", replacing
// the older one) and a new one starts: a file is never truncated in place.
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

    // `fileName` in the data folder (followed as it changes, so each test's folder gets its own
    // file). A failure to write it goes to the engine's error log as `failurePrefix`, the
    // file's path and the reason.
    LogFile(std::string fileName, std::string failurePrefix);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Gathers one line (with its own line feed). False, with one engine error line, when the
    // file cannot be opened: the line is dropped and the next one tries again.
    bool append(std::string_view line);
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

    // Every log file of the process: the end of a frame, exit and terminate call this.
    static void flushAll();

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
