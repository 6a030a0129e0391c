#include "engine/core/Notification.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace motor {
namespace detail {
namespace {

std::string describeParams(const std::vector<std::type_index>& params) {
    std::string out;
    for (const auto& p : params) {
        if (!out.empty()) out += ", ";
        if (p == typeid(int))
            out += "int";
        else if (p == typeid(float))
            out += "float";
        else if (p == typeid(bool))
            out += "bool";
        else if (p == typeid(std::string))
            out += "string";
        else if (p == typeid(Ref<GameObject>))
            out += "object";
        else if (p == typeid(Ref<Component>))
            out += "component";
        else
            out += "event value";
    }
    return "(" + out + ")";
}

// Reads {"int": 3} / {"float": 0.5} / {"bool": true} / {"string": "x"} /
// {"object": "path"} / {"component": {"object": "path", "type": "T"}}.
bool readConstant(const Json& j, Binding& b, std::type_index& type, LoadContext& ctx, const std::string& path) {
    if (!j.is_object() || j.size() != 1) {
        ctx.error(path, "expected one typed constant like {\"int\": 3}, got " + describeJson(j));
        return false;
    }
    const auto first = j.begin();
    const std::string kind = first.key();
    const Json& value = first.value();
    if (kind == "int" && value.is_number_integer()) {
        b.constant = value.get<int>();
        type = typeid(int);
    } else if (kind == "float" && value.is_number()) {
        b.constant = value.get<float>();
        type = typeid(float);
    } else if (kind == "bool" && value.is_boolean()) {
        b.constant = value.get<bool>();
        type = typeid(bool);
    } else if (kind == "string" && value.is_string()) {
        b.constant = value.get<std::string>();
        type = typeid(std::string);
    } else if (kind == "object" && value.is_string()) {
        type = typeid(Ref<GameObject>);
        b.constant = Ref<GameObject>();
    } else if (kind == "component" && value.is_object() && value.contains("object") && value.contains("type")) {
        type = typeid(Ref<Component>);
        b.constant = Ref<Component>();
    } else {
        ctx.error(joinPath(path, kind),
                  "expected an int, float, bool, string, object or component constant, got " + describeJson(value));
        return false;
    }
    return true;
}

}  // namespace

bool readBindings(const Json& j, std::vector<Binding>& out, const std::vector<std::type_index>& eventArgs, LoadContext& ctx,
                  const std::string& path) {
    out.clear();
    if (!j.is_array()) {
        ctx.error(path, "expected an array of bindings, got " + describeJson(j));
        return false;
    }
    out.resize(j.size());
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = joinPath(path, i);
        const Json& item = j[i];
        if (!item.is_object() || !item.contains("object") || !item.contains("component") || !item.contains("operation") ||
            !item["object"].is_string() || !item["component"].is_string() || !item["operation"].is_string()) {
            ctx.error(at, "expected a binding {\"object\", \"component\", \"operation\"[, \"argument\"]}");
            ok = false;
            continue;
        }
        for (const auto& [key, v] : item.items())
            if (key != "object" && key != "component" && key != "operation" && key != "argument" && key != "comment")
                ctx.error(joinPath(at, key), "unknown key \"" + key + "\" in a binding");
        Binding& b = out[i];
        b.objectPath = item["object"].get<std::string>();
        b.componentType = item["component"].get<std::string>();
        const std::string opName = item["operation"].get<std::string>();
        std::type_index constType = typeid(void);
        const bool hasConstant = item.contains("argument");
        if (hasConstant && !readConstant(item["argument"], b, constType, ctx, joinPath(at, "argument"))) {
            ok = false;
            continue;
        }
        const Json constant = hasConstant ? item["argument"] : Json();
        Binding* slot = &b;
        ctx.deferred.push_back([slot, at, opName, hasConstant, constType, constant, eventArgs, &ctx] {
            const TypeInfo* type = Registry::instance().find(slot->componentType);
            if (!type || type->kind != TypeKind::Component) {
                ctx.error(joinPath(at, "component"), "unknown component type \"" + slot->componentType + "\"");
                return;
            }
            GameObject* o = ctx.resolveObject(slot->objectPath);
            if (!o) {
                ctx.error(joinPath(at, "object"), "no object \"" + slot->objectPath + "\" in this file");
                return;
            }
            Component* target = o->getComponent(slot->componentType);
            if (!target) {
                ctx.error(joinPath(at, "component"),
                          "object \"" + slot->objectPath + "\" has no " + slot->componentType + " component");
                return;
            }
            const OperationInfo* op = nullptr;
            if (hasConstant) {
                op = type->operation(opName, {constType});
                slot->passEventArgs = false;
            } else {
                op = type->operation(opName, eventArgs);
                slot->passEventArgs = true;
                if (!op) {
                    op = type->operation(opName, {});
                    slot->passEventArgs = false;
                }
            }
            if (!op) {
                const std::string wanted = hasConstant ? describeParams({constType}) : describeParams(eventArgs);
                ctx.error(joinPath(at, "operation"),
                          type->hasOperation(opName)
                              ? "operation \"" + opName + "\" of " + slot->componentType + " does not take " + wanted
                              : "no operation \"" + opName + "\" on " + slot->componentType);
                return;
            }
            if (hasConstant && constType == typeid(Ref<GameObject>)) {
                const std::string p = constant["object"].get<std::string>();
                GameObject* ref = ctx.resolveObject(p);
                if (!ref) {
                    ctx.error(joinPath(joinPath(at, "argument"), "object"), "no object \"" + p + "\" in this file");
                    return;
                }
                slot->constant = Ref<GameObject>(ref);
            } else if (hasConstant && constType == typeid(Ref<Component>)) {
                const std::string p = constant["component"]["object"].get<std::string>();
                const std::string t = constant["component"]["type"].get<std::string>();
                GameObject* ref = ctx.resolveObject(p);
                Component* c = ref ? ref->getComponent(t) : nullptr;
                if (!c) {
                    ctx.error(joinPath(joinPath(at, "argument"), "component"),
                              "no " + t + " component on object \"" + p + "\" in this file");
                    return;
                }
                slot->constant = Ref<Component>(c);
            }
            slot->target = Ref<Component>(target);
            slot->operation = op;
        });
    }
    return ok;
}

