#pragma once
// What the player sees when a kitchen's content is broken: the problems the content check
// reports ("file: /json/path: reason"), on screen instead of a crash or a silent exit.
#include <string>
#include <vector>

namespace motor {
class World;
}

namespace zampira::app {

// Replaces whatever is loaded with a plain scene that lists `problems` (the first few, and
// how many more). Builds from engine types only, so it shows even when all content is broken.
void showRefusedContent(motor::World& world, const std::string& what, const std::vector<std::string>& problems);

// The same plain scene for a scene that does not exist: "No se puede abrir la escena X: no existe."
void showMissingScene(motor::World& world, const std::string& what);

}  // namespace zampira::app
