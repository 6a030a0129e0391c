#pragma once
// The save file as a small document store on SQLite: one table per collection, one row per
// document, the key in a column compared without regard to letter case (NOCASE, ASCII), the
// other fields in a JSON text column. Every statement is prepared once with bound parameters
// and runs as its own transaction, durable when it returns.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Infraestructure::Database {

enum class KeyKind { Integer, Text };
using DocumentKey = std::variant<std::int64_t, std::string_view>;

// What a query may test: the key contains a text (letter case ignored, % and _ taken
// literally) and an integer field is greater than a number; both together mean "and";
// neither means every document.
struct DocumentFilter {
    std::optional<std::string_view> idContains;
    std::optional<std::string_view> integerField;  // a field name of the record
    std::int64_t greaterThan = 0;
};

class DocumentStore;

// One collection's table and its prepared statements.
class CollectionStore {
public:
    CollectionStore(DocumentStore& store, std::string name, KeyKind keyKind);
    ~CollectionStore();
    CollectionStore(const CollectionStore&) = delete;
    CollectionStore& operator=(const CollectionStore&) = delete;

    const std::string& name() const { return name_; }
    KeyKind keyKind() const { return keyKind_; }
    const std::filesystem::path& file() const;

    std::int64_t Count();
    // Fails (DatabaseError) when the key is already stored.
    void Insert(const DocumentKey& id, std::string_view document);
    // Inserts, or replaces the document (and the key's letter case) stored under the same key.
    void Upsert(const DocumentKey& id, std::string_view document);
    // Calls `row` with the stored key and document when found; false when absent.
    bool Find(const DocumentKey& id, const std::function<void(const DocumentKey&, std::string_view)>& row);
    bool Delete(const DocumentKey& id);
    std::int64_t DeleteAll();
    void Query(const DocumentFilter& filter, const std::function<void(const DocumentKey&, std::string_view)>& row);

private:
    enum Op { kCount, kInsert, kUpsert, kFind, kDelete, kDeleteAll, kAll, kContains, kGreater, kContainsGreater, kOpCount };
    sqlite3_stmt* statement(Op op);
    void bindKey(sqlite3_stmt* stmt, int index, const DocumentKey& id);
    DocumentKey columnKey(sqlite3_stmt* stmt, int column);
    void runToEnd(sqlite3_stmt* stmt, const char* what);
    [[noreturn]] void fail(const char* what);

    DocumentStore& store_;
    std::string name_;
    KeyKind keyKind_;
    sqlite3_stmt* statements_[kOpCount] = {};
};

class DocumentStore {
public:
    // Opens the save file, creating it when missing. A file that exists but is not a sound
    // database is refused with a DatabaseError before anything is written to it.
    static std::shared_ptr<DocumentStore> Open(const std::filesystem::path& file);
    // A save that lives only in memory, started from what `seed` holds when it can be read:
    // play goes on when the file cannot be written, and nothing reaches the disk.
    static std::shared_ptr<DocumentStore> OpenInMemory(const std::filesystem::path& seed);
    ~DocumentStore();
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    // The collection's table, created on first use.
    CollectionStore& Collection(std::string_view name, KeyKind keyKind);

    // Runs `body` as one transaction: every write inside it is stored, or none is (a failure
    // or a kill before the commit leaves the save as it was). The failure is rethrown.
    void InTransaction(const std::function<void()>& body);
    // A whole copy of the save through SQLite's online backup, written under a temporary name
    // and renamed to `file` only when complete.
    void BackupTo(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return file_; }
    bool inMemory() const { return inMemory_; }
    sqlite3* handle() const { return db_; }
    // As the connection reports them, for checks and the report: "wal" and 2 (FULL).
    std::string journalMode();
    int synchronous();

private:
    DocumentStore(std::filesystem::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}
    void exec(const char* sql, const char* what);

    std::filesystem::path file_;
    sqlite3* db_;
    bool inMemory_ = false;
    std::vector<std::unique_ptr<CollectionStore>> collections_;
};

}  // namespace Infraestructure::Database
