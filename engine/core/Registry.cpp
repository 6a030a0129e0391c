/*
 * Keeps the registered types by name and by C++ type, and answers the lookups made on them.
 * Registration goes through entry(), which creates or reuses a type's record until the registry is
 * sealed; from then on it hands back only matching records. Lookups that find nothing return null,
 * and the pointers they give point into the registry's own storage.
 */
#include "engine/core/Registry.h"

#include "engine/core/Assets.h"
#include "engine/core/Misuse.h"

namespace motor {

void reportLateRegistration(const char* what, const std::string& name, const std::string& typeName) {
    std::string line = std::string("Registry: ") + what + " '" + name + "'";
    if (!typeName.empty()) line += " of '" + typeName + "'";
    reportMisuse(line + " registered after the registry was sealed; it is ignored");
}

Registry& Registry::instance() {
    static Registry r;
    return r;
}

TypeInfo& Registry::entry(const std::string& name, TypeKind kind, std::type_index type) {
    if (m_sealed) {
        const auto it = m_types.find(name);
        // Name, kind and C++ type must all match; a known name with another type is refused.
        if (it != m_types.end() && it->second->kind == kind && it->second->cppType == type) return *it->second;
        reportLateRegistration("type", name);
        // Starts blank at each refusal, so nothing written for an earlier one remains. Its cppType
        // stays void, which is how TypeBuilder knows the refusal was reported and keeps quiet
        // about the fields and operations that follow.
        m_refused = TypeInfo{};
        m_refused.name = name;
        return m_refused;
    }
    auto& slot = m_types[name];
    // A name seen before keeps its record, with its fields and operations, so pointers to it stay
    // valid.
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->name = name;
    }
    slot->kind = kind;
    slot->cppType = type;
    // If one C++ type is registered under two names, lookup by type gives the later one.
    m_byCpp[type] = slot.get();
    return *slot;
}

const TypeInfo* Registry::find(const std::string& name) const {
    const auto it = m_types.find(name);
    return it == m_types.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index type) const {
    const auto it = m_byCpp.find(type);
    return it == m_byCpp.end() ? nullptr : it->second;
}

const EnumInfo* Registry::findEnum(std::type_index type) const {
    const auto it = m_enums.find(type);
    return it == m_enums.end() ? nullptr : &it->second;
}

std::vector<const TypeInfo*> Registry::all() const {
    std::vector<const TypeInfo*> out;
    // The map is ordered, so the list comes out sorted by name.
    for (const auto& [name, t] : m_types) out.push_back(t.get());
    return out;
}

const FieldInfo* TypeInfo::field(const std::string& fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::operation(const std::string& opName, const std::vector<std::type_index>& params) const {
    for (const auto& op : operations)
        if (op.name == opName && op.params == params) return &op;
    return nullptr;
}

bool TypeInfo::hasOperation(const std::string& opName) const {
    for (const auto& op : operations)
        if (op.name == opName) return true;
    return false;
}

const std::string* EnumInfo::nameOf(int value) const {
    // When two names share a value, the one listed first is returned.
    for (const auto& [n, v] : values)
        if (v == value) return &n;
    return nullptr;
}

const int* EnumInfo::valueOf(const std::string& valueName) const {
    for (const auto& [n, v] : values)
        if (n == valueName) return &v;
    return nullptr;
}

const EnumInfo* findEnumInfo(std::type_index type) { return Registry::instance().findEnum(type); }

const std::string& registeredTypeName(std::type_index type) {
    if (const TypeInfo* t = Registry::instance().find(type)) return t->name;
    // Static because a reference to it is returned.
    static const std::string unknown = "component of the expected type";
    return unknown;
}

std::shared_ptr<Asset> findAssetForField(LoadContext& ctx, const std::string& id) {
    if (!ctx.assets) return nullptr;
    std::shared_ptr<Asset> a = ctx.assets->find(id);
    // The asset is noted in the context only while some templates are still unread and the context
    // has no `templateUses`; an id that was not found is not noted.
    if (a && !ctx.templateUses && ctx.assets->hasUnreadTemplates()) ctx.namedAssets.push_back(a.get());
    return a;
}

}  // namespace motor
