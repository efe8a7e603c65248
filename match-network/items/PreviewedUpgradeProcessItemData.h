#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Item.h"

namespace fox::matchnet {

// The item shown in the arsenal's upgrade process, or none.
class PreviewedUpgradeProcessItemData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(PreviewedUpgradeProcessItemData, "Common.Core.Features.Items.PreviewedUpgradeProcessItemData",
              rt::Object, shared::protocol::IData)
public:
    std::shared_ptr<shared::protocol::Item> Item;
};

}  // namespace fox::matchnet
