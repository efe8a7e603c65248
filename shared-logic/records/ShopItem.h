#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/DateTime.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/base/DateTimeUtils.h"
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
    // As the shop makes its goods: the expiry is the seconds of (creation + lifetime), so both
    // truncate alike; a lifetime of 0 marks an item without time limit.
    ShopItem(rt::Nullable<std::string> itemId, const rt::DateTime& createTime, std::int32_t lifetimeSeconds,
             shared::SlotType slotType)
        : CreateTimestamp(DateTimeUtils::TotalSeconds(createTime)),
          BuyTimestamp(CreateTimestamp),
          ExpiredTimestamp(DateTimeUtils::TotalSeconds(
              createTime.AddTicks(std::int64_t{lifetimeSeconds} * rt::TimeSpan::TicksPerSecond))),
          ItemId(std::move(itemId)),
          SlotType(slotType) {}

    rt::DateTime CreateTime() const { return DateTimeUtils::FromSeconds(CreateTimestamp); }
    rt::DateTime ExpiredTime() const { return DateTimeUtils::FromSeconds(ExpiredTimestamp); }
    rt::DateTime BuyTime() const { return DateTimeUtils::FromSeconds(BuyTimestamp); }
    void BuyTime(const rt::DateTime& value) { BuyTimestamp = DateTimeUtils::TotalSeconds(value); }
    // Until it is bought, an item's buy time is its creation time.
    bool IsAvailableForBuy() const { return CreateTimestamp == BuyTimestamp; }

    FOX_RECORD(ShopItem, FOX_KEY(0, CreateTimestamp), FOX_KEY(1, BuyTimestamp), FOX_KEY(2, ExpiredTimestamp),
               FOX_KEY(3, ItemId), FOX_KEY(4, SlotType))
};

}  // namespace fox::shared
