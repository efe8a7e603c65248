#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Item.h"

namespace fox::matchnet {

// The upgrade selected in the arsenal's upgrade list, or none.
class SelectedUpgradeData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(SelectedUpgradeData, "Common.Core.Features.Items.SelectedUpgradeData", rt::Object,
              shared::protocol::IData)
public:
    std::shared_ptr<shared::protocol::Item> Item;
};

}  // namespace fox::matchnet
