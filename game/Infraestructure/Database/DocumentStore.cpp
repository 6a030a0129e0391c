#include "Infraestructure/Database/DocumentStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <utility>

#include "Infraestructure/Database/DatabaseError.h"
#include "engine/compat/Browser.h"
#include "Infraestructure/Database/SaveStatus.h"

namespace Infraestructure::Database {
namespace fs = std::filesystem;

namespace {

std::string describe(const fs::path& file, std::string_view what, std::string_view reason) {
    std::string text = file.string();
    text += ": ";
    text += what;
    text += ": ";
    text += reason;
    return text;
}

// What an SQLite result code means for the save: damage is recovered from, a file or folder
// that refuses writes is left alone.
DatabaseFailure failureOf(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return DatabaseFailure::Damaged;
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_PERM:
        case SQLITE_AUTH: return DatabaseFailure::Unwritable;
        default: return DatabaseFailure::Other;
    }
}

// Table names go into SQL text (identifiers cannot be bound), so only plain names are allowed.
bool isPlainName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return !(name[0] >= '0' && name[0] <= '9');
}

// A key written into a LIKE pattern matches itself only: the escape character, % and _ are
// escaped, and the statement names '\' as its ESCAPE character.
std::string containsPattern(std::string_view text) {
    std::string pattern = "%";
    for (char c : text) {
        if (c == '\\' || c == '%' || c == '_') pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    return pattern;
}

// Only the first 100 bytes are read, so a refused file is never touched. An empty file is
// what SQLite itself makes a new database from, so it passes.
void checkHeader(const fs::path& file) {
    std::error_code ec;
    const auto status = fs::status(file, ec);
    if (ec || !fs::is_regular_file(status))
        throw DatabaseError(describe(file, "cannot open the save database", "it is not a regular file"),
                            DatabaseFailure::Damaged);
    const auto size = fs::file_size(file, ec);
    if (ec) throw DatabaseError(describe(file, "cannot open the save database", ec.message()));
    if (size == 0) return;

    static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    std::array<char, 100> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DatabaseError(describe(file, "cannot open the save database", "the file cannot be read"));
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    if (in.gcount() != static_cast<std::streamsize>(header.size()) || std::memcmp(header.data(), kMagic, sizeof kMagic) != 0)
        throw DatabaseError(describe(file, "cannot open the save database",
                                     "the file is not a save database (unknown header); it was left untouched"),
                            DatabaseFailure::Damaged);
}

class Connection {  // closes a half-opened connection on every early exit
public:
    explicit Connection(sqlite3* db) : db_(db) {}
    ~Connection() {
        if (db_) sqlite3_close_v2(db_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    sqlite3* get() const { return db_; }
    sqlite3* release() { return std::exchange(db_, nullptr); }

private:
    sqlite3* db_;
};

// A read that touches every page of a small save file: a damaged file fails here, before the
// first write.
void checkReadable(const fs::path& file, sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &stmt, nullptr) != SQLITE_OK)
        throw DatabaseError(describe(file, "the save database is damaged or not a database", sqlite3_errmsg(db)),
                            failureOf(sqlite3_extended_errcode(db)) == DatabaseFailure::Unwritable ? DatabaseFailure::Unwritable
                                                                                                   : DatabaseFailure::Damaged);
    const int rc = sqlite3_step(stmt);
    std::string verdict;
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt, 0);
        verdict = text ? reinterpret_cast<const char*>(text) : "";
    } else {
        verdict = sqlite3_errmsg(db);
    }
    const int code = sqlite3_extended_errcode(db);
    sqlite3_finalize(stmt);
    // A folder that does not let SQLite make its companion files is not damage.
    if (rc != SQLITE_ROW && failureOf(code) == DatabaseFailure::Unwritable)
        throw DatabaseError(describe(file, "cannot read the save database", verdict), DatabaseFailure::Unwritable);
    if (rc != SQLITE_ROW || verdict != "ok")
        throw DatabaseError(describe(file, "the save database is damaged or not a database", verdict), DatabaseFailure::Damaged);
}

// Removes a file this open made, and its companions, when they are still empty.
struct NewFileGuard {
    const fs::path* file;
    explicit NewFileGuard(const fs::path* made) : file(made) {}
    NewFileGuard(const NewFileGuard&) = delete;
    NewFileGuard& operator=(const NewFileGuard&) = delete;
    ~NewFileGuard() {
        if (!file) return;
        for (const char* suffix : {"-wal", "-shm", ""}) {
            fs::path made = *file;
            made += suffix;
            std::error_code ec;
            if (fs::is_regular_file(made, ec) && fs::file_size(made, ec) == 0 && !ec) fs::remove(made, ec);
        }
    }
};

