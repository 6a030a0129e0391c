/*
 * Reads authored event bindings from JSON, resolves them to live components and operations, calls
 * them and writes them back. Reading has two stages: the text is checked at once, while targets
 * and reference constants are looked up in steps queued on ctx.deferred, because they need the
 * built tree. readBindings does all of this for one load; keepBindings does the part that is the
 * same for each instance once, and setKeptBindings then queues only the lookups in the instance's
 * tree. A binding gets its target and operation last, after its other lookups succeed, and
 * invokeBinding skips one that lacks either.
 */
#include "engine/core/Notification.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace motor {
namespace detail {

// A binding as written, read once: what resolving it in a built tree needs.
struct WrittenBinding {
    std::string at;  // the binding's JSON path, for errors
    std::string objectPath, componentType, opName;
    bool hasConstant = false;
    // Stays void when there is no constant; otherwise it is the parameter type the operation is
    // looked up by.
    std::type_index constType = typeid(void);
    BindingConstant constant;                  // an empty reference for an object or component constant
    std::string constantObject, constantType;  // what a reference constant names
};

// The outcome of an overload lookup: op is null when no overload fits, and passEventArgs tells
// invokeBinding which values to hand over.
struct BoundOperation {
    const OperationInfo* op = nullptr;
    bool passEventArgs = true;
};
namespace {

// Builds the parameter list for error messages: an int and a string give "(int, string)", no
// parameters give "()". Types that cannot be authored as constants show as "event value".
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
bool readConstant(const Json& j, WrittenBinding& b, LoadContext& ctx, const std::string& path) {
    // Exactly one key is allowed, since the key names the type and the code below looks at the
    // first one only.
    if (!j.is_object() || j.size() != 1) {
        ctx.error(path, "expected one typed constant like {\"int\": 3}, got " + describeJson(j));
        return false;
    }
    const auto first = j.begin();
    const std::string kind = first.key();
    const Json& value = first.value();
    // The written form matters: 3.0 is not accepted as an int, while 3 is accepted as a float.
    if (kind == "int" && value.is_number_integer()) {
        b.constant = value.get<int>();
        b.constType = typeid(int);
    } else if (kind == "float" && value.is_number()) {
        b.constant = value.get<float>();
        b.constType = typeid(float);
    } else if (kind == "bool" && value.is_boolean()) {
        b.constant = value.get<bool>();
        b.constType = typeid(bool);
    } else if (kind == "string" && value.is_string()) {
        b.constant = value.get<std::string>();
        b.constType = typeid(std::string);
    } else if (kind == "object" && value.is_string()) {
        b.constType = typeid(Ref<GameObject>);
        // Only the type is settled here. The reference stays empty until resolveConstant finds the
        // named object in the built tree.
        b.constant = Ref<GameObject>();
        b.constantObject = value.get<std::string>();
    } else if (kind == "component" && value.is_object() && value.contains("object") && value.contains("type")) {
        b.constType = typeid(Ref<Component>);
        b.constant = Ref<Component>();
        b.constantObject = value["object"].get<std::string>();
        b.constantType = value["type"].get<std::string>();
    } else {
        ctx.error(joinPath(path, kind),
                  "expected an int, float, bool, string, object or component constant, got " + describeJson(value));
        return false;
    }
    return true;
}

// One authored binding read into `b`; false with errors when it cannot be.
bool readWrittenBinding(const Json& item, WrittenBinding& b, LoadContext& ctx) {
    if (!item.is_object() || !item.contains("object") || !item.contains("component") || !item.contains("operation") ||
        !item["object"].is_string() || !item["component"].is_string() || !item["operation"].is_string()) {
        ctx.error(b.at, "expected a binding {\"object\", \"component\", \"operation\"[, \"argument\"]}");
        return false;
    }
    // An unknown key is reported but does not fail the read, so the binding is still resolved. A
    // "comment" key is allowed and ignored.
    for (const auto& [key, v] : item.items())
        if (key != "object" && key != "component" && key != "operation" && key != "argument" && key != "comment")
            ctx.error(joinPath(b.at, key), "unknown key \"" + key + "\" in a binding");
    b.objectPath = item["object"].get<std::string>();
    b.componentType = item["component"].get<std::string>();
    b.opName = item["operation"].get<std::string>();
    b.hasConstant = item.contains("argument");
    // Without an argument the binding is complete here; with one, the result depends on the
    // constant being readable.
    return !b.hasConstant || readConstant(item["argument"], b, ctx, joinPath(b.at, "argument"));
}

// A registered type that is not a component counts as unknown, so callers need only the null
// check.
const TypeInfo* componentTypeOf(const WrittenBinding& b) {
    const TypeInfo* type = Registry::instance().find(b.componentType);
    return type && type->kind == TypeKind::Component ? type : nullptr;
}

// The operation a binding calls: the one taking its constant, or the event's arguments, or
// nothing.
BoundOperation operationOf(const TypeInfo& type, const WrittenBinding& b, const std::vector<std::type_index>& eventArgs) {
    // A constant settles the choice: if no overload takes its type, the result is null, with no
    // fallback to the event's arguments.
    if (b.hasConstant) return {type.operation(b.opName, {b.constType}), false};
    // For an event with one int, the overload taking an int wins; failing that, one without
    // parameters is used and the event's value is dropped.
    if (const OperationInfo* op = type.operation(b.opName, eventArgs)) return {op, true};
    return {type.operation(b.opName, {}), false};
}

// The binding's target component in the built tree, or null with the error.
Component* targetOf(const WrittenBinding& b, LoadContext& ctx) {
    GameObject* o = ctx.resolveObject(b.objectPath);
    if (!o) {
        ctx.error(joinPath(b.at, "object"), "no object \"" + b.objectPath + "\" in this file");
        return nullptr;
    }
    Component* target = o->getComponent(b.componentType);
    if (!target)
        ctx.error(joinPath(b.at, "component"), "object \"" + b.objectPath + "\" has no " + b.componentType + " component");
    return target;
}

// A reference constant found in the built tree; false with the error.
bool resolveConstant(const WrittenBinding& b, Binding& slot, LoadContext& ctx) {
    if (b.constType == typeid(Ref<GameObject>)) {
        GameObject* ref = ctx.resolveObject(b.constantObject);
        if (!ref) {
            ctx.error(joinPath(joinPath(b.at, "argument"), "object"), "no object \"" + b.constantObject + "\" in this file");
            return false;
        }
        slot.constant = Ref<GameObject>(ref);
    } else if (b.constType == typeid(Ref<Component>)) {
        GameObject* ref = ctx.resolveObject(b.constantObject);
        // A missing object and a missing component end in the same error, which names both.
        Component* c = ref ? ref->getComponent(b.constantType) : nullptr;
        if (!c) {
            ctx.error(joinPath(joinPath(b.at, "argument"), "component"),
                      "no " + b.constantType + " component on object \"" + b.constantObject + "\" in this file");
            return false;
        }
        slot.constant = Ref<Component>(c);
    }
    return true;
}

// Fills in what is known before the tree exists. Target and operation stay null, so the binding
// does nothing if it is invoked before it is resolved or if resolving fails.
void copyAuthored(const WrittenBinding& b, Binding& slot) {
    slot.objectPath = b.objectPath;
    slot.componentType = b.componentType;
    slot.constant = b.constant;
}

}  // namespace

// A template's bindings as read once, with their component types and operations looked up:
// an instance only finds its own targets.
struct KeptBindings {
    // The authored text with its overload already chosen. Neither depends on an instance, so all
    // instances can share it.
    struct One {
        WrittenBinding written;
        BoundOperation operation;
    };
    std::vector<One> bindings;
};

bool readBindings(const Json& j, std::vector<Binding>& out, const std::vector<std::type_index>& eventArgs, LoadContext& ctx,
                  const std::string& path) {
    out.clear();
    if (!j.is_array()) {
        ctx.error(path, "expected an array of bindings, got " + describeJson(j));
        return false;
    }
    // Sized once, before the loop, because each queued step keeps a pointer to its element. The
    // vector must not be resized, moved from or destroyed until those steps have run.
    out.resize(j.size());
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
        WrittenBinding written;
        written.at = joinPath(path, i);
        if (!readWrittenBinding(j[i], written, ctx)) {
            // The other bindings are still read, so one load reports the errors of them all. The
            // failed one keeps its default, inert slot, which keeps indexes in step with the JSON.
            ok = false;
            continue;
        }
        Binding* slot = &out[i];
        // Must come before the lambda below, which moves `written` away.
        copyAuthored(written, *slot);
        // The step owns copies of the written binding and the event types but refers to ctx, which
        // must therefore still exist when it runs.
        ctx.deferred.push_back([slot, written = std::move(written), eventArgs, &ctx] {
            const TypeInfo* type = componentTypeOf(written);
            // Checked before the target, so a misspelt type is reported as unknown rather than as
            // missing from the object.
            if (!type) {
                ctx.error(joinPath(written.at, "component"), "unknown component type \"" + written.componentType + "\"");
                return;
            }
            Component* target = targetOf(written, ctx);
            if (!target) return;
            const BoundOperation bound = operationOf(*type, written, eventArgs);
            slot->passEventArgs = bound.passEventArgs;
            if (!bound.op) {
                // The message tells a wrong argument from a wrong name: an existing operation is
                // said not to take, for example, "(int)", while a missing one is reported as
                // absent from the type.
                const std::string wanted = written.hasConstant ? describeParams({written.constType}) : describeParams(eventArgs);
                ctx.error(joinPath(written.at, "operation"),
                          type->hasOperation(written.opName)
                              ? "operation \"" + written.opName + "\" of " + written.componentType + " does not take " + wanted
                              : "no operation \"" + written.opName + "\" on " + written.componentType);
                return;
            }
            // Resolved before the target and operation are set, so a binding whose reference
            // constant is not found stays inert instead of being called with an empty reference.
            if (!resolveConstant(written, *slot, ctx)) return;
            slot->target = Ref<Component>(target);
            slot->operation = bound.op;
        });
    }
    // Tells only whether the written form could be read. Errors from the queued steps come later
    // and show up in ctx alone.
    return ok;
}

