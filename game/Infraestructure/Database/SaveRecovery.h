#pragma once
// Opening the save so that play always goes on. A damaged file is moved aside, bytes kept, as
// "ZampiraDB.dañado-<date-time>.db" with its -wal and -shm, and the last good backup
// "ZampiraDB.respaldo.db" takes its place (or a new save starts when there is none). A save
// that cannot be written is left alone: the player's progress is read into memory and play
// goes on unsaved. Either way SaveStatus says what happened.
#include <filesystem>
#include <memory>

#include "Infraestructure/Database/DocumentStore.h"

namespace Infraestructure::Database {

constexpr const char* kBackupFileName = "ZampiraDB.respaldo.db";

// Opens `folder`/`fileName`; never throws.
std::shared_ptr<DocumentStore> OpenSaveWithRecovery(const std::filesystem::path& folder, const char* fileName);

// Writes the backup beside the save after a completed level; a failure is logged, never thrown
// (the results themselves are already stored).
void WriteSaveBackup(DocumentStore& store);

}  // namespace Infraestructure::Database
