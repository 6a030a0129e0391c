/*
 * Stores the stars of each level in one collection keyed by level id. Reads and writes go straight
 * to that collection, and the region queries select by text within the id, since a record has no
 * separate region field.
 */
#include "Infraestructure/Database/level/LevelEntityRepository.h"

#include "Infraestructure/Helpers/Logger/Logger.h"

namespace Infraestructure::Database {

LevelEntityRepository::LevelEntityRepository() : regionLevelsCollection(Database()) {}

std::optional<RegionLevel> LevelEntityRepository::GetRegionLevel(const std::string& levelId) {
    Helpers::Logger::Info("Obteniendo nivel de región con ID: " + levelId);
    return regionLevelsCollection.FindById(std::string_view(levelId));
}

void LevelEntityRepository::SaveRegionLevel(const RegionLevel& regionLevel) { regionLevelsCollection.Upsert(regionLevel); }

RegionLevel LevelEntityRepository::GetOrCreateRegionLevel(const std::string& levelId) {
    if (auto stored = GetRegionLevel(levelId)) return *stored;
    RegionLevel created{levelId, 0};
    // Stored at 0 stars, so the next call finds the record instead of creating it again.
    SaveRegionLevel(created);
    return created;
}

std::vector<RegionLevel> LevelEntityRepository::GetRegionLevelsByRegion(const std::string& region) {
    DocumentFilter filter;
    // The filter only views the caller's string, which outlives the Find below. "caribe" matches
    // "caribe-2", and would match anywhere else in an id.
    filter.idContains = region;
    return regionLevelsCollection.Find(filter);
}

std::vector<RegionLevel> LevelEntityRepository::GetCompletedLevelsByRegion(const std::string& region) {
    DocumentFilter filter;
    filter.idContains = region;
    filter.integerField = "Stars";
    // The test is strict: a level with 1 star is returned, one created at 0 is not.
    filter.greaterThan = 0;
    return regionLevelsCollection.Find(filter);
}

void LevelEntityRepository::DeleteRegionLevel(const std::string& levelId) {
    regionLevelsCollection.Delete(std::string_view(levelId));
}

void LevelEntityRepository::DeleteAllRegionLevels() { regionLevelsCollection.DeleteAll(); }

}  // namespace Infraestructure::Database
