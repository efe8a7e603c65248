#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/records/SlotType.h"

namespace fox::shared {

// One item on offer; times in unix seconds, the buy time equal to the creation time while it is for sale.
class ShopItem : public rt::Object {
    FOX_CLASS(ShopItem, "CorvidLib.SharedLogic.Modules.ShopItem", rt::Object)
public:
    std::int64_t CreateTimestamp = 0;
    std::int64_t BuyTimestamp = 0;
    std::int64_t ExpiredTimestamp = 0;
    rt::Nullable<std::string> ItemId;
    shared::SlotType SlotType = shared::SlotType::Common;

    ShopItem() = default;
    ShopItem(rt::Nullable<std::string> itemId, std::int64_t createTimestamp, std::int64_t lifetimeSeconds,
             shared::SlotType slotType)
        : CreateTimestamp(createTimestamp),
          BuyTimestamp(createTimestamp),
          ExpiredTimestamp(createTimestamp + lifetimeSeconds),
          ItemId(std::move(itemId)),
          SlotType(slotType) {}
    FOX_RECORD(ShopItem, FOX_KEY(0, CreateTimestamp), FOX_KEY(1, BuyTimestamp), FOX_KEY(2, ExpiredTimestamp),
               FOX_KEY(3, ItemId), FOX_KEY(4, SlotType))
};

}  // namespace fox::shared
