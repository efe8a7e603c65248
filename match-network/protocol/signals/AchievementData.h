/*
 * Describes one achievement by the unit that earned it, its kind and its points;
 * AchievementNetworkSignal sends these in a list.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// An achievement earned by a unit; AchievementType carries a PointType value.
class AchievementData : public rt::Object {
    FOX_CLASS(AchievementData, "GameServerProtocol.Sources.Signals.AchievementData", rt::Object)
public:
    AchievementData() = default;
    AchievementData(std::shared_ptr<fox::shared::protocol::IdIntData> author, std::uint8_t achievementType,
                    std::int32_t points)
        : Author(std::move(author)), AchievementType(achievementType), Points(points) {}

    std::shared_ptr<fox::shared::protocol::IdIntData> Author;
    // Held as a plain byte, so code that works with PointType has to convert. The constructor
    // stores the value as given, without a range check.
    std::uint8_t AchievementType = 0;
    std::int32_t Points = 0;
    FOX_RECORD(AchievementData, FOX_KEY(0, Author), FOX_KEY(1, AchievementType), FOX_KEY(2, Points))
};

}  // namespace fox::matchnet::protocol
