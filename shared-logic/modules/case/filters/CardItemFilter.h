#pragma once

#include <memory>
#include <vector>

#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/ItemLevelLimitDef.h"
#include "shared-logic/modules/case/filters/BaseItemFilter.h"
#include "shared-logic/modules/case/filters/CardItemDataGroup.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/inventory/InventoryModule.h"

namespace fox::shared {

// Keeps the items whose cards received so far are within the card limit of the player's level.
// Items without a limit, without limits per level or that have never received a card pass; a player
// level beyond the limits fails.
class CardItemFilter : public BaseItemFilter {
    FOX_CLASS(CardItemFilter, "CorvidLib.SharedLogic.Modules.ItemFilters.CardItemFilter", BaseItemFilter)
public:
    CardItemFilter(std::shared_ptr<InventoryModule> inventoryModule,
                   std::shared_ptr<ExperienceModule> experienceModule,
                   std::shared_ptr<DefsList<ItemLevelLimitDef>> levelLimitDefs)
        : _InventoryModule(std::move(inventoryModule)),
          _ExperienceModule(std::move(experienceModule)),
          _LevelLimitDefs(std::move(levelLimitDefs)) {}

    bool Check(const CaseItemsDataGroup& item, const CompleteCellData& cell) override;
    // The card items of the inventory as it is now.
    void PreProcess() override;

private:
    std::shared_ptr<InventoryModule> _InventoryModule;
    std::shared_ptr<ExperienceModule> _ExperienceModule;
    std::shared_ptr<DefsList<ItemLevelLimitDef>> _LevelLimitDefs;
    std::vector<CardItemDataGroup> _Groups;
};

}  // namespace fox::shared
