/*
 * Opens the save and, when that fails, picks the way on by the kind of DatabaseError. Damage leads
 * through recover: the file is renamed aside, the backup is copied into its place, and a new save
 * is opened if that yields nothing. Any other failure, or a step of the recovery that cannot be
 * done, ends in a store held in memory. Each fallback records its outcome in SaveStatus, which
 * WriteSaveBackup later consults before it replaces the backup.
 */
#include "Infraestructure/Database/SaveRecovery.h"

#include <sys/stat.h>

#include <ctime>

#include "Infraestructure/Database/SaveStatus.h"
#include "Infraestructure/Helpers/Logger/Logger.h"
#include "engine/core/Platform.h"

namespace Infraestructure::Database {
namespace fs = std::filesystem;
using Helpers::Logger;

namespace {

fs::path withSuffix(fs::path file, const char* suffix) {
    file += suffix;
    return file;
}

// Asks about the name itself, not what a link points to, so a dangling symlink counts as present.
// An error reads as absent instead of throwing.
bool present(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

// "ZampiraDB.dañado-20261224-235510.db", or "-2", "-3"... so an older one is never overwritten.
fs::path damagedName(const fs::path& folder) {
    const std::string stamp = motor::localTimeText("%Y%m%d-%H%M%S");
    fs::path candidate = folder / ("ZampiraDB.dañado-" + stamp + ".db");
    // The -wal name is tested too: a leftover log without its database would otherwise be
    // overwritten by the rename, or end up beside the wrong file.
    for (int n = 2; present(candidate) || present(withSuffix(candidate, "-wal")); ++n)
        candidate = folder / ("ZampiraDB.dañado-" + stamp + "-" + std::to_string(n) + ".db");
    return candidate;
}

// Renames are atomic within the folder: the damaged bytes are never copied or rewritten.
bool moveAside(const fs::path& save, const fs::path& aside, std::string& why) {
    std::error_code ec;
    fs::rename(save, aside, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    // SQLite looks for these beside the database by name. Left behind, the old log would sit next
    // to whichever save is opened here next, and the damaged file would lose the commits still
    // held only in its log.
    for (const char* companion : {"-wal", "-shm"})
        if (present(withSuffix(save, companion))) fs::rename(withSuffix(save, companion), withSuffix(aside, companion), ec);
    return true;
}

std::string modifiedText(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return "una fecha desconocida";
    std::tm local{};
    localtime_r(&info.st_mtime, &local);
    char text[64];
    std::strftime(text, sizeof text, "%d/%m/%Y a las %H:%M", &local);
    return text;
}

// The backup copied into the save's place (temporary name, then rename) and opened.
std::shared_ptr<DocumentStore> restoreBackup(const fs::path& backup, const fs::path& save) {
    if (!present(backup)) return nullptr;
    const fs::path restoring = withSuffix(save, ".restaurando");
    std::error_code ec;
    // A stale temporary from an interrupted restore is overwritten. The save's own name appears
    // only with the rename, so a copy cut short never passes for a save.
    fs::copy_file(backup, restoring, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(restoring, save, ec);
    if (ec) {
        fs::remove(restoring, ec);
        Logger::Error("No se pudo restaurar el respaldo " + backup.string() + ": " + ec.message());
        return nullptr;
    }
    try {
        return DocumentStore::Open(save);
    } catch (const DatabaseError& e) {
        Logger::Error(std::string("El respaldo también está dañado: ") + e.what());
        fs::remove(save, ec);  // only the copy: the backup itself stays as it was
        return nullptr;
    }
}

std::shared_ptr<DocumentStore> unsaved(const fs::path& save, const DatabaseError& why) {
    SaveStatus::noteFailure(why);
    return DocumentStore::OpenInMemory(save);
}

std::shared_ptr<DocumentStore> recover(const fs::path& folder, const fs::path& save, const DatabaseError& damage) {
    const fs::path aside = damagedName(folder);
    std::string why;
    // With the damaged file still in place, nothing may be restored or created under its name, so
    // play continues in memory. The error is built as Unwritable because the move, not the damage,
    // is what failed.
    if (!moveAside(save, aside, why))
        return unsaved(
            save, DatabaseError(save.string() + ": the damaged save cannot be moved aside: " + why, DatabaseFailure::Unwritable));
    Logger::Warning(std::string("La partida guardada estaba dañada (") + damage.what() + "); se guardó aparte como " +
                    aside.filename().string());
    const fs::path backup = folder / kBackupFileName;
    // When there is no backup this holds the unknown-date text, which goes unused because
    // restoreBackup then returns null.
    const std::string backupDate = modifiedText(backup);
    if (auto restored = restoreBackup(backup, save)) {
        SaveStatus::set({SaveCondition::Recovered,
                         "Tu partida guardada estaba dañada: se recuperó tu progreso del respaldo del " + backupDate +
                             ". El archivo dañado quedó guardado como " + aside.filename().string() + ".",
                         damage.what()});
        return restored;
    }
    // The damaged file no longer holds this name, so Open creates an empty save here.
    try {
        auto fresh = DocumentStore::Open(save);
        SaveStatus::set({SaveCondition::StartedAfresh,
                         "Tu partida guardada estaba dañada y no había respaldo: empiezas una partida nueva. "
                         "El archivo dañado quedó guardado como " +
                             aside.filename().string() + ".",
                         damage.what()});
        return fresh;
    } catch (const DatabaseError& e) {
        return unsaved(save, e);
    }
}

}  // namespace

std::shared_ptr<DocumentStore> OpenSaveWithRecovery(const fs::path& folder, const char* fileName) {
    const fs::path save = folder / fileName;
    try {
        return DocumentStore::Open(save);
    } catch (const DatabaseError& e) {
        // Only damage justifies moving the file. After any other failure its contents may be
        // perfectly good, so it stays where it is.
        if (e.kind() == DatabaseFailure::Damaged) return recover(folder, save, e);
        return unsaved(save, e);
    }
}

void WriteSaveBackup(DocumentStore& store) {
    // Once saving has failed, the stored file may lack progress made since, so the previous backup
    // is kept.
    if (store.inMemory() || SaveStatus::current().condition == SaveCondition::NotSaving) return;
    try {
        store.BackupTo(store.file().parent_path() / kBackupFileName);
    } catch (const DatabaseError& e) {
        Logger::Warning(std::string("No se pudo escribir el respaldo de la partida: ") + e.what());
    }
}

}  // namespace Infraestructure::Database
