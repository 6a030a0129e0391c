#pragma once
// Every authored asset, by id. A file holds one asset {"type", "id", "fields"} or several
// {"assets": [...]}. Loading creates all assets first and then reads their fields, so an
// asset can refer to any other; then each asset checks itself.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Asset.h"
#include "engine/core/TemplateLibrary.h"

namespace motor {

class AssetDatabase {
public:
    // Loads every *.json below the folder. False when any file has a problem; the problems
    // are in errors() and nothing of a broken load stays in the database.
    bool loadFolder(const std::filesystem::path& folder, TemplateLibrary* templates = nullptr);
    // Loads documents given as (file label, JSON) pairs; used by loadFolder and tests.
    bool loadDocuments(const std::vector<std::pair<std::string, nlohmann::json>>& docs, TemplateLibrary* templates = nullptr);
    std::shared_ptr<Asset> find(const std::string& id) const;
    template <class T>
    std::shared_ptr<T> get(const std::string& id) const {
        return std::dynamic_pointer_cast<T>(find(id));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> all() const;
    const std::vector<std::string>& errors() const { return m_errors; }
    std::size_t size() const { return m_assets.size(); }
    void clear();
    // The file an asset came from, for messages.
    std::string fileOf(const std::string& id) const;
    // Changes whenever assets are added, replaced or cleared: what was read from them before
    // (a template plan's kept values) is read again.
    std::uint64_t revision() const { return m_revision; }

    // Templates whose check waits for first use (TemplateLibrary::setCheckOnFirstUse): true
    // while some loaded asset names a template not checked yet.
    bool hasUnreadTemplates() const { return !m_unreadTemplates.empty(); }
    // Checks the templates named by `roots` and by every asset they lead to, directly or
    // through other assets. False with each broken template's errors, as the asset load
    // would have given them had it checked at once.
    bool checkTemplatesOf(const std::vector<const Asset*>& roots, TemplateLibrary& templates, std::vector<std::string>& errors);

private:
    std::map<std::string, std::shared_ptr<Asset>> m_assets;
    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_errors;
    std::uint64_t m_revision = 0;
    // What each asset refers to, and the templates it names that are still unread; assets
    // whose templates, and those of everything they lead to, passed their check.
    std::map<const Asset*, std::vector<const Asset*>> m_refersTo;
    std::map<const Asset*, std::vector<TemplateUse>> m_unreadTemplates;
    std::set<const Asset*> m_checkedThrough;
};

template <class T>
std::vector<std::shared_ptr<T>> AssetDatabase::all() const {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& [id, a] : m_assets)
        if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
    return out;
}

}  // namespace motor