// The save at `name` copied whole into `db`; false (and `db` left empty) when it cannot be read.
bool copySaveInto(sqlite3* db, const char* name, int flags) {
    sqlite3* source = nullptr;
    bool copied = false;
    if (sqlite3_open_v2(name, &source, flags, nullptr) == SQLITE_OK) {
        if (sqlite3_backup* copy = sqlite3_backup_init(db, "main", source, "main")) {
            copied = sqlite3_backup_step(copy, -1) == SQLITE_DONE;
            sqlite3_backup_finish(copy);
        }
    }
    sqlite3_close_v2(source);
    if (!copied) {
        // A half-copied save is no save: start the memory one empty.
        sqlite3_exec(db, "PRAGMA writable_schema=RESET", nullptr, nullptr, nullptr);
        for (const char* table : {"Player", "RegionLevel", "Upgrade"})
            sqlite3_exec(db, (std::string("DROP TABLE IF EXISTS \"") + table + "\"").c_str(), nullptr, nullptr, nullptr);
    }
    return copied;
}

// "file:/path?immutable=1", the path's bytes other than letters, digits and "/-._~" escaped.
std::string immutableUri(const fs::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

// ---------------------------------------------------------------------------- DocumentStore

std::shared_ptr<DocumentStore> DocumentStore::Open(const fs::path& file) {
    std::error_code ec;
    const bool exists = fs::exists(fs::symlink_status(file, ec)) && !ec;
    if (exists) checkHeader(file);
    // A new save that could not be made (a full disk, a folder that refuses writes) leaves no
    // empty file behind; runs after it find the folder as it was.
    NewFileGuard madeHere{exists ? nullptr : &file};

    // An existing file is opened without the create flag, so a file that vanishes in between
    // is an error instead of a silently empty save.
    const int flags = SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK)
        throw DatabaseError(describe(file, "cannot open the save database", raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)),
                            failureOf(rc) == DatabaseFailure::Damaged ? DatabaseFailure::Damaged : DatabaseFailure::Unwritable);
    // SQLite quietly opens a file it may not write read-only: every save would then fail.
    if (sqlite3_db_readonly(db.get(), "main") == 1)
        throw DatabaseError(describe(file, "cannot write the save database", "the file is read-only"),
                            DatabaseFailure::Unwritable);
    sqlite3_extended_result_codes(db.get(), 1);
    // While the file is unproven, closing must not checkpoint a companion WAL into it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    checkReadable(file, db.get());

    std::shared_ptr<DocumentStore> store(new DocumentStore(file, db.release()));
    // WAL with synchronous=FULL: every commit is appended to the log and fsynced before it
    // returns, so each single save survives a kill or a power loss, and another process
    // reading the file sees it at once. NORMAL would be cheaper but can lose the last
    // commits on power loss; the rollback journal with FULL is durable too but rewrites pages
    // and syncs more per commit. A file system without shared memory keeps its old mode;
    // FULL still makes each commit durable there.
    sqlite3_busy_timeout(store->db_, 2000);
    store->exec("PRAGMA journal_mode=WAL", "cannot switch the save database to WAL");
    store->exec("PRAGMA synchronous=FULL", "cannot set synchronous=FULL");
    // One real commit at opening: a folder or disk that refuses writes says so now, before
    // the player plays a level whose results could not be kept.
    store->exec("BEGIN IMMEDIATE; PRAGMA user_version = 1; COMMIT", "cannot write the save database");
    sqlite3_db_config(store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // In a web page the file lives in memory until it is copied to IndexedDB: after each commit.
    sqlite3_commit_hook(store->db_, motor::browser::persistAfterCommit, nullptr);
    madeHere.file = nullptr;
    return store;
}

std::shared_ptr<DocumentStore> DocumentStore::OpenInMemory(const fs::path& seed) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) throw DatabaseError(describe(seed, "cannot open a save in memory", sqlite3_errstr(rc)));
    sqlite3_extended_result_codes(db.get(), 1);
    // What the file still holds is what the player sees; a file that cannot even be read gives
    // an empty save. The file itself is only read. In a folder that refuses new files SQLite
    // cannot make the shared index a save in WAL mode is read through, so it is read again as
    // a file nothing changes (immutable): the save as last closed.
    if (!copySaveInto(db.get(), seed.c_str(), SQLITE_OPEN_READONLY))
        copySaveInto(db.get(), immutableUri(seed).c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    std::shared_ptr<DocumentStore> store(new DocumentStore(seed, db.release()));
    store->inMemory_ = true;
    return store;
}

