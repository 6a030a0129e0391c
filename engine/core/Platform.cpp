/*
 * Resolves the data and content folders on first use and keeps each in a function-local static, so
 * later calls return the same object until a setter or reset changes it. The file helpers work on
 * whatever path they are given and report failure through an error text or a false result, not
 * exceptions of their own.
 */
#include "engine/core/Platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <unistd.h>

#include "engine/core/Log.h"

namespace motor {
namespace fs = std::filesystem;

namespace {
std::optional<fs::path>& explicitData() {
    static std::optional<fs::path> p;
    return p;
}
fs::path& resolvedData() {
    static fs::path p;
    return p;
}
fs::path defaultDataFolder() {
    // A variable that is set but empty counts as unset, and the next choice is tried.
    if (const char* env = std::getenv("ZAMPIRA_DATA_DIR"); env && *env) return fs::path(env);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "zampira";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/zampira";
    return fs::current_path() / "zampira-data";
}
fs::path& contentPath() {
    static fs::path p;
    return p;
}
}  // namespace

const fs::path& DataFolder::path() {
    auto& p = resolvedData();
    if (p.empty()) p = explicitData() ? *explicitData() : defaultDataFolder();
    return p;
}

void DataFolder::setPath(fs::path folder) {
    explicitData() = std::move(folder);
    // Replaces a folder already resolved too, so the change holds even after path() was called.
    resolvedData() = *explicitData();
}

void DataFolder::reset() {
    explicitData().reset();
    // The empty path makes the next path() read the environment again.
    resolvedData().clear();
}

bool DataFolder::ensureExists() {
    std::error_code ec;
    fs::create_directories(path(), ec);
    if (ec) {
        Log::error("Cannot create the data folder " + path().string() + ": " + ec.message());
        return false;
    }
    return true;
}

const fs::path& ContentFolder::path() {
    auto& p = contentPath();
    if (p.empty()) {
        if (const char* env = std::getenv("ZAMPIRA_CONTENT_DIR"); env && *env)
            p = env;
        else
            p = ZAMPIRA_DEFAULT_CONTENT_DIR;
    }
    return p;
}

void ContentFolder::setPath(fs::path folder) { contentPath() = std::move(folder); }

std::string appendTextToFile(const fs::path& file, std::string_view text) {
    std::FILE* f = std::fopen(file.c_str(), "ab");
    if (!f) return std::strerror(errno);
    const std::size_t written = std::fwrite(text.data(), 1, text.size(), f);
    // Taken before fclose, which may overwrite errno.
    const int savedErrno = errno;
    // Buffered text may reach the file only here, so a failed close counts as a failed append.
    const bool closed = std::fclose(f) == 0;
    if (written != text.size()) return std::strerror(savedErrno);
    if (!closed) return std::strerror(errno);
    return {};
}

std::string writeFileAtomically(const fs::path& file, std::string_view text) {
    fs::path tmp = file;
    // Beside the target, so the rename stays within one folder and replaces the old file in one
    // step.
    tmp += ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return std::strerror(errno);
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The contents must be on disk before the rename gives them the real name.
    ok = ok && std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    const int savedErrno = errno;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        std::remove(tmp.c_str());
        // When errno was still 0 before the close, EIO stands in, so the text returned does not
        // read as success.
        return std::strerror(savedErrno ? savedErrno : EIO);
    }
    if (std::rename(tmp.c_str(), file.c_str()) != 0) {
        const int e = errno;
        std::remove(tmp.c_str());
        return std::strerror(e);
    }
    return {};
}

bool readTextFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    // On failure `out` keeps what it held.
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

std::string localTimeText(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    // A result that does not fit in 64 bytes with its terminator gives n = 0, hence an empty
    // string.
    const std::size_t n = std::strftime(buf, sizeof buf, format, &local);
    return std::string(buf, n);
}

}  // namespace motor
