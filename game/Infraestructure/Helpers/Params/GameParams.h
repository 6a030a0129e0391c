#pragma once
// The level chosen on the map, carried into the kitchen scene: region, level number and the
// stars the level held before this play. Process memory only, never saved; a kitchen started
// without the map reads "Caribe", "1" and 0.
#include <cstdint>
#include <optional>
#include <string>

namespace Infraestructure::Helpers {

class GameParams {
public:
    GameParams() = delete;

    // Both or neither: an empty region or level rejects the pair and keeps the old values.
    static void SetLevelParams(const std::string& region, const std::string& nivel);
    // Negative stars are rejected; zero is accepted.
    static void SetActualStars(std::int32_t stars);

    static std::string GetRegion();  // "Caribe" while never set (not stored)
    static std::string GetNivel();   // "1" while never set (not stored)
    static std::int32_t GetActualStars();

    // Back to the start-of-process state (tests).
    static void Reset();

private:
    static inline std::optional<std::string> region_;
    static inline std::optional<std::string> nivel_;
    static inline std::int32_t actualStars_ = 0;
};

}  // namespace Infraestructure::Helpers