DocumentStore::~DocumentStore() {
    collections_.clear();  // finalizes their statements first
    sqlite3_close_v2(db_);
}

void DocumentStore::exec(const char* sql, const char* what) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string reason = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        const int code = sqlite3_extended_errcode(db_);
        if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw DatabaseError(describe(file_, what, reason), failureOf(code));
    }
}

void DocumentStore::InTransaction(const std::function<void()>& body) {
    exec("BEGIN IMMEDIATE", "cannot start saving");
    try {
        body();
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    exec("COMMIT", "cannot finish saving");
}

namespace {
// A file opened through the save's own SQLite layer (so a test's fault layer sees the backup's
// writes and syncs as it sees the save's), closed on every way out.
class LayerFile {
public:
    LayerFile(sqlite3_vfs* vfs, const fs::path& path)
        : vfs_(vfs), name_(sqlite3_create_filename(path.c_str(), "", "", 0, nullptr)), storage_(new char[vfs->szOsFile]()) {}
    ~LayerFile() { close(); }
    LayerFile(const LayerFile&) = delete;
    LayerFile& operator=(const LayerFile&) = delete;

    int open() {
        if (!name_) return SQLITE_NOMEM;
        int outFlags = 0;
        return vfs_->xOpen(vfs_, name_.get(), file(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_DB, &outFlags);
    }
    int write(const unsigned char* data, sqlite3_int64 size) {
        // In pieces an int can count, which a save never needs.
        constexpr sqlite3_int64 kPiece = sqlite3_int64{1} << 30;
        for (sqlite3_int64 at = 0; at < size; at += kPiece) {
            const int rc = file()->pMethods->xWrite(file(), data + at, static_cast<int>(std::min(kPiece, size - at)), at);
            if (rc != SQLITE_OK) return rc;
        }
        return SQLITE_OK;
    }
    int sync() { return file()->pMethods->xSync(file(), SQLITE_SYNC_FULL); }
    int close() {
        int rc = SQLITE_OK;
        if (file()->pMethods) rc = file()->pMethods->xClose(file());
        file()->pMethods = nullptr;
        return rc;
    }

private:
    sqlite3_file* file() { return reinterpret_cast<sqlite3_file*>(storage_.get()); }
    struct FreeName {
        void operator()(const char* name) const { sqlite3_free_filename(name); }
    };
    sqlite3_vfs* vfs_;
    std::unique_ptr<const char, FreeName> name_;
    std::unique_ptr<char[]> storage_;
};
}  // namespace

void DocumentStore::BackupTo(const fs::path& file) {
    // Written beside the target under another name and renamed over it only when whole, so a
    // kill at any instant leaves the previous backup or the new one, never half of one.
    fs::path temporary = file;
    temporary += ".nuevo";
    std::error_code ec;
    for (const char* companion : {"", "-journal", "-wal", "-shm"}) {
        fs::path leftover = temporary;
        leftover += companion;
        fs::remove(leftover, ec);
    }
    // The save's pages as SQLite reads them (its write-ahead log included), in one piece: the
    // copy is the file those pages make, written in one go and synced once, with no database
    // opened on it, no journal and no locks, which keeps the frame that writes it short.
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> image(sqlite3_serialize(db_, "main", &size, 0), sqlite3_free);
    if (!image || size < 100)
        throw DatabaseError(describe(temporary, "cannot write the backup", image ? "the save is empty" : sqlite3_errmsg(db_)),
                            image ? DatabaseFailure::Other : failureOf(sqlite3_extended_errcode(db_)));
    // The save keeps a write-ahead log; a backup is read whole, so it keeps a plain journal:
    // the header's write and read versions say so (1, where the save has 2).
    image.get()[18] = 1;
    image.get()[19] = 1;
    sqlite3_vfs* vfs = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_VFS_POINTER, &vfs) != SQLITE_OK || !vfs) vfs = sqlite3_vfs_find(nullptr);
    LayerFile copy(vfs, temporary);
    const auto failed = [&](int rc, std::string_view what) {
        copy.close();
        fs::remove(temporary, ec);
        throw DatabaseError(describe(temporary, "cannot write the backup", std::string(what) + ": " + sqlite3_errstr(rc)),
                            failureOf(rc) == DatabaseFailure::Other ? DatabaseFailure::Unwritable : failureOf(rc));
    };
    if (const int rc = copy.open(); rc != SQLITE_OK) failed(rc, "cannot create the copy");
    if (const int rc = copy.write(image.get(), size); rc != SQLITE_OK) failed(rc, "writing the copy failed");
    if (const int rc = copy.sync(); rc != SQLITE_OK) failed(rc, "the copy could not be synced to disk");
    if (const int rc = copy.close(); rc != SQLITE_OK) failed(rc, "closing the copy failed");
    // The folder is not synced after the rename: a power loss may undo the rename, which
    // leaves the previous backup, whole, in place; never half of either.
    fs::rename(temporary, file, ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw DatabaseError(describe(file, "cannot write the backup", ec.message()), DatabaseFailure::Unwritable);
    }
}

