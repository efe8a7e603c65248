/*
 * Serves a unit's id, read afresh on each call, and its data groups, built on first request and
 * then cached by type.
 */
#include "battle/construction/UnitContextData.h"

#include "match-network/protocol/model/DataGroupGetter.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle {

std::optional<int> UnitContextData::GetDataId() const {
    auto id = Unit ? Unit->GetData<shared::protocol::IdIntData>() : nullptr;
    return id ? std::optional<int>(id->Id) : std::nullopt;
}

core::ObjectPtr UnitContextData::GetDataGroup(const rt::Type& group) {
    if (!Unit) return nullptr;
    auto [it, added] = _Groups.try_emplace(&group);
    // Whatever the getter returns first is kept, null included, so data added to the unit later
    // won't change that answer.
    if (added) it->second = matchnet::protocol::DataGroupGetter::GetDataGroupClient(group, *Unit);
    return it->second;
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::UnitContextData)
