/*
 * Extends DataGroup with a definition id and the wrapped definitions that go with it, both
 * starting as null pointers.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::matchnet::protocol {

class SpendGroup : public DataGroup {
    FOX_CLASS(SpendGroup, "GamePlay.Consumables.SpendGroup", DataGroup)
public:
    std::shared_ptr<shared::protocol::DefIdData> DefIdData;
    // Named WrappedDefinitions here, while other groups call a member of this type
    // WrappedDefinitionsData.
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> WrappedDefinitions;
    FOX_DATA_GROUP(SpendGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(DefIdData),
                   FOX_GROUP_FIELD(WrappedDefinitions))
};

}  // namespace fox::matchnet::protocol
