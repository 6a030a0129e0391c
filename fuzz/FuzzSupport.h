#pragma once
// What every fuzz target shares: the engine and game types registered once, the log kept
// quiet and in memory, and a folder of the process's own where an input is written as the file
// the game would read, so the inputs go through the same file-reading path as content does.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "GameTypes.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"

namespace zampira_fuzz {

inline void registerOnce() {
    static const bool ready = [] {
        motor::registerEngineTypes();
        zampira::registerGameTypes();
        motor::Log::setEcho(false);
        return true;
    }();
    (void)ready;
}

// A content folder of this process (libFuzzer may run several processes at once).
// It goes when the process ends normally (libFuzzer's time limit, a corpus replayed to its end);
// a crashing input leaves it, with the file that crashed, to be looked at.
inline const std::filesystem::path& scratchFolder() {
    struct Folder {
        std::filesystem::path path;
        Folder() : path(std::filesystem::temp_directory_path() / ("zampira-fuzz-" + std::to_string(::getpid()))) {
            std::filesystem::remove_all(path);
            std::filesystem::create_directories(path);
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

// Writes the input as `relative` under the scratch folder and returns its path.
inline std::filesystem::path writeInput(const std::uint8_t* data, std::size_t size, const std::string& relative) {
    const auto file = scratchFolder() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

// The test kitchen's assets, which its scenes and templates name.
inline void loadKitchenAssets(motor::World& world) {
    world.assets().loadFolder(std::filesystem::path(ZAMPIRA_FUZZ_CONTENT) / "assets", &world.templates());
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace zampira_fuzz
