#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fox::core {

// The scenes of the client. A battle map's value is the map index its match data carries, and the
// value names are the engine scene names of a direct load.
enum class SceneType : std::int32_t {
    Loading = 0,
    Menu = 1,
    Matchmaking = 2,
    Map2 = 3,
    Lab = 4,
    TimesSquare = 5,
    Sewerage = 6,
    Highraise = 7,
    Terminal = 8,
    Hangar = 9,
    ShootingRange = 10,
    Shipment = 11,
    Suburb = 12,
    Suburb_v2 = 13,
    ConstructionSite = 14,
    Ruine = 15,
    Military_base = 16,
    TrainingZone = 17,
};

struct SceneTypes {
    static constexpr int Count = 18;
    // The value's name, or its number for a value outside the enumeration.
    static std::string Name(SceneType type);
    static std::optional<SceneType> Parse(std::string_view name);
    static bool IsDefined(SceneType type) {
        return static_cast<std::int32_t>(type) >= 0 && static_cast<std::int32_t>(type) < Count;
    }
};

}  // namespace fox::core
