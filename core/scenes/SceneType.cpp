/*
 * Turns scene types into text and back through one table of names indexed by the enumeration's
 * value.
 */
#include "core/scenes/SceneType.h"

#include <array>

namespace fox::core {
namespace {

// Entry i must name the value i: Map2 has value 3, so it stands fourth. With too few names the
// array still compiles and ends in empty views.
constexpr std::array<std::string_view, SceneTypes::Count> kNames = {
    "Loading",  "Menu",      "Matchmaking",      "Map2",   "Lab",           "TimesSquare",
    "Sewerage", "Highraise", "Terminal",         "Hangar", "ShootingRange", "Shipment",
    "Suburb",   "Suburb_v2", "ConstructionSite", "Ruine",  "Military_base", "TrainingZone",
};

}  // namespace

std::string SceneTypes::Name(SceneType type) {
    // A value past the table, such as 42, comes back as "42", which Parse does not accept.
    if (!IsDefined(type)) return std::to_string(static_cast<std::int32_t>(type));
    return std::string(kNames[static_cast<std::size_t>(type)]);
}

std::optional<SceneType> SceneTypes::Parse(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<SceneType>(i);
    }
    return std::nullopt;
}

}  // namespace fox::core
