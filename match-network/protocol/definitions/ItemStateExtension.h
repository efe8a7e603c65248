#pragma once

#include <cstdint>

#include "shared-logic/data/ExperienceData.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::protocol {

struct ItemStateExtension {
    // Whether the player's level is below the item's unlock level; lockedLevel is that level, 0 for a
    // null item or one without definitions component or lock definition.
    static bool IsItemLockedByLevel(const Item* item, const ExperienceData& experienceData,
                                    std::int32_t& lockedLevel);
    static bool IsItemLockedByLevel(const WrappedDefinitionsData* def, const ExperienceData& experienceData,
                                    std::int32_t& lockedLevel);
};

}  // namespace fox::protocol
