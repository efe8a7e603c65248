/*
 * Pairs a card item's definition id with its received cards. It sits directly on rt::Object and
 * not on DataGroup, so it has no IdData, and the item is known here by its definition id alone.
 */
#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/ReceivedCardsData.h"

namespace fox::matchnet::protocol {

class CardItemDataGroup : public rt::Object, public shared::protocol::IDataGroup {
    FOX_CLASS(CardItemDataGroup, "CorvidLib.SharedLogic.Modules.ItemFilters.CardItemDataGroup", rt::Object,
              shared::protocol::IDataGroup)
public:
    std::shared_ptr<shared::protocol::DefIdData> DefIdData;
    std::shared_ptr<shared::protocol::ReceivedCardsData> ReceivedCardsData;
    FOX_DATA_GROUP(CardItemDataGroup, FOX_GROUP_FIELD(DefIdData), FOX_GROUP_FIELD(ReceivedCardsData))
};

}  // namespace fox::matchnet::protocol
