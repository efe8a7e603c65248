/*
 * Ties an integer id, a definition id and wrapped definitions together as a group built directly
 * on IDataGroup.
 */
#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::matchnet::protocol {

class RewardItemDataGroup : public rt::Object, public shared::protocol::IDataGroup {
    FOX_CLASS(RewardItemDataGroup, "RewardItemDataGroup", rt::Object, shared::protocol::IDataGroup)
public:
    // The id is a field of its own here, since this class takes nothing from DataGroup.
    std::shared_ptr<shared::protocol::IdIntData> IdIntData;
    std::shared_ptr<shared::protocol::DefIdData> DefIdData;
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> WrappedDefinitionsData;
    // The list has no base entry, and none of its three fields is marked CanBeNull.
    FOX_DATA_GROUP(RewardItemDataGroup, FOX_GROUP_FIELD(IdIntData), FOX_GROUP_FIELD(DefIdData),
                   FOX_GROUP_FIELD(WrappedDefinitionsData))
};

}  // namespace fox::matchnet::protocol