std::string DocumentStore::journalMode() {
    sqlite3_stmt* stmt = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt, 0);
        mode = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(stmt);
    return mode;
}

int DocumentStore::synchronous() {
    sqlite3_stmt* stmt = nullptr;
    int level = -1;
    if (sqlite3_prepare_v2(db_, "PRAGMA synchronous", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        level = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return level;
}

CollectionStore& DocumentStore::Collection(std::string_view name, KeyKind keyKind) {
    for (auto& c : collections_)
        if (c->name() == name) {
            if (c->keyKind() != keyKind)
                throw DatabaseError(describe(file_, "collection " + std::string(name), "opened with another key type"));
            return *c;
        }
    if (!isPlainName(name))
        throw DatabaseError(describe(file_, "collection " + std::string(name), "expected a plain name (letters, digits, _)"));

    const std::string quoted = "\"" + std::string(name) + "\"";
    const std::string sql =
        keyKind == KeyKind::Integer
            ? "CREATE TABLE IF NOT EXISTS " + quoted + " (Id INTEGER PRIMARY KEY NOT NULL, Document TEXT NOT NULL)"
            : "CREATE TABLE IF NOT EXISTS " + quoted +
                  " (Id TEXT PRIMARY KEY NOT NULL COLLATE NOCASE, Document TEXT NOT NULL) WITHOUT ROWID";
    exec(sql.c_str(), ("cannot create the collection " + std::string(name)).c_str());
    collections_.push_back(std::make_unique<CollectionStore>(*this, std::string(name), keyKind));
    return *collections_.back();
}

// --------------------------------------------------------------------------- CollectionStore

namespace {
// Resets a cached statement however the operation ends, so the next use starts clean.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~StatementUse() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* stmt_;
};

std::string_view columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string_view();
}
}  // namespace

CollectionStore::CollectionStore(DocumentStore& store, std::string name, KeyKind keyKind)
    : store_(store), name_(std::move(name)), keyKind_(keyKind) {}

CollectionStore::~CollectionStore() {
    for (auto* stmt : statements_) sqlite3_finalize(stmt);
}

const fs::path& CollectionStore::file() const { return store_.file(); }

void CollectionStore::fail(const char* what) {
    const DatabaseError error(describe(store_.file(), name_ + ": " + what, sqlite3_errmsg(store_.handle())),
                              failureOf(sqlite3_extended_errcode(store_.handle())));
    // Whoever asked, the player is told that progress is not being kept.
    if (error.kind() != DatabaseFailure::Other) SaveStatus::noteFailure(error);
    throw error;
}

sqlite3_stmt* CollectionStore::statement(Op op) {
    if (statements_[op]) return statements_[op];
    const std::string t = "\"" + name_ + "\"";
    std::string sql;
    switch (op) {
        case kCount: sql = "SELECT count(*) FROM " + t; break;
        case kInsert: sql = "INSERT INTO " + t + " (Id, Document) VALUES (?1, ?2)"; break;
        case kUpsert:
            sql = "INSERT INTO " + t +
                  " (Id, Document) VALUES (?1, ?2) "
                  "ON CONFLICT (Id) DO UPDATE SET Id = excluded.Id, Document = excluded.Document";
            break;
        case kFind: sql = "SELECT Id, Document FROM " + t + " WHERE Id = ?1"; break;
        case kDelete: sql = "DELETE FROM " + t + " WHERE Id = ?1"; break;
        case kDeleteAll: sql = "DELETE FROM " + t; break;
        case kAll: sql = "SELECT Id, Document FROM " + t + " ORDER BY Id"; break;
        case kContains: sql = "SELECT Id, Document FROM " + t + " WHERE Id LIKE ?1 ESCAPE '\\' ORDER BY Id"; break;
        case kGreater: sql = "SELECT Id, Document FROM " + t + " WHERE json_extract(Document, ?2) > ?3 ORDER BY Id"; break;
        case kContainsGreater:
            sql =
                "SELECT Id, Document FROM " + t + " WHERE Id LIKE ?1 ESCAPE '\\' AND json_extract(Document, ?2) > ?3 ORDER BY Id";
            break;
        case kOpCount: break;
    }
    if (sqlite3_prepare_v3(store_.handle(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statements_[op], nullptr) != SQLITE_OK)
        fail("cannot prepare a statement");
    return statements_[op];
}

void CollectionStore::bindKey(sqlite3_stmt* stmt, int index, const DocumentKey& id) {
    int rc = SQLITE_OK;
    if (const auto* number = std::get_if<std::int64_t>(&id)) {
        rc = sqlite3_bind_int64(stmt, index, *number);
    } else {
        const auto text = std::get<std::string_view>(id);
        // SQLITE_STATIC: the text outlives the statement's use inside this call.
        rc = sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (rc != SQLITE_OK) fail("cannot bind the key");
}

DocumentKey CollectionStore::columnKey(sqlite3_stmt* stmt, int column) {
    if (keyKind_ == KeyKind::Integer) return DocumentKey(static_cast<std::int64_t>(sqlite3_column_int64(stmt, column)));
    return DocumentKey(columnText(stmt, column));
}

void CollectionStore::runToEnd(sqlite3_stmt* stmt, const char* what) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE) fail(what);
}

