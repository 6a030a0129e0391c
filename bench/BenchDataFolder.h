/*
 * Gives the process its own temporary directory, sets it as the engine's data folder, and on
 * destruction closes the database and deletes the directory.
 */
#pragma once
// A data folder of the benchmark's own for its save database, removed at the end.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Infraestructure/Database/DBConnection.h"
#include "engine/core/Platform.h"

struct BenchDataFolder {
    std::filesystem::path data;
    explicit BenchDataFolder(const std::string& name)
        : data(std::filesystem::temp_directory_path() / ("zampira-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(data);
        motor::DataFolder::setPath(data);
    }
    ~BenchDataFolder() {
        // Closed first, so no connection still holds files in the folder being deleted.
        Infraestructure::Database::DBConnection::CloseConnection();
        // With an error code, a failed removal is ignored instead of thrown from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;
};
