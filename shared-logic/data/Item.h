#pragma once

#include "platform/codec/Record.h"
#include "shared-logic/data/CompositeData.h"

namespace fox::shared::protocol {

// One entry of an inventory: an item, consumable, body part, currency, card stack, equipment loadout
// or case.
class Item : public CompositeData {
    FOX_CLASS(Item, "CommonProtocol.Data.Item", CompositeData)
public:
    Item() = default;
    explicit Item(DataList datas) : CompositeData(std::move(datas)) {}
    FOX_RECORD(Item, FOX_KEY(0, Datas))
};

}  // namespace fox::shared::protocol
