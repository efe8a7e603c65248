#pragma once

#include <string>
#include <vector>

#include "shared-logic/modules/case/filters/BaseItemFilter.h"

namespace fox::shared {

// Keeps the first item of each name in a pass.
class UsedNameItemFilter : public BaseItemFilter {
    FOX_CLASS(UsedNameItemFilter, "CorvidLib.SharedLogic.Modules.ItemFilters.UsedNameItemFilter",
              BaseItemFilter)
public:
    bool Check(const CaseItemsDataGroup& item, const CompleteCellData& cell) override;
    void PreProcess() override { _UsedNames.clear(); }

private:
    std::vector<std::string> _UsedNames;
};

}  // namespace fox::shared
