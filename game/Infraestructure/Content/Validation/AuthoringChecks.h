#pragma once
// Checks of authored settings that the loader cannot see in one field alone (a shop row's
// prices against its stars). A component type registers its check with its other start-up
// registrations; `zampira validate` runs every check over the built objects of each scene,
// and each problem names the file, the JSON path and what was expected.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Infraestructure::Validation {

// Where a component was written: its file and the JSON path of its entry.
struct AuthoringPlace {
    std::string file;
    std::string path;  // "/objects/3/children/0/components/1"
    std::string field(const std::string& name) const { return file + ": " + path + "/fields/" + name; }
};

using AuthoringCheck = void (*)(const motor::Component&, const AuthoringPlace&, std::vector<std::string>& problems);

void AddAuthoringCheck(const std::string& typeName, AuthoringCheck check);

// Runs the registered checks over the objects built from one scene file (`doc`, labelled `file`).
void RunAuthoringChecks(const nlohmann::json& doc, const std::vector<std::unique_ptr<motor::GameObject>>& roots,
                        const std::string& file, std::vector<std::string>& problems);

}  // namespace Infraestructure::Validation
