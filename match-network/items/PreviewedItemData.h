#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Item.h"

namespace fox::matchnet {

// The weapon or consumable whose card the arsenal shows, or none.
class PreviewedItemData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(PreviewedItemData, "Common.Core.Features.Items.PreviewedItemData", rt::Object,
              shared::protocol::IData)
public:
    std::shared_ptr<shared::protocol::Item> Item;
};

}  // namespace fox::matchnet
