#pragma once
// Authored data objects (dishes, levels, channels...) loaded once from content/assets and
// shared read-only while the game runs. Run-time instances made by the game are plain
// shared_ptrs, freed when their last holder lets go.
#include <string>
#include <vector>

namespace motor {

struct TypeInfo;

// Problems an asset finds in itself after loading, reported with file and JSON path.
class AssetProblems {
public:
    void add(std::string fieldPath, std::string message) { m_items.push_back({std::move(fieldPath), std::move(message)}); }
    struct Item {
        std::string fieldPath;  // relative to the asset's "fields", e.g. "spritesEstados"
        std::string message;
    };
    const std::vector<Item>& items() const { return m_items; }

private:
    std::vector<Item> m_items;
};

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& id() const { return m_id; }
    void setId(std::string id) { m_id = std::move(id); }
    const TypeInfo* typeInfo() const { return m_type; }
    // Checks that need the whole asset (lists of the same length, a positive time...).
    virtual void validate(AssetProblems&) const {}

private:
    friend class AssetDatabase;
    std::string m_id;
    const TypeInfo* m_type = nullptr;
};

}  // namespace motor
