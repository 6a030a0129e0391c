#pragma once
// The one save-database connection of the process, shared by the repositories (their base
// class). It opens lazily, on the first read of Database(), under the one lock of the game.
#include <memory>

#include "Infraestructure/Database/DocumentStore.h"

namespace Infraestructure::Database {

class DBConnection {
public:
    static constexpr const char* kFileName = "ZampiraDB.db";

    // The shared connection, opened on first use from the data folder's "ZampiraDB.db".
    // It never throws: a damaged file is set aside and the backup restored, a file that cannot
    // be written is played from memory (SaveRecovery); SaveStatus tells what happened.
    static std::shared_ptr<DocumentStore> Database();
    // Closes the connection if one is open; a later Database() opens the file again. The game
    // never calls it.
    static void CloseConnection();

protected:
    DBConnection() = default;
};

}  // namespace Infraestructure::Database