std::int64_t CollectionStore::Count() {
    sqlite3_stmt* stmt = statement(kCount);
    StatementUse use(stmt);
    if (sqlite3_step(stmt) != SQLITE_ROW) fail("cannot count the documents");
    return sqlite3_column_int64(stmt, 0);
}

void CollectionStore::Insert(const DocumentKey& id, std::string_view document) {
    sqlite3_stmt* stmt = statement(kInsert);
    StatementUse use(stmt);
    bindKey(stmt, 1, id);
    if (sqlite3_bind_text(stmt, 2, document.data(), static_cast<int>(document.size()), SQLITE_STATIC) != SQLITE_OK)
        fail("cannot bind the document");
    runToEnd(stmt, "cannot insert the document");
}

void CollectionStore::Upsert(const DocumentKey& id, std::string_view document) {
    sqlite3_stmt* stmt = statement(kUpsert);
    StatementUse use(stmt);
    bindKey(stmt, 1, id);
    if (sqlite3_bind_text(stmt, 2, document.data(), static_cast<int>(document.size()), SQLITE_STATIC) != SQLITE_OK)
        fail("cannot bind the document");
    runToEnd(stmt, "cannot save the document");
}

bool CollectionStore::Find(const DocumentKey& id, const std::function<void(const DocumentKey&, std::string_view)>& row) {
    sqlite3_stmt* stmt = statement(kFind);
    StatementUse use(stmt);
    bindKey(stmt, 1, id);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) fail("cannot read the document");
    row(columnKey(stmt, 0), columnText(stmt, 1));
    return true;
}

bool CollectionStore::Delete(const DocumentKey& id) {
    sqlite3_stmt* stmt = statement(kDelete);
    StatementUse use(stmt);
    bindKey(stmt, 1, id);
    runToEnd(stmt, "cannot delete the document");
    return sqlite3_changes(store_.handle()) > 0;
}

std::int64_t CollectionStore::DeleteAll() {
    sqlite3_stmt* stmt = statement(kDeleteAll);
    StatementUse use(stmt);
    runToEnd(stmt, "cannot delete the documents");
    return sqlite3_changes64(store_.handle());
}

void CollectionStore::Query(const DocumentFilter& filter, const std::function<void(const DocumentKey&, std::string_view)>& row) {
    const Op op =
        filter.idContains ? (filter.integerField ? kContainsGreater : kContains) : (filter.integerField ? kGreater : kAll);
    sqlite3_stmt* stmt = statement(op);
    StatementUse use(stmt);
    std::string pattern;
    if (filter.idContains) {
        pattern = containsPattern(*filter.idContains);
        if (sqlite3_bind_text(stmt, 1, pattern.data(), static_cast<int>(pattern.size()), SQLITE_STATIC) != SQLITE_OK)
            fail("cannot bind the searched text");
    }
    std::string path;
    if (filter.integerField) {
        path = "$." + std::string(*filter.integerField);
        if (sqlite3_bind_text(stmt, 2, path.data(), static_cast<int>(path.size()), SQLITE_STATIC) != SQLITE_OK ||
            sqlite3_bind_int64(stmt, 3, filter.greaterThan) != SQLITE_OK)
            fail("cannot bind the field test");
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) row(columnKey(stmt, 0), columnText(stmt, 1));
    if (rc != SQLITE_DONE) fail("cannot query the documents");
}

}  // namespace Infraestructure::Database
