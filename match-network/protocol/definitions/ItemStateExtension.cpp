#include "match-network/protocol/definitions/ItemStateExtension.h"

#include <memory>

#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "shared-logic/definitions/records/ItemLevelLockDef.h"

namespace fox::protocol {

bool ItemStateExtension::IsItemLockedByLevel(const Item* item, const ExperienceData& experienceData,
                                             std::int32_t& lockedLevel) {
    auto wrapped = item ? item->GetData<WrappedDefinitionsData>() : nullptr;
    return IsItemLockedByLevel(wrapped.get(), experienceData, lockedLevel);
}

bool ItemStateExtension::IsItemLockedByLevel(const WrappedDefinitionsData* def,
                                             const ExperienceData& experienceData,
                                             std::int32_t& lockedLevel) {
    std::shared_ptr<shared::ItemLevelLockDef> lock;
    lockedLevel = ItemClientExtensions::TryGetDefinition(def, lock) ? lock->UnlockLevel : 0;
    return experienceData.Level < lockedLevel;
}

}  // namespace fox::protocol
