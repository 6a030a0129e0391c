#pragma once
// A scene that takes its objects from a scene template and changes only what it must:
//
//   {"template": "Cocina",
//    "overrides": [
//      {"object": "Pared", "component": "SpriteRenderer", "fields": {"sprite": "sprites/x.svg"}},
//      {"object": "Botones", "children": [{"name": "Boton1", ...}]},
//      {"object": "HUD/Guia", "remove": true}],
//    "objects": [...]}
//
// The template (content/templates/ID.json) is a scene itself, {"objects": [...]}. An override
// names an object of the template by its path (top-level name, then child names) and sets
// field values on one of its components (named by type, which must be the only one of that
// type there), adds children after the template's own, or removes the object. "objects" are
// added after the template's top-level objects. The result is the plain scene the file
// stands for; every part of it remembers the file and JSON path it came from, so a bad value
// is reported where it was written (an override's field in the scene, a template's own
// value in the template).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"

namespace motor {

class TemplateLibrary;

struct ExpandedScene {
    nlohmann::json doc;                // {"objects": [...]}, as if the scene were written out in full
    std::vector<SceneOrigin> origins;  // where each object and overridden field of doc was written
};

// A scene document that instantiates a scene template ("template" at its top).
bool instantiatesSceneTemplate(const nlohmann::json& scene);

// Expands such a scene; false with errors ("file: /json/path: what was expected") when the
// template cannot be used or an override does not fit it.
bool expandSceneTemplate(const nlohmann::json& scene, const std::string& file, TemplateLibrary& templates, ExpandedScene& out,
                         std::vector<std::string>& errors);

}  // namespace motor
