#pragma once
// What a template's file says, read once: its objects, their component types and the field of
// every value written, each value with its JSON path. A template that built cleanly once keeps
// its plan, so making another instance (a dish, a customer, an ingredient in the middle of a
// level) reads the values again without checking a key, looking a type or field up by name or
// building a path string. The values stay in the template's own document; the plan points
// into it and lives as long as the template. A value that depends on nothing but what is
// written (a number, a text, a picture, an asset) is read once more and then kept as it was
// read, so later instances only copy it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/TemplateLibrary.h"

namespace motor {

struct TypeInfo;
struct KeptFieldValue;

struct TemplatePlan {
    // A value as written, or none when the file leaves it out.
    struct Value {
        const nlohmann::json* json = nullptr;
        std::string path;
    };
    struct Transform {
        Value active, position, scale, rotation;
        // What those values read as, once a build from the plan read them cleanly: later
        // builds set them without reading (they depend on nothing but what is written).
        mutable bool kept = false;
        mutable bool keptActive = true;
        mutable Vec3 keptPosition{}, keptScale{};
        mutable float keptRotation = 0.f;
    };
    struct Field {
        std::size_t index = 0;  // in the type's fields
        Value value;
        // What reading `value` gave, for a field that keeps its value (FieldInfo::keep), from
        // a build made from the plan; valid while the world's assets are the ones it was read
        // with (AssetDatabase::revision).
        mutable std::shared_ptr<const KeptFieldValue> kept;
        mutable std::uint64_t keptWith = 0;
    };
    struct Component {
        const TypeInfo* type = nullptr;
        Value enabled;
        std::vector<Field> fields;
    };
    struct Object {
        // {"template": id} inside a template: that template's own instance, then this
        // object's name (when given) and transform.
        TemplateRef instanceOf;
        const std::string* name = nullptr;  // the object's name, or the instance's new one
        Transform transform;
        std::vector<Component> components;
        std::vector<Object> children;
        mutable unsigned builds = 0;  // made from the plan so far
    };
    Object root;
    // How much work waited for the whole tree in the last build (references, bindings): the
    // next build takes that room at once.
    mutable std::size_t deferredWork = 0;
};

}  // namespace motor
