#pragma once
// The reached levels (collection "RegionLevel"), keyed by level id without regard to case.
#include <optional>
#include <string>
#include <vector>

#include "Infraestructure/Database/DBConnection.h"
#include "Infraestructure/Database/level/RegionLevel.h"

namespace Infraestructure::Database {

class LevelEntityRepository : public DBConnection {
public:
    LevelEntityRepository();

    std::optional<RegionLevel> GetRegionLevel(const std::string& levelId);
    // Writes the stars as given; keeping the best result is the caller's work.
    void SaveRegionLevel(const RegionLevel& regionLevel);
    RegionLevel GetOrCreateRegionLevel(const std::string& levelId);
    // Every level whose id contains the text, letter case ignored; % and _ are plain characters.
    std::vector<RegionLevel> GetRegionLevelsByRegion(const std::string& region);
    // The same, only levels with at least one star.
    std::vector<RegionLevel> GetCompletedLevelsByRegion(const std::string& region);
    void DeleteRegionLevel(const std::string& levelId);
    void DeleteAllRegionLevels();

private:
    DocumentCollection<RegionLevel> regionLevelsCollection;
};

}  // namespace Infraestructure::Database
