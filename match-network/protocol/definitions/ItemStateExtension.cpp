/*
 * Decides whether an item is still locked for a player by looking up its level lock definition and
 * comparing levels. The item overload only fetches the wrapper and hands it to the other one.
 */
#include "match-network/protocol/definitions/ItemStateExtension.h"

#include <memory>

#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "shared-logic/definitions/records/ItemLevelLockDef.h"

namespace fox::matchnet::protocol {

bool ItemStateExtension::IsItemLockedByLevel(const shared::protocol::Item* item,
                                             const shared::protocol::ExperienceData& experienceData,
                                             std::int32_t& lockedLevel) {
    auto wrapped = item ? item->GetData<shared::protocol::WrappedDefinitionsData>() : nullptr;
    // The local shared pointer keeps the wrapper alive while the raw one is in use.
    return IsItemLockedByLevel(wrapped.get(), experienceData, lockedLevel);
}

bool ItemStateExtension::IsItemLockedByLevel(const shared::protocol::WrappedDefinitionsData* def,
                                             const shared::protocol::ExperienceData& experienceData,
                                             std::int32_t& lockedLevel) {
    std::shared_ptr<shared::ItemLevelLockDef> lock;
    // A wrapper that is present but has no definitions throws DefinitionsCastException here,
    // before lockedLevel is written.
    lockedLevel = ItemClientExtensions::TryGetDefinition(def, lock) ? lock->UnlockLevel : 0;
    // Reaching the level is enough: with unlock level 5, level 4 is locked and level 5 is open.
    return experienceData.Level < lockedLevel;
}

}  // namespace fox::matchnet::protocol
