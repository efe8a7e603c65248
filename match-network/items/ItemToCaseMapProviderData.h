#pragma once

#include <memory>
#include <vector>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/definitions/records/CaseItemMapDef.h"

namespace fox::matchnet {

// Which case holds which item, for the menu's views.
class ItemToCaseMapProviderData : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(ItemToCaseMapProviderData, "Common.Core.Features.Items.ItemToCaseMapProviderData", rt::Object,
              shared::protocol::IData)
public:
    std::vector<std::shared_ptr<shared::CaseItemMapDef>> CaseItemMapDefs;
};

}  // namespace fox::matchnet