std::shared_ptr<const KeptBindings> keepBindings(const Json& j, const std::vector<std::type_index>& eventArgs,
                                                 const std::string& path) {
    // Null means that nothing is kept, and it is returned for the whole list as soon as one
    // binding has a problem.
    if (!j.is_array()) return nullptr;
    auto kept = std::make_shared<KeptBindings>();
    kept->bindings.resize(j.size());
    LoadContext quiet;  // a binding this cannot read is not kept (its errors come from reading it)
    for (std::size_t i = 0; i < j.size(); ++i) {
        KeptBindings::One& one = kept->bindings[i];
        one.written.at = joinPath(path, i);
        // Both checks are needed: an unknown key leaves the read successful and only records an
        // error in the context.
        if (!readWrittenBinding(j[i], one.written, quiet) || !quiet.ok()) return nullptr;
        const TypeInfo* type = componentTypeOf(one.written);
        if (!type) return nullptr;
        one.operation = operationOf(*type, one.written, eventArgs);
        if (!one.operation.op) return nullptr;
    }
    return kept;
}

// `kept` must not be null. The list at `out` must keep its address and size until the queued step
// has run, since the step reaches the bindings through a pointer to it.
void setKeptBindings(const std::shared_ptr<const KeptBindings>& kept, std::vector<Binding>& out, LoadContext& ctx) {
    out.clear();
    out.resize(kept->bindings.size());
    for (std::size_t i = 0; i < out.size(); ++i) copyAuthored(kept->bindings[i].written, out[i]);
    // One step resolves them all: the targets are in this instance's own tree.
    ctx.deferred.push_back([kept, bindings = &out, &ctx] {
        // Slot i belongs to kept binding i, as both lists have the same size. The shared pointer
        // in the capture keeps the list alive until this runs.
        for (std::size_t i = 0; i < kept->bindings.size(); ++i) {
            const KeptBindings::One& one = kept->bindings[i];
            Binding& slot = (*bindings)[i];
            Component* target = targetOf(one.written, ctx);
            // The failed lookup has already recorded its error, so the rest of the list goes on
            // and this slot stays without a target.
            if (!target || !resolveConstant(one.written, slot, ctx)) continue;
            slot.passEventArgs = one.operation.passEventArgs;
            slot.target = Ref<Component>(target);
            slot.operation = one.operation.op;
        }
    });
}

