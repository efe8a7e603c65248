/*
 * Joins a unit's id with its client component and its shoot component. Either pointer is null if
 * the unit has no such component when the group is filled.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/ShootData.h"

namespace fox::matchnet::protocol {

class InputGroup : public DataGroup {
    FOX_CLASS(InputGroup, "GamePlay.LocalInput.InputGroup", DataGroup)
public:
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    std::shared_ptr<shared::protocol::ShootData> ShootData;
    FOX_DATA_GROUP(InputGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(CurrentClientData),
                   FOX_GROUP_FIELD(ShootData))
};

}  // namespace fox::matchnet::protocol
