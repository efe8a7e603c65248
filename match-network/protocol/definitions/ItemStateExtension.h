#pragma once

#include <cstdint>

#include "shared-logic/data/ExperienceData.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::matchnet::protocol {

struct ItemStateExtension {
    // Whether the player's level is below the item's unlock level; lockedLevel is that level, 0 for a
    // null item or one without definitions component or lock definition.
    static bool IsItemLockedByLevel(const shared::protocol::Item* item,
                                    const shared::protocol::ExperienceData& experienceData,
                                    std::int32_t& lockedLevel);
    static bool IsItemLockedByLevel(const shared::protocol::WrappedDefinitionsData* def,
                                    const shared::protocol::ExperienceData& experienceData,
                                    std::int32_t& lockedLevel);
};

}  // namespace fox::matchnet::protocol