Json writeBindings(const std::vector<Binding>& bindings) {
    Json a = Json::array();
    for (const auto& b : bindings) {
        Json j;
        Component* t = b.target.get();
        // A live target gives its present path, which may differ from the authored one after a
        // rename or move; without a target the authored path is written.
        j["object"] = t ? t->gameObject().path() : b.objectPath;
        j["component"] = b.componentType;
        j["operation"] = b.operation ? b.operation->name : std::string();
        std::visit(
            [&j](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Writes the same one-key form that readConstant accepts. No constant, or a
                // reference that is empty, matches no branch or writes nothing, so "argument" is
                // left out.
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

// `binding` is null for a run-time listener. A target that is gone by now, perhaps destroyed by
// the very call that threw, also gets the general message, because there is no component left to
// name.
void reportListenerFailure(const Binding* binding, const char* what) {
    if (binding && binding->target) {
        Component* c = binding->target.get();
        Log::error("Exception in " + c->typeName() + "." + (binding->operation ? binding->operation->name : "?") + " on '" +
                   c->name() + "': " + what);
    } else {
        Log::error(std::string("Exception in a notification listener: ") + what);
    }
}

// `eventArgs` holds one pointer per event argument, in order, and is used only during the call.
// The choice between arguments, constant and nothing was made when the binding was resolved.
void invokeBinding(const Binding& b, void* const* eventArgs) {
    Component* c = b.target.get();
    if (!c || !b.operation) return;  // the target is gone: nothing to call
    try {
        // Comes first because an operation without parameters also has passEventArgs false, and
        // would otherwise be handed the address of an empty constant.
        if (b.operation->params.empty()) {
            b.operation->invoke(c, nullptr);
        } else if (b.passEventArgs) {
            b.operation->invoke(c, eventArgs);
        } else {
            // Points at the value inside the variant, not at the variant itself, so the operation
            // receives an array of one argument in the same form as the event's own. The constant
            // must stay in place until the call returns.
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
