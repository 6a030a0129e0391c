#pragma once
// The content check behind `zampira validate`: loads every asset, template and scene of a
// content folder through the engine, exactly as the game would, and the art under sprites/,
// and lists every problem as "file: /json/path: reason" (pictures: "file: line N: <element>:
// reason"). The types the content uses must be registered before.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace Infraestructure::Validation {

struct ContentReport {
    std::vector<std::string> problems;  // in file order: assets, templates, scenes, pictures
    std::size_t assetFiles = 0;
    std::size_t templates = 0;
    std::size_t scenes = 0;
    std::size_t pictures = 0;
    bool clean() const { return problems.empty(); }
};

ContentReport ValidateContent(const std::filesystem::path& contentDir);

}  // namespace Infraestructure::Validation
