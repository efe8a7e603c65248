/*
 * Answers the battle context's request for a data id from the grenade's own IdIntData, with
 * nullopt when grenade or id is missing.
 */
#include "battle/consumables/grenades/GrenadeContextData.h"

#include "shared-logic/data/IdIntData.h"

namespace fox::battle::consumables {

std::optional<int> GrenadeContextData::GetDataId() const {
    auto id = Grenade ? Grenade->GetData<shared::protocol::IdIntData>() : nullptr;
    return id ? std::optional<int>(id->Id) : std::nullopt;
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::GrenadeContextData)
