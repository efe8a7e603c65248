/*
 * Adds one component, the wrapped definitions, to what DataGroup provides.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::matchnet::protocol {

class SwitchWeaponDataGroup : public DataGroup {
    FOX_CLASS(SwitchWeaponDataGroup, "GamePlay.Test.SwitchWeaponDataGroup", DataGroup)
public:
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> WrappedDefinitionsData;
    // The base entry comes first, then the one field this class adds.
    FOX_DATA_GROUP(SwitchWeaponDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(WrappedDefinitionsData))
};

}  // namespace fox::matchnet::protocol
