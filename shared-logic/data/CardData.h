#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::shared::protocol {

// Marks an inventory item as the cards of another item.
class CardData : public rt::Object, public IData {
    FOX_CLASS(CardData, "CommonProtocol.Data.CardData", rt::Object, IData)
public:
    CardData() = default;
    explicit CardData(rt::Nullable<std::string> itemId) : ItemId(std::move(itemId)) {}

    // The definition id of the item the cards belong to.
    rt::Nullable<std::string> ItemId;
    FOX_RECORD(CardData, FOX_KEY(0, ItemId))
};

}  // namespace fox::shared::protocol
