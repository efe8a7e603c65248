/*
 * Ties an item's id to its definitions and its unlock component.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::matchnet::protocol {

class EquipableDataGroup : public DataGroup {
    FOX_CLASS(EquipableDataGroup, "CommonProtocol.Data.EquipableDataGroup", DataGroup)
public:
    // The component behind this name is WrappedDefinitionsData. The fill goes by type, so
    // DefinitionsData in GamePlayDataGroup gets the same component from the same unit.
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> WrappedSettingsData;
    std::shared_ptr<shared::protocol::UnlockData> UnlockData;
    FOX_DATA_GROUP(EquipableDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(WrappedSettingsData),
                   FOX_GROUP_FIELD(UnlockData))
};

}  // namespace fox::matchnet::protocol
