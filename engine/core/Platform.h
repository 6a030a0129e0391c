#pragma once
// What the platform gives besides scenes: the per-user data folder, appending text to a
// file, the local date and time, and the content folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace motor {

class DataFolder {
public:
    // The app's persistent folder. Chosen, in order: setPath (from --data-dir), the
    // environment variable ZAMPIRA_DATA_DIR, $XDG_DATA_HOME/zampira, ~/.local/share/zampira.
    static const std::filesystem::path& path();
    static void setPath(std::filesystem::path folder);
    // Creates the folder when missing; false (and an engine error line) when it cannot.
    static bool ensureExists();
    static void reset();  // forget an explicit choice (tests)
};

class ContentFolder {
public:
    // Authored content: setPath (from --content-dir), ZAMPIRA_CONTENT_DIR, or the source tree.
    static const std::filesystem::path& path();
    static void setPath(std::filesystem::path folder);
};

// Appends UTF-8 text to a file, creating it when missing. Returns an empty string on
// success, otherwise the reason the write failed.
std::string appendTextToFile(const std::filesystem::path& file, std::string_view text);

// Writes a whole file through a temporary file and a rename, so a crash never leaves it
// half written. Returns an empty string on success, otherwise the reason.
std::string writeFileAtomically(const std::filesystem::path& file, std::string_view text);

// Reads a whole file; false when it cannot be opened.
bool readTextFile(const std::filesystem::path& file, std::string& out);

// The local date and time formatted with strftime codes, e.g. "%Y-%m-%d %H:%M:%S".
std::string localTimeText(const char* format);

}  // namespace motor
