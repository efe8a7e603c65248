#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::shared::protocol {

// An item that collects cards: where its cards are kept.
class ReceivedCardsData : public rt::Object, public IData {
    FOX_CLASS(ReceivedCardsData, "CommonProtocol.Data.ReceivedCardsData", rt::Object, IData)
public:
    ReceivedCardsData() = default;

    // The inventory id of the item holding this item's cards; null until the first card arrives.
    std::shared_ptr<IdIntData> CardItemId;

    void AddFirstCard(std::shared_ptr<IdIntData> cardItemId) { CardItemId = std::move(cardItemId); }
    FOX_RECORD(ReceivedCardsData, FOX_KEY(0, CardItemId))
};

}  // namespace fox::shared::protocol
