#pragma once

#include "shared-logic/modules/case/filters/BaseItemFilter.h"

namespace fox::shared {

// Keeps the items whose group starts with the cell's group.
class GroupItemFilter : public BaseItemFilter {
    FOX_CLASS(GroupItemFilter, "CorvidLib.SharedLogic.Modules.ItemFilters.GroupItemFilter", BaseItemFilter)
public:
    bool Check(const CaseItemsDataGroup& item, const CompleteCellData& cell) override;
};

}  // namespace fox::shared
