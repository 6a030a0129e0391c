#pragma once
// Loading the game's assets at start-up, from the content folder's assets/.
namespace motor {
class World;
}

namespace Infraestructure {

// Every asset under content/assets into the world, or none (no folder: no assets): broken content is refused with
// one engine error line per problem ("file: /json/path: reason") and the game does not start.
bool LoadGameAssets(motor::World& world);

}  // namespace Infraestructure