Json writeBindings(const std::vector<Binding>& bindings) {
    Json a = Json::array();
    for (const auto& b : bindings) {
        Json j;
        Component* t = b.target.get();
        j["object"] = t ? t->gameObject().path() : b.objectPath;
        j["component"] = b.componentType;
        j["operation"] = b.operation ? b.operation->name : std::string();
        std::visit(
            [&j](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>)
                    j["argument"] = {{"int", v}};
                else if constexpr (std::is_same_v<V, float>)
                    j["argument"] = {{"float", v}};
                else if constexpr (std::is_same_v<V, bool>)
                    j["argument"] = {{"bool", v}};
                else if constexpr (std::is_same_v<V, std::string>)
                    j["argument"] = {{"string", v}};
                else if constexpr (std::is_same_v<V, Ref<GameObject>>) {
                    if (v) j["argument"] = {{"object", v->path()}};
                } else if constexpr (std::is_same_v<V, Ref<Component>>) {
                    if (v) j["argument"] = {{"component", {{"object", v->gameObject().path()}, {"type", v->typeName()}}}};
                }
            },
            b.constant);
        a.push_back(std::move(j));
    }
    return a;
}

void reportListenerFailure(const Binding* binding, const char* what) {
    if (binding && binding->target) {
        Component* c = binding->target.get();
        Log::error("Exception in " + c->typeName() + "." + (binding->operation ? binding->operation->name : "?") + " on '" +
                   c->name() + "': " + what);
    } else {
        Log::error(std::string("Exception in a notification listener: ") + what);
    }
}

void invokeBinding(const Binding& b, void* const* eventArgs) {
    Component* c = b.target.get();
    if (!c || !b.operation) return;  // the target is gone: nothing to call
    try {
        if (b.operation->params.empty()) {
            b.operation->invoke(c, nullptr);
        } else if (b.passEventArgs) {
            b.operation->invoke(c, eventArgs);
        } else {
            void* arg =
                std::visit([](const auto& v) -> void* { return const_cast<void*>(static_cast<const void*>(&v)); }, b.constant);
            b.operation->invoke(c, &arg);
        }
    } catch (const std::exception& e) {
        reportListenerFailure(&b, e.what());
    } catch (...) {
        reportListenerFailure(&b, "unknown exception");
    }
}

}  // namespace detail
}  // namespace motor
