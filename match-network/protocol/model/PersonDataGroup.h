/*
 * Extends DataGroup with a person component and a current-client component, held by shared
 * pointers that start null.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/PersonData.h"

namespace fox::matchnet::protocol {

class PersonDataGroup : public DataGroup {
    FOX_CLASS(PersonDataGroup, "GamePlay.Test.PersonDataGroup", DataGroup)
public:
    std::shared_ptr<shared::protocol::PersonData> PersonData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    // Holds member names, not types; a member added to the class is absent from this list until it
    // is written in.
    FOX_DATA_GROUP(PersonDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(PersonData),
                   FOX_GROUP_FIELD(CurrentClientData))
};

}  // namespace fox::matchnet::protocol
