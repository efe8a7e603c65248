#pragma once

#include <memory>

#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/ItemLevelLimitDef.h"
#include "shared-logic/modules/case/filters/BaseItemFilter.h"
#include "shared-logic/modules/experience/ExperienceModule.h"

namespace fox::shared {

// Keeps the items the player's level has unlocked and not yet outgrown: from the item's unlock level
// up to (not including) unlock + level step × its number of levels, or 999 when that is 0.
class LevelFilter : public BaseItemFilter {
    FOX_CLASS(LevelFilter, "CorvidLib.SharedLogic.Modules.ItemFilters.LevelFilter", BaseItemFilter)
public:
    LevelFilter(std::shared_ptr<ExperienceModule> experienceModule,
                std::shared_ptr<DefsList<ItemLevelLimitDef>> levelLimitDefs)
        : _ExperienceModule(std::move(experienceModule)), _LevelLimitDefs(std::move(levelLimitDefs)) {}

    bool Check(const CaseItemsDataGroup& item, const CompleteCellData& cell) override;

private:
    std::shared_ptr<ExperienceModule> _ExperienceModule;
    std::shared_ptr<DefsList<ItemLevelLimitDef>> _LevelLimitDefs;
};

}  // namespace fox::shared
