#pragma once

#include <memory>
#include <vector>

#include "runtime/Object.h"
#include "shared-logic/modules/case/filters/CaseItemsDataGroup.h"
#include "shared-logic/records/CompleteCellData.h"

namespace fox::shared {

// Narrows, in place, the candidate rewards of one case cell.
class IItemFilter {
    FOX_INTERFACE(IItemFilter, "CorvidLib.SharedLogic.Modules.ItemFilters.IItemFilter")
public:
    using Items = std::vector<std::shared_ptr<CaseItemsDataGroup>>;
    virtual void Process(Items& items, const CompleteCellData& cell) = 0;
};

}  // namespace fox::shared
