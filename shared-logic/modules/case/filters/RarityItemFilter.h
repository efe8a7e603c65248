#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/RarityChanceDef.h"
#include "shared-logic/modules/case/filters/IItemFilter.h"
#include "shared-logic/modules/random/RandomModule.h"

namespace fox::shared {

// Draws one rarity by chance among those the items have (one draw of the rules' generator) and keeps
// the items of that rarity. Items without a rarity go once a rarity is drawn; when no chance record
// matches any item, nothing is drawn or removed.
class RarityItemFilter : public rt::Object, public IItemFilter {
    FOX_CLASS(RarityItemFilter, "CorvidLib.SharedLogic.Modules.ItemFilters.RarityItemFilter", rt::Object,
              IItemFilter)
public:
    RarityItemFilter(std::shared_ptr<DefsList<RarityChanceDef>> rarityChanceDefs,
                     std::shared_ptr<RandomModule> randomModule)
        : _RarityChanceDefs(std::move(rarityChanceDefs)), _RandomModule(std::move(randomModule)) {}

    void Process(Items& items, const CompleteCellData& cell) override;

private:
    std::shared_ptr<DefsList<RarityChanceDef>> _RarityChanceDefs;
    std::shared_ptr<RandomModule> _RandomModule;
};

}  // namespace fox::shared
