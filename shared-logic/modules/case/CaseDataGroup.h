#pragma once

#include <memory>
#include <optional>

#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::shared {

// A case in the inventory as the case rules see it: an item with a definition id, definitions and a
// count. Other items have no such view.
struct CaseDataGroup {
    std::shared_ptr<shared::protocol::DefIdData> DefIdData;
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> WrappedDefinitionsData;
    std::shared_ptr<shared::protocol::AmountData> AmountData;

    static std::optional<CaseDataGroup> Of(const shared::protocol::Item& item) {
        CaseDataGroup group{item.GetData<shared::protocol::DefIdData>(),
                            item.GetData<shared::protocol::WrappedDefinitionsData>(),
                            item.GetData<shared::protocol::AmountData>()};
        if (!group.DefIdData || !group.WrappedDefinitionsData || !group.AmountData) return std::nullopt;
        return group;
    }
};

}  // namespace fox::shared
