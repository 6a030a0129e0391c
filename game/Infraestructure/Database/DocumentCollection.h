#pragma once
// A typed collection handle: maps a save record to a document and back by field name, with
// `Id` as the key. A record type describes itself in a RecordTraits specialisation:
//   kCollection  the collection (table) name
//   kKey         KeyKind::Integer or KeyKind::Text
//   kFields      the int32 fields stored in the document, as {name, member pointer}
//   key(r)       the record's key as a DocumentKey; setKey(r, key) to read it back
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Infraestructure/Database/DatabaseError.h"
#include "Infraestructure/Database/DocumentStore.h"

namespace Infraestructure::Database {

template <class Record>
struct RecordTraits;

template <class Record>
struct IntField {
    const char* name;
    std::int32_t Record::*member;
};

template <class Record>
class DocumentCollection {
    using Traits = RecordTraits<Record>;

public:
    // The store must be open; the handle does not keep it open. After CloseConnection every
    // use fails with a DatabaseError, as a handle of a closed database should.
    explicit DocumentCollection(const std::shared_ptr<DocumentStore>& store)
        : store_(store), collection_(&store->Collection(Traits::kCollection, Traits::kKey)) {}

    std::int64_t Count() { return use().Count(); }
    void Insert(const Record& record) {
        DocumentText text(record);
        use().Insert(Traits::key(record), text.view());
    }
    void Upsert(const Record& record) {
        DocumentText text(record);
        use().Upsert(Traits::key(record), text.view());
    }
    std::optional<Record> FindById(const DocumentKey& id) {
        std::optional<Record> found;
        use().Find(id, [&](const DocumentKey& key, std::string_view doc) { found = Read(key, doc); });
        return found;
    }
    bool Delete(const DocumentKey& id) { return use().Delete(id); }
    std::int64_t DeleteAll() { return use().DeleteAll(); }
    std::vector<Record> Find(const DocumentFilter& filter) {
        std::vector<Record> records;
        use().Query(filter, [&](const DocumentKey& key, std::string_view doc) { records.push_back(Read(key, doc)); });
        return records;
    }

private:
    // The document's JSON, written without allocating: field names are fixed identifiers and
    // values are integers, so nothing needs escaping.
    class DocumentText {
    public:
        explicit DocumentText(const Record& record) {
            std::size_t n = 0;
            const auto put = [&](std::string_view piece) {
                if (n + piece.size() > sizeof buffer_) throw DatabaseError("a save record has too many fields");
                piece.copy(buffer_ + n, piece.size());
                n += piece.size();
            };
            put("{");
            bool first = true;
            for (const auto& field : Traits::kFields) {
                put(first ? "\"" : ",\"");
                first = false;
                put(field.name);
                put("\":");
                char number[16];
                const auto end = std::to_chars(number, number + sizeof number, record.*field.member).ptr;
                put(std::string_view(number, static_cast<std::size_t>(end - number)));
            }
            put("}");
            size_ = n;
        }
        std::string_view view() const { return {buffer_, size_}; }

    private:
        char buffer_[256];
        std::size_t size_ = 0;
    };

    CollectionStore& use() {
        if (store_.expired())
            throw DatabaseError(std::string(Traits::kCollection) + ": the save database was closed; open a new repository");
        return *collection_;
    }

    Record Read(const DocumentKey& key, std::string_view doc) {
        Record record{};
        const std::string where = collection_->file().string() + ": " + std::string(Traits::kCollection) + " " + KeyText(key);
        if (!Traits::setKey(record, key)) throw DatabaseError(where + ": Id: expected a 32-bit integer key");
        const auto json = nlohmann::json::parse(doc, nullptr, /*allow_exceptions=*/false);
        if (!json.is_object()) throw DatabaseError(where + ": $: expected a JSON object");
        for (const auto& field : Traits::kFields) {
            const auto it = json.find(field.name);
            if (it == json.end()) continue;  // a field a record never had reads as 0
            bool fits = false;
            if (it->is_number_unsigned())
                fits = it->template get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
            else if (it->is_number_integer())
                fits = it->template get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                       it->template get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
            if (!fits) throw DatabaseError(where + ": $." + field.name + ": expected a 32-bit integer");
            record.*field.member = static_cast<std::int32_t>(it->template get<std::int64_t>());
        }
        return record;
    }

    static std::string KeyText(const DocumentKey& key) {
        if (const auto* n = std::get_if<std::int64_t>(&key)) return std::to_string(*n);
        return "'" + std::string(std::get<std::string_view>(key)) + "'";
    }

    std::weak_ptr<DocumentStore> store_;
    CollectionStore* collection_;  // owned by the store, alive while store_ is
};

}  // namespace Infraestructure::Database
