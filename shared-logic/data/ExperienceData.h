#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// The player's experience; the previous level's threshold does not travel.
class ExperienceData : public rt::Object, public IData {
    FOX_CLASS(ExperienceData, "CommonProtocol.Data.ExperienceData", rt::Object, IData)
public:
    std::int32_t Experience = 0;
    std::int32_t Level = 0;
    std::int32_t NextLevelExperience = 0;
    std::int32_t PreviousLevelExperience = 0;

    // Progress within the level; infinite or not a number when both thresholds are equal.
    float NormalizedExperience() const {
        return static_cast<float>(Experience - PreviousLevelExperience) /
               static_cast<float>(NextLevelExperience - PreviousLevelExperience);
    }
    FOX_RECORD(ExperienceData, FOX_KEY(0, Experience), FOX_KEY(1, Level), FOX_KEY(2, NextLevelExperience))
};

}  // namespace fox::shared::protocol
