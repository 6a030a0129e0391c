// Fuzz target: any bytes as the save file "ZampiraDB.db". Opening it never fails (a damaged
// file is set aside, an unusable one is played from memory), and the game's reads and a level
// save then either work or fail with the save's own error (DatabaseError), which the game
// shows; anything else escaping, or a crash, is a fault.
#include <filesystem>

#include "FuzzSupport.h"
#include "Infraestructure/Database/DBConnection.h"
#include "Infraestructure/Database/DatabaseError.h"
#include "Infraestructure/Database/SaveStatus.h"
#include "Infraestructure/Database/kitchenUtensil/UpgradeEntityRepository.h"
#include "Infraestructure/Database/level/LevelEntityRepository.h"
#include "Infraestructure/Database/player/PlayerEntityRepository.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    using namespace Infraestructure::Database;
    zampira_fuzz::registerOnce();
    const fs::path folder = zampira_fuzz::scratchFolder() / "data";
    fs::remove_all(folder);
    zampira_fuzz::writeInput(data, size, "data/ZampiraDB.db");
    motor::DataFolder::setPath(folder);
    DBConnection::CloseConnection();
    SaveStatus::reset();
    try {
        PlayerEntityRepository players;
        LevelEntityRepository levels;
        UpgradeEntityRepository upgrades;
        const Player p = players.GetOrCreatePlayer(PlayerEntityRepository::DefaultPlayerId);
        levels.GetRegionLevelsByRegion("Caribe");
        upgrades.InitializeUpgrades();
        upgrades.GetAllUpgradesLevels();
        DBConnection::Database()->InTransaction([&] {
            levels.SaveRegionLevel({"caribe-1", 3});
            players.AddPlayerMoney(100, p.Id);
        });
    } catch (const DatabaseError&) {
        // The game's answer to a save it cannot use: shown to the player, play goes on.
    }
    DBConnection::CloseConnection();
    SaveStatus::reset();
    motor::Log::clear();
    return 0;
}
