#include "Infraestructure/Database/DBConnection.h"

#include <mutex>

#include "Infraestructure/Database/SaveRecovery.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "engine/compat/Std.h"
#include "engine/core/Platform.h"

namespace Infraestructure::Database {
namespace {
motor::compat::AtomicSharedPtr<DocumentStore>& handle() {
    static motor::compat::AtomicSharedPtr<DocumentStore> database;
    return database;
}
std::mutex& openLock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

std::shared_ptr<DocumentStore> DBConnection::Database() {
    // Test, lock, test again: once open, readers never take the lock.
    if (auto open = handle().load(std::memory_order_acquire)) return open;
    const std::lock_guard<std::mutex> guard(openLock());
    if (auto open = handle().load(std::memory_order_acquire)) return open;

    // The platform's data folder is expected to exist; on a first run it may not yet.
    motor::DataFolder::ensureExists();
    const auto path = motor::DataFolder::path() / kFileName;
    Helpers::Logger::Info("Database path: " + path.string());
    // Never fails: a damaged save is recovered, an unwritable one is played in memory; the
    // player is told either way (SaveStatus).
    auto opened = OpenSaveWithRecovery(motor::DataFolder::path(), kFileName);
    handle().store(opened, std::memory_order_release);
    return opened;
}

void DBConnection::CloseConnection() {
    const std::lock_guard<std::mutex> guard(openLock());
    if (handle().exchange(nullptr)) Helpers::Logger::Info("Database connection closed.");
}

}  // namespace Infraestructure::Database
