#pragma once

#include <memory>

#include "shared-logic/modules/case/filters/BaseItemFilter.h"
#include "shared-logic/modules/inventory/InventoryModule.h"

namespace fox::shared {

// Keeps the items the player does not own with a level, and those whose owned level can still go up
// (the next level has definitions).
class LevelItemFilter : public BaseItemFilter {
    FOX_CLASS(LevelItemFilter, "CorvidLib.SharedLogic.Modules.ItemFilters.LevelItemFilter", BaseItemFilter)
public:
    explicit LevelItemFilter(std::shared_ptr<InventoryModule> inventoryModule)
        : _InventoryModule(std::move(inventoryModule)) {}

    bool Check(const CaseItemsDataGroup& item, const CompleteCellData& cell) override;

private:
    std::shared_ptr<InventoryModule> _InventoryModule;
};

}  // namespace fox::shared
