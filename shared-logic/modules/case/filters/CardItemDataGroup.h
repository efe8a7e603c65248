#pragma once

#include <memory>
#include <optional>

#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ReceivedCardsData.h"

namespace fox::shared {

// An item that collects cards, as the card filter sees it: its definition id and where its cards are.
struct CardItemDataGroup {
    std::shared_ptr<shared::protocol::DefIdData> DefIdData;
    std::shared_ptr<shared::protocol::ReceivedCardsData> ReceivedCardsData;

    static std::optional<CardItemDataGroup> Of(const shared::protocol::Item& item) {
        CardItemDataGroup group{item.GetData<shared::protocol::DefIdData>(),
                                item.GetData<shared::protocol::ReceivedCardsData>()};
        if (!group.DefIdData || !group.ReceivedCardsData) return std::nullopt;
        return group;
    }
};

}  // namespace fox::shared
