#pragma once

#include "runtime/Object.h"
#include "shared-logic/modules/case/filters/IItemFilter.h"

namespace fox::shared {

// A filter that keeps, in their order, the items its Check accepts; PreProcess runs first on every
// Process, so a filter can start each pass afresh.
class BaseItemFilter : public rt::Object, public IItemFilter {
    FOX_CLASS(BaseItemFilter, "CorvidLib.SharedLogic.Modules.ItemFilters.BaseItemFilter", rt::Object,
              IItemFilter)
public:
    void Process(Items& items, const CompleteCellData& cell) override;
    virtual bool Check(const CaseItemsDataGroup& item, const CompleteCellData& cell) = 0;
    virtual void PreProcess() {}
};

}  // namespace fox::shared
